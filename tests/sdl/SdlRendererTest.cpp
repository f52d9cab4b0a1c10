#include <gtest/gtest.h>

#include "overlay/OverlayCanvas.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/sdl/ImageLoader.h"
#include "platform/sdl/PixelMemory.h"
#include "platform/sdl/SdlBackend.h"
#include "sdl/ReferenceScene.h"
#include "sdl/SdlTestSupport.h"

using namespace platform;
using sdltest::addReferenceScene;
using sdltest::expectRows;
using sdltest::readPicture;
using sdltest::referenceFrame;
using sdltest::writePicture;
using sdltest::writeReferencePictures;

namespace {

// A 32 x 24 pixel frame: the window is 320 x 240 points at 0.1 pixel a point, and the pictures are
// made at 0.1 pixel a point too, so one picture pixel lands on one frame pixel.
class SdlSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = sdltest::makeTempDir();
        Director::reset();
        FileUtils::getInstance().setAssetRoot(dir_.string());
        director()->setBackend(sdl::makeOffscreenBackend(32, 24));
        auto view = std::make_unique<View>();
        view->setFrameSize(32, 24);
        view->setDesignResolutionSize(320, 240, ResolutionPolicy::FixedHeight);
        director()->setOpenGLView(std::move(view));
        director()->setContentScaleFactor(0.1f);
        scene_ = Scene::create();
        director()->runWithScene(scene_);
    }
    void TearDown() override {
        AutoreleasePool::drain();
        Director::reset();
        FileUtils::getInstance().setAssetRoot("");
        std::filesystem::remove_all(dir_);
    }

    static Director* director() { return Director::getInstance(); }

    // A sprite whose bottom-left corner sits at (x, y) window points.
    Sprite* add(const std::string& path, float x, float y) { return sdltest::addSprite(scene_, path, x, y); }

    std::vector<std::string> frame() { return readPicture(sdltest::shootFrame(dir_)); }

    std::filesystem::path dir_;
    Scene* scene_ = nullptr;
};

TEST_F(SdlSceneTest, ASceneIsDrawnPixelForPixelWithYUpPointsTextureRectanglesAlphaAndOpacity) {
    writeReferencePictures(dir_);
    addReferenceScene([&](const std::string& path, float x, float y) { return add(path, x, y); });
    expectRows(frame(), referenceFrame());
}

// The overlay painter draws over the scene at the end of the frame, in frame pixels, clipped to the
// frame: a border of one pixel and of two, fills opaque and at half strength, and text in the
// built-in font; removed, it draws nothing.
TEST_F(SdlSceneTest, TheOverlayPainterDrawsOutlinesFillsAndTextOverTheScene) {
    writePicture(dir_ / "Images/green.png", {"GGGG", "GGGG", "GGGG", "GGGG"});
    add("Images/green.png", 0, 0);
    auto* renderer = dynamic_cast<sdl::SdlRenderer*>(director()->renderer());
    ASSERT_NE(renderer, nullptr);
    const sdl::Colour red{255, 0, 0}, blue{0, 0, 255}, yellow{255, 255, 0}, white{255, 255, 255};
    int painted = 0;
    renderer->setOverlayPainter([&](sdl::SdlRenderer& frame) {
        ++painted;
        SdlOverlayCanvas r(frame);
        r.outlineRect(0, 18, 6, 6, 1, red);  // over the picture
        r.fillRect(29, 0, 10, 3, yellow);    // off the right edge
        r.fillRect(-5, -5, 7, 7, blue);      // off the top left corner
        r.fillRect(20, 10, 3, 2, white, 128);
        r.outlineRect(24, 8, 5, 5, 2, blue);
        r.drawText(10, 2, "1a", 1, white);  // a small letter is drawn as its capital
        r.fillRect(0, 0, 1 << 30, 1 << 30, red, 0);
        r.outlineRect(2, 2, 0, 4, 1, red);  // empty: nothing
    });
    const std::vector<std::string> expected = {
        "BB...........................YYY",  // 0
        "BB...........................YYY",  // 1
        "...........W...W.............YYY",  // 2
        "..........WW..W.W...............",  // 3
        "...........W..WWW...............",  // 4
        "...........W..W.W...............",  // 5
        "..........WWW.W.W...............",  // 6
        "................................",  // 7
        "........................BBBBB...",  // 8
        "........................BBBBB...",  // 9
        "....................hhh.BB.BB...",  // 10
        "....................hhh.BBBBB...",  // 11
        "........................BBBBB...",  // 12
        "................................",  // 13
        "................................",  // 14
        "................................",  // 15
        "................................",  // 16
        "................................",  // 17
        "RRRRRR..........................",  // 18
        "R....R..........................",  // 19
        "RGGG.R..........................",  // 20
        "RGGG.R..........................",  // 21
        "RGGG.R..........................",  // 22
        "RRRRRR..........................",  // 23
    };
    const auto actual = frame();
    EXPECT_EQ(painted, 1);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row)
        EXPECT_EQ(actual[row], expected[row]) << "row " << row;

    renderer->setOverlayPainter({});
    const auto plain = frame();
    EXPECT_EQ(plain[18], std::string(32, '.'));
    EXPECT_EQ(plain[20], "GGGG" + std::string(28, '.'));
    EXPECT_EQ(painted, 1);
}

