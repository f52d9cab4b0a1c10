#include <gtest/gtest.h>

#include <vector>

#include "hero/Player.h"
#include "platform/Layer.h"
#include "support/EngineFixture.h"

namespace {

class PlayerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Sheets 30 points a frame, 40 high; the falling sheet is one frame narrower than high.
        for (int i = 0; i < Player::kSheetCount; ++i) {
            fakeImage(Player::sheetPath(i), 30 * Player::kSheetFrames[i], 40);
        }
        fakeImage(Player::sheetPath(10), 25, 40);
        layer = platform::Layer::create();
        hero = platform::RefPtr<Player>::adopt(Player::create(layer));
        ASSERT_NE(hero, nullptr);
    }
    void TearDown() override {
        hero->releaseDatas();
        hero.reset();
        layer.reset();
        EngineTest::TearDown();
    }
    // Runs frames until the hero stops (at most `limit`); returns the frames run.
    int walk(int limit = 1000) {
        int n = 0;
        while (hero->moving && n < limit) {
            hero->updatePlayer();
            ++n;
        }
        return n;
    }
    void at(float x, float y) { hero->position = {x, y}; }

    platform::RefPtr<platform::Layer> layer;
    platform::RefPtr<Player> hero;
};

}  // namespace

TEST_F(PlayerTest, DiagonalThenStraight) {
    at(25, 148);
    hero->moveTo(60, 120);
    for (int i = 0; i < 28; ++i) hero->updatePlayer();
    EXPECT_EQ(hero->position.x, 53);
    EXPECT_EQ(hero->position.y, 120);
    EXPECT_EQ(hero->direction, Player::UP);
    EXPECT_TRUE(hero->moving);
    EXPECT_EQ(walk(), 7);
    EXPECT_EQ(hero->position.x, 60);
    EXPECT_EQ(hero->direction, Player::RIGHT);
    EXPECT_EQ(hero->state, Player::STAND);
    EXPECT_EQ(hero->walkStart.x, 25);
    EXPECT_EQ(hero->walkStart.y, 148);
}

TEST_F(PlayerTest, WalkToWhereHeStandsEndsAtOnce) {
    at(100, 100);
    hero->moveTo(100, 100);
    EXPECT_EQ(hero->state, Player::WALK);
    hero->updatePlayer();
    EXPECT_FALSE(hero->moving);
    EXPECT_EQ(hero->state, Player::STAND);
}

TEST_F(PlayerTest, SameTargetTwiceRunsAndANewOneWalks) {
    at(0, 100);
    hero->moveTo(200, 100);
    hero->updatePlayer();
    hero->moveTo(200, 100);
    EXPECT_EQ(hero->state, Player::RUN);
    EXPECT_EQ(hero->walkStart.x, 0);  // the walk goes on: its start stays
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        hero->updatePlayer();
        xs.push_back(hero->position.x);
    }
    // Two steps a frame: the walk's one step left the step count odd.
    EXPECT_EQ(xs, (std::vector<float>{3, 5, 7, 9}));
    hero->moveTo(150, 100);
    EXPECT_EQ(hero->state, Player::WALK);
    hero->updatePlayer();
    EXPECT_EQ(hero->position.x, 10);
}

TEST_F(PlayerTest, RunningCoversTwoPointsPerAxis) {
    at(0, 0);
    hero->moveTo(100, 100);
    hero->moveTo(100, 100);  // from rest: a walk; again while walking: a run
    EXPECT_EQ(hero->state, Player::RUN);
    hero->updatePlayer();  // step count 1: one step
    hero->updatePlayer();
    EXPECT_EQ(hero->position.x, 3);
    EXPECT_EQ(hero->position.y, 3);
    EXPECT_EQ(walk(), 49);  // 97 points left at two a frame, the last frame a single step
    EXPECT_EQ(hero->position.x, 100);
}

