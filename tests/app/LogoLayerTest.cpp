/*
 * Checks how the full-screen logo layers pick a picture by frame width, refuse to exist without
 * it, and stretch it over the centred layout area. The choice is tested as a plain function; the
 * drawing is tested by running the game and reading the quads of the last frame, and the last test
 * shows that taps neither skip nor hurry a splash.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellFixture.h"
#include "app/OrskSplash.h"
#include "app/QuorrinSplash.h"
#include "app/Title.h"
#include "support/EngineFixture.h"

namespace {

TEST(LogoLayer, ThePictureFollowsTheFrameWidthInPixels) {
    struct Case {
        float width;
        std::size_t picture;
    };
    // Each limit belongs to the smaller picture: up to 480 takes the first, up to 960 the second,
    // up to 1024 the third, and anything wider the fourth.
    for (const Case& c : {Case{320, 0}, Case{480, 0}, Case{481, 1}, Case{800, 1}, Case{960, 1}, Case{1024, 2},
                          Case{1025, 3}, Case{1280, 3}, Case{2048, 3}}) {
        for (const LogoLayer::Pictures* pictures :
             {&QuorrinSplash::PICTURES, &OrskSplash::PICTURES, &Title::PICTURES})
            EXPECT_STREQ(LogoLayer::pictureForFrameWidth(*pictures, c.width), (*pictures)[c.picture])
                << c.width;
    }
}

class LogoLayerTest : public EngineTest {};

TEST_F(LogoLayerTest, AMissingPictureMakesNoLayer) {
    EXPECT_EQ(QuorrinSplash::create(), nullptr);
    EXPECT_EQ(OrskSplash::create(), nullptr);
    EXPECT_EQ(Title::create(), nullptr);
    fakeImage(Title::PICTURES[0], 480, 360);
    EXPECT_NE(Title::create(), nullptr);
}

class LogoScreenTest : public ShellTest {};

TEST_F(LogoScreenTest, ThePictureIsStretchedOverTheDesignAreaAndCentred) {
    // 1280 x 960 pixels is 320 x 240 points; 1706 x 960 is 426.5 points wide with a layout of 320.5.
    struct Case {
        int frameW, frameH;
        float left, right;
    };
    // At 4 pixels a point, 1706 pixels are 426.5 points; the 320.5 layout leaves (426.5 - 320.5) /
    // 2 = 53 on each side and ends at 373.5.
    for (const Case& c : {Case{1280, 960, 0.f, 320.f}, Case{1706, 960, 53.f, 373.5f}}) {
        fakeImage(QuorrinSplash::PICTURES[3], 2048, 1024);  // any aspect: it is stretched
        start(frameOptions(c.frameW, c.frameH));
        game->step();
        // The bounds start inside out, so the first corner replaces them all.
        float lo = 1e9f, hi = -1e9f, bottom = 1e9f, top = -1e9f;
        int quads = 0;
        for (const platform::Quad& quad : platform::null::currentRenderer()->lastFrame()) {
            if (quad.texture->path() != QuorrinSplash::PICTURES[3]) continue;
            ++quads;
            for (const platform::Vec2& corner : quad.corners) {
                lo = std::min(lo, corner.x);
                hi = std::max(hi, corner.x);
                bottom = std::min(bottom, corner.y);
                top = std::max(top, corner.y);
            }
        }
        ASSERT_EQ(quads, 1) << c.frameW;
        EXPECT_NEAR(lo, c.left, 1e-3) << c.frameW;
        EXPECT_NEAR(hi, c.right, 1e-3) << c.frameW;
        EXPECT_NEAR(bottom, 0.f, 1e-3);
        EXPECT_NEAR(top, 240.f, 1e-3);
        game.reset();
    }
}

TEST_F(LogoScreenTest, TouchingASplashDoesNothing) {
    fakeLogos();
    start();
    // Each tap also runs one frame: these 20 and the 380 below make the 400 checked at the end.
    for (int i = 0; i < 20; ++i) game->tap(160.f, 120.f);
    EXPECT_FALSE(MainScene::quitScreen);  // the splash asks for nothing
    EXPECT_FALSE(machine()->changingScreen);
    game->step(380);
    EXPECT_EQ(machine()->activeScreen, SCREEN_MAKER_SPLASH);
    EXPECT_EQ(game->frame(), 400u);
}

}  // namespace