TEST_F(SdlSceneTest, EachFrameStartsBlackAndPixelsPerPointScaleTheWholeScene) {
    writePicture(dir_ / "Images/blue.png", {"BB", "BB"});
    Sprite* s = add("Images/blue.png", 0, 0);
    EXPECT_EQ(frame()[23].substr(0, 3), "BB.");
    // A frame twice as big in both directions: the same points cover twice the pixels.
    director()->setBackend(sdl::makeOffscreenBackend(64, 48));
    director()->getOpenGLView()->setFrameSize(64, 48);
    s->setPosition(300, 220);  // top-right corner of the window
    const auto big = frame();
    ASSERT_EQ(big.size(), 48u);
    EXPECT_EQ(big[0].substr(58), "..BBBB");
    EXPECT_EQ(big[3].substr(58), "..BBBB");
    EXPECT_EQ(big[4].substr(58), "......");
    EXPECT_EQ(big[47], std::string(64, '.'));
}

// At 1.5 frame pixels a picture pixel, pictures are resampled once when decoded: a sprite at scale 1
// is then an unscaled copy showing what SDL's per-frame scaling showed, a frame of an animation strip
// shows none of its neighbour, and the decoded bytes are the resampled picture's.
TEST_F(SdlSceneTest, PicturesAreResampledToTheFrameScaleOnceAndCopiedUnscaled) {
    director()->setBackend(sdl::makeOffscreenBackend(48, 36));
    director()->getOpenGLView()->setFrameSize(48, 36);
    writePicture(dir_ / "Images/dots.png", {"WRGB", "WRGB", "RRRR", "BBBB"});
    writePicture(dir_ / "Images/strip.png", {"GGGBBB", "GGGBBB"});
    std::vector<sdl::CopyRecord> copies;
    sdl::currentRenderer()->setCopyLog(&copies);
    add("Images/dots.png", 100, 100);                               // pixels 15 .. 20 across
    add("Images/strip.png", 0, 0)->setTextureRect(30, 0, 30, 20);   // the blue half: 4.5 pixels
    add("Images/strip.png", 200, 0)->setTextureRect(0, 0, 30, 20);  // the green half
    const auto rows = frame();
    ASSERT_EQ(rows.size(), 36u);
    // SDL's nearest sampling of 4 texels over 6 pixels: 0 0 1 2 2 3, from row 15 (the top) down.
    EXPECT_EQ(rows[14].substr(14, 8), "........");
    EXPECT_EQ(rows[15].substr(14, 8), ".WWRGGB.");
    EXPECT_EQ(rows[17].substr(14, 8), ".WWRGGB.");
    EXPECT_EQ(rows[18].substr(14, 8), ".RRRRRR.");
    EXPECT_EQ(rows[20].substr(14, 8), ".BBBBBB.");
    EXPECT_EQ(rows[21].substr(14, 8), "........");
    EXPECT_EQ(rows[35].substr(0, 6), "BBBBB.");
    EXPECT_EQ(rows[35].substr(29, 7), ".GGGGG.");
    ASSERT_EQ(copies.size(), 3u);
    const sdl::CopyRecord& dots = copies[0];
    EXPECT_EQ(dots.from[2], dots.to[2]);
    EXPECT_EQ(dots.from[3], dots.to[3]);
    EXPECT_EQ(std::vector<int>(dots.picture, dots.picture + 4), (std::vector<int>{0, 0, 4, 4}));
    EXPECT_EQ(std::vector<int>(copies[1].picture, copies[1].picture + 4), (std::vector<int>{3, 0, 3, 2}));
    EXPECT_EQ(director()->getTextureCache().decodedBytes(), (6 * 6 + 9 * 3) * 4u);
    sdl::currentRenderer()->setCopyLog(nullptr);
}

