#include "actors/IntroWorld.h"

#include <algorithm>

#include "actors/ActorFixture.h"
#include "world/PathsLevels.h"

namespace {

class IntroWorldTest : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        for (int i = 0; i < Player::kSheetCount; ++i)
            fakeImage(Player::sheetPath(i), 24 * Player::kSheetFrames[i], 40);
        fakeImage(Player::sheetPath(10), 24, 40);
        for (int i = 0; i < IntroWorld::BEAM_COUNT; ++i) fakeImage(IntroWorld::beamPath(i), 30, 200);
        hero = platform::RefPtr<Player>::adopt(Player::create(layer));
        ASSERT_TRUE(hero);
        hero->position = {25.f, 148.f};
        intro = platform::RefPtr<IntroWorld>::adopt(IntroWorld::create(layer, hero));
        ASSERT_TRUE(intro);
        intro->addIntroToLayer();
    }
    void TearDown() override {
        intro.reset();
        hero->releaseDatas();
        hero.reset();
        ActorTest::TearDown();
    }
    // One frame as the play layer runs it: the intro, then the hero's own update.
    void frame() {
        intro->updateIntro();
        hero->updatePlayer();
    }
    int beamOpacity() const { return intro->beams[0]->getOpacity(); }

    platform::RefPtr<Player> hero;
    platform::RefPtr<IntroWorld> intro;
};

}  // namespace

TEST_F(IntroWorldTest, TheHeroFallsLandsGetsUpAndWalksToTheStartLine) {
    EXPECT_FLOAT_EQ(hero->position.x, 148.f);
    EXPECT_FLOAT_EQ(hero->position.y, 0.f);
    for (const auto& b : intro->beams) EXPECT_EQ(b->getLocalZOrder(), 30);

    int n = 0;
    while (intro->landedAt == 0 && n < 1000) {
        frame();
        if (intro->landedAt == 0) {
            EXPECT_EQ(hero->state, Player::FALL);
        }
        ++n;
    }
    // Half a point a frame from 0: landed at exactly 121 after 242 frames.
    EXPECT_EQ(n, 242);
    EXPECT_EQ(intro->landedAt, 241);
    EXPECT_FLOAT_EQ(hero->position.y, 121.f);
    EXPECT_EQ(hero->state, Player::GET_UP);  // from the landing frame on

    // Lies still on the first get-up frame for 120 frames.
    for (int d = 1; d < IntroWorld::LIE_FRAMES; ++d) {
        frame();
        EXPECT_EQ(hero->state, Player::GET_UP);
        EXPECT_EQ(hero->frame, 0);
    }
    EXPECT_FLOAT_EQ(hero->position.y, 121.f);

    // Gets up, stands and looks round, then walks down to the start line.
    bool stood = false, fidgeted = false, walked = false;
    while (!intro->done && n < 2000) {
        frame();
        ++n;
        stood |= intro->stoodUp && hero->state == Player::STAND;
        fidgeted |= hero->idleVariant;
        if (hero->state == Player::WALK) {
            walked = true;
            EXPECT_EQ(hero->direction, Player::DOWN);
            EXPECT_GE(intro->frames - 1 - intro->landedAt, IntroWorld::WALK_START);
        }
    }
    EXPECT_TRUE(stood && fidgeted && walked);
    ASSERT_TRUE(intro->done);
    // Walked the last 36 points in 72 frames, from 380 frames after the landing.
    EXPECT_EQ(intro->frames - intro->landedAt, IntroWorld::WALK_START + 72);
    EXPECT_FLOAT_EQ(hero->position.x, 148.f);
    EXPECT_FLOAT_EQ(hero->position.y, PathsLevels::startPositions[0].y);
    EXPECT_EQ(hero->state, Player::STAND);
    EXPECT_FLOAT_EQ(hero->walkStart.x, 148.f);
    EXPECT_FLOAT_EQ(hero->walkStart.y, 157.f);
    EXPECT_FALSE(hero->moving);
}

TEST_F(IntroWorldTest, BeamsStayBrightUntilY97AndAreDark108FramesAfterTheLanding) {
    while (hero->position.y <= 97.f) {
        frame();
        EXPECT_EQ(beamOpacity(), 102) << "y " << hero->position.y;
    }
    frame();
    EXPECT_EQ(beamOpacity(), 100);  // 59 / 60 of the brightest, truncated
    while (intro->landedAt == 0) frame();
    EXPECT_EQ(beamOpacity(), 61);  // 36 / 60 of the brightest
    // The light falls by 1/180 a frame from 0.6: under one step of opacity 107 frames after the
    // landing, none at 108.
    for (int d = 1; d < 107; ++d) {
        frame();
        EXPECT_GT(beamOpacity(), 0) << d;
    }
    frame();
    EXPECT_EQ(beamOpacity(), 0);
    for (int d = 108; d < 200; ++d) {
        frame();
        EXPECT_EQ(beamOpacity(), 0) << d;
    }
}

TEST_F(IntroWorldTest, TheBeamsDriftLeftThenBackOnceTheThirdHasMovedTwice) {
    int least = 0;
    int lastShift0 = 0;
    bool flipped = false;
    for (int f = 0; f < 12 * 40; ++f) {
        frame();
        if (f % 12 != 0) continue;
        if (intro->shift2 < -1) {
            // From the step after the third beam passed -1, the first beam drifts back.
            if (flipped) {
                EXPECT_EQ(intro->shift0, lastShift0 + 1);
            }
            flipped = true;
        } else {
            EXPECT_EQ(intro->shift0, lastShift0 - 1);
        }
        least = std::min(least, intro->shift0);
        lastShift0 = intro->shift0;
    }
    EXPECT_TRUE(flipped);
    EXPECT_EQ(least, -14);
    EXPECT_GT(intro->shift0, 0);
    EXPECT_LT(intro->shift1, -4);
    EXPECT_FLOAT_EQ(corner(intro->beams[0]).x, 154.f + static_cast<float>(intro->shift0));
}

TEST_F(IntroWorldTest, WithoutItsPicturesTheFallStillEnds) {
    platform::null::FakeImageRegistry::instance().clear();
    director()->getTextureCache().removeAllTextures();
    intro = platform::RefPtr<IntroWorld>::adopt(IntroWorld::create(layer, hero));
    intro->addIntroToLayer();
    int n = 0;
    while (!intro->done && n++ < 2000) frame();
    EXPECT_TRUE(intro->done);
    EXPECT_FLOAT_EQ(hero->position.y, 157.f);
}
