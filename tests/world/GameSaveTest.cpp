/*
 * Saves and loads real games and checks single bytes at fixed offsets, plus how a start treats
 * values and files it cannot use as they are. Slots are prepared in two ways: through the game
 * record and its own save, or as raw bytes, which also allows states that play would not store. A
 * start reads the game file only if the data record marks the slot as used, so both helpers set
 * that flag. Tests that imitate a new process reset the class-wide state, set the scene again and
 * read the data record before starting.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "menu/GameMenu.h"
#include "world/GameFixture.h"

using platform::Vec2;

namespace {

// Copies the bytes, so the offset need not be aligned. The value is taken in the host's byte
// order, which has to be little-endian to match the file. There is no bounds check: callers need
// at least offset + 4 bytes.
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
        // Starts from initial values, so that nothing but the fields set below differs from a new
        // record.
        g->reInit();
        g->world = world;
        g->screen = screen;
        g->playerX = x;
        g->playerY = y;
        g->introWorldPending = {false, false, true, true};
        g->caveLit = true;
        g->replayAfterEnding = true;
        // This object and the item below are markers that tests look for after a load.
        g->objectDone[5] = true;
        g->slotItems[0] = 7;
        // The save must report 1 for success. A failed assertion leaves just this helper, not the
        // test that called it.
        ASSERT_EQ(SaveData::shareData()->saveGameArchive(slot), 1);
        // Set in memory alone; no data file is written here, so a test that reads the data record
        // again would lose it.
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
    // Close to the target, so the walk is short and ends before the right edge at 320.
    game->player->position = {300, 157};
    tap(315, 160);
    // Taken away after the tap, which needs it. The check below then proves that the end of the
    // walk gives it back.
    game->inputEnabled = false;
    while (game->player->moving) step();
    // The end of the walk saves, before the screen changes, and gives control back.
    EXPECT_EQ(game->screen, 1);
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_FALSE(DataArchive::sharedInstance()->slotEmpty[0]);
    // The screen number in the file is still 1: this save belongs to the screen being left.
    EXPECT_EQ(int32At(fileBytes(saveDir / "game.dat"), 136), 1);
    runUntilScreenChanges();
    // The four sizes are part of the format: a field added or dropped in any of the files changes
    // one of them.
    EXPECT_EQ(fileBytes(saveDir / "data.dat").size(), 220u);
    EXPECT_EQ(fileBytes(saveDir / "dataBis.dat").size(), 8u);
    EXPECT_EQ(fileBytes(saveDir / "game.dat").size(), 152u);
    EXPECT_EQ(fileBytes(saveDir / "gamebis.dat").size(), 2u);
}

TEST_F(GameSaveTest, SavedStateComesBack) {
    Game::currentSlot = 2;
    ASSERT_NE(startGame(), nullptr);
    warp(30);
    // The fraction is there to be lost: 123.9 must be stored as 123, not rounded to 124.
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
    // Bytes 41 to 44 are the four worlds' pending flags. World 1 was cleared and world 3 was not,
    // so 41 holds 0 and 43 holds 1.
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
    // Needed before the start: after the reset, the record in memory no longer says that slot 2
    // holds a game.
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
    // The file has just been deleted, so a save during these frames would be seen as the file
    // coming back.
    step(10);
    EXPECT_FALSE(saved("me.dat"));
}

TEST_F(GameSaveTest, FieldsOfOtherActorsSurviveASave) {
    storeGame(0, 2, 25, 100, 160);
    ASSERT_NE(startGame(), nullptr);
    game->saveGame();
    // storeGame reset the record after writing the file, so these values can have reached the new
    // save only by being loaded and kept.
    const auto bytes = fileBytes(saveDir / "game.dat");
    EXPECT_EQ(bytes[5], 1);            // objectDone[5]
    EXPECT_EQ(int32At(bytes, 52), 7);  // slotItems[0]
}

TEST_F(GameSaveTest, StoredValuesOutOfRange) {
    // Screens 1 to 72 exist, and anything else starts a new game. Otherwise the screen is kept,
    // the world is worked out from it (screen 30 gives 2 although 3 was stored), and a position is
    // accepted from (0, 0) to (320, 240) inclusive. Failing that, the hero goes to the world's
    // start.
    const struct {
        int world, screen;
        std::int32_t x, y;
        int expectWorld, expectScreen;
        Vec2 expectHero;
    } cases[] = {
        {1, 0, 100, 100, 1, 1, landed()},      // no such screen: a new game's, with its fall
        {4, 73, 100, 100, 1, 1, landed()},     //
        {2, -5, 100, 100, 1, 1, landed()},     //
        {3, 30, 100, 160, 2, 30, {100, 160}},  // the world follows the screen
        {3, 50, 500, 160, 3, 50, {200, 167}},  // off the design area: the world's start
        {3, 50, 100, -3, 3, 50, {200, 167}},   //
        {2, 28, 320, 240, 2, 28, {320, 240}},  // on the edge is inside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        storeGame(0, c.world, c.screen, c.x, c.y);
        ASSERT_NE(startGame(), nullptr);
        EXPECT_EQ(game->world, c.expectWorld);
        EXPECT_EQ(game->screen, c.expectScreen);
        EXPECT_EQ(game->nextScreen, c.expectScreen);
        EXPECT_TRUE(same(game->player->position, c.expectHero));
        // The next round writes the record again, so the layer using it has to be gone first.
        endGame();
    }
}

TEST_F(GameSaveTest, ANewGameStartsFromACleanRecord) {
    // The record still holds what another slot left in it.
    GameArchive* g = GameArchive::sharedInstance();
    // Written to the record directly and not to disk; slot 1 is still marked empty, so a start
    // that skipped the reset would open on screen 60.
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
    EXPECT_EQ(bytes[41], 0);            // the fall into world 1 played on arrival
    for (int i = 42; i < 45; ++i) EXPECT_EQ(bytes[i], 1) << i;
    endGame();

    // A slot marked in progress whose file is missing starts as a new game too.
    std::filesystem::remove(saveDir / "ame.dat");
    DataArchive::sharedInstance()->slotEmpty[1] = false;
    // The first start cleaned the record, so it is filled with leftovers again. Otherwise the
    // missing file would be tested against values that are already right.
    g->screen = 60;
    g->world = 3;
    g->tarantQuestion = 4;
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(game->screen, 1);
    EXPECT_EQ(g->tarantQuestion, 0);
    // Not the reset record's (0, 0), which stands on screen 1's left exit: a new game's fall.
    EXPECT_TRUE(same(game->player->position, landed()));

    // And one whose file is short.
    endGame();
    // 100 bytes of the 152 needed, all 1. The length must be checked before the content is used,
    // or objects would load as done. The temporary stream closes at the end of the statement, so
    // the file is complete when the game starts.
    std::ofstream(saveDir / "ame.dat", std::ios::binary) << std::string(100, '\1');
    g->screen = 60;
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(game->screen, 1);
    EXPECT_TRUE(same(game->player->position, landed()));
}

TEST_F(GameSaveTest, ACompletedSlotIsPlayedAgainFromTheStart) {
    storeGame(0, 3, 60, 100, 163);
    DataArchive* data = DataArchive::sharedInstance();
    // The game file on disk describes screen 60 with an object done; this flag alone makes the
    // start ignore it.
    data->gameCompleted[0] = true;
    data->tutoScreen9Done[0] = true;
    GameMenu::colorOn = true;
    ASSERT_NE(startGame(), nullptr);
    // The copy was made during the start. Switching it off at once shows that the record keeps its
    // own value and leaves the shared switch as it was.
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
    // It is the save that clears the completed flag, since the slot is in progress again from then
    // on.
    EXPECT_FALSE(data->gameCompleted[0]);
    const auto bytes = fileBytes(saveDir / "gamebis.dat");
    ASSERT_EQ(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 1);  // colorOn
}

TEST_F(GameSaveTest, AfterALoadAFatalResetStaysOnTheLoadedScreen) {
    storeGame(0, 2, 30, 100, 165);
    ASSERT_NE(startGame(), nullptr);
    game->fade->fadeIn(100);  // an outcome's fade: nextScreen is the screen itself
    // One frame more than the fade lasts, so its end is included. If the load had left nextScreen
    // at an old value, the game would move there now.
    step(101);
    EXPECT_EQ(game->screen, 30);
}

TEST_F(GameSaveTest, LetterCountFollowsTheStoredLetters) {
    DataArchive* data = DataArchive::sharedInstance();
    // Letters are stored 26 to a slot: slot 1 has 'a' at 26 and 'h' at 33. The entry at 3 belongs
    // to slot 0 and must not be counted.
    data->letterLocked[26 * 1 + 0] = false;
    data->letterLocked[26 * 1 + 7] = false;
    data->letterLocked[26 * 0 + 3] = false;  // another slot's
    Game::currentSlot = 1;
    ASSERT_NE(startGame(), nullptr);
    game->saveGame();
    EXPECT_EQ(data->letterCount[1], 2);
    // Saving slot 1 recounts slot 1 alone. Slot 0 keeps its 0 even though one of its letters is
    // unlocked.
    EXPECT_EQ(data->letterCount[0], 0);
}

namespace {

// Offsets of the game file's fields (152 bytes; 32-bit integers little-endian, one byte a flag).
constexpr int kObjectDone = 0;
constexpr int kBugJoined = 46;
constexpr int kCatJoined = 47;
// Six 32-bit items: 52 + 6 * 4 = 76, where the hidden items begin.
constexpr int kSlotItems = 52;
// Fourteen 32-bit items: 76 + 14 * 4 = 132, where the world begins.
constexpr int kHiddenItems = 76;
constexpr int kWorld = 132;
constexpr int kScreen = 136;
constexpr int kPlayerX = 144;
// The last field: 148 + 4 = 152, the size of the file.
constexpr int kPlayerY = 148;

// Writes the lowest byte first whatever the host's order. 320 is 0x140 and becomes 40 01 00 00.
// The conversion to unsigned gives negative values a defined bit pattern before the shift. The
// four bytes must already exist.
void putInt32(std::vector<unsigned char>& bytes, int offset, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<unsigned char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
}

// A game file made byte by byte from the layout, on `screen` with the hero at (x, y).
std::vector<unsigned char> gameFile(int world, int screen, int x, int y) {
    std::vector<unsigned char> bytes(152, 0);
    // Bytes 41 to 44 at 0 mean that no world's introduction is pending, so a load goes straight to
    // the stored screen.
    for (int w = 0; w < 4; ++w) bytes[41 + w] = 0;
    putInt32(bytes, kWorld, world);
    putInt32(bytes, kScreen, screen);
    putInt32(bytes, kPlayerX, x);
    putInt32(bytes, kPlayerY, y);
    return bytes;
}

// Skips the game's own save when preparing a slot, so the loader meets combinations that the game
// itself would not write.
class PuzzleSaveTest : public GameSaveTest {
  protected:
    // Slot 0 holds `bytes` as its game file; the data record says it holds a game.
    void storeBytes(const std::vector<unsigned char>& bytes) {
        std::ofstream(saveDir / "game.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        DataArchive::sharedInstance()->slotEmpty[0] = false;
    }
};

}  // namespace

TEST_F(PuzzleSaveTest, ObjectsCompanionsAndTheInventoryAreWrittenAtTheirOffsets) {
    ASSERT_NE(startGame(), nullptr);
    warp(47);
    // The first and the last id, with one between, so that both ends of the 37 flags are checked.
    for (int id : {0, 5, 36}) game->objects[id]->state = InteractiveObject::OBJECT_DONE;
    game->fly->joined = true;
    for (int item : {ITEM_GOLDEN_APPLE, ITEM_DIAMOND, ITEM_EGG, ITEM_SINGER_HELPED, ITEM_LANTERN_USED})
        game->invotory->addItem(item);
    // Taken out after the egg was added: the egg stays in the third slot and the second becomes a
    // gap, which the save must keep.
    game->invotory->removeItem(ITEM_DIAMOND);
    game->saveGame();
    const auto bytes = fileBytes(saveDir / "game.dat");
    ASSERT_EQ(bytes.size(), 152u);
    for (int id = 0; id < 37; ++id)
        EXPECT_EQ(bytes[kObjectDone + id], id == 0 || id == 5 || id == 36 ? 1 : 0) << id;
    EXPECT_EQ(bytes[kBugJoined], 1);
    EXPECT_EQ(bytes[kCatJoined], 0);
    // 4 is the golden apple and 21 the egg. The other two items never appear here; they go to the
    // hidden list as 23 and 31.
    const std::int32_t slots[6] = {4, 0, 21, 0, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(int32At(bytes, kSlotItems + 4 * k), slots[k]) << k;
    EXPECT_EQ(int32At(bytes, kHiddenItems), 23);
    EXPECT_EQ(int32At(bytes, kHiddenItems + 4), 31);
    for (int k = 2; k < 14; ++k) EXPECT_EQ(int32At(bytes, kHiddenItems + 4 * k), 0) << k;
}

TEST_F(PuzzleSaveTest, ALoadedSlotGivesThemBack) {
    auto bytes = gameFile(2, 25, 250, 160);
    // Two objects done with an undone one between them, so that a shift by one would show.
    bytes[kObjectDone + 11] = bytes[kObjectDone + 13] = 1;
    bytes[kBugJoined] = bytes[kCatJoined] = 1;
    // The second and fourth visible slots are filled, at bytes 56 and 64, with gaps before and
    // between.
    putInt32(bytes, kSlotItems + 4, ITEM_BOTTLE);
    putInt32(bytes, kSlotItems + 12, ITEM_BUSH);
    putInt32(bytes, kHiddenItems, ITEM_LANTERN_USED);
    storeBytes(bytes);
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(game->objects[11]->state, InteractiveObject::OBJECT_DONE);
    EXPECT_EQ(game->objects[13]->state, InteractiveObject::OBJECT_DONE);
    EXPECT_EQ(game->objects[12]->state, InteractiveObject::OBJECT_IDLE);
    // The cat's done picture only is loaded on its screen.
    EXPECT_TRUE(game->objects[13]->frames[InteractiveObject::OBJECT_IDLE].empty());
    // The idle pictures would never be shown for a done object, so an empty list is what the load
    // should leave for that state.
    EXPECT_EQ(game->objects[13]->frames[InteractiveObject::OBJECT_DONE].size(), 1u);
    EXPECT_TRUE(game->fly->joined && game->fly->visible);
    EXPECT_TRUE(game->cat->joined && game->cat->visible);
    // A companion's position is not taken from the file; after a load it starts where the hero is.
    EXPECT_TRUE(same(game->fly->position, {250, 160}));
    // addItem fills the slots in order: the gaps close up.
    EXPECT_EQ(game->invotory->slots[0].item, ITEM_BOTTLE);
    EXPECT_EQ(game->invotory->slots[1].item, ITEM_BUSH);
    EXPECT_TRUE(game->invotory->holds(ITEM_LANTERN_USED));
}

TEST_F(PuzzleSaveTest, LoadRepairsObjectsOutOfOrder) {
    // What the file holds (done objects, hidden and visible items) and what must be true after
    // loading: which objects are done, which are active or inactive, and whether the claw is held.
    struct Case {
        const char* what;
        std::vector<int> done;
        std::vector<int> hidden;
        std::vector<int> shown;
        // Expected after loading.
        std::vector<int> doneAfter;
        std::vector<int> active;
        std::vector<int> inactive;
        bool claw;
    };
    // Item 24 alone wakes the insect (26). In the first case 24 is stored too, yet 26 must stay
    // asleep, so undoing the beetle has to take its result back as well. The claw returns only
    // while its giver (30) is done and the web (32) is not.
    const Case cases[] = {
        {"the beetle done before the singer: back to waiting, the insect asleep",
         {25},
         {24},
         {},
         {},
         {},
         {26},
         false},
        {"the beetle done after the singer", {27, 25}, {23, 24}, {}, {27, 25}, {25, 26}, {}, false},
        {"the singer helped: the beetle wakes", {27}, {23}, {}, {27}, {25}, {26}, false},
        {"the insect woken by the beetle's possession alone", {}, {24}, {}, {}, {26}, {25}, false},
        {"the claw taken, the web still up, the claw lost: it comes back", {30}, {}, {}, {30}, {}, {}, true},
        {"the claw taken and still held", {30}, {}, {ITEM_CLAW}, {30}, {}, {}, true},
        {"the web cut: the claw stays gone", {30, 32}, {}, {}, {30, 32}, {}, {}, false},
        {"ways to the next world are never stored as done", {10, 15, 33}, {}, {}, {}, {}, {}, false},
        {"outcome codes are never possessions",
         {},
         {26, 27, 28, 29, 30, 32, 33, 34},
         {},
         {},
         {},
         {25, 26},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = gameFile(3, 47, 200, 164);
        for (int id : c.done) bytes[kObjectDone + id] = 1;
        for (std::size_t k = 0; k < c.hidden.size(); ++k)
            putInt32(bytes, kHiddenItems + 4 * int(k), c.hidden[k]);
        for (std::size_t k = 0; k < c.shown.size(); ++k) putInt32(bytes, kSlotItems + 4 * int(k), c.shown[k]);
        storeBytes(bytes);
        ASSERT_NE(startGame(), nullptr);
        // Goes through all 37 objects, so a repair that also changes an unrelated one fails.
        for (int id = 0; id < 37; ++id) {
            const bool expectDone =
                std::find(c.doneAfter.begin(), c.doneAfter.end(), id) != c.doneAfter.end();
            EXPECT_EQ(game->objects[id]->state == InteractiveObject::OBJECT_DONE, expectDone) << id;
        }
        for (int id : c.active) EXPECT_TRUE(game->objects[id]->active) << id;
        for (int id : c.inactive) EXPECT_FALSE(game->objects[id]->active) << id;
        EXPECT_EQ(game->invotory->holds(ITEM_CLAW), c.claw);
        // These codes stand for outcomes and not for things one can hold, even when a file lists
        // them, as the last case does. The used lantern lies in the same range but is a real
        // possession, hence the exception.
        for (int item = ITEM_FLY; item <= ITEM_FATAL; ++item)
            if (item != ITEM_LANTERN_USED) {
                EXPECT_FALSE(game->invotory->holds(item)) << item;
            }
        // An undone beetle is stored as not done by the next save.
        game->saveGame();
        EXPECT_EQ(fileBytes(saveDir / "game.dat")[kObjectDone + 25],
                  std::find(c.doneAfter.begin(), c.doneAfter.end(), 25) != c.doneAfter.end() ? 1 : 0);
        endGame();
        // Drops the game record after the layer that used it has ended, so the next case starts
        // with a new one.
        GameArchive::releaseInstance();
    }
}

TEST_F(PuzzleSaveTest, AKillDuringTheWalkInReloadsTheHeroWhereItEnds) {
    ASSERT_NE(startGame(), nullptr);
    tap(310, 167);  // screen 1's right exit
    // The bound turns a hero who never arrives into a failure here instead of a puzzling one
    // later.
    ASSERT_LT(runUntilScreenChanges(), 1000);
    ASSERT_EQ(game->screen, 2);
    // The arrival was saved with the hero on the left exit's line, where he came in.
    const auto bytes = fileBytes(saveDir / "game.dat");
    EXPECT_EQ(int32At(bytes, kPlayerX), 0);
    EXPECT_EQ(int32At(bytes, kPlayerY), 160);
    // Ten frames into the walk in, the hero is between the exit line and the end of the walk.
    // Ending here leaves the save made on arrival as the last one.
    step(10);
    endGame();

    ClassState::resetAll();
    MainScene::currentScene = scene;
    SaveData::shareData()->readDataArchive();
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(game->screen, 2);
    // The stored x is 0, on the exit's line. The load puts him at 50, inside the screen, and keeps
    // the stored y.
    EXPECT_TRUE(same(game->player->position, {50, 160}));
    // Plenty of frames for an exit to trigger: a hero left at x = 0 could be sent back to screen
    // 1.
    step(200);
    EXPECT_EQ(game->screen, 2);
    // The bytes written stay as they were.
    EXPECT_EQ(int32At(fileBytes(saveDir / "game.dat"), kPlayerX), 0);
}
