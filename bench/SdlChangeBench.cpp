// The frames that change screens (unload, load, first draw), measured in one run three ways, with
// the scale-2 pack and SDL's software renderer:
//   lazy     every picture decoded when first drawn: the pictures the game names ahead are ignored;
//   game     the game's own decoding ahead: the next screen's pictures, named when the fade before
//            it starts, decoded by the backend's worker meanwhile (the default); its frames
//            paced at 60 a second, as the window shows them;
//   eager    every picture decoded when its texture is made, for comparison.
// For each change: its slowest frame, and how many pictures its frames still decoded on the spot.
//   build/bench/SdlChangeBench [ASSET_DIR]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "platform/FileUtils.h"
#include "platform/sdl/ImageLoader.h"
#include "platform/sdl/SdlImageSource.h"
#include "world/Game.h"

namespace {

using platform::sdl::ImageLoader;

enum class Mode { Lazy, Game, Eager };
constexpr Mode kModes[] = {Mode::Lazy, Mode::Game, Mode::Eager};
const char* const kModeNames[] = {"lazy", "game", "eager"};

// Sizes from the files; what the game names ahead goes nowhere.
class NothingAhead : public platform::ImageSource {
  public:
    explicit NothingAhead(std::shared_ptr<ImageLoader> loader)
        : inner_(std::make_unique<platform::sdl::SdlImageSource>(loader)) {}
    std::optional<platform::ImageSize> probe(const std::string& path) override { return inner_->probe(path); }

  private:
    std::unique_ptr<platform::ImageSource> inner_;
};

// Decodes each picture as soon as its texture is made, on the loader's worker, waiting for it.
class EagerImages : public platform::ImageSource {
  public:
    explicit EagerImages(std::shared_ptr<ImageLoader> loader)
        : loader_(loader), inner_(std::make_unique<platform::sdl::SdlImageSource>(loader)) {}
    std::optional<platform::ImageSize> probe(const std::string& path) override {
        auto size = inner_->probe(path);
        if (size) {
            loader_->addPrefetch(platform::FileUtils::getInstance().fullPathForAsset(path));
            loader_->waitIdle();
        }
        return size;
    }

  private:
    std::shared_ptr<ImageLoader> loader_;
    std::unique_ptr<platform::ImageSource> inner_;
};

void useBackend(Mode mode) {
    HeadlessGame::setRenderingBackendFactory([mode](int w, int h, std::string* error) {
        platform::Backend backend;
        if (mode == Mode::Game) {
            backend = platform::sdl::makeOffscreenBackend(w, h, false);
        } else {
            const std::size_t budget =
                mode == Mode::Eager ? std::numeric_limits<std::size_t>::max() : ImageLoader::kDefaultBudget;
            auto loader = std::make_shared<ImageLoader>(budget);
            if (mode == Mode::Eager)
                backend.images = std::make_unique<EagerImages>(loader);
            else
                backend.images = std::make_unique<NothingAhead>(loader);
            backend.renderer = platform::sdl::SdlRenderer::createOffscreen(w, h, error, loader);
        }
        if (!backend.renderer && error) *error = "SDL cannot make a memory surface";
        return backend;
    });
}

// Pictures decoded on the spot by the frames run so far.
unsigned long decodedOnTheSpot() {
    return platform::sdl::currentRenderer()->loader().decodedWhenTaken();
}

constexpr double kFrameMs = 1000.0 / 60.0;

// One change: its slowest frame and the pictures its frames decoded on the spot, by mode.
struct Change {
    std::string name;
    double ms[3] = {0, 0, 0};
    unsigned long misses[3] = {0, 0, 0};
};

// One frame, timed. With the game's decoding ahead, frames are paced at 60 per second as on a
// screen: the worker decodes during the fade's second, not during the few milliseconds a fade's
// frames take back to back (the two other modes do not depend on time).
double timedStep(HeadlessGame& game, Mode mode) {
    const double t0 = bench::nowMs();
    game.step(1);
    const double ms = bench::nowMs() - t0;
    if (mode == Mode::Game && ms < kFrameMs)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kFrameMs - ms));
    return ms;
}

