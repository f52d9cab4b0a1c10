// Our frame against a plain SDL program drawing the same textures in the same order (RawSdlProgram),
// measured in one run, with the scale-2 pack and SDL's software renderer (as under Xvfb and on
// machines without a GPU), at the pack's own size and at two larger frames. The plain program loads
// each picture at its own size and SDL scales it in every copy; ours draws pictures resampled to
// the frame's scale once. Each line gives both times, their ratio, and how the two frames' pixels
// differ (blends round differently in scaled and unscaled copies).
//   build/bench/SdlFrameBench [ASSET_DIR]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "RawSdlProgram.h"
#include "platform/FileUtils.h"

namespace {

struct Scene {
    const char* name;
    std::function<void(HeadlessGame&)> reach;
};

void measure(const std::string& assets, const Scene& scene, int w, int h) {
    bench::SaveFolder saves;
    HeadlessGame game(bench::options(assets, w, h, saves));
    game.start();
    scene.reach(game);
    game.step(300);
    platform::sdl::SdlRenderer* renderer = platform::sdl::currentRenderer();
    std::vector<platform::sdl::CopyRecord> log;
    renderer->setCopyLog(&log);
    game.step(1);
    renderer->setCopyLog(nullptr);

    std::vector<RawSdlProgram::Copy> copies;
    for (const platform::sdl::CopyRecord& r : log)
        copies.push_back({platform::FileUtils::getInstance().fullPathForAsset(r.path),
                          {r.picture[0], r.picture[1], r.picture[2], r.picture[3]},
                          {r.to[0], r.to[1], r.to[2], r.to[3]},
                          r.flip,
                          r.alpha});
    RawSdlProgram raw(w, h, copies);
    if (!raw.ok()) {
        std::printf("%s: the plain SDL program cannot draw\n", scene.name);
        return;
    }
    const std::string dir = std::filesystem::temp_directory_path().string();
    const std::string ours = dir + "/musicom-frame-bench-ours.png";
    const std::string theirs = dir + "/musicom-frame-bench-raw.png";
    game.screenshot(ours);
    raw.drawFrame();
    raw.save(theirs);
    const bench::PixelDifference differ = bench::differingPixels(ours, theirs);
    std::filesystem::remove(ours);
    std::filesystem::remove(theirs);

    // Batches taken in turn, so that both see the same machine.
    std::vector<double> ourTimes, rawTimes;
    for (int batch = 0; batch < 20; ++batch) {
        for (int i = 0; i < 15; ++i) {
            const double t0 = bench::nowMs();
            game.step(1);
            ourTimes.push_back(bench::nowMs() - t0);
        }
        for (int i = 0; i < 15; ++i) {
            const double t0 = bench::nowMs();
            raw.drawFrame();
            rawTimes.push_back(bench::nowMs() - t0);
        }
    }
    const double o = bench::median(ourTimes), r = bench::median(rawTimes);
    std::printf("%-34s %4dx%-4d %3zu copies  ours %6.3f ms  raw SDL %6.3f ms  %5.2f x  %s\n", scene.name, w,
                h, copies.size(), o, r, o / r, differ.describe().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string assets = bench::assetFolder(argc, argv);
    if (!std::filesystem::exists(assets + "/pack.txt")) {
        std::fprintf(stderr, "SdlFrameBench: no asset pack in %s\n", assets.c_str());
        return 1;
    }
    bench::drawWithSdl();
    const std::vector<Scene> scenes = {
        {"menu", [](HeadlessGame& g) { g.step(1100); }},
        {"play frame, screen 12", [](HeadlessGame& g) { g.play(0) && g.warp(12); }},
        {"play frame, screen 13", [](HeadlessGame& g) { g.play(0) && g.warp(13); }},
        {"play frame, screen 37 (darkness)", [](HeadlessGame& g) { g.play(0) && g.warp(37); }},
        {"play frame, screen 50", [](HeadlessGame& g) { g.play(0) && g.warp(50); }},
        {"play frame, screen 40", [](HeadlessGame& g) { g.play(0) && g.warp(40); }},
    };
    std::printf(
        "median frame times, SDL software renderer, frame drawn by the game (pictures resampled to the "
        "frame's scale once) and by plain SDL (scaling them in every copy); ours / SDL\n");
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{640, 480}, {960, 720}, {1920, 1080}})
        for (const Scene& scene : scenes) measure(assets, scene, w, h);
    return 0;
}
