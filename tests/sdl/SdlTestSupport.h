#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Small pictures written as text: one character a pixel, one string a row, top row first.
//   '.' black  'R' red  'G' green  'B' blue  'Y' yellow  'W' white  'h' white at half strength
//   '_' fully transparent (in fixtures only)
namespace sdltest {

struct Rgba {
    int r, g, b, a;
};

inline Rgba colourOf(char c) {
    switch (c) {
        case 'R':
            return {255, 0, 0, 255};
        case 'G':
            return {0, 255, 0, 255};
        case 'B':
            return {0, 0, 255, 255};
        case 'Y':
            return {255, 255, 0, 255};
        case 'W':
            return {255, 255, 255, 255};
        case 'h':
            return {128, 128, 128, 255};
        case '_':
            return {0, 0, 0, 0};
        default:
            return {0, 0, 0, 255};
    }
}

inline std::filesystem::path makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "musicom-sdl-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("cannot make a temporary directory");
    return made;
}

// Writes the picture as an RGBA PNG with SDL_image.
inline void writePicture(const std::filesystem::path& file, const std::vector<std::string>& rows) {
    std::filesystem::create_directories(file.parent_path());
    const int h = int(rows.size());
    const int w = int(rows.front().size());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = colourOf(rows[y][x]);
            auto* px = static_cast<Uint32*>(s->pixels) + y * (s->pitch / 4) + x;
            *px = SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a));
        }
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A tiny pack in `pack`: the fade's black sheet and a red 32 x 24 maker logo, at one pixel a point.
inline void writeLogoPack(const std::filesystem::path& pack) {
    writeBytes(pack / "pack.txt", "scale 1\n");
    writePicture(pack / "Images/blackImage.png", {"..", ".."});
    writePicture(pack / "Images/logoquorrin/logo480.png", std::vector<std::string>(24, std::string(32, 'R')));
}

// A PNG whose header and chunks are sound (so its size can be read) but whose pixel data is not.
inline std::string brokenPng(int w, int h) {
    auto be32 = [](std::uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    std::string png = "\x89PNG\r\n\x1a\n";
    png += be32(13) + "IHDR" + be32(std::uint32_t(w)) + be32(std::uint32_t(h)) +
           std::string("\x08\x06\0\0\0", 5);
    png += be32(0);                                // a wrong CRC
    png += be32(6) + "IDAT" + "junk!!" + be32(0);  // not zlib data
    png += be32(0) + "IEND" + "\xae\x42\x60\x82";
    return png;
}

// The pixels of a PNG as rows of characters of the palette; '?' for a colour not in it (within 2).
inline std::vector<std::string> readPicture(const std::filesystem::path& file) {
    std::vector<std::string> rows;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return rows;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    for (int y = 0; y < s->h; ++y) {
        std::string row;
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b, &a);
            char found = '?';
            for (char c : std::string(".RGBYWh")) {
                const Rgba k = colourOf(c);
                if (std::abs(k.r - r) <= 2 && std::abs(k.g - g) <= 2 && std::abs(k.b - b) <= 2) found = c;
            }
            row += found;
        }
        rows.push_back(row);
    }
    SDL_FreeSurface(s);
    return rows;
}

// The exact colours of a PNG's pixels.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Rgba> colours;  // row by row, top first
    Rgba at(int x, int y) const { return colours[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

inline Pixels readPixels(const std::filesystem::path& file) {
    Pixels out;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return out;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    out.width = s->w;
    out.height = s->h;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b, &a);
            out.colours.push_back({r, g, b, a});
        }
    SDL_FreeSurface(s);
    return out;
}

inline bool sameColour(Rgba a, int r, int g, int b) {
    return a.r == r && a.g == g && a.b == b;
}

// A mono 16-bit PCM WAV of a short square wave.
inline std::string wavTone(int milliseconds) {
    const int rate = 22050;
    const int samples = rate * milliseconds / 1000;
    auto le32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto le16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string data;
    for (int i = 0; i < samples; ++i) data += le16(std::uint16_t((i / 25) % 2 ? 8000 : -8000));
    return "RIFF" + le32(std::uint32_t(36 + data.size())) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) +
           le32(rate) + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(std::uint32_t(data.size())) +
           data;
}

}  // namespace sdltest