// The top-level screens at 960 x 720: splash to splash, to the menu, the menu to the intro room, the
// room to the title, the title to play. Each change from the start of its fade to 30 frames after
// the next screen is installed.
void topLevelTour(const std::string& assets, std::vector<Change>& changes) {
    static const char* const kNames[] = {"maker splash", "partner splash", "menu",   "room",
                                         "title",        "play",           "endings"};
    for (Mode mode : kModes) {
        useBackend(mode);
        bench::SaveFolder saves;
        HeadlessGame game(bench::options(assets, 960, 720, saves));
        game.start();
        int top = bench::activeScreen();
        bool changing = false, inChange = false;
        int changeEnd = -1;
        std::size_t index = 0;
        double slowest = 0;
        unsigned long missesBefore = 0;
        for (int frame = 0; frame < 3800; ++frame) {
            if (frame == 1100) game.touchDown(140, 228);  // new game
            if (frame == 1101) game.touchUp(140, 228);
            if (frame == 2400) game.touchDown(300, 150);  // into the wardrobe
            if (frame == 2401) game.touchUp(300, 150);
            const MainScene* machine = MainScene::mainScene;
            const bool nowChanging = machine && machine->changingScreen;
            if (nowChanging && !changing) {
                inChange = true;
                slowest = 0;
                missesBefore = decodedOnTheSpot();
            }
            changing = nowChanging;
            const double ms = timedStep(game, mode);
            if (inChange) slowest = std::max(slowest, ms);
            const int now = bench::activeScreen();
            if (now != top) {
                if (index == changes.size())
                    changes.push_back({std::string(kNames[top < 0 ? 0 : top]) + " -> " + kNames[now]});
                changeEnd = frame + 30;
                top = now;
            }
            if (inChange && frame == changeEnd) {
                changes[index].ms[int(mode)] = slowest;
                changes[index++].misses[int(mode)] = decodedOnTheSpot() - missesBefore;
                inChange = false;
            }
        }
    }
}

// Play screens: a tour of warps to every screen, one world after another, each warp a 60-frame fade
// then the change; the slowest frame of each warp and the pictures decoded on the spot over all.
struct PlayTour {
    std::vector<double> slowest[3];
    std::vector<int> screens;  // the warps' screens, in the order of slowest[]
    unsigned long misses[3] = {0, 0, 0};
};

void playTour(const std::string& assets, int w, int h, PlayTour& tour) {
    for (Mode mode : kModes) {
        useBackend(mode);
        bench::SaveFolder saves;
        HeadlessGame game(bench::options(assets, w, h, saves));
        game.start();
        game.play(0);
        game.step(120);
        const unsigned long before = decodedOnTheSpot();
        for (int screen = 2; screen <= 72; ++screen) {
            Game* play = dynamic_cast<Game*>(MainScene::currentLayer);
            if (!play || !play->warpTo(screen)) continue;
            double worst = 0;
            for (int k = 0; k < 90; ++k) worst = std::max(worst, timedStep(game, mode));
            tour.slowest[int(mode)].push_back(worst);
            if (mode == Mode::Game) tour.screens.push_back(screen);
        }
        tour.misses[int(mode)] = decodedOnTheSpot() - before;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string assets = bench::assetFolder(argc, argv);
    if (!std::filesystem::exists(assets + "/pack.txt")) {
        std::fprintf(stderr, "SdlChangeBench: no asset pack in %s\n", assets.c_str());
        return 1;
    }
    std::printf(
        "slowest frame of each change, SDL software renderer; in brackets the pictures its frames "
        "decoded on the spot (lazy | the game's own decoding ahead | eager)\n");
    std::vector<Change> changes;
    topLevelTour(assets, changes);
    for (const Change& c : changes)
        std::printf(
            "%-32s 960x720  lazy %7.2f ms (%3lu)  game %7.2f ms (%3lu)  eager %8.2f ms  game/eager %.3f\n",
            c.name.c_str(), c.ms[0], c.misses[0], c.ms[1], c.misses[1], c.ms[2],
            c.ms[2] > 0 ? c.ms[1] / c.ms[2] : 0.0);
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{640, 480}, {960, 720}}) {
        PlayTour tour;
        playTour(assets, w, h, tour);
        std::printf("play screen changes (%zu warps) %4dx%-4d", tour.slowest[0].size(), w, h);
        for (int m = 0; m < 3; ++m)
            std::printf("  %s median %6.2f max %6.2f ms (%lu)", kModeNames[m], bench::median(tour.slowest[m]),
                        bench::maximum(tour.slowest[m]), tour.misses[m]);
        std::printf("  game/eager (medians) %.3f\n",
                    bench::median(tour.slowest[1]) / bench::median(tour.slowest[2]));
        // The three slowest warps with the game's decoding ahead, to say where a hitch comes from.
        std::vector<std::size_t> order(tour.screens.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return tour.slowest[1][a] > tour.slowest[1][b]; });
        std::printf("  slowest with the game's decoding ahead:");
        for (std::size_t i = 0; i < std::min<std::size_t>(3, order.size()); ++i)
            std::printf(" warp %d %.2f ms (lazy %.2f, eager %.2f)", tour.screens[order[i]],
                        tour.slowest[1][order[i]], tour.slowest[0][order[i]], tour.slowest[2][order[i]]);
        std::printf("\n");
    }
    return 0;
}
