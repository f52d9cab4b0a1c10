#include <gtest/gtest.h>

#include "gles/GlesTestSupport.h"
#include "sdl/SdlTestSupport.h"
#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// The play screens with the most layers, drawn by musicom-run at 640 x 480 (the pack's two pixels a
// point, texel for texel) through SDL's software renderer and through GLES in an EGL pbuffer: the
// ring open round the hero, the staff out, a tutorial's dimmer over the ring. Blending rounds
// differently (SDL's blitter twice a layer, the GPU in floating point), so a channel may differ by
// up to two steps a translucent layer: four where two are stacked, as here. Nothing else may.
TEST(GlesShots, ThePlayScreensWithTheRingTheStaffAndTheDimmerMatchTheSdlRenderer) {
    GLES_REQUIRE_CONTEXT(1, 1);
    const fs::path dir = sdltest::makeTempDir();
    const std::string runner = std::string(MUSICOM_BINARY_DIR) + "/apps/musicom-run";
    const std::string script = std::string(MUSICOM_SOURCE_DIR) + "/tests/gles/screens.run";
    for (const std::string renderer : {"sdl", "gles"}) {
        fs::create_directories(dir / renderer);
        const programrun::Outcome r =
            programrun::run(dir / renderer, "", runner,
                            {"--assets", std::string(MUSICOM_BINARY_DIR) + "/assets", "--frame", "640x480",
                             "--renderer", renderer, script});
        ASSERT_EQ(r.exitCode, 0) << renderer << ": " << r.out << r.err;
    }
    for (const char* shot : {"ring.png", "staff.png", "dimmer.png"}) {
        SCOPED_TRACE(shot);
        const sdltest::Pixels sdl = sdltest::readPixels(dir / "sdl" / shot);
        const sdltest::Pixels gles = sdltest::readPixels(dir / "gles" / shot);
        ASSERT_EQ(sdl.width, 640);
        ASSERT_EQ(gles.colours.size(), sdl.colours.size());
        int worst = 0;
        for (std::size_t i = 0; i < sdl.colours.size(); ++i) {
            const sdltest::Rgba a = sdl.colours[i], b = gles.colours[i];
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        EXPECT_LE(worst, 4);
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
    const std::string runner = std::string(MUSICOM_BINARY_DIR) + "/apps/musicom-run";
    sdltest::writeBytes(dir / "shot.run", "play 0\nwarp 39\nwait 80\nexpect screen == 39\nshot shot.png\n");
    for (const std::string renderer : {"sdl", "gles"}) {
        fs::create_directories(dir / renderer);
        const programrun::Outcome r =
            programrun::run(dir / renderer, "", runner,
                            {"--assets", std::string(MUSICOM_BINARY_DIR) + "/assets", "--frame", "640x480",
                             "--overlay", "--renderer", renderer, (dir / "shot.run").string()});
        ASSERT_EQ(r.exitCode, 0) << renderer << ": " << r.out << r.err;
    }
    const sdltest::Pixels sdl = sdltest::readPixels(dir / "sdl" / "shot.png");
    const sdltest::Pixels gles = sdltest::readPixels(dir / "gles" / "shot.png");
    ASSERT_EQ(sdl.width, 640);
    ASSERT_EQ(gles.colours.size(), sdl.colours.size());
    // The drop zone's left edge (design point 110, 150).
    EXPECT_TRUE(sdltest::sameColour(gles.at(220, 300), 255, 128, 0));
    int worst = 0;
    for (std::size_t i = 0; i < sdl.colours.size(); ++i) {
        const sdltest::Rgba a = sdl.colours[i], b = gles.colours[i];
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_LE(worst, 4);
    fs::remove_all(dir);
}

}  // namespace
