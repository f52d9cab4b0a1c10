#include "app/ClassState.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/AppDelegate.h"
#include "audio/SFX.h"
#include "menu/GameMenu.h"
#include "save/DataArchive.h"
#include "save/GameArchive.h"
#include "save/SaveData.h"
#include "world/Game.h"

namespace {

class ClassStateTest : public ShellTest {};

// A second run in the same process (the app shell starting the library again, a test after a test)
// starts from what a fresh process has: nothing of the first run's class-wide values or records.
TEST_F(ClassStateTest, AGameEndedInTheProcessLeavesNothingForTheNext) {
    start();
    ASSERT_TRUE(game->play(1));
    game->step(30);
    GameMenu::colorOn = GameMenu::maskOn = true;
    GameArchive::sharedInstance()->image.fill(7);
    game->enterBackground();
    ASSERT_EQ(Game::currentSlot, 1);
    ASSERT_TRUE(AppDelegate::isPaused);
    ASSERT_NE(SFX::bgmPlaying, -1);
    game.reset();  // the native shutdown

    EXPECT_EQ(Game::currentSlot, 0);
    EXPECT_FALSE(AppDelegate::isPaused);
    EXPECT_FALSE(GameMenu::colorOn || GameMenu::maskOn);
    EXPECT_EQ(SFX::bgmPlaying, -1);
    EXPECT_EQ(MainScene::mainScene, nullptr);
    EXPECT_EQ(MainScene::currentLayer, nullptr);
    // The records are freed, the game record's image with them, not merely re-initialised.
    EXPECT_EQ(DataArchive::dataArchive, nullptr);
    EXPECT_EQ(GameArchive::gameArchive, nullptr);
    EXPECT_EQ(SaveData::dataObj, nullptr);

    start();
    game->step();
    EXPECT_EQ(GameArchive::sharedInstance()->image[38], 0);
}

}  // namespace
