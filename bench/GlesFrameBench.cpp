// A frame drawn through the GLES renderer (Mesa's llvmpipe in an EGL pbuffer here) against the same
// frame through SDL's software renderer, at three frame sizes, with the scale-2 pack. Each GLES
// frame ends with glFinish, so that the drawing the driver queues is in its time.
//   build/bench/GlesFrameBench [ASSET_DIR]
#include <GLES2/gl2.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "platform/egl/HeadlessGl.h"
#include "platform/gles/GlesBackend.h"
#include "platform/null/NullBackend.h"

namespace {

// A place in the game to measure: reach is called once on a freshly started game and brings it
// there, outside the timing.
struct Scene {
    const char* name;
    std::function<void(HeadlessGame&)> reach;
};

// Shared by all the GLES games and resized for each. It is released by hand at the end of main,
// after the last game is gone.
std::unique_ptr<platform::egl::HeadlessGl> context;

// Every new game gets the context recreated at its own frame size. Without a context the factory
// hands back an empty backend.
void drawWithGles() {
    HeadlessGame::setRenderingBackendFactory([](int w, int h, std::string* error) {
        platform::Backend backend;
        if (!context || !context->recreate(w, h)) return backend;
        backend = platform::gles::makeBackend(w, h, error);
        backend.audio = std::make_unique<platform::null::NullAudioDevice>();
        return backend;
    });
}

// Chooses the factory before the game is built, since the game takes its backend from it. Each
// call uses a new game and a new save folder, so no measurement inherits the state of another.
double medianFrame(const std::string& assets, const Scene& scene, int w, int h, bool gles) {
    if (gles)
        drawWithGles();
    else
        bench::drawWithSdl();
    bench::SaveFolder saves;
    HeadlessGame game(bench::options(assets, w, h, saves));
    game.start();
    scene.reach(game);
    // Untimed frames, to let the scene settle after the jump.
    game.step(300);
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
        const double t0 = bench::nowMs();
        game.step(1);
        // Must stay before the second clock reading; otherwise only the queueing of the GL
        // commands would be timed.
        if (gles) glFinish();
        times.push_back(bench::nowMs() - t0);
    }
    return bench::median(times);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string assets = bench::assetFolder(argc, argv);
    if (!std::filesystem::exists(assets + "/pack.txt")) {
        std::fprintf(stderr, "GlesFrameBench: no asset pack in %s\n", assets.c_str());
        return 1;
    }
    std::string error;
    // The size hardly matters, as the factory recreates the context for each game. It is made here
    // so that a failure ends the program early and glGetString has a context to ask.
    context = platform::egl::HeadlessGl::create(64, 64, &error);
    if (!context) {
        std::fprintf(stderr, "GlesFrameBench: %s\n", error.c_str());
        return 1;
    }
    std::printf("GL_RENDERER %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // In the play scenes && makes the warp depend on play having succeeded.
    const std::vector<Scene> scenes = {
        {"menu", [](HeadlessGame& g) { g.step(1100); }},
        {"play, screen 13", [](HeadlessGame& g) { g.play(0) && g.warp(13); }},
        {"play, screen 37 (darkness)", [](HeadlessGame& g) { g.play(0) && g.warp(37); }},
        {"play, screen 40 (the heaviest)", [](HeadlessGame& g) { g.play(0) && g.warp(40); }},
    };
    std::printf("median frame times (game update, visit, draw), SDL software renderer / GLES\n");
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{640, 480}, {960, 720}, {1920, 1080}})
        for (const Scene& scene : scenes) {
            const double sdl = medianFrame(assets, scene, w, h, false);
            const double gles = medianFrame(assets, scene, w, h, true);
            // The last column is GLES time over SDL time: 2 ms against 4 ms prints 0.50 x, so
            // below 1 GLES is faster.
            std::printf("%-32s %4dx%-4d  SDL %7.3f ms  GLES %7.3f ms  %5.2f x\n", scene.name, w, h, sdl, gles,
                        gles / sdl);
        }
    context.reset();
    return 0;
}
