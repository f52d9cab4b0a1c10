// Taps anywhere, at any moment, in any order on the title menu with all three slots holding a game:
// the menu never crashes, leaves at most once, and never erases a slot without both popups.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "app/HeadlessGame.h"
#include "app/MainScene.h"
#include "menu/GameMenu.h"
#include "save/SaveData.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A missing file reads as empty, so a slot file that was deleted differs from its snapshot just as
// a rewritten one does.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The parameter seeds the random touches, so each instance is a different storm over the same
// three saves.
class MenuTapStormTest : public ::testing::TestWithParam<unsigned> {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/menu-storm-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        Bytes data(220, 0);
        for (int i = 0; i < 23; ++i) data[i] = 1;    // artworks locked
        for (int i = 74; i < 152; ++i) data[i] = 1;  // letters locked
        data[155] = data[156] = 1;                   // sound switches; slots 0..2 in progress
        writeFile(dir + "/data.dat", data);
        for (int slot = 0; slot < 3; ++slot) {
            Bytes game(152, 0);
            // The fields are four-byte integers with the lowest byte first. Setting that byte
            // alone is enough because the values are all below 256 and the rest of the vector is
            // 0.
            game[132] = 1;                                     // world
            game[136] = static_cast<unsigned char>(2 + slot);  // screen
            game[144] = 160;                                   // hero x
            game[148] = 157;                                   // hero y
            writeFile(dir + "/" + SaveData::gameFileNameForSlot(slot), game);
        }
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The contents are in slot order, so the same index in two results is the same slot.
    std::vector<Bytes> slotFiles() const {
        std::vector<Bytes> files;
        for (int slot = 0; slot < 3; ++slot)
            files.push_back(readFile(dir + "/" + SaveData::gameFileNameForSlot(slot)));
        return files;
    }

    std::string dir;
};

TEST_P(MenuTapStormTest, RandomTouchesNeverStartTwoGamesNorEraseWithoutBothPopups) {
    const std::string pack = std::string(MUSICOM_BINARY_DIR) + "/assets";
    HeadlessOptions options;
    options.writableDir = dir;
    // The pack is optional: without pack.txt the asset root keeps its default and the storm still
    // runs.
    if (std::filesystem::exists(pack + "/pack.txt")) options.assetRoot = pack;  // real button sizes
    HeadlessGame game(options);
    game.start();
    game.step(841);
    ASSERT_EQ(MainScene::mainScene->activeScreen, SCREEN_MENU);

    // The same build repeats the same touches for a given seed, so a failing instance can be run
    // again by itself.
    std::mt19937 random(GetParam());
    std::uniform_real_distribution<float> x(0.f, 320.f);
    std::uniform_real_distribution<float> y(0.f, 240.f);
    // The reference for every later comparison. It is taken once the menu is up and is never
    // refreshed.
    const std::vector<Bytes> before = slotFiles();
    bool sawErasePopup = false;
    bool sawConfirmPopup = false;
    int leaves = 0;
    bool changing = false;
    // Ends when another screen becomes active or after 4000 frames, whichever comes first.
    for (int frame = 0; frame < 4000 && MainScene::mainScene->activeScreen == SCREEN_MENU; ++frame) {
        // Four of the eight values do nothing, so about half the frames pass without a touch and
        // the menu's animations get time to run. Down, move and up are drawn independently, which
        // also produces a move or an up with no touch down before it.
        switch (random() % 8) {
            case 0:
                game.tap(x(random), y(random));
                break;
            case 1:
                game.touchDown(x(random), y(random));
                break;
            case 2:
                game.touchMove(x(random), y(random));
                break;
            case 3:
                game.touchUp(x(random), y(random));
                break;
            default:
                break;
        }
        game.step();
        // The layer is null or of another type once the menu has been replaced, and the popups are
        // then not looked at.
        if (auto* menu = dynamic_cast<GameMenu*>(MainScene::currentLayer)) {
            // Both flags stay set once seen, because a popup may have closed again by the time the
            // slot file changes. The confirm popup counts only if the erase popup was seen in this
            // frame or an earlier one.
            sawErasePopup = sawErasePopup || menu->erasePopupShown;
            sawConfirmPopup = sawConfirmPopup || (sawErasePopup && menu->confirmPopupShown);
        }
        const std::vector<Bytes> now = slotFiles();
        int changed = 0;
        // Each comparison adds 0 or 1. As the snapshot is fixed, an erased slot stays counted, so
        // a second erased slot gives 2 even if thousands of frames lie between them.
        for (int slot = 0; slot < 3; ++slot) changed += now[slot] != before[slot];
        ASSERT_LE(changed, 1) << "two slots erased";
        if (changed) {
            ASSERT_TRUE(sawConfirmPopup) << "a slot erased without both popups";
        }
        // Counts the moments when the flag goes up, not the frames it stays up: false, true, true,
        // false is one leave.
        if (MainScene::mainScene->changingScreen && !changing) ++leaves;
        changing = MainScene::mainScene->changingScreen;
    }
    // Zero is allowed too, since a storm may end with the menu still open.
    EXPECT_LE(leaves, 1);
}

// The end of the range is excluded, which gives the seeds 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, MenuTapStormTest, ::testing::Range(1u, 13u));

}  // namespace
