#pragma once

// What the tests that draw the generated pack headless share.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "drive/Script.h"
#include "drive/ScriptRunner.h"
#include "platform/Node.h"
#include "platform/Types.h"
#include "platform/sdl/SdlBackend.h"

namespace shots {

// The pack the build generated.
inline std::string generatedPack() {
    return std::string(MUSICOM_BINARY_DIR) + "/assets";
}

// Headless games made from now on draw through the SDL backend into memory.
inline void drawInMemory() {
    HeadlessGame::setRenderingBackendFactory([](int w, int h, std::string* error) {
        platform::Backend backend = platform::sdl::makeOffscreenBackend(w, h, false);
        if (!backend.renderer && error) *error = "no memory surface";
        return backend;
    });
}

// A folder of this process's own under the temporary folder (other builds of the tree may run the
// same test at the same time), empty.
inline std::filesystem::path freshDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The generated pack again in `dir`, made of links to its files, so that a test can replace a few of
// its pictures (paintSolid) without touching the build's.
inline void linkGeneratedPack(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    const fs::path from = generatedPack();
    fs::create_directories(dir);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
        const fs::path to = dir / fs::relative(e.path(), from);
        if (e.is_directory())
            fs::create_directories(to);
        else
            fs::create_symlink(e.path(), to);
    }
}

// A fresh folder `name` (freshDir) with the generated pack linked into its "pack" folder: the folder.
inline std::filesystem::path freshDirWithPack(const std::string& name) {
    const std::filesystem::path dir = freshDir(name);
    linkGeneratedPack(dir / "pack");
    return dir;
}

// A game that draws each frame in memory, w x h pixels, from the pack in `pack`.
inline HeadlessOptions drawingOptions(int w, int h, const std::string& pack) {
    HeadlessOptions options;
    options.frameWidth = w;
    options.frameHeight = h;
    options.assetRoot = pack;
    options.render = true;
    return options;
}

// Plays the runner script `text` in `game`: what went wrong, empty when every line ran.
inline std::string playScript(HeadlessGame& game, const std::string& text) {
    const script::ParseResult parsed = script::parse(text);
    if (!parsed.ok()) return parsed.error;
    std::ostringstream out, err;
    if (script::run(game, parsed.commands, {}, out, err) != script::EXIT_OK) return err.str();
    return "";
}

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Replaces the picture `path` of a linked pack by an opaque one of the same pixel size, all `colour`.
inline bool paintSolid(const std::filesystem::path& pack, const std::string& path, Rgb colour) {
    const std::filesystem::path file = pack / path;
    SDL_Surface* old = IMG_Load(file.string().c_str());
    if (!old) return false;
    const int w = old->w, h = old->h;
    SDL_FreeSurface(old);
    std::filesystem::remove(file);  // the link, not the build's picture
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(colour.r), Uint8(colour.g), Uint8(colour.b), 255));
    const bool saved = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return saved;
}

// A screenshot's pixels.
struct Shot {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    Rgb at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

inline Shot readShot(const std::string& file) {
    Shot shot;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return shot;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return shot;
    shot.width = rgba->w;
    shot.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            shot.pixels.push_back({p[0], p[1], p[2]});
        }
    SDL_FreeSurface(rgba);
    return shot;
}

// A rectangle of device pixels, origin top-left, y down.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
    bool empty() const { return right <= left || bottom <= top; }
    bool overlaps(const PixelBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    // The box less `n` pixels on every side: what a picture's resampled edge leaves untouched.
    PixelBox inset(int n) const { return {left + n, top + n, right - n, bottom - n}; }
};

// Where a node's content is drawn in a frame of `pixelsPerPoint` pixels a point and `windowHeight`
// points high (the window's points have their origin at the bottom left).
inline PixelBox drawnBox(const platform::Node* node, float pixelsPerPoint, float windowHeight) {
    const platform::Affine t = node->nodeToWorldTransform();
    const platform::Size s = node->getContentSize();
    float lx = 1e9f, hx = -1e9f, ly = 1e9f, hy = -1e9f;
    for (const platform::Vec2 corner : {platform::Vec2{0.f, 0.f}, platform::Vec2{s.width, 0.f},
                                        platform::Vec2{0.f, s.height}, platform::Vec2{s.width, s.height}}) {
        const platform::Vec2 p = t.apply(corner);
        lx = std::min(lx, p.x);
        hx = std::max(hx, p.x);
        ly = std::min(ly, p.y);
        hy = std::max(hy, p.y);
    }
    return {int(std::lround(lx * pixelsPerPoint)), int(std::lround((windowHeight - hy) * pixelsPerPoint)),
            int(std::lround(hx * pixelsPerPoint)), int(std::lround((windowHeight - ly) * pixelsPerPoint))};
}

}  // namespace shots
