// The frames that change screens (unload, load, first draw), measured in one run three ways, with
// the scale-2 pack and SDL's software renderer:
//   lazy     pictures decoded when first drawn (the engine's default);
//   ahead    the same, with the next screen's pictures asked for when its fade starts
//            (TextureCache::prefetch), as the game is to do, so the backend decodes them meanwhile;
//   eager    every picture decoded when its texture is made, for comparison.
// The lists for `ahead` are what the lazy run decoded on arriving at each screen.
//   build/bench/SdlChangeBench [ASSET_DIR]
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/sdl/ImageLoader.h"
#include "platform/sdl/SdlImageSource.h"
#include "world/Game.h"

namespace {

using platform::sdl::ImageLoader;

enum class Mode { Lazy, Ahead, Eager };
const char* const kModeNames[] = {"lazy", "ahead", "eager"};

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
        if (mode == Mode::Eager) {
            auto loader = std::make_shared<ImageLoader>(std::numeric_limits<std::size_t>::max());
            backend.images = std::make_unique<EagerImages>(loader);
            backend.renderer = platform::sdl::SdlRenderer::createOffscreen(w, h, error, loader);
        } else {
            backend = platform::sdl::makeOffscreenBackend(w, h, false);
        }
        if (!backend.renderer && error) *error = "SDL cannot make a memory surface";
        return backend;
    });
}

// What one run saw: the time of every frame, and the pictures decoded in each.
struct Frames {
    std::vector<double> ms;
    std::vector<std::vector<std::string>> decoded;
};

class Recorder {
  public:
    explicit Recorder(HeadlessGame& game) : game_(game) {
        platform::sdl::currentRenderer()->setCopyLog(&log_);
    }
    ~Recorder() { platform::sdl::currentRenderer()->setCopyLog(nullptr); }
    double step() {
        const double t0 = bench::nowMs();
        game_.step(1);
        const double ms = bench::nowMs() - t0;
        frames.ms.push_back(ms);
        std::vector<std::string> decoded;
        for (const auto& copy : log_)
            if (copy.decoded) decoded.push_back(copy.path);
        frames.decoded.push_back(std::move(decoded));
        return ms;
    }
    Frames frames;

  private:
    HeadlessGame& game_;
    std::vector<platform::sdl::CopyRecord> log_;
};

void prefetch(const std::vector<std::string>& paths) {
    platform::Director::getInstance()->getTextureCache().prefetch(paths);
}

struct Change {
    std::string name;
    double ms[3] = {0, 0, 0};  // by mode: the slowest frame of the change
};

// The top-level screens at 960 x 720: splash to splash, to the menu, the menu to the intro room, the
// room to the title, the title to play. The slowest frame from the fade's middle to a few frames after.
void topLevelTour(const std::string& assets, std::vector<Change>& changes) {
    static const char* const kNames[] = {"maker splash", "partner splash", "menu",   "room",
                                         "title",        "play",           "endings"};
    std::map<int, std::vector<std::string>> arrivals;  // screen -> what the lazy run decoded there
    for (Mode mode : {Mode::Lazy, Mode::Ahead, Mode::Eager}) {
        useBackend(mode);
        bench::SaveFolder saves;
        HeadlessGame game(bench::options(assets, 960, 720, saves));
        game.start();
        Recorder rec(game);
        int top = bench::activeScreen();
        bool changing = false, inChange = false;
        int changeEnd = -1;
        std::size_t index = 0;
        double slowest = 0;
        for (int frame = 0; frame < 3800; ++frame) {
            if (frame == 1100) game.touchDown(140, 228);  // new game
            if (frame == 1101) game.touchUp(140, 228);
            if (frame == 2400) game.touchDown(300, 150);  // into the wardrobe
            if (frame == 2401) game.touchUp(300, 150);
            const MainScene* machine = MainScene::mainScene;
            const bool nowChanging = machine && machine->changingScreen;
            if (nowChanging && !changing) {
                if (mode == Mode::Ahead) prefetch(arrivals[machine->requestedScreen]);
                inChange = true;
                slowest = 0;
            }
            changing = nowChanging;
            const double ms = rec.step();
            if (inChange) slowest = std::max(slowest, ms);
            const int now = bench::activeScreen();
            if (now != top) {
                if (index == changes.size())
                    changes.push_back({std::string(kNames[top < 0 ? 0 : top]) + " -> " + kNames[now]});
                changeEnd = frame + 30;
                top = now;
            }
            if (mode == Mode::Lazy && frame <= changeEnd) {
                const auto& decoded = rec.frames.decoded.back();
                arrivals[top].insert(arrivals[top].end(), decoded.begin(), decoded.end());
            }
            if (inChange && frame == changeEnd) {
                changes[index++].ms[int(mode)] = slowest;
                inChange = false;
            }
        }
    }
}

// Play screens: a tour of warps to every screen, one world after another, each warp a 60-frame fade
// then the change; the slowest frame of each warp.
void playTour(const std::string& assets, int w, int h, std::vector<double> (&slowest)[3]) {
    std::map<int, std::vector<std::string>> arrivals;
    for (Mode mode : {Mode::Lazy, Mode::Ahead, Mode::Eager}) {
        useBackend(mode);
        bench::SaveFolder saves;
        HeadlessGame game(bench::options(assets, w, h, saves));
        game.start();
        game.play(0);
        game.step(120);
        Recorder rec(game);
        for (int screen = 2; screen <= 72; ++screen) {
            Game* play = dynamic_cast<Game*>(MainScene::currentLayer);
            if (!play || !play->warpTo(screen)) continue;
            if (mode == Mode::Ahead) prefetch(arrivals[screen]);
            double worst = 0;
            for (int k = 0; k < 90; ++k) {
                worst = std::max(worst, rec.step());
                if (mode == Mode::Lazy) {
                    const auto& decoded = rec.frames.decoded.back();
                    arrivals[screen].insert(arrivals[screen].end(), decoded.begin(), decoded.end());
                }
            }
            slowest[int(mode)].push_back(worst);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string assets = bench::assetFolder(argc, argv);
    if (!std::filesystem::exists(assets + "/pack.txt")) {
        std::fprintf(stderr, "SdlChangeBench: no asset pack in %s\n", assets.c_str());
        return 1;
    }
    std::printf("slowest frame of each change, SDL software renderer (lazy | decoded ahead | eager)\n");
    std::vector<Change> changes;
    topLevelTour(assets, changes);
    for (const Change& c : changes)
        std::printf("%-32s 960x720  lazy %7.2f ms  ahead %7.2f ms  eager %8.2f ms  lazy/eager %.3f\n",
                    c.name.c_str(), c.ms[0], c.ms[1], c.ms[2], c.ms[2] > 0 ? c.ms[0] / c.ms[2] : 0.0);
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{640, 480}, {960, 720}}) {
        std::vector<double> slowest[3];
        playTour(assets, w, h, slowest);
        std::printf("play screen changes (%zu warps) %4dx%-4d", slowest[0].size(), w, h);
        for (int m = 0; m < 3; ++m)
            std::printf("  %s median %6.2f max %6.2f ms", kModeNames[m], bench::median(slowest[m]),
                        bench::maximum(slowest[m]));
        std::printf("  lazy/eager (medians) %.3f\n", bench::median(slowest[0]) / bench::median(slowest[2]));
    }
    return 0;
}
