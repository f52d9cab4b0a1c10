#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "gles/GlesTestSupport.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/gles/GlesBackend.h"
#include "platform/gles/PictureLoader.h"
#include "platform/sdl/SdlBackend.h"
#include "sdl/ReferenceScene.h"
#include "sdl/SdlTestSupport.h"

using namespace platform;
using sdltest::addReferenceScene;
using sdltest::expectRows;
using sdltest::readPicture;
using sdltest::readPixels;
using sdltest::referenceFrame;
using sdltest::writePicture;
using sdltest::writeReferencePictures;

namespace {

enum class Drawer { Sdl, Gles };

// A 32 x 24 pixel frame of a 320 x 240 point window, with pictures at 0.1 pixel a point: one picture
// pixel lands on one frame pixel. The scene draws through the GLES renderer (or, to compare, SDL's
// software renderer).
class GlesSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GLES_REQUIRE_CONTEXT(64, 48);
        dir_ = sdltest::makeTempDir();
        FileUtils::getInstance().setAssetRoot(dir_.string());
        install(Drawer::Gles, 32, 24);
    }
    void TearDown() override {
        AutoreleasePool::drain();
        Director::reset();
        FileUtils::getInstance().setAssetRoot("");
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // A fresh director and scene drawing through `drawer` into a w x h frame (the GLES one shown
    // through `output`).
    void install(Drawer drawer, int w, int h, gles::GlesRenderer::Output output = {}) {
        AutoreleasePool::drain();
        Director::reset();
        if (drawer == Drawer::Gles) {
            std::string error;
            Backend backend = gles::makeBackend(w, h, &error, std::move(output));
            ASSERT_NE(backend.renderer, nullptr) << error;
            director()->setBackend(std::move(backend));
        } else {
            director()->setBackend(sdl::makeOffscreenBackend(w, h));
        }
        auto view = std::make_unique<View>();
        view->setFrameSize(float(w), float(h));
        view->setDesignResolutionSize(320, 240, ResolutionPolicy::FixedHeight);
        director()->setOpenGLView(std::move(view));
        director()->setContentScaleFactor(0.1f);
        scene_ = Scene::create();
        director()->runWithScene(scene_);
    }

    static Director* director() { return Director::getInstance(); }
    static gles::GlesRenderer* renderer() { return gles::currentRenderer(); }

    // A sprite whose bottom-left corner sits at (x, y) window points.
    Sprite* add(const std::string& path, float x, float y) { return sdltest::addSprite(scene_, path, x, y); }

    std::filesystem::path shot() { return sdltest::shootFrame(dir_); }
    std::vector<std::string> frame() { return readPicture(shot()); }

    std::filesystem::path dir_;
    Scene* scene_ = nullptr;
};

// Texture rectangles, alpha, scaling, opacity, both flips and hidden sprites, as the SDL renderer
// draws the same scene.
TEST_F(GlesSceneTest, ASceneIsDrawnPixelForPixelWithTextureRectanglesAlphaOpacityAndFlips) {
    writeReferencePictures(dir_);
    addReferenceScene([&](const std::string& path, float x, float y) { return add(path, x, y); });
    expectRows(frame(), referenceFrame());
}

// SDL's blend, colour and alpha, with the quad's opacity multiplied in: every alpha of a picture
// over a coloured ground, at three opacities, lands within two steps of what SDL's software
// renderer makes of it. The two round differently: SDL's blitter rounds the opacity into the alpha,
// then divides by 255 with shifts, one step each; the GPU blends in floating point.
TEST_F(GlesSceneTest, BlendingAndOpacityMatchSdlWithinTwoSteps) {
    writePicture(dir_ / "Images/ground.png", std::vector<std::string>(24, std::string(32, 'B')));
    // A 32 x 8 picture whose pixels run through every alpha (written raw: the palette has no
    // partial alphas).
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 8, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 32; ++x) {
                const int alpha = y * 32 + x;
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    SDL_MapRGBA(s->format, Uint8(x * 8), Uint8(255 - y * 30), Uint8(y * 9), Uint8(alpha));
            }
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / "Images/alphas.png").string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    const auto draw = [&](Drawer drawer) {
        install(drawer, 32, 24);
        add("Images/ground.png", 0, 0);
        add("Images/alphas.png", 0, 160);
        add("Images/alphas.png", 0, 80)->setOpacity(200);
        add("Images/alphas.png", 0, 0)->setOpacity(37);
        return readPixels(shot());
    };
    const sdltest::Pixels sdl = draw(Drawer::Sdl);
    const sdltest::Pixels gl = draw(Drawer::Gles);
    ASSERT_EQ(sdl.colours.size(), gl.colours.size());
    int worst = 0;
    for (std::size_t i = 0; i < sdl.colours.size(); ++i) {
        const sdltest::Rgba a = sdl.colours[i], b = gl.colours[i];
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_LE(worst, 2);
}

