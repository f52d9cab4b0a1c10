// musicom-run --overlay: a screenshot of screen 39 with the tester's overlay over the placeholder
// pack shows the stack's drop zone, the crocodile's tap area, both exit zones and both ends of the
// crossing, in their colours; elsewhere the picture is the one drawn without the overlay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "sdl/SdlTestSupport.h"

namespace fs = std::filesystem;

namespace {

struct Expected {
    const char* what;
    int x, y;  // frame pixel
    int r, g, b;
};

TEST(OverlayShot, Screen39ShowsTheDropZoneTheCrocodileBothExitsAndTheCrossing) {
    const std::string runner = std::string(MUSICOM_BINARY_DIR) + "/apps/musicom-run";
    const std::string pack = std::string(MUSICOM_BINARY_DIR) + "/assets";
    ASSERT_TRUE(fs::exists(runner)) << "build musicom-run first";
    ASSERT_TRUE(fs::exists(pack + "/pack.txt")) << "no generated pack in " << pack;
    const fs::path dir = sdltest::makeTempDir();
    sdltest::writeBytes(dir / "shot.run", "play 0\nwarp 39\nwait 80\nexpect screen == 39\nshot shot.png\n");
    const auto shoot = [&](const std::string& extra, const std::string& name) {
        const std::string command = "cd '" + dir.string() + "' && timeout 120 '" + runner + "' --assets '" +
                                    pack + "' --frame 960x720 " + extra +
                                    " shot.run >out.txt 2>&1 && mv shot.png " + name;
        EXPECT_EQ(std::system(command.c_str()), 0) << sdltest::readBytes(dir / "out.txt");
        return sdltest::readPixels(dir / name);
    };
    const sdltest::Pixels marked = shoot("--overlay", "overlay.png");
    const sdltest::Pixels plain = shoot("", "plain.png");
    ASSERT_EQ(marked.width, 960);
    ASSERT_EQ(marked.height, 720);
    ASSERT_EQ(plain.width, 960);

    // 3 pixels a design point; lines 2 pixels thick inside their rectangles.
    const Expected marks[] = {
        {"drop zone, left edge", 330, 450, 255, 128, 0},  // 110, 100, 100 x 100
        {"drop zone, right edge", 629, 450, 255, 128, 0},
        {"drop zone, top edge", 500, 300, 255, 128, 0},
        {"drop zone, bottom edge", 480, 599, 255, 128, 0},
        {"drop zone label, D", 339, 309, 255, 128, 0},
        {"crocodile, left edge", 405, 650, 127, 127, 0},   // 135, 145, 80 x 80, half strength: only the
        {"crocodile, right edge", 644, 650, 127, 127, 0},  // finished stack sets it off
        {"crocodile, bottom edge", 520, 674, 127, 127, 0},
        {"exit to 40, inner edge", 855, 500, 0, 255, 255},  // from 285, 132 to the frame's edge
        {"exit to 40, top edge", 900, 396, 0, 255, 255},
        {"exit to 38, inner edge", 104, 500, 0, 255, 255},         // from the frame's edge to 35
        {"crossing from the left, trigger", 243, 489, 255, 0, 0},  // 80, 162
        {"crossing from the left, hero spot", 246, 485, 255, 0, 255},
        {"crossing from the right, trigger", 657, 489, 255, 0, 0},  // 218, 162
    };
    for (const Expected& e : marks) {
        const sdltest::Rgba got = marked.at(e.x, e.y);
        EXPECT_TRUE(sdltest::sameColour(got, e.r, e.g, e.b))
            << e.what << " at " << e.x << "," << e.y << ": " << got.r << "," << got.g << "," << got.b;
        EXPECT_FALSE(sdltest::sameColour(plain.at(e.x, e.y), e.r, e.g, e.b))
            << e.what << " without the overlay";
    }
    // Away from every mark the scene is untouched.
    for (const auto& [x, y] : {std::pair{480, 60}, std::pair{760, 150}, std::pair{300, 700}}) {
        const sdltest::Rgba a = marked.at(x, y), b = plain.at(x, y);
        EXPECT_TRUE(sdltest::sameColour(a, b.r, b.g, b.b)) << x << "," << y;
    }
    fs::remove_all(dir);
}

}  // namespace
