// Pictures resampled once to the frame's scale draw what SDL draws when it scales the same pictures
// in every copy: each pixel in place, its colour within the rounding of SDL's blending, which
// differs between a scaled copy and an unscaled one.
#include <gtest/gtest.h>

#ifdef MUSICOM_HAVE_SDL
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "platform/FileUtils.h"
#include "shots/ShotSupport.h"

namespace {

// Levels a colour channel may differ by where pictures are scaled: SDL rounds a blend by up to that
// much differently in a scaled copy than in an unscaled one. Opaque copies are the same pixels.
constexpr int kResamplingTolerance = 3;

// The copies replayed as a plain SDL program would draw them: each picture loaded at its own size
// and scaled by SDL in the copy. The frame's pixels, RGB888.
std::vector<Uint32> replayScaledEachFrame(const std::vector<platform::sdl::CopyRecord>& copies, int w,
                                          int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    std::map<std::string, SDL_Texture*> textures;
    for (const platform::sdl::CopyRecord& c : copies) {
        SDL_Texture*& texture = textures[c.path];
        if (!texture) {
            const std::string file = platform::FileUtils::getInstance().fullPathForAsset(c.path);
            SDL_Surface* picture = IMG_Load(file.c_str());
            if (!picture) continue;
            texture = SDL_CreateTextureFromSurface(renderer, picture);
            SDL_FreeSurface(picture);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        }
        SDL_SetTextureBlendMode(texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(texture, c.alpha);
        const SDL_Rect from{c.picture[0], c.picture[1], c.picture[2], c.picture[3]};
        const SDL_Rect to{c.to[0], c.to[1], c.to[2], c.to[3]};
        SDL_RenderCopyEx(renderer, texture, &from, &to, 0.0, nullptr, SDL_RendererFlip(c.flip));
    }
    SDL_RenderFlush(renderer);
    std::vector<Uint32> pixels;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          std::size_t(y) * std::size_t(surface->pitch));
        pixels.insert(pixels.end(), row, row + w);
    }
    for (auto& [path, texture] : textures)
        if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
}

std::vector<Uint32> pixelsOf(const std::string& png) {
    std::vector<Uint32> pixels;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return pixels;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          std::size_t(y) * std::size_t(s->pitch));
        pixels.insert(pixels.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return pixels;
}

TEST(ResampledFrame, PlayScreensAt960x720MatchSdlScalingEachCopyWithinTheResamplingTolerance) {
    const std::string pack = shots::generatedPack();
    ASSERT_TRUE(std::filesystem::exists(pack + "/pack.txt")) << "no generated pack in " << pack;
    shots::drawInMemory();
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("musicom-resampled-" + std::to_string(getpid()) + ".png"))
            .string();
    const HeadlessOptions options = shots::drawingOptions(960, 720, pack);
    HeadlessGame game(options);
    game.start();
    ASSERT_TRUE(game.play(0));
    // A forest screen with its translucent ghost, and the rain with five full-frame pictures.
    for (const int screen : {13, 40}) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(game.warp(screen));
        game.step(120);
        std::vector<platform::sdl::CopyRecord> copies;
        platform::sdl::currentRenderer()->setCopyLog(&copies);
        game.step(1);
        platform::sdl::currentRenderer()->setCopyLog(nullptr);
        ASSERT_TRUE(game.screenshot(shot));
        int scaledCopies = 0;
        for (const platform::sdl::CopyRecord& c : copies) {
            scaledCopies += c.picture[2] != c.to[2];
            EXPECT_EQ(c.from[2], c.to[2]) << c.path << " is scaled in the copy";
        }
        EXPECT_GE(scaledCopies, 2);  // the pictures are drawn larger than their files

        const std::vector<Uint32> ours = pixelsOf(shot);
        const std::vector<Uint32> theirs = replayScaledEachFrame(copies, 960, 720);
        ASSERT_EQ(ours.size(), theirs.size());
        int most = 0;
        long differ = 0;
        for (std::size_t i = 0; i < ours.size(); ++i) {
            int d = 0;
            for (int shift = 0; shift < 24; shift += 8)
                d = std::max(d, std::abs(int((ours[i] >> shift) & 0xFF) - int((theirs[i] >> shift) & 0xFF)));
            most = std::max(most, d);
            differ += d > 0;
        }
        EXPECT_LE(most, kResamplingTolerance) << differ << " pixels differ";
    }
    std::filesystem::remove(shot);
}

}  // namespace
#endif
