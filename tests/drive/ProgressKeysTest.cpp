/*
 * Checks the state keys that report saved progress, and the script command that catches fireflies.
 * The game runs on a temporary save folder, where the first test writes patterned files behind its
 * back and reads them through the keys: a key looks at the files when read, so no restart is
 * needed. The second test drives the game with short scripts and judges them by exit code, error
 * text and the keys afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "app/ShellFixture.h"
#include "drive/ScriptRunner.h"
#include "drive/StateKeys.h"
#include "support/TempFolder.h"
#include "world/Game.h"
#include "world/SaveLayout.h"

namespace {

namespace layout = save_layout;

// Gives each test a save folder of its own. It is handed to the game as a given folder, which the
// game does not delete, so the teardown removes it, after the base class has finished its own.
class ProgressKeysTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        dir = makeTempFolder("musicom-keys");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override {
        ShellTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    void startIn() {
        HeadlessOptions options;
        options.writableDir = dir.string();
        start(options);
    }
    // An unknown key fails the test but returns empty text, so the remaining keys are still
    // checked.
    std::string key(const std::string& name) const {
        const StateKey* k = findStateKey(name);
        EXPECT_NE(k, nullptr) << name;
        return k ? k->read(*game) : "";
    }
    // Runs a script on the current game and returns its exit code. The error stream is emptied
    // first, so afterwards it holds only this script's message, which begins with the name given
    // here and the script's line: "t.run:1:".
    int play(const std::string& text) {
        const script::ParseResult parsed = script::parse(text);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        err.str("");
        return script::run(*game, parsed.commands, {.name = "t.run"}, out, err);
    }
    std::filesystem::path dir;
    std::ostringstream out, err;
};

// The signed little-endian number of four pattern bytes from `at` (byte i holds i).
long patterned(int at) {
    // For example, patterned(4) joins bytes 4, 5, 6, 7 into 0x07060504 = 117835012. From offset
    // 125 the top byte is 128 or more and the number turns negative, hence the signed cast. It
    // matches the files only while at + 3 is at most 255, since the pattern's bytes wrap there and
    // this sum does not.
    const std::uint32_t v = std::uint32_t(at) | std::uint32_t(at + 1) << 8 | std::uint32_t(at + 2) << 16 |
                            std::uint32_t(at + 3) << 24;
    return static_cast<std::int32_t>(v);
}

}  // namespace

// Files whose byte i holds i: each key of a flag reads its own offset, each number the four bytes
// from it. The offsets come from the layout of the files, so the keys are checked against it.
TEST_F(ProgressKeysTest, SaveKeysReadEachFieldAtItsOffsetInTheFiles) {
    startIn();
    EXPECT_EQ(key("data.sfxOn"), "-1");  // nothing written yet
    EXPECT_EQ(key("save.screen"), "-1");
    // 200 and 201 differ from the 0 and 1 that open the patterned files, so a key reading the
    // wrong file shows up.
    layout::Bytes data(layout::DATA_SIZE), bis(8), gameFile(layout::GAME_SIZE), gameBis = {200, 201};
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i);
    for (std::size_t i = 0; i < bis.size(); ++i) bis[i] = static_cast<unsigned char>(i);
    for (std::size_t i = 0; i < gameFile.size(); ++i) gameFile[i] = static_cast<unsigned char>(i);
    layout::writeBytes(dir / "data.dat", data);
    layout::writeBytes(dir / "dataBis.dat", bis);
    layout::writeBytes(dir / "game.dat", gameFile);
    layout::writeBytes(dir / "gamebis.dat", gameBis);

    // A field of count values, each width bytes wide: 1 for a flag, 4 for a number.
    struct Field {
        const char* name;
        int offset, count, width;
    };
    const Field dataFields[] = {
        {"artworkLocked", layout::ARTWORK_LOCKED, 23, 1},
        {"slotEmpty", layout::SLOT_EMPTY, 3, 1},
        {"gameCompleted", layout::GAME_COMPLETED, 3, 1},
        {"lucioleCaught", layout::LUCIOLE_CAUGHT, 45, 1},
        {"letterLocked", layout::LETTER_LOCKED, 78, 1},
        {"ghostQuestDone", layout::GHOST_QUEST_DONE, 3, 1},
        {"sfxOn", layout::SFX_ON, 1, 1},
        {"bgmOn", layout::BGM_ON, 1, 1},
        {"tutoScreen9Done", layout::TUTO_SCREEN9, 3, 1},
        {"tutoScreen16Done", layout::TUTO_SCREEN16, 3, 1},
        {"tutoScreen15Done", layout::TUTO_SCREEN15, 3, 1},
        {"tutoScreen5Done", layout::TUTO_SCREEN5, 3, 1},
        {"pourcent", layout::POURCENT, 3, 4},
        {"lucioleCount", layout::LUCIOLE_COUNT, 3, 4},
        {"letterCount", layout::LETTER_COUNT, 3, 4},
        {"reservedCount", layout::RESERVED_COUNT, 3, 4},
    };
    const Field gameFields[] = {
        {"objectDone", layout::OBJECT_DONE, 37, 1},
        {"froggsSolved", layout::FROGGS_SOLVED, 1, 1},
        {"trioSolved", layout::TRIO_SOLVED, 1, 1},
        {"coconsSolved", layout::COCONS_SOLVED, 1, 1},
        {"introWorldPending", layout::INTRO_WORLD_PENDING, 4, 1},
        {"caveLit", layout::CAVE_LIT, 1, 1},
        {"bugJoined", layout::BUG_JOINED, 1, 1},
        {"catJoined", layout::CAT_JOINED, 1, 1},
        {"musicomOwned", layout::MUSICOM_OWNED, 1, 1},
        {"froggsListening", layout::FROGGS_LISTENING, 1, 1},
        {"gameCompleted", layout::GAME_COMPLETED_FLAG, 1, 1},
        {"replayAfterEnding", layout::REPLAY_AFTER_ENDING, 1, 1},
        {"slotItems", layout::SLOT_ITEMS, 6, 4},
        {"hiddenItems", layout::HIDDEN_ITEMS, 14, 4},
        {"world", layout::WORLD, 1, 4},
        {"screen", layout::SCREEN, 1, 4},
        {"tarantQuestion", layout::TARANT_QUESTION, 1, 4},
        {"playerX", layout::PLAYER_X, 1, 4},
        {"playerY", layout::PLAYER_Y, 1, 4},
    };
    // The two tables differ in length, so they are copied into vectors to give both pairs one
    // type, as the braced list requires.
    for (const auto& [prefix, fields] :
         {std::pair{"data.", std::vector<Field>(std::begin(dataFields), std::end(dataFields))},
          std::pair{"save.", std::vector<Field>(std::begin(gameFields), std::end(gameFields))}}) {
        for (const Field& f : fields) {
            for (int i = 0; i < f.count; ++i) {
                // Only fields with several values carry an index: "data.letterLocked.77", but
                // plain "data.sfxOn".
                const std::string name =
                    std::string(prefix) + f.name + (f.count > 1 ? "." + std::to_string(i) : std::string());
                const int at = f.offset + i * f.width;
                // A flag key reports the raw byte, not 0 or 1, so its value is its own offset. The
                // third pourcent number (i = 2) starts 8 bytes after the first.
                EXPECT_EQ(key(name), std::to_string(f.width == 1 ? long(at) : patterned(at))) << name;
            }
        }
    }
    EXPECT_EQ(key("data.bisFlag"), "0");
    EXPECT_EQ(key("data.bisValue"), std::to_string(patterned(layout::BIS_VALUE)));
    EXPECT_EQ(key("save.colorOn"), "200");
    EXPECT_EQ(key("save.maskOn"), "201");
    // Slot 1's game files are "ame.dat" and "amebis.dat": not written, so not read.
    Game::currentSlot = 1;
    EXPECT_EQ(key("save.objectDone.0"), "-1");
    // The data file is shared by the slots, so its keys still read while slot 1 is current: the
    // flags start at offset 23, and the second one holds 24.
    EXPECT_EQ(key("data.slotEmpty.1"), "24");
    // The current slot is static and would outlast this test; the short file below is also slot
    // 0's.
    Game::currentSlot = 0;
    // A short file holds only its first fields.
    layout::writeBytes(dir / "game.dat", layout::Bytes(gameFile.begin(), gameFile.begin() + 140));
    EXPECT_EQ(key("save.screen"), std::to_string(patterned(layout::SCREEN)));
    // Of the 140 bytes kept, the screen number lies wholly inside, while this field runs past the
    // end and reads as missing.
    EXPECT_EQ(key("save.tarantQuestion"), "-1");
}

// The scripts run one after another on the same game, so each begins where the last one left off:
// the firefly count goes from 1 to 2 across them.
TEST_F(ProgressKeysTest, CatchRevealsAndCatchesTheScreensFireflyAndSaysWhyItCannot) {
    startIn();
    ASSERT_EQ(
        play("play 0\nuntil input == 1 1200\nexpect firefly == -1\nexpect pourcent == 1\nexpect replay == 0\n"
             "expect completed == 0"),
        script::EXIT_OK)
        << err.str();
    EXPECT_EQ(play("catch"), script::EXIT_SCRIPT_ERROR);
    EXPECT_EQ(err.str(), "t.run:1: catch: screen 1 has no firefly\n");

    ASSERT_EQ(
        play(
            "warp 26\nexpect firefly == 6\nexpect firefly.6.shown == 0\ncatch\nexpect firefly.6.caught == 1\n"
            "expect firefly.6.shown == 0\nexpect fireflies == 1\nexpect pourcent == 3"),
        script::EXIT_OK)
        << err.str();
    // The game is still on screen 26, whose firefly was just caught.
    EXPECT_EQ(play("catch"), script::EXIT_SCRIPT_ERROR);
    EXPECT_EQ(err.str(), "t.run:1: catch: firefly 6 is caught already\n");

    // Revealed already, by a tap of the player: catch only catches it.
    ASSERT_EQ(play("warp 25\ntap 170 30\nexpect firefly.5.shown == 1\ncatch\nexpect fireflies == 2"),
              script::EXIT_OK)
        << err.str();

    // Without control a tap takes nothing: catch says so.
    ASSERT_EQ(play("warp 22"), script::EXIT_OK) << err.str();
    // The warp has to leave a play screen as the current layer, or the cast gives null and the
    // test stops here.
    Game* g = dynamic_cast<Game*>(MainScene::currentLayer);
    ASSERT_NE(g, nullptr);
    g->inputEnabled = false;
    EXPECT_EQ(play("catch"), script::EXIT_SCRIPT_ERROR);
    EXPECT_NE(err.str().find("catch: the tap at (270, 110) did not reveal the firefly"), std::string::npos)
        << err.str();
    // The refused catch must leave the firefly uncaught.
    EXPECT_EQ(key("firefly.4.caught"), "0");
}