TEST_F(SdlSceneTest, APictureScaledFarPastTheFrameShowsTheSameTexelsThroughACopyClippedToTheFrame) {
    // Scaled by 100 about the window's centre, each texel is 100 frame pixels: the frame shows the
    // four central texels, one in each quarter, as the whole quad would have shown them.
    writePicture(dir_ / "Images/dots.png", {"WWWW", "WRGW", "WBYW", "WWWW"});
    writePicture(dir_ / "Images/frame.png", std::vector<std::string>(24, std::string(32, 'h')));
    std::vector<sdl::CopyRecord> copies;
    sdl::currentRenderer()->setCopyLog(&copies);
    for (const std::uint8_t opacity : {std::uint8_t(255), std::uint8_t(128)}) {
        SCOPED_TRACE(int(opacity));
        Sprite* dots = Sprite::create("Images/dots.png");
        dots->setPosition(160, 120);
        dots->setScale(100.f);
        dots->setOpacity(opacity);
        scene_->addChild(dots);
        const auto rows = frame();
        if (opacity == 255) {
            const std::string top = std::string(16, 'R') + std::string(16, 'G');
            const std::string bottom = std::string(16, 'B') + std::string(16, 'Y');
            EXPECT_EQ(rows[0], top);
            EXPECT_EQ(rows[11], top);
            EXPECT_EQ(rows[12], bottom);
            EXPECT_EQ(rows[23], bottom);
        }
        ASSERT_EQ(copies.size(), 1u);
        // What SDL was given is the frame and at most a texel around it, not a 400-pixel square.
        const sdl::CopyRecord& copy = copies[0];
        EXPECT_LE(copy.to[2], 32 + 2 * 100);
        EXPECT_LE(copy.to[3], 24 + 2 * 100);
        EXPECT_LE(copy.from[2], 3);
        dots->removeFromParent();
    }
    // A full-screen picture scaled by 3000: 96000 x 72000 pixels, what a real pack's full-screen
    // darkness scaled by 100 is on a 960 x 720 frame (handed to SDL whole, it crashed inside it).
    Sprite* dark = Sprite::create("Images/frame.png");
    dark->setPosition(160, 120);
    dark->setScale(3000.f);
    scene_->addChild(dark);
    EXPECT_EQ(frame()[12], std::string(32, 'h'));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_LE(copies[0].to[2], 32 + 2 * 3000);
    EXPECT_LE(copies[0].to[3], 24 + 2 * 3000);
}

TEST_F(SdlSceneTest, OpaquePicturesAtFullOpacityAreCopiedWithoutBlending) {
    writePicture(dir_ / "Images/solid.png", {"RR", "RR"});
    writePicture(dir_ / "Images/holed.png", {"R_", "RR"});
    std::vector<sdl::CopyRecord> copies;
    sdl::currentRenderer()->setCopyLog(&copies);
    add("Images/solid.png", 0, 0);
    add("Images/solid.png", 40, 0)->setOpacity(128);
    add("Images/holed.png", 80, 0);
    frame();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_FALSE(copies[0].blend);
    EXPECT_TRUE(copies[1].blend);
    EXPECT_TRUE(copies[2].blend);
}

