#include <gtest/gtest.h>

#include "actors/CompanionFixture.h"
#include "actors/MrCat.h"
#include "hero/Player.h"
#include "platform/Layer.h"

using platform::Vec2;

namespace {

// The cat's standing pictures 20 x 16 points, its motion strips three of those wide.
class MrCatTest : public CompanionTest<MrCat, &MrCat::updateCat> {
  protected:
    void SetUp() override {
        CompanionTest::SetUp();
        for (int i = 0; i < MrCat::kPoseCount; ++i) fakeImage(MrCat::kPosePictures[i], i < 2 ? 20 : 60, 16);
        makeCompanion();
    }
    // The pose the layer shows, -1 for none.
    int shownPose() const {
        for (int i = 0; i < MrCat::kPoseCount; ++i)
            if (cat->sprites[i]->getParent() == layer.get()) return i;
        return -1;
    }

    platform::RefPtr<MrCat>& cat = companion;
};

}  // namespace

TEST_F(MrCatTest, ClosesUpFromBehindAndStandsTwentyFivePointsBack) {
    cat->joined = true;
    cat->showCat();
    hero->position = {100, 150};
    cat->position = {60, 150};
    hero->moveTo(300, 150);
    frames(1);
    EXPECT_EQ(cat->state, MrCat::WALK);
    EXPECT_EQ(shownPose(), 2);  // walking right
    // The hero gains nothing on a walking cat; stop him and the cat closes up to 25 points.
    hero->moving = false;
    hero->changeState(Player::STAND);
    const float gap = hero->position.x - cat->position.x;
    frames(static_cast<int>(gap) - 25 + 5);
    EXPECT_EQ(hero->position.x - cat->position.x, 25.f);
    EXPECT_EQ(cat->state, MrCat::STAND);
    EXPECT_EQ(shownPose(), 0);  // standing, facing right
}

TEST_F(MrCatTest, WaitsWhenTheHeroTurnsBackPastIt) {
    cat->joined = true;
    hero->position = {100, 150};
    cat->position = {80, 150};
    hero->moveTo(20, 150);
    frames(10);
    EXPECT_EQ(cat->position.x, 80.f);  // the hero is still right of it
    EXPECT_EQ(cat->state, MrCat::STAND);
    frames(40);
    EXPECT_LT(cat->position.x, 80.f);  // once he has passed, it follows 15 points to his right
    EXPECT_EQ(cat->position.x, hero->position.x + 15.f);
}

TEST_F(MrCatTest, RunsTwoPointsAFrameBehindARunningHero) {
    cat->joined = true;
    cat->showCat();
    hero->position = {100, 150};
    cat->position = {20, 150};
    hero->moveTo(300, 150);
    hero->moveTo(300, 150);  // the second tap makes him run
    frames(2);
    const float x = cat->position.x;
    frames(1);
    EXPECT_EQ(cat->position.x - x, 2.f);
    EXPECT_EQ(cat->state, MrCat::RUN);
    EXPECT_EQ(shownPose(), 6);
}

TEST_F(MrCatTest, OnlyAJoinedCatShowsAndTakesTapsInsideItsMargins) {
    cat->position = {100, 100};
    cat->showCat();
    frames(1);
    EXPECT_FALSE(cat->visible);
    EXPECT_EQ(shownPose(), -1);
    cat->handleTap({110, 108});
    EXPECT_FALSE(cat->selected);

    cat->joined = true;
    cat->handleTap({110, cat->position.y + 3});  // inside the picture, in the 5-point margin
    EXPECT_FALSE(cat->selected);
    cat->handleTap({cat->position.x + 20, cat->position.y + 5});  // corner, edges included
    EXPECT_TRUE(cat->selected);
    cat->handleTap({cat->position.x, cat->position.y + 11});
    EXPECT_FALSE(cat->selected);
}

TEST_F(MrCatTest, APickedCatBlinksOnALinearRamp) {
    cat->joined = true;
    cat->showCat();
    hero->position = cat->position = {100, 150};
    cat->handleTap({105, 158});
    ASSERT_TRUE(cat->selected);
    std::vector<int> opacity;
    for (int i = 0; i < 61; ++i) {
        frames(1);
        opacity.push_back(cat->sprites[cat->current]->getOpacity());
    }
    EXPECT_EQ(opacity[0], 0);
    EXPECT_EQ(opacity[15], 127);
    EXPECT_EQ(opacity[29], 246);
    EXPECT_EQ(opacity[30], 0);    // 30 mod 60 is not above 30
    EXPECT_EQ(opacity[45], 127);  // 255 - 127.5, truncated
    cat->handleTap({cat->position.x + 5, cat->position.y + 8});
    ASSERT_FALSE(cat->selected);
    frames(1);
    EXPECT_EQ(cat->sprites[cat->current]->getOpacity(), 255);
}
