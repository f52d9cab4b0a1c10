// Where a musicom-run script's memory goes: the script played on the headless game drawing at
// 960 x 720 (SDL's software renderer, the scale-2 pack), with, after every frame, the resident
// memory, the decoded texture bytes and the bytes decoded ahead waiting to be drawn. Prints the peak
// of each and the five frames of highest resident memory, far apart, with the screen shown then.
// Scripts that share a save folder (the walkthrough) are given in their order.
//   build/bench/SdlScriptMemoryBench SCRIPT... [--assets DIR]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "drive/Script.h"
#include "drive/ScriptRunner.h"
#include "platform/Director.h"
#include "platform/null/NullBackend.h"
#include "platform/sdl/ImageLoader.h"
#include "world/Game.h"

namespace {

// The second number of statm is the resident set in pages: 51200 pages of 4096 bytes give 200 MiB,
// with any fraction cut off. If the file cannot be read the result is 0.
long residentMiB() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE) / (1 << 20);
}

// The state after one frame. Each script gets a game of its own, so a frame number identifies a
// sample only together with its script.
struct Sample {
    std::string script;
    unsigned long frame = 0;
    long rss = 0;
    double decoded = 0;  // MiB
    double ahead = 0;    // MiB
    int top = 0;
    int screen = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scripts;
    std::string assets = MUSICOM_BINARY_DIR "/assets";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // --assets as the last argument has no folder after it and is taken as a script name.
        if (arg == "--assets" && i + 1 < argc)
            assets = argv[++i];
        else
            scripts.push_back(arg);
    }
    if (scripts.empty() || !std::filesystem::exists(assets + "/pack.txt")) {
        std::fprintf(stderr, "usage: SdlScriptMemoryBench SCRIPT... [--assets DIR] (a pack in %s)\n",
                     assets.c_str());
        return 2;
    }
    // Set before the first game is made, so that the games draw into a memory surface; sound goes
    // to the null device.
    HeadlessGame::setRenderingBackendFactory([](int w, int h, std::string* error) {
        platform::Backend backend = platform::sdl::makeOffscreenBackend(w, h, false);
        if (!backend.renderer && error) *error = "SDL cannot make a memory surface";
        backend.audio = std::make_unique<platform::null::NullAudioDevice>();
        return backend;
    });
    // Outside the loop, so that a later script finds the saves of the earlier ones.
    bench::SaveFolder saves;
    std::vector<Sample> samples;
    for (const std::string& path : scripts) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const script::ParseResult parsed = script::parse(text.str());
        // A file that did not open shows in the stream's state; an empty one leaves it good, so
        // there the parser decides.
        if (!in || !parsed.ok()) {
            std::fprintf(stderr, "SdlScriptMemoryBench: cannot play %s: %s\n", path.c_str(),
                         parsed.error.c_str());
            return 2;
        }
        HeadlessOptions options = bench::options(assets, 960, 720, saves);
        HeadlessGame* running = nullptr;
        // The options are needed to make the game, so the callback cannot name it yet. It reads
        // running by reference and records frame 0 until the pointer is set below.
        options.afterFrame = [&] {
            const platform::sdl::SdlRenderer* renderer = platform::sdl::currentRenderer();
            const Game* play = dynamic_cast<const Game*>(MainScene::currentLayer);
            Sample s;
            s.script = std::filesystem::path(path).filename().string();
            s.frame = running ? running->frame() : 0;
            s.rss = residentMiB();
            s.decoded =
                double(platform::Director::getInstance()->getTextureCache().decodedBytes()) / (1 << 20);
            s.ahead = renderer ? double(renderer->loader().readyBytes()) / (1 << 20) : 0.0;
            s.top = bench::activeScreen();
            s.screen = play ? play->screen : 0;
            samples.push_back(s);
        };
        HeadlessGame game(options);
        running = &game;
        game.start();
        std::ostringstream out;
        script::RunSettings settings;
        settings.name = path;
        const int code = script::run(game, parsed.commands, settings, out, std::cerr);
        if (code != script::EXIT_OK) {
            std::fprintf(stderr, "SdlScriptMemoryBench: %s ended with %d\n", path.c_str(), code);
            return 1;
        }
    }
    // Finds the first sample with the greatest value, so a tie goes to the earlier one. The result
    // is dereferenced below, which needs at least one sample.
    const auto most = [&](auto field) {
        return std::max_element(samples.begin(), samples.end(),
                                [&](const Sample& a, const Sample& b) { return field(a) < field(b); });
    };
    const auto top = most([](const Sample& s) { return double(s.rss); });
    std::printf(
        "%zu frames at 960x720: peak resident %ld MiB; at most %.1f MiB decoded, %.1f MiB decoded ahead\n",
        samples.size(), top->rss, most([](const Sample& s) { return s.decoded; })->decoded,
        most([](const Sample& s) { return s.ahead; })->ahead);
    std::vector<Sample> byRss = samples;
    std::sort(byRss.begin(), byRss.end(), [](const Sample& a, const Sample& b) { return a.rss > b.rss; });
    std::vector<Sample> shown;
    // Goes from the highest down, so the first line printed is the peak, and a frame once shown
    // bars the lower ones near it.
    for (const Sample& s : byRss) {
        // Frame numbers are unsigned, so the smaller is taken from the larger. After frame 1000,
        // frame 1599 of the same script is near and 1600 is not; another script's frames never
        // are.
        const bool near = std::any_of(shown.begin(), shown.end(), [&](const Sample& t) {
            return t.script == s.script && (s.frame > t.frame ? s.frame - t.frame : t.frame - s.frame) < 600;
        });
        if (near) continue;
        shown.push_back(s);
        std::printf(
            "  %s frame %lu: resident %ld MiB, decoded %.1f MiB, ahead %.1f MiB, top-level screen %d, play "
            "screen %d\n",
            s.script.c_str(), s.frame, s.rss, s.decoded, s.ahead, s.top, s.screen);
        // Short runs print fewer lines: a single script of 500 frames gives one.
        if (shown.size() == 5) break;
    }
    return 0;
}