// What lies under an opaque picture filling the frame (a fade at its darkest) is not drawn; a cover
// that is translucent, holed, or one pixel short of an edge leaves everything drawn.
TEST_F(SdlSceneTest, QuadsUnderAnOpaquePictureFillingTheFrameAreNotDrawn) {
    writePicture(dir_ / "Images/red.png", {"RR", "RR"});
    writePicture(dir_ / "Images/green.png", {"GG", "GG"});
    writePicture(dir_ / "Images/blue.png", {"BB", "BB"});
    writePicture(dir_ / "Images/holed.png", {"B_", "BB"});
    std::vector<sdl::CopyRecord> copies;
    sdl::currentRenderer()->setCopyLog(&copies);
    // Red, then the cover (2 x 2 pixels scaled by 16 from the bottom-left corner), then green.
    const auto drawn = [&](const std::string& cover, std::uint8_t opacity, float scaleX, float y) {
        scene_->removeAllChildren();
        add("Images/red.png", 0, 0);
        Sprite* s = add(cover, 0, y);
        s->setScale(16.f);
        s->setScaleX(scaleX);
        s->setOpacity(opacity);
        add("Images/green.png", 40, 0);
        frame();  // a cover drawn for the first time is decoded by that draw
        return frame();
    };
    const auto pixels = drawn("Images/blue.png", 255, 16.f, 0.f);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].path, "Images/blue.png");
    EXPECT_EQ(copies[1].path, "Images/green.png");
    EXPECT_EQ(pixels[23].substr(0, 8), "BBBBGGBB");
    // A picture new under the cover is decoded all the same, so the frame that shows it only draws.
    writePicture(dir_ / "Images/yellow.png", {"YY", "YY"});
    add("Images/yellow.png", 0, 0)->setLocalZOrder(-1);
    const unsigned long decodes = sdl::currentRenderer()->decodes();
    frame();
    EXPECT_EQ(copies.size(), 2u);
    EXPECT_EQ(sdl::currentRenderer()->decodes(), decodes + 1);

    struct Case {
        const char* what;
        const char* cover;
        std::uint8_t opacity;
        float scaleX, y;
    };
    const Case cases[] = {
        {"translucent", "Images/blue.png", 254, 16.f, 0.f},
        {"one pixel short of the right edge", "Images/blue.png", 255, 15.5f, 0.f},
        {"one pixel short of the top edge", "Images/blue.png", 255, 16.f, -90.f},
        {"holed", "Images/holed.png", 255, 16.f, 0.f},
    };
    for (const Case& c : cases) {
        drawn(c.cover, c.opacity, c.scaleX, c.y);
        EXPECT_EQ(copies.size(), 3u) << c.what;
    }
    sdl::currentRenderer()->setCopyLog(nullptr);
}

// Opaque pictures filling the frame's height side by side hide the frame's black; a column between
// them left uncovered is black again, not what the frame before showed there.
TEST_F(SdlSceneTest, AFrameOpaquePicturesCoverSideBySideIsNotClearedAndAGapBetweenThemIs) {
    writePicture(dir_ / "Images/red.png", std::vector<std::string>(24, std::string(32, 'R')));
    writePicture(dir_ / "Images/green.png", std::vector<std::string>(24, std::string(16, 'G')));
    writePicture(dir_ / "Images/blue.png", std::vector<std::string>(24, std::string(16, 'B')));
    for (const float blueAt : {160.f, 170.f}) {
        SCOPED_TRACE(blueAt);
        scene_->removeAllChildren();
        add("Images/red.png", 0, 0);
        frame();
        scene_->removeAllChildren();
        add("Images/blue.png", blueAt, 0);  // drawn first: the order does not matter
        add("Images/green.png", 0, 0);
        frame();  // decoded by this frame's draw
        scene_->removeAllChildren();
        add("Images/red.png", 0, 0);
        frame();
        scene_->removeAllChildren();
        add("Images/blue.png", blueAt, 0);
        add("Images/green.png", 0, 0);
        const auto rows = frame();
        const std::string expected = blueAt == 160.f ? std::string(16, 'G') + std::string(16, 'B')
                                                     : std::string(16, 'G') + "." + std::string(15, 'B');
        EXPECT_EQ(rows[0], expected);
        EXPECT_EQ(rows[23], expected);
    }
}

