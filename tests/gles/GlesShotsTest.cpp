#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gles/GlesTestSupport.h"
#include "sdl/SdlTestSupport.h"
#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// Runs `script` through musicom-run at 640 x 480 once with each renderer, in dir/sdl and dir/gles.
void shootWithBothRenderers(const fs::path& dir, const std::string& script,
                            std::vector<std::string> options) {
    const std::string runner = std::string(MUSICOM_BINARY_DIR) + "/apps/musicom-run";
    for (const std::string renderer : {"sdl", "gles"}) {
        fs::create_directories(dir / renderer);
        std::vector<std::string> args = {"--assets", std::string(MUSICOM_BINARY_DIR) + "/assets", "--frame",
                                         "640x480"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {"--renderer", renderer, script});
        const programrun::Outcome r = programrun::run(dir / renderer, "", runner, args);
        ASSERT_EQ(r.exitCode, 0) << renderer << ": " << r.out << r.err;
    }
}

// The largest difference of one colour channel between two pictures of the same size.
int worstChannelDifference(const sdltest::Pixels& a, const sdltest::Pixels& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.colours.size(); ++i) {
        const sdltest::Rgba x = a.colours[i], y = b.colours[i];
        worst = std::max({worst, std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
    }
    return worst;
}

// The play screens with the most layers, drawn by musicom-run at 640 x 480 (the pack's two pixels a
// point, texel for texel) through SDL's software renderer and through GLES in an EGL pbuffer: the
// ring open round the hero, the staff out, a tutorial's dimmer over the ring. Blending rounds
// differently (SDL's blitter twice a layer, the GPU in floating point), so a channel may differ by
// up to two steps a translucent layer: four where two are stacked, as here. Nothing else may.
TEST(GlesShots, ThePlayScreensWithTheRingTheStaffAndTheDimmerMatchTheSdlRenderer) {
    GLES_REQUIRE_CONTEXT(1, 1);
    const fs::path dir = sdltest::makeTempDir();
    ASSERT_NO_FATAL_FAILURE(
        shootWithBothRenderers(dir, std::string(MUSICOM_SOURCE_DIR) + "/tests/gles/screens.run", {}));
    for (const char* shot : {"ring.png", "staff.png", "dimmer.png"}) {
        SCOPED_TRACE(shot);
        const sdltest::Pixels sdl = sdltest::readPixels(dir / "sdl" / shot);
        const sdltest::Pixels gles = sdltest::readPixels(dir / "gles" / shot);
        ASSERT_EQ(sdl.width, 640);
        ASSERT_EQ(gles.colours.size(), sdl.colours.size());
        EXPECT_LE(worstChannelDifference(sdl, gles), 4);
    }
    fs::remove_all(dir);
}

// musicom-run --overlay with --renderer gles: the tester's overlay over screen 39 lies in the
// screenshot as it does through the SDL renderer (the stack's drop zone in orange among its marks),
// within the two steps a translucent layer may round apart, anywhere in the picture.
TEST(GlesShots, TheOverlayInAGlesScreenshotMatchesTheSdlOne) {
    // Not under emulation, where Mesa's rasteriser would run emulated too.
    if (!std::string(MUSICOM_EMULATOR).empty()) GTEST_SKIP() << "GLES runs are left out under emulation";
    GLES_REQUIRE_CONTEXT(1, 1);
    const fs::path dir = sdltest::makeTempDir();
    sdltest::writeBytes(dir / "shot.run", "play 0\nwarp 39\nwait 80\nexpect screen == 39\nshot shot.png\n");
    ASSERT_NO_FATAL_FAILURE(shootWithBothRenderers(dir, (dir / "shot.run").string(), {"--overlay"}));
    const sdltest::Pixels sdl = sdltest::readPixels(dir / "sdl" / "shot.png");
    const sdltest::Pixels gles = sdltest::readPixels(dir / "gles" / "shot.png");
    ASSERT_EQ(sdl.width, 640);
    ASSERT_EQ(gles.colours.size(), sdl.colours.size());
    // The drop zone's left edge (design point 110, 150).
    EXPECT_TRUE(sdltest::sameColour(gles.at(220, 300), 255, 128, 0));
    EXPECT_LE(worstChannelDifference(sdl, gles), 4);
    fs::remove_all(dir);
}

}  // namespace
