// The headless tour at 960 x 720 with drawing (SDL's software renderer, the scale-2 pack): the
// splashes, the menu, a new game through the intro room and the title, then a warp to every play
// screen with two seconds on each. Prints frames per second, the process's peak resident memory
// (what the runner would reach) and the most decoded texture bytes held at once.
//   build/bench/SdlTourBench [ASSET_DIR]
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "platform/Director.h"

namespace {

long peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string assets = bench::assetFolder(argc, argv);
    if (!std::filesystem::exists(assets + "/pack.txt")) {
        std::fprintf(stderr, "SdlTourBench: no asset pack in %s\n", assets.c_str());
        return 1;
    }
    bench::drawWithSdl();
    const long before = peakResidentMiB();
    bench::SaveFolder saves;
    HeadlessGame game(bench::options(assets, 960, 720, saves));
    game.start();
    std::size_t mostDecoded = 0;
    unsigned long frames = 0;
    double busyMs = 0;
    const auto run = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const double t0 = bench::nowMs();
            game.step(1);
            busyMs += bench::nowMs() - t0;
            ++frames;
            mostDecoded =
                std::max(mostDecoded, platform::Director::getInstance()->getTextureCache().decodedBytes());
        }
    };
    run(1100);
    game.tap(140, 228);  // new game
    run(1300);
    game.tap(300, 150);  // into the wardrobe
    run(1400);
    for (int screen = 1; screen <= 72; ++screen) {
        if (!game.warp(screen)) continue;  // the warp's own frames are not timed
        run(120);
    }
    std::printf(
        "tour 960x720: %lu frames timed, %.0f frames per second (%.2f ms a frame); peak resident %ld MiB "
        "(%ld MiB before the game started); at most %.1f MiB of decoded textures at once\n",
        frames, frames * 1000.0 / busyMs, busyMs / double(frames), peakResidentMiB(), before,
        double(mostDecoded) / (1 << 20));
    return 0;
}