TEST_F(SdlSceneTest, PicturesAskedForAheadAreDecodedOffTheFrameAndDrawnTheSame) {
    writePicture(dir_ / "Images/red.png", {"RR", "RR"});
    writePicture(dir_ / "Images/blue.png", {"BBBB", "BBBB"});
    add("Images/red.png", 0, 0);
    const auto plain = frame();
    EXPECT_EQ(director()->getTextureCache().decodedBytes(), 2 * 2 * 4u);

    // Asked for ahead: decoded by the worker, then drawn from what it made.
    director()->getTextureCache().prefetch({"Images/red.png", "Images/blue.png"});
    sdl::ImageLoader& loader = sdl::currentRenderer()->loader();
    loader.waitIdle();
    EXPECT_EQ(loader.decodedAhead(), 1u);  // red is decoded already
    EXPECT_EQ(loader.readyBytes(), 4 * 2 * 4u);
    add("Images/blue.png", 100, 100);
    const auto ahead = frame();
    EXPECT_EQ(loader.readyBytes(), 0u);
    EXPECT_EQ(sdl::currentRenderer()->decodes(), 2u);
    EXPECT_EQ(ahead[23].substr(0, 3), "RR.");
    EXPECT_EQ(ahead[13].substr(10, 5), "BBBB.");
    EXPECT_EQ(director()->getTextureCache().decodedBytes(), (2 * 2 + 4 * 2) * 4u);

    // Once the sprites and the cache let go, no decoded byte is left.
    scene_->removeAllChildren();
    AutoreleasePool::drain();
    director()->getTextureCache().removeUnusedTextures();
    EXPECT_EQ(director()->getTextureCache().decodedBytes(), 0u);
    EXPECT_EQ(plain[23].substr(0, 3), "RR.");
}

TEST_F(SdlSceneTest, TexturesLetGoOfAreFreedOverTheNextFramesAndGiveTheirMemoryBack) {
    // 16 pictures of a mebibyte each, drawn once, then let go of together.
    const std::size_t before = sdl::PixelMemory::mappedBlocks();
    for (int i = 0; i < 16; ++i) {
        const std::string path = "Images/big" + std::to_string(i) + ".png";
        writePicture(dir_ / path, std::vector<std::string>(512, std::string(512, "RGB"[i % 3])));
        add(path, 0, 0);
    }
    frame();
    EXPECT_EQ(sdl::PixelMemory::mappedBlocks(), before + 16);
    scene_->removeAllChildren();
    AutoreleasePool::drain();
    director()->getTextureCache().removeUnusedTextures();
    EXPECT_EQ(director()->getTextureCache().decodedBytes(), 0u);
    EXPECT_EQ(sdl::currentRenderer()->retiredBytes(), 16u * 512 * 512 * 4);
    for (int i = 0; i < 16 && sdl::currentRenderer()->retiredBytes() > 0; ++i) frame();
    EXPECT_EQ(sdl::currentRenderer()->retiredBytes(), 0u);
    EXPECT_EQ(sdl::PixelMemory::mappedBlocks(), before);
}

TEST_F(SdlSceneTest, APictureThatFailsToDecodeDrawsNothingAndIsNotDecodedAgainEveryFrame) {
    writePicture(dir_ / "Images/green.png", {"GGGG", "GGGG", "GGGG", "GGGG"});
    sdltest::writeBytes(dir_ / "Images/broken.png", sdltest::brokenPng(4, 4));
    add("Images/green.png", 0, 200);
    Sprite* broken = add("Images/broken.png", 0, 200);  // its header is fine, so the sprite exists
    ASSERT_NE(broken, nullptr);
    add("Images/green.png", 40, 200);

    for (int i = 0; i < 3; ++i) {
        const auto rows = frame();
        EXPECT_EQ(rows[0].substr(0, 9), "GGGGGGGG.");
    }
    EXPECT_TRUE(broken->getTexture()->decodeFailed());
    EXPECT_EQ(sdl::currentRenderer()->decodes(), 1u);  // the green picture, once
}

TEST_F(SdlSceneTest, PicturesAreDecodedOnFirstDrawAndAgainByANewRendererOrAfterAReload) {
    writePicture(dir_ / "Images/red.png", {"RR", "RR"});
    add("Images/red.png", 0, 0);
    EXPECT_EQ(sdl::currentRenderer()->decodes(), 0u);  // making the sprite read only the header
    frame();
    frame();
    EXPECT_EQ(sdl::currentRenderer()->decodes(), 1u);

    director()->getTextureCache().reloadAllTextures();
    frame();
    EXPECT_EQ(sdl::currentRenderer()->decodes(), 2u);

    // The old renderer's textures went with it; the new one decodes its own and draws them.
    director()->setBackend(sdl::makeOffscreenBackend(32, 24));
    EXPECT_EQ(frame()[23].substr(0, 3), "RR.");
    EXPECT_EQ(sdl::currentRenderer()->decodes(), 1u);
}

}  // namespace