TEST_F(PlayerTest, Waypoints) {
    at(100, 150);
    hero->moveToBy(200, 120, 100, 120);
    EXPECT_TRUE(hero->viaWaypoint);
    for (int i = 0; i < 30; ++i) hero->updatePlayer();
    EXPECT_EQ(hero->position.x, 100);  // straight up to the waypoint first
    EXPECT_EQ(hero->position.y, 120);
    EXPECT_FALSE(hero->viaWaypoint);
    EXPECT_EQ(walk(), 100);
    EXPECT_EQ(hero->position.x, 200);

    // A waypoint where he stands: that leg ends after the first step, then he heads on.
    at(10, 10);
    hero->moveToBy(20, 20, 10, 10);
    hero->updatePlayer();
    EXPECT_FALSE(hero->viaWaypoint);
    EXPECT_EQ(hero->position.x, 10);
    hero->updatePlayer();
    EXPECT_EQ(hero->position.x, 11);
    EXPECT_EQ(hero->position.y, 11);
}

TEST_F(PlayerTest, SheetsFollowStateAndFacing) {
    at(100, 100);
    EXPECT_EQ(hero->frameWidth, 30);
    EXPECT_EQ(hero->frameHeight, 40);
    hero->moveTo(50, 100);
    hero->updatePlayer();  // the sheet is chosen before the step: still facing down
    hero->updatePlayer();
    EXPECT_EQ(hero->spriteIndex, 2 + Player::LEFT);
    EXPECT_EQ(hero->shownSprite()->getParent(), layer.get());
    EXPECT_EQ(hero->sprites[0]->getParent(), nullptr);
    EXPECT_EQ(hero->frameWidth, 30);
    hero->changeState(Player::FALL);
    hero->updatePlayer();
    EXPECT_EQ(hero->spriteIndex, 10);
    EXPECT_EQ(hero->frameWidth, 25);  // narrower than high: the whole picture
    // Frames advance every 6 updates on a walking sheet.
    hero->changeState(Player::WALK);
    hero->moving = false;
    while (hero->ticks % 6 != 5) hero->updatePlayer();
    hero->updatePlayer();  // chooses sheet 4 again; frame 0
    const int frame = hero->frame;
    for (int i = 0; i < 6; ++i) hero->updatePlayer();
    EXPECT_EQ(hero->frame, (frame + 1) % 7);
    EXPECT_EQ(hero->shownSprite()->getTextureRect().origin.x, 30.f * hero->frame);
}

TEST_F(PlayerTest, FidgetPlaysForwardHoldsAndBack) {
    std::vector<int> frames;
    int starts = 0;
    bool was = false;
    for (int t = 0; t <= 870; ++t) {
        hero->updatePlayer();
        if (hero->idleVariant && !was) ++starts;
        was = hero->idleVariant;
        if (t >= 400 && t <= 470 && t % 6 == 0) frames.push_back(hero->frame);
    }
    // Starts at update 400 and steps on the following multiples of 6: forward, frame 3 held for six
    // more steps, back to 0.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 3, 3, 3, 3, 3, 3, 2, 1, 0}));
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(hero->idleVariant);
    // A walk cancels the fidget.
    for (int t = 0; t < 1200 && !hero->idleVariant; ++t) hero->updatePlayer();
    ASSERT_TRUE(hero->idleVariant);
    hero->moveTo(0, 0);
    EXPECT_FALSE(hero->idleVariant);
}

TEST_F(PlayerTest, HiddenHeroWalksOnUnseen) {
    at(0, 100);
    hero->moveTo(100, 100);
    hero->hidePlayer();
    for (int i = 0; i < 10; ++i) hero->updatePlayer();
    EXPECT_EQ(hero->position.x, 10);
    EXPECT_FALSE(hero->shownSprite()->isVisible());
    hero->showPlayer();
    hero->updatePlayer();
    EXPECT_TRUE(hero->shownSprite()->isVisible());
    // Placed with its top-left corner on the hero's point: centre at (x + 15 - 160, 120 - y - 20).
    EXPECT_EQ(hero->shownSprite()->getPositionX(), 11 + 15 - 160);
    EXPECT_EQ(hero->shownSprite()->getPositionY(), 120 - 100 - 20);
}

TEST_F(PlayerTest, MissingSheetsAreMissingSprites) {
    platform::null::FakeImageRegistry::instance().clear();
    director()->getTextureCache().removeAllTextures();
    auto bare = platform::RefPtr<Player>::adopt(Player::create(layer));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->frameWidth, 0);
    bare->moveTo(80, 120);
    for (int i = 0; i < 500; ++i) bare->updatePlayer();
    EXPECT_EQ(bare->position.x, 80);
    bare->resetSprites();
    bare->releaseDatas();
}
