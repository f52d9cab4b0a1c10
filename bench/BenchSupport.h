#pragma once

// Helpers of the benchmark programs that run the whole game headless, drawing with the SDL backend.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "app/MainScene.h"
#include "platform/sdl/SdlBackend.h"

namespace bench {

// The pack the build generated, or the folder given as the program's first argument.
inline std::string assetFolder(int argc, char** argv) {
    if (argc > 1) return argv[1];
    return MUSICOM_BINARY_DIR "/assets";
}

// Draws through the SDL backend into memory, with the recording audio device (silent).
inline void drawWithSdl() {
    HeadlessGame::setRenderingBackendFactory([](int w, int h, std::string* error) {
        platform::Backend backend = platform::sdl::makeOffscreenBackend(w, h, false);
        if (!backend.renderer && error) *error = "SDL cannot make a memory surface";
        return backend;
    });
}

// A fresh save folder, in memory where the machine has one: the saves' disk writes are not what
// these benchmarks measure.
class SaveFolder {
  public:
    SaveFolder() {
        static int count = 0;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        path_ = base / ("musicom-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(path_);
    }
    ~SaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    std::string path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

inline HeadlessOptions options(const std::string& assets, int w, int h, const SaveFolder& saves) {
    HeadlessOptions o;
    o.frameWidth = w;
    o.frameHeight = h;
    o.assetRoot = assets;
    o.writableDir = saves.path();
    o.render = true;
    return o;
}

inline double nowMs() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double maximum(const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

inline int activeScreen() {
    return MainScene::mainScene ? int(MainScene::mainScene->activeScreen) : -1;
}

// How two PNG files of the same size differ: pixels that differ, and by how much at most in one
// colour channel; pixels -1 when they cannot be compared.
struct PixelDifference {
    long pixels = -1;
    int most = 0;
    std::string describe() const {
        if (pixels < 0) return "cannot compare";
        if (pixels == 0) return "same pixels";
        return std::to_string(pixels) + " pixels differ, by at most " + std::to_string(most);
    }
};

inline PixelDifference differingPixels(const std::string& a, const std::string& b) {
    SDL_Surface* la = IMG_Load(a.c_str());
    SDL_Surface* lb = IMG_Load(b.c_str());
    PixelDifference differ;
    if (la && lb && la->w == lb->w && la->h == lb->h) {
        SDL_Surface* ca = SDL_ConvertSurfaceFormat(la, SDL_PIXELFORMAT_RGB888, 0);
        SDL_Surface* cb = SDL_ConvertSurfaceFormat(lb, SDL_PIXELFORMAT_RGB888, 0);
        differ.pixels = 0;
        for (int y = 0; y < ca->h; ++y) {
            const auto* ra =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ca->pixels) + y * ca->pitch);
            const auto* rb =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(cb->pixels) + y * cb->pitch);
            for (int x = 0; x < ca->w; ++x) {
                int most = 0;
                for (int shift = 0; shift < 24; shift += 8)
                    most =
                        std::max(most, std::abs(int((ra[x] >> shift) & 0xFF) - int((rb[x] >> shift) & 0xFF)));
                differ.pixels += most > 0;
                differ.most = std::max(differ.most, most);
            }
        }
        SDL_FreeSurface(ca);
        SDL_FreeSurface(cb);
    }
    if (la) SDL_FreeSurface(la);
    if (lb) SDL_FreeSurface(lb);
    return differ;
}

}  // namespace bench
