/*
 * Plays short stretches of the game, saves, compares the bytes on disk with an expected layout,
 * then starts again from those files and checks the state that comes back. The table test takes
 * one field at a time through set, save, byte check, relaunch and load. Later tests build whole
 * files from the layout's defaults and change just the fields they expect to differ, so a stray
 * write elsewhere in a compared file fails too. Play goes through two singleton records that
 * outlive a play layer, so a test that must not see leftovers relaunches or resets them first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "menu/GameMenu.h"
#include "world/GameFixture.h"
#include "world/SaveLayout.h"

using platform::Vec2;
namespace layout = save_layout;

namespace {

// Works on whole files in the save directory, named as the game names them, so that a test can
// prepare a slot before play starts and inspect it afterwards.
class GameSaveFieldsTest : public GameTest {
  protected:
    layout::Bytes file(const std::string& name) const { return layout::fileBytes(saveDir / name); }
    void write(const std::string& name, const layout::Bytes& bytes) const {
        layout::writeBytes(saveDir / name, bytes);
    }
    // An empty save directory and fresh records.
    void firstLaunch(int slot) {
        // The directory is emptied after the relaunch and before the reset, so neither files nor
        // loaded values of an earlier case remain. The reset covers class-wide values, which is
        // why the scene and the slot are set after it.
        relaunch(slot);
        for (const auto& entry : std::filesystem::directory_iterator(saveDir))
            std::filesystem::remove_all(entry.path());
        ClassState::resetAll();
        MainScene::currentScene = scene;
        Game::currentSlot = slot;
    }
};

// A field of the records: what play sets, where its file holds it, what a fresh play layer loaded
// from that file shows.
struct FieldCase {
    const char* name;
    const char* file;
    // Counted in bytes from the start of the file. For a per-slot field it is either the place of
    // slot 0, with stored covering the three slots, or already moved on to slot 2.
    int offset;
    int width;  // 1: flags; 4: 32-bit numbers
    // The values expected from offset onwards, width bytes apart. Bytes outside this run are not
    // compared.
    std::vector<std::int32_t> stored;
    // Runs on a started game, before the frames that let a warp finish. What depends on the new
    // screen has to be set later, in the loop.
    std::function<void(Game&)> set;
    // Runs after a relaunch and a second start, so it can see nothing but what came through the
    // files or what a start sets up.
    std::function<void(const Game&)> loaded;
    // Runs before the first start, for cases where the start itself must find a certain state. By
    // default it does nothing.
    std::function<void()> before = [] {};
};

// Fills the vector with the opposite of value and then puts value at the listed places. flags(4,
// {1}) gives 0 1 0 0, while flags(4, {1}, 0) gives 1 0 1 1, which suits the fields that store
// "locked". Indices must be below count, as they are not checked.
std::vector<std::int32_t> flags(int count, std::initializer_list<int> set, int value = 1) {
    std::vector<std::int32_t> v(static_cast<std::size_t>(count), 1 - value);
    for (int i : set) v[static_cast<std::size_t>(i)] = value;
    return v;
}

}  // namespace

// Slot 2 throughout, so that every per-slot field is found at its slot's place.
TEST_F(GameSaveFieldsTest, EveryFieldOfBothRecordsRoundTrips) {
    constexpr int s = 2;
    // The game files' names lose one leading letter per slot: game.dat for slot 0, ame.dat for
    // slot 1, me.dat for slot 2. The data files are shared by the three slots.
    const char* const kData = "data.dat";
    const char* const kDataBis = "dataBis.dat";
    const char* const kGame = "me.dat";
    const char* const kGameBis = "mebis.dat";
    // Asks for the instance at the moment of use. The table is built once before the loop, so a
    // pointer stored in it would date from before the relaunches.
    auto data = [] { return DataArchive::sharedInstance(); };
    auto record = [] { return GameArchive::sharedInstance(); };
    // Shared by the two gameCompleted cases, since the data record and the game record both carry
    // the flag and one save writes both.
    auto completedSlotReplays = [&](const Game& g) {
        // Starting a replay leaves the stored flag set and clears just the play layer's own; the
        // flag in the data record goes with the next save.
        EXPECT_TRUE(data()->gameCompleted[s]);
        EXPECT_TRUE(g.replayAfterEnding);
        EXPECT_FALSE(g.gameCompleted);
        EXPECT_EQ(g.screen, 1);
    };
    // 18 ids: the 19 even numbers from 0 to 36 without 10. Alternating values make a shift by one
    // byte visible in the stored run.
    const std::vector<int> evenObjects = [] {
        std::vector<int> ids;
        for (int id = 0; id < 37; id += 2)
            if (id != 10) ids.push_back(id);  // 10 opens world 2: never stored as done
        return ids;
    }();
    // The lambdas capture locals of this test by reference, so the table must not outlive it.
    const FieldCase cases[] = {
        // The data record.
        // 12 comes with world 1 and control.
        {"artworkLocked", kData, layout::ARTWORK_LOCKED, 1, flags(23, {0, 2, 5, 12, 22}, 0),
         [](Game& g) {
             // Index 12 is left out here because play unlocks it without help, yet it is expected
             // among the zeros on disk and after loading.
             for (int i : {0, 2, 5, 22}) g.unlockArtwork(i);
         },
         [&](const Game&) {
             for (int i = 0; i < 23; ++i)
                 EXPECT_EQ(data()->artworkLocked[i], i != 0 && i != 2 && i != 5 && i != 12 && i != 22) << i;
         }},
        {"slotEmpty",
         kData,
         layout::SLOT_EMPTY,
         1,
         {1, 1, 0},
         [](Game&) {},
         [&](const Game&) {
             // Nothing is set for this case: saving slot 2 is what clears its flag, and the other
             // two slots must stay marked empty.
             EXPECT_TRUE(data()->slotEmpty[0]);
             EXPECT_FALSE(data()->slotEmpty[s]);
             EXPECT_TRUE(SaveData::shareData()->gameReadWhole());
         }},
        {"gameCompleted",
         kData,
         layout::GAME_COMPLETED,
         1,
         {0, 0, 1},
         [](Game& g) { g.gameCompleted = true; },
         completedSlotReplays},
        {"lucioleCaught", kData, layout::LUCIOLE_CAUGHT + 15 * s, 1, flags(15, {1, 4, 14}),
         [](Game& g) {
             // The flags of a slot lie together, 15 to a slot, so slot 2 starts 30 bytes into the
             // field and these three land at 30 + 1, 30 + 4 and 30 + 14.
             for (int i : {1, 4, 14}) g.lucioles[i]->caught = true;
         },
         [](const Game& g) {
             for (int i = 0; i < 15; ++i) EXPECT_EQ(g.lucioles[i]->caught, i == 1 || i == 4 || i == 14) << i;
         }},
        {"letterLocked", kData, layout::LETTER_LOCKED + 26 * s, 1, flags(26, {0, 12, 25}, 0),
         [](Game& g) {
             // Unlocking takes an index while isLocked takes a character: 0, 12 and 25 are 'a',
             // 'm' and 'z'. With 26 letters to a slot, slot 2 starts 52 bytes into the field.
             for (int i : {0, 12, 25}) g.musicom->unlockLetter(i);
         },
         [](const Game& g) {
             for (char c = 'a'; c <= 'z'; ++c)
                 EXPECT_EQ(g.musicom->isLocked(c), c != 'a' && c != 'm' && c != 'z');
         }},
        {"ghostQuestDone",
         kData,
         layout::GHOST_QUEST_DONE,
         1,
         {0, 0, 1},
         [](Game& g) { g.ghostQuest->done = true; },
         [](const Game& g) {
             EXPECT_TRUE(g.ghostQuest->done);
             // One stored byte sets both: the ghost has no flag of its own in this table and must
             // follow the quest.
             EXPECT_TRUE(g.ghost->done);
         }},
        {"sfxOn",
         kData,
         layout::SFX_ON,
         1,
         {0},
         [](Game&) { SFX::setSFX(false); },
         [&](const Game&) { EXPECT_FALSE(data()->sfxOn); }},
        {"bgmOn",
         kData,
         layout::BGM_ON,
         1,
         {0},
         [](Game&) { SFX::setBGM(false); },
         [&](const Game&) { EXPECT_FALSE(data()->bgmOn); }},
        // Written to the "bis" file and never read back: a new process holds the initial value.
        {"bisFlag",
         kDataBis,
         layout::BIS_FLAG,
         1,
         {0},
         [&](Game&) { data()->bisFlag = false; },
         [&](const Game&) { EXPECT_TRUE(data()->bisFlag); }},
        {"tutoScreen9Done",
         kData,
         layout::TUTO_SCREEN9,
         1,
         {0, 0, 1},
         [](Game& g) { g.tutoScreen9Done = true; },
         [](const Game& g) { EXPECT_TRUE(g.tutoScreen9Done); }},
        {"tutoScreen16Done",
         kData,
         layout::TUTO_SCREEN16,
         1,
         {0, 0, 1},
         [](Game& g) { g.tutoScreen16Done = true; },
         [](const Game& g) { EXPECT_TRUE(g.tutoScreen16Done); }},
        {"tutoScreen15Done",
         kData,
         layout::TUTO_SCREEN15,
         1,
         {0, 0, 1},
         [](Game& g) { g.tutoScreen15Done = true; },
         [](const Game& g) { EXPECT_TRUE(g.tutoScreen15Done); }},
        {"tutoScreen5Done",
         kData,
         layout::TUTO_SCREEN5,
         1,
         {0, 0, 1},
         [](Game& g) { g.tutoScreen5Done = true; },
         [](const Game& g) { EXPECT_TRUE(g.tutoScreen5Done); }},
        {"pourcent",
         kData,
         layout::POURCENT,
         4,
         {0, 0, 3},
         [](Game& g) { g.warpTo(50); },
         [&](const Game& g) {
             // The value is worked out at the save. With no fireflies caught and no ghost quest
             // done it equals the world reached, and screen 50 lies in world 3.
             EXPECT_EQ(data()->pourcent[s], 3);
             EXPECT_EQ(g.world, 3);
         }},
        {"lucioleCount",
         kData,
         layout::LUCIOLE_COUNT,
         4,
         {0, 0, 2},
         [](Game& g) {
             for (int i : {3, 7}) {
                 // Both steps are needed for the two checks after loading: the flag brings the
                 // firefly back as caught, and the count must come back as 2.
                 g.lucioles[i]->caught = true;
                 g.unlockLuciole(i);
             }
         },
         [&](const Game& g) {
             EXPECT_EQ(data()->lucioleCount[s], 2);
             EXPECT_TRUE(g.lucioles[3]->caught && g.lucioles[7]->caught);
         }},
        {"letterCount",
         kData,
         layout::LETTER_COUNT,
         4,
         {0, 0, 2},
         [](Game& g) {
             // The count is never set here; it follows from the letters unlocked in this slot, two
             // of them.
             g.musicom->unlockLetter(1);
             g.musicom->unlockLetter(2);
         },
         [&](const Game&) { EXPECT_EQ(data()->letterCount[s], 2); }},
        {"reservedCount",
         kData,
         layout::RESERVED_COUNT,
         4,
         {0, 0, 9},
         [&](Game&) { data()->reservedCount[s] = 9; },
         [&](const Game&) { EXPECT_EQ(data()->reservedCount[s], 9); }},
        {"bisValue",
         kDataBis,
         layout::BIS_VALUE,
         4,
         {7},
         [&](Game&) { data()->bisValue = 7; },
         [&](const Game&) { EXPECT_EQ(data()->bisValue, 2); }},
        // The game record.
        {"objectDone", kGame, layout::OBJECT_DONE, 1,
         [&] {
             std::vector<std::int32_t> v(37, 0);
             for (int id : evenObjects) v[static_cast<std::size_t>(id)] = 1;
             return v;
         }(),
         [&](Game& g) {
             for (int id : evenObjects) g.objects[id]->state = InteractiveObject::OBJECT_DONE;
         },
         [&](const Game& g) {
             // Checks the odd ids and 10 as well, so an object wrongly loaded as done fails just
             // as a lost one does.
             for (int id = 0; id < 37; ++id)
                 EXPECT_EQ(g.objects[id]->state == InteractiveObject::OBJECT_DONE, id % 2 == 0 && id != 10)
                     << id;
         }},
        {"froggsSolved",
         kGame,
         layout::FROGGS_SOLVED,
         1,
         {1},
         [](Game& g) { g.froggs->rewarded = true; },
         [](const Game& g) { EXPECT_TRUE(g.froggs->rewarded); }},
        {"trioSolved",
         kGame,
         layout::TRIO_SOLVED,
         1,
         {1},
         [](Game& g) { g.trioCroco->stacked = true; },
         [](const Game& g) { EXPECT_TRUE(g.trioCroco->stacked); }},
        {"coconsSolved",
         kGame,
         layout::COCONS_SOLVED,
         1,
         {1},
         [](Game& g) { g.cocons->rewarded = true; },
         [](const Game& g) { EXPECT_TRUE(g.cocons->rewarded); }},
        {"introWorldPending",
         kGame,
         layout::INTRO_WORLD_PENDING,
         1,
         {0, 1, 0, 0},
         [](Game& g) { g.introWorld3Pending = g.introWorld4Pending = false; },
         [](const Game& g) {
             // Four flags with three histories: the first is cleared by the start of the new game,
             // the third and fourth by the case, and the second is left pending. The stored run is
             // therefore 0 1 0 0.
             EXPECT_FALSE(g.introWorld1Pending);
             EXPECT_TRUE(g.introWorld2Pending);
             EXPECT_FALSE(g.introWorld3Pending);
             EXPECT_FALSE(g.introWorld4Pending);
         }},
        {"caveLit",
         kGame,
         layout::CAVE_LIT,
         1,
         {1},
         [](Game& g) { g.caveLit = true; },
         [](const Game& g) { EXPECT_TRUE(g.caveLit); }},
        {"bugJoined",
         kGame,
         layout::BUG_JOINED,
         1,
         {1},
         [](Game& g) { g.fly->joined = true; },
         [](const Game& g) {
             EXPECT_TRUE(g.fly->joined);
             // Joining is stored, visibility is not: the load has to show a companion that has
             // joined. The cat's flag sits in the neighbouring byte, so its check catches a mix-up
             // of the two.
             EXPECT_TRUE(g.fly->visible);
             EXPECT_FALSE(g.cat->joined);
         }},
        {"catJoined",
         kGame,
         layout::CAT_JOINED,
         1,
         {1},
         [](Game& g) { g.cat->joined = true; },
         [](const Game& g) {
             EXPECT_TRUE(g.cat->joined);
             EXPECT_TRUE(g.cat->visible);
             EXPECT_FALSE(g.fly->joined);
         }},
        {"musicomOwned",
         kGame,
         layout::MUSICOM_OWNED,
         1,
         {1},
         [](Game& g) { g.musicom->owned = true; },
         [](const Game& g) { EXPECT_TRUE(g.musicom->owned); }},
        {"froggsListening",
         kGame,
         layout::FROGGS_LISTENING,
         1,
         {1},
         [](Game& g) { g.froggs->heardQueen = true; },
         [](const Game& g) { EXPECT_TRUE(g.froggs->heardQueen); }},
        // Saved beside the data record's flag: the slot is played again from the start.
        {"gameCompleted",
         kGame,
         layout::GAME_COMPLETED_FLAG,
         1,
         {1},
         [](Game& g) { g.gameCompleted = true; },
         completedSlotReplays},
        {"replayAfterEnding",
         kGame,
         layout::REPLAY_AFTER_ENDING,
         1,
         {1},
         [](Game& g) { g.replayAfterEnding = true; },
         [](const Game& g) { EXPECT_TRUE(g.replayAfterEnding); }},
        {"slotItems",
         kGame,
         layout::SLOT_ITEMS,
         4,
         {1, 2, 4, 5, 9, 12},
         [](Game& g) {
             // Six items fill the six visible slots in the order they are added, so the order on
             // disk is the order of this list.
             for (int item : {1, 2, 4, 5, 9, 12}) g.invotory->addItem(item);
         },
         [](const Game& g) {
             const int items[6] = {1, 2, 4, 5, 9, 12};
             for (int k = 0; k < 6; ++k) EXPECT_EQ(g.invotory->slots[k].item, items[k]) << k;
         }},
        {"hiddenItems",
         kGame,
         layout::HIDDEN_ITEMS,
         4,
         {22, 23, 24, 25, 31, 35, 0, 0, 0, 0, 0, 0, 0, 0},
         [](Game& g) {
             // The same addItem call sends these items to the hidden list instead of the visible
             // slots, where they too keep their order.
             for (int item : {22, 23, 24, 25, 31, 35}) g.invotory->addItem(item);
         },
         [](const Game& g) {
             // Six initialisers for 14 elements: the language sets the rest to 0, which is what
             // the unused places must hold.
             const int items[14] = {22, 23, 24, 25, 31, 35};
             for (int k = 0; k < 14; ++k) EXPECT_EQ(g.invotory->hidden[k], items[k]) << k;
         }},
        {"world",
         kGame,
         layout::WORLD,
         4,
         {3},
         [](Game& g) { g.warpTo(50); },
         [](const Game& g) { EXPECT_EQ(g.world, 3); }},
        {"screen",
         kGame,
         layout::SCREEN,
         4,
         {50},
         [](Game& g) { g.warpTo(50); },
         [](const Game& g) {
             EXPECT_EQ(g.screen, 50);
             // nextScreen has to follow the loaded screen, because the end of a fade moves the
             // game to nextScreen even when no exit was taken.
             EXPECT_EQ(g.nextScreen, 50);
         }},
        {"tarantQuestion",
         kGame,
         layout::TARANT_QUESTION,
         4,
         {3},
         [](Game& g) {
             // Cleared before the warp so that the arrival in world 4 finds no introduction
             // pending. The question cannot be set yet, as the tarantula exists after the arrival;
             // the loop does it.
             g.introWorld4Pending = false;
             g.warpTo(72);
         },
         [](const Game& g) {
             ASSERT_TRUE(g.tarant);
             EXPECT_EQ(g.tarant->question, 3);
         }},
        // Truncated toward zero, loaded as a whole number.
        {"playerX",
         kGame,
         layout::PLAYER_X,
         4,
         {123, 165},
         [](Game& g) { g.warpTo(50); },
         [](const Game& g) {
             // Both coordinates are compared at once: the y value is stored in the four bytes
             // after x, so this case expects two numbers. 123.9 comes back as 123 and 165.6 as
             // 165.
             EXPECT_TRUE(same(g.player->position, {123, 165}));
         }},
        {"playerY",
         kGame,
         layout::PLAYER_Y,
         4,
         {165},
         [](Game& g) { g.warpTo(50); },
         [](const Game& g) { EXPECT_EQ(g.player->position.y, 165.f); }},
        // Copied from the menu's switches when a completed slot is replayed, written to the "bis" file
        // and never read back.
        {"colorOn",
         kGameBis,
         layout::COLOR_ON,
         1,
         {1, 1},
         [](Game&) {},
         [&](const Game&) {
             // The first save clears the slot's completed flag, so the second start is an ordinary
             // load and copies nothing from the menu. The record then holds its initial values.
             EXPECT_FALSE(record()->colorOn);
             EXPECT_FALSE(record()->maskOn);
         },
         [&] {
             // Marks the slot as used and completed before the start, since the switches are
             // copied on that path alone and not for a slot in progress.
             data()->slotEmpty[s] = false;
             data()->gameCompleted[s] = true;
             GameMenu::colorOn = GameMenu::maskOn = true;
         }},
        {"maskOn",
         kGameBis,
         layout::MASK_ON,
         1,
         {1},
         [](Game&) {},
         [&](const Game&) { EXPECT_FALSE(record()->maskOn); },
         [&] {
             data()->slotEmpty[s] = false;
             data()->gameCompleted[s] = true;
             // Just this switch is on. The colorOn case turns both on and would not notice if the
             // two bytes were exchanged; here the byte for maskOn would then be 0.
             GameMenu::maskOn = true;
         }},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.name);
        // A full reset for each case, so that a field set by one case cannot make a later one
        // pass.
        firstLaunch(s);
        c.before();
        ASSERT_NE(startGame(), nullptr);
        c.set(*game);
        // Long enough for a fade out, a fade in and one frame more. Cases without a warp just play
        // on for as long.
        step(Game::SCREEN_FADE_FRAMES * 2 + 1);  // a warp's change, where there is one
        // Set after the frames above, because the warp creates the tarantula.
        if (std::string(c.name) == "tarantQuestion") game->tarant->question = 3;
        // Matches the names that begin with "player". The position is set after the warp, which
        // would otherwise place the hero itself, and has fractions so that rounding up would show
        // as 124 or 166.
        if (std::string(c.name).rfind("player", 0) == 0) game->player->position = {123.9f, 165.6f};
        game->saveGame();

        const layout::Bytes bytes = file(c.file);
        for (std::size_t k = 0; k < c.stored.size(); ++k) {
            // With width 4 and stored values {0, 0, 2}, the third one is looked up at offset + 8;
            // with width 1 it would be at offset + 2.
            const int at = c.offset + static_cast<int>(k) * c.width;
            // at() throws when the file is too short for a flag, so a truncated file fails the
            // test instead of being read past its end.
            const std::int32_t v = c.width == 1 ? bytes.at(at) : layout::int32At(bytes, at);
            EXPECT_EQ(v, c.stored[k]) << "byte " << at;
        }

        // Play goes on in a new launch, which leaves the files just checked as the source of the
        // saved state.
        relaunch(s);
        ASSERT_NE(startGame(), nullptr);
        c.loaded(*game);
    }
}

TEST_F(GameSaveFieldsTest, ANewGamesFirstSave) {
    std::vector<std::pair<std::string, layout::Bytes>> written;
    // Called once for each file of a save, with its final name and the temporary file's path.
    // Copying the bytes here keeps the first save apart from later ones that replace the same
    // files. Returning true lets the save go on.
    SaveData::shareData()->afterTempWritten = [&](const std::string& name, const std::string& temp) {
        written.push_back({name, layout::fileBytes(temp)});
        return true;
    };
    ASSERT_NE(startGame(), nullptr);
    step(10);
    EXPECT_TRUE(written.empty());  // showing the first screen saves nothing
    tap(310, 167);                 // screen 1's right exit
    runUntilScreenChanges();
    // One save writes four files. The arrival on the next screen saves again, so there may be
    // more, and the first four are the ones compared. It is an assertion because the indexing
    // below depends on it.
    ASSERT_GE(written.size(), 4u);
    // The end of the walk saves first, on screen 1 with the hero at the edge.
    layout::DataFiles data;
    // The expected files start from the defaults of an unused record, and the lines that follow
    // are the full list of differences for slot 0.
    data.data[layout::SLOT_EMPTY + 0] = 0;
    data.data[layout::ARTWORK_LOCKED + 12] = 0;  // world 1 reached, with control
    // World 1 reached and nothing else to count, hence 1.
    data.perSlotInt(layout::POURCENT, 0, 1);
    layout::GameFiles game;
    // The first world's introduction has been shown by now; the other three flags keep their
    // default.
    game.game[layout::INTRO_WORLD_PENDING + 0] = 0;
    // 320 is the right edge of the design area. The save comes before the screen changes, so the
    // hero is still there and not at the next screen's entrance.
    game.int32(layout::PLAYER_X, 320);
    game.int32(layout::PLAYER_Y, 157);
    // The order is checked too: the data record and its "bis" file are written before the game
    // record and its own.
    EXPECT_EQ(written[0].first, "data.dat");
    EXPECT_EQ(written[0].second, data.data);
    EXPECT_EQ(written[1].first, "dataBis.dat");
    EXPECT_EQ(written[1].second, data.bis);
    EXPECT_EQ(written[2].first, "game.dat");
    EXPECT_EQ(written[2].second, game.game);
    EXPECT_EQ(written[3].first, "gamebis.dat");
    EXPECT_EQ(written[3].second, game.bis);
}

TEST_F(GameSaveFieldsTest, TheQuestionIsSavedOnTheLastScreenOnly) {
    // A slot on screen 71 whose record holds question 2; byte 38 holds what no reader interprets.
    layout::GameFiles stored;
    // All four cleared, so that neither the load nor the warp to screen 72 changes a flag and
    // disturbs the comparison of whole files.
    for (int w = 0; w < 4; ++w) stored.game[layout::INTRO_WORLD_PENDING + w] = 0;
    stored.game[38] = 0x5a;
    stored.int32(layout::WORLD, 4);
    stored.int32(layout::SCREEN, 71);
    stored.int32(layout::TARANT_QUESTION, 2);
    stored.int32(layout::PLAYER_X, 160);
    stored.int32(layout::PLAYER_Y, 165);
    write("game.dat", stored.game);
    // Without this the slot counts as empty and the start would begin a new game instead of
    // reading the file.
    DataArchive::sharedInstance()->slotEmpty[0] = false;
    ASSERT_NE(startGame(), nullptr);
    game->saveGame();
    // Includes byte 38 and the question: on screen 71 there is no tarantula to ask, so the 2 of
    // the record must pass through unchanged.
    EXPECT_EQ(file("game.dat"), stored.game);  // saved as it was loaded

    warp(72);  // the arrival saves the tarantula's question, made from the record's
    ASSERT_TRUE(game->tarant);
    EXPECT_EQ(game->tarant->question, 2);
    game->tarant->question = 3;
    game->saveGame();
    // A copy of the loaded file with two numbers changed. The hero's place and the unread byte
    // must survive the warp and both saves.
    layout::GameFiles on72 = stored;
    on72.int32(layout::SCREEN, 72);
    on72.int32(layout::TARANT_QUESTION, 3);
    EXPECT_EQ(file("game.dat"), on72.game);

    // This 1 is never saved on screen 72. The save on arrival at 71 must leave the question alone,
    // so the file keeps the 3 of the last save made there.
    game->tarant->question = 1;
    warp(71);
    EXPECT_EQ(layout::int32At(file("game.dat"), layout::TARANT_QUESTION), 3);
}

TEST_F(GameSaveFieldsTest, ALetterStoredUnlockedStaysUnlocked) {
    Game::currentSlot = 1;
    ASSERT_NE(startGame(), nullptr);
    game->musicom->unlockLetter(2);  // 'c'
    game->saveGame();
    layout::DataFiles expected;
    // The save comes before any frame has been played, so unlike in a first save after a walk,
    // artwork 12 is still locked in the expected file.
    expected.data[layout::SLOT_EMPTY + 1] = 0;
    // Slot 1, letter 2: the byte lies 26 + 2 = 28 into the letters.
    expected.letterLocked(1, 2, false);
    expected.perSlotInt(layout::POURCENT, 1, 1);
    expected.perSlotInt(layout::LETTER_COUNT, 1, 1);
    EXPECT_EQ(file("data.dat"), expected.data);
    // Saving can clear a stored lock but does not set one again, so the letter and the count of 1
    // both stay.
    game->musicom->letterLocked[2] = true;  // locked again, for whatever reason
    game->saveGame();
    EXPECT_EQ(file("data.dat"), expected.data);
}

// A slot whose objects are out of order is repaired on loading, and the next save stores the repair.
TEST_F(GameSaveFieldsTest, RepairsOfALoadedSlotReachTheNextSave) {
    // The object ids stored as done, those that must still be done after loading, and the item
    // then expected in the first visible slot, 0 for none.
    struct Case {
        const char* what;
        std::vector<int> done;
        std::vector<int> doneAfter;
        std::int32_t slotItem;
    };
    const Case cases[] = {
        // The beetle (25, result 24) done while the singer (27, result 23) is not: back to waiting.
        {"the beetle before the singer", {25}, {}, 0},
        // The claw's giver (30) done, the web that takes it (32) not, the claw gone: given back.
        {"the claw still needed", {30}, {30}, ITEM_CLAW},
        {"the claw used", {30, 32}, {30, 32}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layout::GameFiles stored;
        for (int w = 0; w < 4; ++w) stored.game[layout::INTRO_WORLD_PENDING + w] = 0;
        for (int id : c.done) stored.game[layout::OBJECT_DONE + id] = 1;
        stored.int32(layout::WORLD, 3);
        stored.int32(layout::SCREEN, 50);
        stored.int32(layout::PLAYER_X, 200);
        stored.int32(layout::PLAYER_Y, 167);
        write("game.dat", stored.game);
        relaunch(0);
        // Comes after the relaunch, which takes the data record from disk; set earlier, the flag
        // would be lost.
        DataArchive::sharedInstance()->slotEmpty[0] = false;
        ASSERT_NE(startGame(), nullptr);
        game->saveGame();
        layout::GameFiles expected = stored;
        // First all stored ids are cleared, then the surviving ones set. For the beetle, byte 25
        // goes from 1 to 0; for the claw, byte 30 ends at 1 again and the first slot gains the
        // item.
        for (int id : c.done) expected.game[layout::OBJECT_DONE + id] = 0;
        for (int id : c.doneAfter) expected.game[layout::OBJECT_DONE + id] = 1;
        expected.int32(layout::SLOT_ITEMS, c.slotItem);
        EXPECT_EQ(file("game.dat"), expected.game);
    }
}

// Builds slot 1 as a finished game leaves it, starts it, and compares all the bytes of both
// records after one save. What the data record holds is mostly kept, what the game record holds is
// dropped.
TEST_F(GameSaveFieldsTest, ACompletedSlotIsReplayedFromTheStart) {
    layout::DataFiles data;
    data.data[layout::SLOT_EMPTY + 1] = 0;
    data.perSlot(layout::GAME_COMPLETED, 1, true);
    data.letterLocked(1, 0, false);
    data.letterLocked(1, 1, false);
    data.lucioleCaught(1, 2, true);
    data.lucioleCaught(1, 9, true);
    data.perSlotInt(layout::LUCIOLE_COUNT, 1, 2);
    data.perSlot(layout::TUTO_SCREEN9, 1, true);
    data.perSlot(layout::TUTO_SCREEN5, 1, true);
    data.perSlot(layout::GHOST_QUEST_DONE, 1, true);
    // A stored total that the next save must replace with its own sum.
    data.perSlotInt(layout::POURCENT, 1, 9);
    data.data[layout::ARTWORK_LOCKED + 3] = data.data[layout::ARTWORK_LOCKED + 22] = 0;
    write("data.dat", data.data);
    // The game in the slot's file ended on the last screen with much done and held.
    layout::GameFiles ended;
    // Many objects, both companions, an item and a late question: if the start read any of this
    // file, the checks below would show it.
    for (int id = 0; id < 30; ++id) ended.game[layout::OBJECT_DONE + id] = 1;
    for (int at :
         {layout::BUG_JOINED, layout::CAT_JOINED, layout::MUSICOM_OWNED, layout::GAME_COMPLETED_FLAG})
        ended.game[at] = 1;
    ended.int32(layout::SLOT_ITEMS, ITEM_EGG);
    ended.int32(layout::WORLD, 4);
    ended.int32(layout::SCREEN, 72);
    ended.int32(layout::TARANT_QUESTION, 4);
    write("ame.dat", ended.game);
    relaunch(1);
    // Has to be on when the game starts, as the replay copies the switch at that point.
    GameMenu::colorOn = true;
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(game->screen, 1);
    EXPECT_FALSE(game->fly->joined);
    EXPECT_FALSE(game->musicom->owned);
    EXPECT_FALSE(game->invotory->holds(ITEM_EGG));
    EXPECT_EQ(game->objects[0]->state, InteractiveObject::OBJECT_IDLE);
    game->saveGame();

    // Letters, fireflies, tutorials and the ghost quest carried over; the slot in progress again,
    // counted as completed: 5 + 1 (fireflies) + 1 (ghost quest); 2 letters stored unlocked.
    layout::DataFiles after = data;
    after.perSlot(layout::GAME_COMPLETED, 1, false);
    after.perSlotInt(layout::POURCENT, 1, 7);
    // The file above never set this count, so the 2 can come only from counting the letters at the
    // save.
    after.perSlotInt(layout::LETTER_COUNT, 1, 2);
    EXPECT_EQ(file("data.dat"), after.data);
    // Everything else starts anew, marked as a replay, with the menu's switches in the "bis" file.
    layout::GameFiles anew;
    anew.game[layout::INTRO_WORLD_PENDING + 0] = 0;  // the fall has been shown
    anew.game[layout::REPLAY_AFTER_ENDING] = 1;
    // The hero stands where a new game's fall ends. The cast cuts the fraction off as the save
    // does.
    anew.int32(layout::PLAYER_X, static_cast<std::int32_t>(landed().x));
    anew.int32(layout::PLAYER_Y, static_cast<std::int32_t>(landed().y));
    // Colour was switched on and the mask was not, in that order in the file.
    anew.bis = {1, 0};
    EXPECT_EQ(file("ame.dat"), anew.game);
    EXPECT_EQ(file("amebis.dat"), anew.bis);
}

// A finished game leaves its question in the game record; a new game in another slot asks from the
// first, and a slot whose file cannot be read does not take the last slot's state.
TEST_F(GameSaveFieldsTest, ANewGameInAnotherSlotAsksTheFirstQuestion) {
    layout::GameFiles last;
    for (int w = 0; w < 4; ++w) last.game[layout::INTRO_WORLD_PENDING + w] = 0;
    last.int32(layout::WORLD, 4);
    last.int32(layout::SCREEN, 72);
    last.int32(layout::TARANT_QUESTION, 4);
    last.int32(layout::PLAYER_X, 160);
    last.int32(layout::PLAYER_Y, 165);
    write("game.dat", last.game);
    DataArchive::sharedInstance()->slotEmpty[0] = false;
    ASSERT_NE(startGame(), nullptr);
    ASSERT_TRUE(game->tarant);
    EXPECT_EQ(game->tarant->question, 4);
    // Ends the play layer but not the launch, so the game record still holds question 4 when the
    // next slot starts. That is the leftover this test is about.
    endGame();

    Game::currentSlot = 1;  // empty
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(game->screen, 1);
    game->introWorld4Pending = false;
    warp(72);
    // The tarantula is made from the record, so 0 here shows that the new game cleared it.
    EXPECT_EQ(game->tarant->question, 0);
    endGame();

    // Slot 0 again, then slot 2, marked in progress with its file missing.
    Game::currentSlot = 0;
    ASSERT_NE(startGame(), nullptr);
    // Makes sure the record holds 4 again; without it the last check could pass with nothing to
    // clear.
    EXPECT_EQ(GameArchive::sharedInstance()->tarantQuestion, 4);
    endGame();
    Game::currentSlot = 2;
    DataArchive::sharedInstance()->slotEmpty[2] = false;
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(game->screen, 1);
    EXPECT_EQ(GameArchive::sharedInstance()->tarantQuestion, 0);
}

TEST_F(GameSaveFieldsTest, StoredValuesTheGameNeverWritesLoadWithoutAFault) {
    struct Case {
        std::int32_t question, expected;
    };
    // Questions run from 0 to 4, and a stored value outside is moved to the nearer end: -1 gives 0
    // and 5 gives 4. The two extremes would overflow if a load added to or negated them before the
    // limit.
    const Case cases[] = {{3, 3}, {-1, 0}, {5, 4}, {INT_MAX, 4}, {INT_MIN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        layout::GameFiles stored;
        for (int w = 0; w < 4; ++w) stored.game[layout::INTRO_WORLD_PENDING + w] = 0;
        stored.int32(layout::WORLD, 4);
        stored.int32(layout::SCREEN, 72);
        stored.int32(layout::TARANT_QUESTION, c.question);
        stored.int32(layout::PLAYER_X, 160);
        stored.int32(layout::PLAYER_Y, 165);
        write("game.dat", stored.game);
        // Counts no play reaches: the counter and the gauge keep to their sheets.
        layout::DataFiles data;
        data.data[layout::SLOT_EMPTY + 0] = 0;
        // The same odd number also goes into the progress and the firefly count, so one round
        // covers three fields.
        data.perSlotInt(layout::POURCENT, 0, c.question);
        data.perSlotInt(layout::LUCIOLE_COUNT, 0, c.question);
        write("data.dat", data.data);
        relaunch(0);
        ASSERT_NE(startGame(), nullptr);
        ASSERT_TRUE(game->tarant);
        EXPECT_EQ(game->tarant->question, c.expected);
        // Plays on for a while with those numbers loaded, since a bad index would show up in later
        // frames and not necessarily at the start.
        step(60);
        EXPECT_EQ(game->screen, 72);
    }
}

TEST_F(GameSaveFieldsTest, TheFinishedTarantulaSavesOnce) {
    ASSERT_NE(startGame(), nullptr);
    game->introWorld4Pending = false;
    warp(72);
    // Counting starts after the warp, whose arrival saves as well.
    int gameSaves = 0;
    SaveData::shareData()->afterTempWritten = [&](const std::string& name, const std::string&) {
        // A save writes several files, so counting one name gives the number of saves.
        if (name == "game.dat") ++gameSaves;
        return true;
    };
    game->tarant->finished = true;
    // The finished flag stays set through all 30 frames; a save made in each of them would give 30
    // instead of 1.
    step(30);
    EXPECT_EQ(gameSaves, 1);
    EXPECT_TRUE(MainScene::quitScreen);
    EXPECT_EQ(file("data.dat").at(layout::GAME_COMPLETED + 0), 1);
    EXPECT_EQ(file("game.dat").at(layout::GAME_COMPLETED_FLAG), 1);
}
