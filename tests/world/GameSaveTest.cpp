#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "menu/GameMenu.h"
#include "world/GameFixture.h"

using platform::Vec2;

namespace {

bool same(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

std::vector<unsigned char> fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::int32_t int32At(const std::vector<unsigned char>& bytes, int offset) {
    std::int32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

class GameSaveTest : public GameTest {
  protected:
    // A slot holding a game in progress on `screen` with the hero at (x, y).
    void storeGame(int slot, int world, int screen, std::int32_t x, std::int32_t y) {
        GameArchive* g = GameArchive::sharedInstance();
        g->reInit();
        g->world = world;
        g->screen = screen;
        g->playerX = x;
        g->playerY = y;
        g->introWorldPending = {false, false, true, true};
        g->caveLit = true;
        g->replayAfterEnding = true;
        g->objectDone[5] = true;
        g->slotItems[0] = 7;
        ASSERT_EQ(SaveData::shareData()->saveGameArchive(slot), 1);
        DataArchive::sharedInstance()->slotEmpty[slot] = false;
        g->reInit();  // what a fresh launch holds before loading
    }
};

}  // namespace

TEST_F(GameSaveTest, NewGameSavesFirstAtTheFirstSavePoint) {
    ASSERT_NE(startGame(), nullptr);
    step(5);
    EXPECT_FALSE(saved("game.dat"));
    EXPECT_TRUE(DataArchive::sharedInstance()->slotEmpty[0]);
    game->player->position = {300, 157};
    tap(315, 160);
    game->inputEnabled = false;
    while (game->player->moving) step();
    // The end of the walk saves, before the screen changes, and gives control back.
    EXPECT_EQ(game->screen, 1);
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_FALSE(DataArchive::sharedInstance()->slotEmpty[0]);
    EXPECT_EQ(int32At(fileBytes(saveDir / "game.dat"), 136), 1);
    runUntilScreenChanges();
    EXPECT_EQ(fileBytes(saveDir / "data.dat").size(), 220u);
    EXPECT_EQ(fileBytes(saveDir / "dataBis.dat").size(), 8u);
    EXPECT_EQ(fileBytes(saveDir / "game.dat").size(), 152u);
    EXPECT_EQ(fileBytes(saveDir / "gamebis.dat").size(), 2u);
}

TEST_F(GameSaveTest, SavedStateComesBack) {
    Game::currentSlot = 2;
    ASSERT_NE(startGame(), nullptr);
    warp(30);
    game->player->position = {123.9f, 165.f};
    game->caveLit = true;
    game->introWorld1Pending = game->introWorld2Pending = false;
    game->tutoScreen16Done = true;
    game->replayAfterEnding = true;
    game->saveGame();
    const auto bytes = fileBytes(saveDir / "me.dat");
    ASSERT_EQ(bytes.size(), 152u);
    EXPECT_EQ(int32At(bytes, 132), 2);    // world
    EXPECT_EQ(int32At(bytes, 136), 30);   // screen
    EXPECT_EQ(int32At(bytes, 144), 123);  // x, truncated
    EXPECT_EQ(bytes[41], 0);
    EXPECT_EQ(bytes[43], 1);
    EXPECT_EQ(bytes[45], 1);  // caveLit
    EXPECT_EQ(bytes[51], 1);  // replayAfterEnding
    endGame();

    // A fresh launch: every class-wide value as a new process has it, the records read back from
    // disk, slot 2 chosen again.
    ClassState::resetAll();
    MainScene::currentScene = scene;
    Game::currentSlot = 2;
    SaveData::shareData()->readDataArchive();
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(game->world, 2);
    EXPECT_EQ(game->screen, 30);
    EXPECT_EQ(game->nextScreen, 30);
    EXPECT_TRUE(same(game->player->position, {123, 165}));
    EXPECT_FALSE(game->player->moving);
    EXPECT_TRUE(game->caveLit);
    EXPECT_FALSE(game->introWorld1Pending);
    EXPECT_FALSE(game->introWorld2Pending);
    EXPECT_TRUE(game->introWorld3Pending);
    EXPECT_TRUE(game->tutoScreen16Done);
    EXPECT_TRUE(game->replayAfterEnding);
    EXPECT_EQ(SFX::bgmPlaying, 9);
    // The first screen after loading is not saved again.
    std::filesystem::remove(saveDir / "me.dat");
    step(10);
    EXPECT_FALSE(saved("me.dat"));
}

TEST_F(GameSaveTest, FieldsOfOtherActorsSurviveASave) {
    storeGame(0, 2, 25, 100, 160);
    ASSERT_NE(startGame(), nullptr);
    game->saveGame();
    const auto bytes = fileBytes(saveDir / "game.dat");
    EXPECT_EQ(bytes[5], 1);            // objectDone[5]
    EXPECT_EQ(int32At(bytes, 52), 7);  // slotItems[0]
}

TEST_F(GameSaveTest, StoredValuesOutOfRange) {
    const struct {
        int world, screen;
        std::int32_t x, y;
        int expectWorld, expectScreen;
        Vec2 expectHero;
    } cases[] = {
        {1, 0, 100, 100, 1, 1, {25, 148}},     // no such screen: a new game's
        {4, 73, 100, 100, 1, 1, {25, 148}},    //
        {2, -5, 100, 100, 1, 1, {25, 148}},    //
        {3, 30, 100, 160, 2, 30, {100, 160}},  // the world follows the screen
        {3, 50, 500, 160, 3, 50, {200, 167}},  // off the design area: the world's start
        {3, 50, 100, -3, 3, 50, {200, 167}},   //
        {2, 29, 320, 155, 2, 29, {320, 155}},  // on the edge is inside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        storeGame(0, c.world, c.screen, c.x, c.y);
        ASSERT_NE(startGame(), nullptr);
        EXPECT_EQ(game->world, c.expectWorld);
        EXPECT_EQ(game->screen, c.expectScreen);
        EXPECT_EQ(game->nextScreen, c.expectScreen);
        EXPECT_TRUE(same(game->player->position, c.expectHero));
        endGame();
    }
}

TEST_F(GameSaveTest, ANewGameStartsFromACleanRecord) {
    // The record still holds what another slot left in it.
    GameArchive* g = GameArchive::sharedInstance();
    g->tarantQuestion = 4;
    g->introWorldPending = {false, false, false, false};
    g->world = 3;
    g->screen = 60;
    Game::currentSlot = 1;
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(game->screen, 1);
    EXPECT_EQ(g->tarantQuestion, 0);
    game->saveGame();
    const auto bytes = fileBytes(saveDir / "ame.dat");
    ASSERT_EQ(bytes.size(), 152u);
    EXPECT_EQ(int32At(bytes, 140), 0);  // tarantQuestion
    for (int i = 41; i < 45; ++i) EXPECT_EQ(bytes[i], 1) << i;
    endGame();

    // A slot marked in progress whose file is missing starts as a new game too.
    std::filesystem::remove(saveDir / "ame.dat");
    DataArchive::sharedInstance()->slotEmpty[1] = false;
    g->screen = 60;
    g->world = 3;
    g->tarantQuestion = 4;
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(game->screen, 1);
    EXPECT_EQ(g->tarantQuestion, 0);
    // Not the reset record's (0, 0), which stands on screen 1's left exit.
    EXPECT_TRUE(same(game->player->position, {25, 148}));

    // And one whose file is short.
    endGame();
    std::ofstream(saveDir / "ame.dat", std::ios::binary) << std::string(100, '\1');
    g->screen = 60;
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(game->screen, 1);
    EXPECT_TRUE(same(game->player->position, {25, 148}));
}

TEST_F(GameSaveTest, ACompletedSlotIsPlayedAgainFromTheStart) {
    storeGame(0, 3, 60, 100, 163);
    DataArchive* data = DataArchive::sharedInstance();
    data->gameCompleted[0] = true;
    data->tutoScreen9Done[0] = true;
    GameMenu::colorOn = true;
    ASSERT_NE(startGame(), nullptr);
    GameMenu::colorOn = false;
    EXPECT_EQ(game->screen, 1);
    EXPECT_TRUE(game->replayAfterEnding);
    EXPECT_FALSE(game->gameCompleted);
    EXPECT_TRUE(game->tutoScreen9Done);  // carried over
    GameArchive* g = GameArchive::sharedInstance();
    EXPECT_TRUE(g->colorOn);
    EXPECT_TRUE(g->replayAfterEnding);
    EXPECT_FALSE(g->objectDone[5]);
    game->saveGame();
    EXPECT_FALSE(data->gameCompleted[0]);
    const auto bytes = fileBytes(saveDir / "gamebis.dat");
    ASSERT_EQ(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 1);  // colorOn
}

TEST_F(GameSaveTest, AfterALoadAFatalResetStaysOnTheLoadedScreen) {
    storeGame(0, 2, 30, 100, 165);
    ASSERT_NE(startGame(), nullptr);
    game->fade->fadeIn(100);  // an outcome's fade: nextScreen is the screen itself
    step(101);
    EXPECT_EQ(game->screen, 30);
}

TEST_F(GameSaveTest, LetterCountFollowsTheStoredLetters) {
    DataArchive* data = DataArchive::sharedInstance();
    data->letterLocked[26 * 1 + 0] = false;
    data->letterLocked[26 * 1 + 7] = false;
    data->letterLocked[26 * 0 + 3] = false;  // another slot's
    Game::currentSlot = 1;
    ASSERT_NE(startGame(), nullptr);
    game->saveGame();
    EXPECT_EQ(data->letterCount[1], 2);
    EXPECT_EQ(data->letterCount[0], 0);
}
