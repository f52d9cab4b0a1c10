/*
 * Runs a fly companion beside a hero frame by frame and checks three things: which flap picture
 * the layer holds, where the fly settles around him, and which taps toggle its selection. The
 * fixture registers fake pictures and then makes the fly. Each test sets flags, positions or
 * directions directly, and most then advance with frames() before reading the result.
 */
#include <gtest/gtest.h>

#include "actors/CompanionFixture.h"
#include "actors/MrBug.h"
#include "hero/Player.h"
#include "platform/Layer.h"
#include "platform/TextureCache.h"

namespace {

// Fly pictures 12 x 10 points; hero frames 24 x 40.
class MrBugTest : public CompanionTest<MrBug, &MrBug::updateBug> {
  protected:
    void SetUp() override {
        CompanionTest::SetUp();
        for (int n = 1; n <= MrBug::kFlapFrames; ++n) {
            fakeImage(MrBug::picturePath(MrBug::LEFT, n), 12, 10);
            fakeImage(MrBug::picturePath(MrBug::RIGHT, n), 12, 10);
        }
        makeCompanion();
    }
    // Gives the index of the one sprite whose parent is the layer, or -1 for none. The check
    // inside the loop fails if a second picture is attached at the same time.
    int shownPicture() const {
        int shown = -1;
        for (int i = 0; i < MrBug::kPictureCount; ++i)
            if (fly->sprites[i]->getParent() == layer.get()) {
                EXPECT_EQ(shown, -1);
                shown = i;
            }
        return shown;
    }

    platform::RefPtr<MrBug>& fly = companion;
};

}  // namespace

TEST_F(MrBugTest, PicturesAreHeldByTheFlyAloneAndFlapEverySixFrames) {
    EXPECT_EQ(director()->getTextureCache().textureForPath(MrBug::picturePath(MrBug::LEFT, 1)), nullptr);
    fly->joined = true;
    fly->showBug();
    hero->position = fly->position = {100, 100};
    std::vector<int> shown;
    for (int i = 0; i < 13; ++i) {
        frames(1);
        shown.push_back(shownPicture());
    }
    // Facing right: pictures 10 to 19.
    EXPECT_EQ(shown, (std::vector<int>{10, 10, 10, 10, 10, 10, 11, 11, 11, 11, 11, 11, 12}));
}

TEST_F(MrBugTest, SettlesAboveTheHeroAndFollowsARunningHeroAtTwoPoints) {
    fly->joined = true;
    hero->position = {100, 150};
    fly->position = {40, 100};
    hero->direction = Player::RIGHT;
    frames(200);
    // Half a hero frame behind him, five points above.
    EXPECT_EQ(fly->position.x, 100 - 12.f);
    EXPECT_EQ(fly->position.y, 145.f);
    // The repeated call with the same target is what makes the hero run; the fly is then measured
    // over one frame, after three to get going.
    hero->moveTo(300, 150);
    hero->moveTo(300, 150);
    frames(3);
    const float x = fly->position.x;
    frames(1);
    EXPECT_EQ(fly->position.x - x, 2.f);
}

// The hero climbs straight up, so his x stays 100. The fly starts 20 points to his left and must
// cross to 124, one 24-point frame width to his right.
TEST_F(MrBugTest, WalkingUpItKeepsItsFacingAndSlidesToThatSide) {
    fly->joined = true;
    hero->position = {100, 150};
    fly->position = {80, 145};
    fly->direction = MrBug::LEFT;
    hero->moveTo(100, 50);
    frames(50);
    EXPECT_EQ(fly->direction, MrBug::LEFT);
    EXPECT_EQ(fly->position.x, 100 + 24.f);  // the hero's far side when facing left
}

TEST_F(MrBugTest, AHiddenFlyStaysUntilTheNextFlapAndAnUnjoinedOneNeverShows) {
    hero->position = fly->position = {100, 100};
    fly->showBug();
    frames(12);
    EXPECT_EQ(shownPicture(), -1);
    fly->joined = true;
    fly->showBug();
    frames(8);  // frames 12..19: shown from 12
    ASSERT_NE(shownPicture(), -1);
    fly->hideBug();
    frames(3);
    EXPECT_NE(shownPicture(), -1);
    // Flap steps fall on multiples of six. After 20 frames (0 to 19), hiding takes effect only at
    // 24, so the picture survives frames 20 to 23.
    frames(1);  // frame 23 ... 24 removes it
    frames(1);
    EXPECT_EQ(shownPicture(), -1);
}

TEST_F(MrBugTest, ATapAnywhereOnThePictureTogglesAJoinedFly) {
    fly->position = {100, 100};
    fly->handleTap({105, 105});
    EXPECT_FALSE(fly->selected);
    fly->joined = true;
    fly->handleTap({100, 100});  // no margin
    EXPECT_TRUE(fly->selected);
    fly->handleTap({112, 110});
    EXPECT_FALSE(fly->selected);
    // Half a point past the right edge (100 + 12). The fly is unselected here, so a hit would show
    // as true.
    fly->handleTap({112.5f, 110});
    EXPECT_FALSE(fly->selected);
}
