// musicom-run's screenshots on frames narrower than 4:3: the design area fills the frame's width,
// centred between black bands above and below.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "sdl/SdlTestSupport.h"

namespace fs = std::filesystem;

namespace {

TEST(NarrowFrameShot, TheSplashFillsTheWidthBetweenBlackBands) {
    const std::string runner = std::string(MUSICOM_BINARY_DIR) + "/apps/musicom-run";
    ASSERT_TRUE(fs::exists(runner)) << "build musicom-run first";
    const fs::path dir = sdltest::makeTempDir();
    sdltest::writeLogoPack(dir / "pack");
    sdltest::writeBytes(dir / "shot.run", "wait 239\nshot shot.png\n");
    const std::string command = "cd '" + dir.string() + "' && timeout 120 '" + runner +
                                "' --assets pack --frame 480x800 shot.run >out.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    // 320 x 240 points at 1.5 pixels a point: 480 x 360 pixels, from row 220 to row 579.
    const auto shot = sdltest::readPicture(dir / "shot.png");
    ASSERT_EQ(shot.size(), 800u);
    ASSERT_EQ(shot[0].size(), 480u);
    for (const int row : {0, 100, 218, 581, 700, 799}) EXPECT_EQ(shot[row], std::string(480, '.')) << row;
    for (const int row : {221, 400, 578}) EXPECT_EQ(shot[row], std::string(480, 'R')) << row;
    fs::remove_all(dir);
}

}  // namespace
