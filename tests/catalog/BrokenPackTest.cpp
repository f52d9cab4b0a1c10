// The whole game on packs that are not what they seem: an empty folder, and a pack where every file
// the catalogue lists is broken (empty, cut short, of another kind, claiming absurd sizes, a folder).
// Every top-level screen and every play screen runs, taking taps, with no crash and no hang.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/ShellFixture.h"
#include "catalog/AssetCatalog.h"
#include "drive/StateKeys.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string be32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A PNG signature and header chunk claiming w x h, and the end chunk: no pixels at all.
std::string pngClaiming(std::uint32_t w, std::uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    s += be32(13) + "IHDR" + be32(w) + be32(h);
    s += std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
    return s + be32(0) + "IEND" + be32(0xAE426082u);
}

// Writes the broken file number `n` at `file`: each kind of fault in turn.
void writeBroken(const fs::path& file, std::size_t n) {
    fs::create_directories(file.parent_path());
    std::string bytes;
    switch (n % 8) {
        case 0:
            break;  // zero bytes
        case 1:
            bytes = "\x89PNG\r\n\x1a\n";  // cut right after the signature
            break;
        case 2:
            bytes = pngClaiming(1, 1);
            break;
        case 3:
            bytes = pngClaiming(7, 3);  // divides into no strip or grid the game expects
            break;
        case 4:
            bytes = pngClaiming(16384, 16384);
            break;
        case 5:
            bytes = "RIFF\x24\0\0\0WAVEfmt ";  // a sound where a picture is expected, and cut short
            break;
        case 6:
            bytes = "\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\xFF\xFF\xFF";  // a JPEG frame header of 65535 x 65535
            break;
        case 7:
            fs::create_directories(file);  // a folder in the file's place
            return;
    }
    std::ofstream(file, std::ios::binary) << bytes;
}

class BrokenPackTest : public ShellTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        pack_ = makeTempFolder("musicom-broken-pack");
        ASSERT_FALSE(pack_.empty());
        if (!GetParam()) return;
        std::size_t n = 0;
        for (const AssetCatalog::Entry& e : AssetCatalog::entries()) writeBroken(pack_ / e.path, n++);
        std::ofstream(pack_ / AssetCatalog::kPackInfoFile) << "scale 0\n";
    }
    void TearDown() override {
        ShellTest::TearDown();
        fs::remove_all(pack_);
    }
    std::string read(const char* key) const { return findStateKey(key)->read(*game); }

    fs::path pack_;
};

TEST_P(BrokenPackTest, EveryScreenRunsAndTakesTaps) {
    HeadlessOptions options;
    options.assetRoot = pack_.string();
    start(options);

    // The splashes, then the menu: its buttons, its panels.
    ASSERT_TRUE(runUntil(SCREEN_MENU));
    game->step(120);
    for (const platform::Vec2 p : {platform::Vec2{210, 227}, {160, 120}, {40, 227}, {160, 120}, {40, 227}})
        game->tap(p.x, p.y);
    game->tap(140, 228);  // new game
    // The intro room and the title, when they can be made, then play.
    for (int i = 0; i < 40 && machine()->activeScreen != SCREEN_GAME; ++i) {
        game->step(100);
        game->tap(300, 150);
    }
    ASSERT_EQ(machine()->activeScreen, SCREEN_GAME);

    // Every play screen, reached the way a change of world goes, walked on and tapped.
    for (int screen = 1; screen <= 72; ++screen) {
        SCOPED_TRACE("screen " + std::to_string(screen));
        // A walk the taps started may be changing the screen: the warp waits for it.
        for (int tries = 0; read("screen") != std::to_string(screen) && !game->warp(screen) && tries < 20;
             ++tries)
            game->step(30);
        ASSERT_EQ(read("screen"), std::to_string(screen));
        game->step(30);
        for (const platform::Vec2 p :
             {platform::Vec2{160, 150}, {20, 160}, {300, 160}, {160, 20}, {300, 230}}) {
            game->tap(p.x, p.y);
            game->step(20);
        }
        game->backKey();  // the option bar, then the quit confirmation: left shown
        game->step(5);
        game->backKey();
        game->step(5);
        if (machine()->changingScreen || machine()->activeScreen != SCREEN_GAME) {
            // The quit confirmation was taken: back to the menu, then into play again.
            ASSERT_TRUE(runUntil(SCREEN_MENU, 400));
            ASSERT_TRUE(game->play(0));
        }
    }

    // The endings, then the first splash again.
    machine()->setScreen(SCREEN_ENDINGS);
    ASSERT_TRUE(runUntil(SCREEN_ENDINGS, 400));
    // The attic waits for a tap on its right part; the last picture for any touch.
    for (int i = 0; i < 200 && machine()->activeScreen == SCREEN_ENDINGS; ++i) {
        game->step(100);
        game->tap(300, 150);
    }
    ASSERT_TRUE(runUntil(SCREEN_MAKER_SPLASH, 5000));
    ASSERT_TRUE(runUntil(SCREEN_MENU));
    EXPECT_EQ(read("ended"), "0");
}

INSTANTIATE_TEST_SUITE_P(Packs, BrokenPackTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("EveryFileBroken") : std::string("EmptyFolder");
                         });

}  // namespace