// A picture scaled far past the frame shows the texels a whole quad would (clipped on texel
// boundaries first, so the numbers stay exact), and a frame-filling opaque picture hides what was
// drawn before it: only it is drawn, with the same pixels.
TEST_F(GlesSceneTest, HugeQuadsAreClippedOnTexelBoundariesAndAFrameFillingCoverHidesWhatIsUnder) {
    writePicture(dir_ / "Images/dots.png", {"WWWW", "WRGW", "WBYW", "WWWW"});
    writePicture(dir_ / "Images/frame.png", std::vector<std::string>(24, std::string(32, 'h')));
    writePicture(dir_ / "Images/red.png", {"RR", "RR"});
    Sprite* dots = Sprite::create("Images/dots.png");
    dots->setPosition(160, 120);
    dots->setScale(100.f);
    scene_->addChild(dots);
    const std::string top = std::string(16, 'R') + std::string(16, 'G');
    const std::string bottom = std::string(16, 'B') + std::string(16, 'Y');
    auto rows = frame();
    EXPECT_EQ(rows[0], top);
    EXPECT_EQ(rows[11], top);
    EXPECT_EQ(rows[12], bottom);
    EXPECT_EQ(rows[23], bottom);
    // Mirrored both ways at that scale.
    dots->setScaleX(-100.f);
    dots->setScaleY(-100.f);
    rows = frame();
    EXPECT_EQ(rows[0], std::string(16, 'Y') + std::string(16, 'B'));
    EXPECT_EQ(rows[23], std::string(16, 'G') + std::string(16, 'R'));
    dots->removeFromParent();

    add("Images/red.png", 0, 0);
    Sprite* dark = Sprite::create("Images/frame.png");
    dark->setPosition(160, 120);
    dark->setScale(3000.f);  // 96000 x 72000 pixels
    scene_->addChild(dark);
    add("Images/red.png", 300, 0);
    frame();  // the cover is known opaque once decoded, from the next frame on
    rows = frame();
    EXPECT_EQ(rows[12], std::string(32, 'h'));
    EXPECT_EQ(rows[23], std::string(30, 'h') + "RR");
    EXPECT_EQ(renderer()->drawCalls(), 2u);  // the cover, and the red picture over it
    // At half strength it covers nothing: the red under it shows through.
    dark->setOpacity(128);
    rows = frame();
    EXPECT_EQ(renderer()->drawCalls(), 3u);
    EXPECT_NE(rows[23].substr(0, 2), "hh");
}

// A lost context takes every texture with it: after contextRecreated on a new context the same
// scene draws the same pixels, its pictures uploaded again from their files.
TEST_F(GlesSceneTest, ARecreatedContextDrawsTheSameAgain) {
    writePicture(dir_ / "Images/ring.png", {"_RR_", "RRRR", "RRRR", "_RR_"});
    writePicture(dir_ / "Images/strip.png", {"GGGGBBBB", "GGGGBBBB", "GGGGBBBB", "GGGGBBBB"});
    add("Images/ring.png", 40, 40)->setScale(2.f);
    add("Images/strip.png", 200, 100)->setScaleX(-1.f);
    const auto before = frame();
    EXPECT_EQ(renderer()->uploads(), 2u);
    EXPECT_EQ(renderer()->liveTextures(), 2u);

    ASSERT_TRUE(glestest::context(64, 48)->recreate(64, 48));
    renderer()->contextRecreated(32, 24);
    director()->getTextureCache().reloadAllTextures();
    EXPECT_EQ(frame(), before);
    EXPECT_EQ(renderer()->uploads(), 4u);
    EXPECT_EQ(renderer()->liveTextures(), 2u);
    // Without the cache's reload (a texture a sprite holds alone), the stale texture is made again.
    ASSERT_TRUE(glestest::context(64, 48)->recreate(64, 48));
    renderer()->contextRecreated(32, 24);
    EXPECT_EQ(frame(), before);
    EXPECT_EQ(renderer()->uploads(), 6u);
}

