/*
 * Checks a full-screen black overlay by stepping the engine and comparing its opacity, direction
 * flags and one-frame done pulse at chosen frames. Each test registers the black picture if it
 * needs one, has the fixture make the overlay, starts a fade with a length in frames, then
 * advances with frames(). The expected opacities fit the curve t * t * (3 - 2t) times 255, cut
 * down to a whole number.
 */
#include <gtest/gtest.h>

#include "app/MainScene.h"
#include "platform/Scene.h"
#include "shared/FadeInOut.h"
#include "shared/Placement.h"
#include "support/EngineFixture.h"

namespace {

// An overlay in a running root scene, stepped frame by frame by the director.
class FadeInOutTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = platform::Scene::create();
        // Static, so it outlives the test: set before an overlay is made, which is expected to
        // become this scene's child, and cleared again in TearDown.
        MainScene::currentScene = root;
        director()->runWithScene(root);
    }
    void TearDown() override {
        overlay.reset();
        MainScene::currentScene = nullptr;
        EngineTest::TearDown();
    }
    FadeInOut* makeOverlay() {
        overlay = platform::RefPtr<FadeInOut>::adopt(FadeInOut::create());
        return overlay;
    }

    platform::Scene* root = nullptr;
    platform::RefPtr<FadeInOut> overlay;
};

TEST_F(FadeInOutTest, AFadeToBlackPulsesDoneOnItsLastFrameAndHoldsBlack) {
    fakeImage(placement::BLACK_PICTURE, 16, 16);
    FadeInOut* fade = makeOverlay();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getParent(), root);
    EXPECT_EQ(fade->getLocalZOrder(), 1000);
    EXPECT_EQ(fade->opacity(), 0);

    fade->fadeIn(180);
    int doneFrames = 0;
    // Runs 120 frames past the fade's end, so a second pulse or a drop from full black would show.
    for (int frame = 1; frame <= 300; ++frame) {
        frames(1);
        if (fade->fadeDone) {
            ++doneFrames;
            EXPECT_EQ(frame, 180);
        }
        if (frame == 45) {
            EXPECT_EQ(fade->opacity(), 39);  // eased(0.25) = 0.15625 of 255
        } else if (frame == 90) {
            // Halfway the curve gives 0.5, and 127.5 is cut to 127.
            EXPECT_EQ(fade->opacity(), 127);
        } else if (frame == 179) {
            EXPECT_LT(fade->opacity(), 255);
        } else if (frame >= 180) {
            EXPECT_EQ(fade->opacity(), 255) << frame;
        }
    }
    EXPECT_EQ(doneFrames, 1);
    // Holding black still counts as fading in; a fade out, by contrast, drops its flag once
    // transparent.
    EXPECT_TRUE(fade->fadingIn);
}

TEST_F(FadeInOutTest, AFadeOutRestartsFromBlackAndClearsItself) {
    fakeImage(placement::BLACK_PICTURE, 16, 16);
    FadeInOut* fade = makeOverlay();
    fade->fadeIn(180);
    frames(90);
    ASSERT_EQ(fade->opacity(), 127);

    fade->fadeOut(60);
    frames(1);
    EXPECT_EQ(fade->opacity(), 254);  // from the start of its own curve, not from half black
    EXPECT_FALSE(fade->fadingIn);
    frames(56);
    // Frame 57 of 60: 0.00725 of 255 is 1.8, cut to 1. On the next frame 0.0033 of 255 is 0.8, cut
    // to 0.
    EXPECT_EQ(fade->opacity(), 1);
    EXPECT_TRUE(fade->fadingOut);
    frames(1);  // transparent two frames before the curve's end: the fade clears itself
    EXPECT_EQ(fade->opacity(), 0);
    EXPECT_FALSE(fade->fadingOut);
    EXPECT_FALSE(fade->fadeDone);
    frames(2);
    EXPECT_TRUE(fade->fadeDone);  // the pulse still comes on the fade's last frame
}

TEST_F(FadeInOutTest, AFadeOfNoFramesEndsAtOnce) {
    fakeImage(placement::BLACK_PICTURE, 16, 16);
    FadeInOut* fade = makeOverlay();
    frames(3);
    EXPECT_FALSE(fade->fadeDone);  // nothing was started: no pulse

    fade->fadeIn(0);
    // With no frames to run, the opacity jumps inside the call itself, but the pulse waits for the
    // next frame and lasts just that one.
    EXPECT_EQ(fade->opacity(), 255);
    frames(1);
    EXPECT_TRUE(fade->fadeDone);
    EXPECT_EQ(fade->opacity(), 255);
    frames(1);
    EXPECT_FALSE(fade->fadeDone);

    fade->fadeOut(0);
    EXPECT_EQ(fade->opacity(), 0);
    frames(1);
    EXPECT_TRUE(fade->fadeDone);
    EXPECT_FALSE(fade->fadingOut);
}

TEST_F(FadeInOutTest, TheBlackPictureCoversTheWindow) {
    setFrame(1280, 720);  // 426.7 x 240 points
    fakeImage(placement::BLACK_PICTURE, 16, 32);
    FadeInOut* fade = makeOverlay();
    ASSERT_TRUE(fade->blackSprite);
    // Both axes take the larger ratio: 426.7 / 16 = 26.7 across beats 240 / 32 = 7.5 up, so the
    // picture keeps its shape and overflows the height.
    EXPECT_FLOAT_EQ(fade->blackSprite->getScaleX(), 426.66666f / 16.f);
    EXPECT_FLOAT_EQ(fade->blackSprite->getScaleY(), 426.66666f / 16.f);
    EXPECT_FLOAT_EQ(fade->getPositionX(), 426.66666f / 2.f);
    EXPECT_FLOAT_EQ(fade->getPositionY(), 120.f);
}

TEST_F(FadeInOutTest, WithoutItsPictureTheOverlayStillTimesItsFades) {
    FadeInOut* fade = makeOverlay();
    ASSERT_NE(fade, nullptr);
    // No picture was registered, so there is no sprite; opacity and pulse must come from the
    // overlay's own state.
    EXPECT_FALSE(fade->blackSprite);
    fade->fadeIn(10);
    frames(10);
    EXPECT_TRUE(fade->fadeDone);
    EXPECT_EQ(fade->opacity(), 255);
    fade->fadeOut(10);
    frames(10);
    EXPECT_EQ(fade->opacity(), 0);
    EXPECT_FALSE(fade->fadingOut);
}

}  // namespace
