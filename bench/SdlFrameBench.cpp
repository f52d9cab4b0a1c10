// Our frame against a plain SDL program drawing the same textures in the same order (RawSdlProgram),
// measured in one run, with the scale-2 pack and SDL's software renderer (as under Xvfb and on
// machines without a GPU), at the pack's own size and at two larger frames. The plain program loads
// each picture at its own size and SDL scales it in every copy; ours draws pictures resampled to
// the frame's scale once. Each line gives both times, their ratio, and how the two frames' pixels
// differ (blends round differently in scaled and unscaled copies). Every timed frame of ours records
// its copies (under a microsecond a frame), and the plain program replays those frames in turn: a
// screen that animates (a pulse, the rain, a banner leaving, the HUD coming up) is drawn the same
// by both.
//   build/bench/SdlFrameBench [ASSET_DIR]
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "RawSdlProgram.h"
#include "platform/FileUtils.h"

namespace {

// One picture to compare. reach gets a game that has just been started and brings it to the
// picture; measure then runs 300 more frames before it records anything.
struct Scene {
    const char* name;
    std::function<void(HeadlessGame&)> reach;
};

using platform::sdl::CopyRecord;

// The copies of one frame, as the plain program draws them.
std::vector<RawSdlProgram::Copy> plainCopies(const std::vector<CopyRecord>& log) {
    std::vector<RawSdlProgram::Copy> copies;
    for (const CopyRecord& r : log)
        copies.push_back({platform::FileUtils::getInstance().fullPathForAsset(r.path),
                          {r.picture[0], r.picture[1], r.picture[2], r.picture[3]},
                          {r.to[0], r.to[1], r.to[2], r.to[3]},
                          r.flip,
                          r.alpha});
    return copies;
}

void measure(const std::string& assets, const Scene& scene, int w, int h) {
    bench::SaveFolder saves;
    HeadlessGame game(bench::options(assets, w, h, saves));
    game.start();
    scene.reach(game);
    game.step(300);
    platform::sdl::SdlRenderer* renderer = platform::sdl::currentRenderer();
    std::vector<CopyRecord> log;
    renderer->setCopyLog(&log);
    game.step(1);
    renderer->setCopyLog(nullptr);

    RawSdlProgram raw(w, h);
    const std::size_t compared = raw.addFrame(plainCopies(log));
    if (!raw.ok()) {
        std::printf("%s: the plain SDL program cannot draw\n", scene.name);
        return;
    }
    const std::string dir = std::filesystem::temp_directory_path().string();
    const std::string ours = dir + "/musicom-frame-bench-ours.png";
    const std::string theirs = dir + "/musicom-frame-bench-raw.png";
    game.screenshot(ours);
    raw.drawFrame(compared);
    raw.save(theirs);
    const bench::PixelDifference differ = bench::differingPixels(ours, theirs);
    std::filesystem::remove(ours);
    std::filesystem::remove(theirs);

    // Batches taken in turn, so that both see the same machine; each batch of the plain program
    // replays the frames ours just drew.
    std::vector<double> ourTimes, rawTimes;
    std::vector<std::vector<CopyRecord>> logs(15);
    for (std::vector<CopyRecord>& l : logs) l.reserve(log.size() + 16);
    std::size_t fewest = log.size(), most = log.size();
    for (int batch = 0; batch < 20; ++batch) {
        for (std::vector<CopyRecord>& l : logs) {
            renderer->setCopyLog(&l);
            const double t0 = bench::nowMs();
            game.step(1);
            ourTimes.push_back(bench::nowMs() - t0);
            renderer->setCopyLog(nullptr);
        }
        std::vector<std::size_t> frames;
        for (const std::vector<CopyRecord>& l : logs) {
            frames.push_back(raw.addFrame(plainCopies(l)));
            fewest = std::min(fewest, l.size());
            most = std::max(most, l.size());
        }
        for (const std::size_t frame : frames) {
            const double t0 = bench::nowMs();
            raw.drawFrame(frame);
            rawTimes.push_back(bench::nowMs() - t0);
        }
    }
    const double o = bench::median(ourTimes), r = bench::median(rawTimes);
    const std::string copies =
        fewest == most ? std::to_string(most) : std::to_string(fewest) + "-" + std::to_string(most);
    std::printf("%-34s %4dx%-4d %5s copies  ours %6.3f ms  raw SDL %6.3f ms  %5.2f x  %s\n", scene.name, w, h,
                copies.c_str(), o, r, o / r, differ.describe().c_str());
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