// What a window shows of the frame, read back from the default framebuffer (here the pbuffer, as
// windows of several drawable sizes) once the frame is shown: the screenshot's pixels the right way
// up, scaled to fit the window with the frame's shape kept and centred between black bars. Scaled,
// a pixel is compared only where its frame pixel's neighbours all share its colour: the scaling may
// blend across colour edges. Every bar in the table is of an even width, split evenly.
TEST_F(GlesSceneTest, TheWindowShowsTheFrameUprightFittedAndCentred) {
    writePicture(dir_ / "Images/quad.png", {"RRGG", "RRGG", "BBYY", "BBYY"});
    writePicture(dir_ / "Images/split.png", {"YYYY", "YYYY", "WWWW", "WWWW"});
    struct Window {
        int w, h;
    };
    const Window windows[] = {{32, 24}, {64, 48}, {40, 48}, {64, 36}, {16, 12}};
    for (const Window window : windows) {
        SCOPED_TRACE(std::to_string(window.w) + " x " + std::to_string(window.h) + " window");
        int presented = 0;
        gles::GlesRenderer::Output output;
        output.throughFrameTexture = true;
        output.drawableSize = [window](int& w, int& h) { w = window.w, h = window.h; };
        output.present = [&presented] { ++presented; };
        install(Drawer::Gles, 32, 24, std::move(output));
        add("Images/quad.png", 0, 0)->setScale(4.f);       // 16 x 16 pixels at the bottom left
        add("Images/split.png", 200, 120)->setScale(2.f);  // 8 x 8 pixels right of it, higher up
        director()->drawScene();
        ASSERT_EQ(presented, 1);
        std::vector<unsigned char> frame;
        ASSERT_TRUE(renderer()->readFrame(frame));

        std::vector<unsigned char> shown(std::size_t(window.w) * std::size_t(window.h) * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, window.w, window.h, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        // GL's rows start at the bottom.
        const auto shownAt = [&](int x, int y) {
            return &shown[(std::size_t(window.h - 1 - y) * std::size_t(window.w) + std::size_t(x)) * 4];
        };
        const auto frameAt = [&](int x, int y) {
            x = std::clamp(x, 0, 31), y = std::clamp(y, 0, 23);
            return &frame[(std::size_t(y) * 32 + std::size_t(x)) * 4];
        };
        const auto same = [](const unsigned char* a, const unsigned char* b) {
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[c]) - int(b[c])) > 1) return false;
            return true;
        };
        const double scale = std::min(window.w / 32.0, window.h / 24.0);
        const int fw = int(32 * scale + 0.5), fh = int(24 * scale + 0.5);
        const int left = (window.w - fw) / 2, top = (window.h - fh) / 2;
        const unsigned char black[3] = {0, 0, 0};
        int compared = 0, wrong = 0;
        std::string firstWrong;
        for (int y = 0; y < window.h; ++y)
            for (int x = 0; x < window.w; ++x) {
                const unsigned char* expected = black;
                if (x >= left && x < left + fw && y >= top && y < top + fh) {
                    const int fx = int((x - left + 0.5) * 32 / fw), fy = int((y - top + 0.5) * 24 / fh);
                    bool even = true;
                    for (int dy = -1; dy <= 1 && scale != 1.0; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            even = even && same(frameAt(fx + dx, fy + dy), frameAt(fx, fy));
                    if (!even) continue;
                    expected = frameAt(fx, fy);
                    ++compared;
                }
                if (same(shownAt(x, y), expected)) continue;
                if (!wrong++)
                    firstWrong = "(" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
                                 std::to_string(shownAt(x, y)[0]) + "," + std::to_string(shownAt(x, y)[1]) +
                                 "," + std::to_string(shownAt(x, y)[2]);
            }
        EXPECT_EQ(wrong, 0) << "first at " << firstWrong;
        EXPECT_GE(compared, fw * fh / 2);
    }
}

