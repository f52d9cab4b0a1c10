/*
 * Runs the whole game headless over save files written byte by byte into a temporary directory,
 * and checks which screens appear between loading slot 0 and play. Each test writes its saves
 * first and then calls loadSlot0(), which creates the game over that directory, taps through the
 * menu and returns the sequence of screens. The game object stays alive afterwards, so a test can
 * go on stepping it and compare the files on disk with copies taken before it started.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "app/HeadlessGame.h"
#include "app/MainScene.h"
#include "menu/GameMenu.h"
#include "platform/null/NullBackend.h"
#include "save/DataArchive.h"
#include "world/Game.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Stores the value with its lowest byte first: 160 at offset 144 becomes 160, 0, 0, 0 in bytes 144
// to 147. The vector must already reach offset + 4, as nothing here makes it grow.
void putInt(Bytes& bytes, int offset, std::int32_t value) {
    for (int b = 0; b < 4; ++b) bytes[offset + b] = static_cast<unsigned char>((value >> (8 * b)) & 0xFF);
}

// Replaces an existing file. The stream closes on return, so the bytes are written out before a
// game is started on them.
void write(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The whole game from start-up, with saves prepared in the writable directory: slot 0 holds a game on
// screen 2, slots 1 and 2 are empty.
class MenuFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/menu-flow-XXXXXX";
        // mkdtemp fills in the X's in place, so the pattern has to be a writable array, and dir is
        // copied from it only afterwards.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        auto& images = platform::null::FakeImageRegistry::instance();
        // The registry is shared by the whole process, so it is emptied here as well as in
        // TearDown. The sizes must be set before the game is created, because the taps in
        // loadSlot0() are aimed by them.
        images.clear();
        // Load button 60 x 24 at (180, 215); save frame 240 x 100 at (40, 70).
        images.set(GameMenu::LOAD_PICTURE, 60, 24);
        images.set(GameMenu::SAVE_FRAME_PICTURE, 240, 100);
    }
    void TearDown() override {
        // The game goes first, while the images and the directory it runs on still exist.
        game.reset();
        platform::null::FakeImageRegistry::instance().clear();
        std::filesystem::remove_all(dir);
    }

    void writeSaves(bool completed) const {
        // 220 bytes is the full length of the data file. Bytes not set below stay 0, and for the
        // three slot flags 0 means in use.
        Bytes data(220, 0);
        for (int i = 0; i < 23; ++i) data[i] = 1;    // artworks locked
        data[23] = 0;                                // slot 0 used
        data[24] = data[25] = 1;                     // slots 1 and 2 empty
        data[26] = completed ? 1 : 0;                // slot 0 completed
        for (int i = 74; i < 152; ++i) data[i] = 1;  // letters locked
        data[155] = data[156] = 1;                   // sound switches
        write(dir + "/data.dat", data);
        // The four integers end with hero y at 148 to 151, which fills the 152 bytes exactly.
        Bytes slot(152, 0);
        putInt(slot, 132, 1);    // world
        putInt(slot, 136, 2);    // screen
        putInt(slot, 144, 160);  // hero x
        putInt(slot, 148, 157);  // hero y
        write(dir + "/game.dat", slot);
    }

    // Three games in progress (on screens 2, 3 and 4), and a data file cut short to 219 bytes.
    void writeShortDataFileOverThreeGames() const {
        // One byte less than writeSaves() writes. Bytes 23 to 25 stay 0, so what is left of the
        // file still marks the three slots as in use.
        Bytes data(219, 0);
        for (int i = 0; i < 23; ++i) data[i] = 1;
        write(dir + "/data.dat", data);
        // In slot order: index s is the slot number, and its saved screen is 2 + s.
        const char* names[] = {"game.dat", "ame.dat", "me.dat"};
        for (int s = 0; s < 3; ++s) {
            Bytes slot(152, 0);
            putInt(slot, 132, 1);
            putInt(slot, 136, 2 + s);
            putInt(slot, 144, 160);
            putInt(slot, 148, 157);
            write(dir + "/" + names[s], slot);
        }
    }
    Bytes read(const std::string& name) const {
        // A file that can't be opened gives an empty vector, which then fails the comparison with
        // real contents.
        std::ifstream in(dir + "/" + name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // Starts the game, waits for the menu, loads slot 0 and records the screens the machine shows
    // until play.
    std::vector<Screen> loadSlot0() {
        HeadlessOptions options;
        options.writableDir = dir;
        game = std::make_unique<HeadlessGame>(options);
        game->start();
        game->step(841);
        EXPECT_EQ(MainScene::mainScene->activeScreen, SCREEN_MENU);
        // The centre of the load button: 180 + 60 / 2 and 215 + 24 / 2. The next tap, (80, 120),
        // lies inside the save frame, which covers x 40 to 280 and y 70 to 170.
        game->tap(210, 227);
        game->tap(80, 120);
        EXPECT_EQ(Game::currentSlot, 0);
        std::vector<Screen> shown{SCREEN_MENU};
        // Only changes are recorded, so a screen shown for many frames gives one entry. The limit
        // of 2000 frames ends the loop if play is never reached, and the caller's comparison then
        // fails on the shorter list.
        for (int i = 0; i < 2000 && shown.back() != SCREEN_GAME; ++i) {
            game->step();
            if (MainScene::mainScene->activeScreen != shown.back())
                shown.push_back(MainScene::mainScene->activeScreen);
        }
        return shown;
    }

    std::string dir;
    std::unique_ptr<HeadlessGame> game;
};

}  // namespace

TEST_F(MenuFlowTest, LoadingAGameInProgressGoesStraightToItsSavedScreen) {
    writeSaves(false);
    EXPECT_EQ(loadSlot0(), (std::vector<Screen>{SCREEN_MENU, SCREEN_GAME}));
    // The cast gives null if the current layer is not a Game, and the ASSERT then stops the test
    // before the pointer is used.
    const auto* play = dynamic_cast<const Game*>(MainScene::currentLayer);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->screen, 2);
    EXPECT_EQ(play->world, 1);
}

TEST_F(MenuFlowTest, LoadingACompletedGamePlaysTheRoomAndTheTitleFirst) {
    // The saves differ from those of the previous test in byte 26 alone, so the two extra screens
    // come from the completed flag.
    writeSaves(true);
    EXPECT_EQ(loadSlot0(), (std::vector<Screen>{SCREEN_MENU, SCREEN_ROOM, SCREEN_TITLE, SCREEN_GAME}));
}

TEST_F(MenuFlowTest, AShortDataFileLeavesThreeGamesInProgressAndIsKeptAsideByTheFirstSave) {
    writeShortDataFileOverThreeGames();
    // Copied before the game starts, since the save below puts a new data.dat in place of this
    // one.
    const Bytes damaged = read("data.dat");
    const Bytes slot1 = read("ame.dat");
    const Bytes slot2 = read("me.dat");
    EXPECT_EQ(loadSlot0(), (std::vector<Screen>{SCREEN_MENU, SCREEN_GAME}));
    const auto* play = dynamic_cast<const Game*>(MainScene::currentLayer);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->screen, 2);

    // The hero walks off to the next screen: the game saves slot 0, and only slot 0.
    game->step(600);
    game->tap(315, 160);
    game->step(900);
    // Has to be an ASSERT, as the bytes at 23 to 25 are indexed next.
    ASSERT_EQ(read("data.dat").size(), 220u);
    EXPECT_EQ(read("data.dat.damaged"), damaged);
    const Bytes saved = read("data.dat");
    EXPECT_EQ((std::vector<int>{saved[23], saved[24], saved[25]}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(read("ame.dat"), slot1);
    EXPECT_EQ(read("me.dat"), slot2);
    // The archive in memory must agree with the flags just read from the file.
    EXPECT_EQ(DataArchive::sharedInstance()->slotEmpty, (std::array<bool, 3>{false, false, false}));
}