// The overlay's picture lies over the scene with its rows from the top, blended as a picture is:
// within two steps the frame the SDL renderer's overlay makes of the same rectangles, also after a
// lost context. A painter that answers false, or none, leaves the scene's frame as it is.
TEST_F(GlesSceneTest, TheOverlayLiesOverTheSceneAsTheSdlRenderersOverlayDoes) {
    writePicture(dir_ / "Images/ground.png", std::vector<std::string>(24, std::string(32, 'B')));
    struct Fill {
        int x, y, w, h;
        sdl::Colour colour;
        std::uint8_t alpha;
    };
    // Apart from each other: each pixel of the overlay is one fill's colour and alpha.
    const std::vector<Fill> fills = {{1, 1, 10, 3, {255, 0, 0}, 255},
                                     {14, 2, 12, 9, {0, 0, 0}, 170},
                                     {2, 16, 6, 6, {255, 255, 0}, 255},
                                     {12, 20, 20, 4, {255, 255, 255}, 90}};
    const auto draw = [&](Drawer drawer, bool painted) {
        install(drawer, 32, 24);
        add("Images/ground.png", 0, 0);
        if (drawer == Drawer::Sdl) {
            sdl::currentRenderer()->setOverlayPainter([&](sdl::SdlRenderer& r) {
                for (const Fill& f : fills) r.fillRect(f.x, f.y, f.w, f.h, f.colour, f.alpha);
            });
        } else {
            renderer()->setOverlayPainter([&, painted](std::vector<std::uint8_t>& rgba, int w, int h) {
                EXPECT_EQ(w, 32);
                EXPECT_EQ(h, 24);
                rgba.assign(std::size_t(w) * std::size_t(h) * 4, 0);
                for (const Fill& f : fills)
                    for (int y = f.y; y < std::min(f.y + f.h, h); ++y)
                        for (int x = f.x; x < std::min(f.x + f.w, w); ++x) {
                            std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
                            p[0] = f.colour.r, p[1] = f.colour.g, p[2] = f.colour.b, p[3] = f.alpha;
                        }
                return painted;
            });
        }
        return readPixels(shot());
    };
    const auto worstStep = [](const sdltest::Pixels& a, const sdltest::Pixels& b) {
        EXPECT_EQ(a.colours.size(), b.colours.size());
        int worst = 0;
        for (std::size_t i = 0; i < std::min(a.colours.size(), b.colours.size()); ++i)
            worst = std::max({worst, std::abs(a.colours[i].r - b.colours[i].r),
                              std::abs(a.colours[i].g - b.colours[i].g),
                              std::abs(a.colours[i].b - b.colours[i].b)});
        return worst;
    };
    const sdltest::Pixels sdlFrame = draw(Drawer::Sdl, true);
    const sdltest::Pixels glFrame = draw(Drawer::Gles, true);
    EXPECT_TRUE(sdltest::sameColour(glFrame.at(1, 1), 255, 0, 0));
    EXPECT_TRUE(sdltest::sameColour(glFrame.at(7, 21), 255, 255, 0));
    EXPECT_LE(worstStep(sdlFrame, glFrame), 2);
    EXPECT_EQ(renderer()->drawCalls(), 2u);  // the ground, then the overlay
    ASSERT_TRUE(glestest::context(64, 48)->recreate(64, 48));
    renderer()->contextRecreated(32, 24);
    EXPECT_EQ(worstStep(glFrame, readPixels(shot())), 0);

    const sdltest::Pixels unpainted = draw(Drawer::Gles, false);
    EXPECT_TRUE(sdltest::sameColour(unpainted.at(1, 1), 0, 0, 255));
    renderer()->setOverlayPainter({});
    EXPECT_EQ(worstStep(unpainted, readPixels(shot())), 0);
    EXPECT_EQ(renderer()->drawCalls(), 1u);
}

// A picture whose header is sound but whose data is not draws nothing, is not decoded again, and
// the rest of the frame is drawn. Neither backend's decoder says a word on stderr; the image source
// tells the picture, by its path in the pack, once.
TEST_F(GlesSceneTest, ABrokenPictureDrawsNothingAndTheRestIsDrawn) {
    sdltest::writeBytes(dir_ / "Images/broken.png", sdltest::brokenPng(4, 4));
    writePicture(dir_ / "Images/green.png", {"GGGG", "GGGG", "GGGG", "GGGG"});
    for (const Drawer drawer : {Drawer::Gles, Drawer::Sdl}) {
        SCOPED_TRACE(drawer == Drawer::Gles ? "gles" : "sdl");
        install(drawer, 32, 24);
        add("Images/broken.png", 0, 200);
        add("Images/green.png", 200, 0);
        for (int i = 0; i < 2; ++i) {
            testing::internal::CaptureStderr();
            const auto rows = frame();
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_EQ(rows[0], std::string(32, '.'));
            EXPECT_EQ(rows[23], std::string(20, '.') + "GGGG" + std::string(8, '.'));
            EXPECT_EQ(director()->imageSource()->takeDecodeFailures(),
                      i == 0 ? std::vector<std::string>{"Images/broken.png"} : std::vector<std::string>{});
        }
        if (drawer == Drawer::Gles) {
            EXPECT_EQ(renderer()->uploads(), 1u);
            EXPECT_EQ(renderer()->loader().decodedWhenTaken(), 2u);  // the broken one once, the green once
        }
    }
}

}  // namespace
