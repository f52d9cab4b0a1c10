// Pictures resampled once to the frame's scale: the same pixels SDL's software renderer gives when it
// scales the whole picture in each copy, and texel edges found where the resampled picture has them.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/PixelScaler.h"

using platform::sdl::PixelScaler;

namespace {

// A one-row picture whose pixel i holds the value i.
SDL_Surface* numbered(int w) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, 1, 32, SDL_PIXELFORMAT_RGB888);
    for (int i = 0; i < w; ++i) static_cast<Uint32*>(s->pixels)[i] = Uint32(i);
    return s;
}

TEST(PixelScaler, ResamplesAsSdlScalesAWholePictureAndFindsEachTexelsFirstPixel) {
    // The frame scales of the pack at 960 x 720, 1920 x 1080 and 1280 x 1024, a small frame, odd
    // sizes, and a picture scaled far up.
    const std::pair<int, int> sizes[] = {{640, 960},  {480, 720},   {640, 1440}, {480, 1080},
                                         {640, 1365}, {640, 427},   {7, 11},     {3, 7},
                                         {48, 72},    {4000, 8000}, {2, 300}};
    for (const auto& [from, to] : sizes) {
        SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
        SDL_Surface* picture = numbered(from);
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, to, 1, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        const SDL_Rect whole{0, 0, to, 1};
        SDL_RenderCopy(renderer, texture, nullptr, &whole);
        SDL_RenderFlush(renderer);
        SDL_Surface* ours = PixelScaler::scale(picture, to, 1);
        ASSERT_NE(ours, nullptr);
        int differ = 0;
        for (int i = 0; i < to; ++i) {
            const Uint32 sdl = static_cast<Uint32*>(frame->pixels)[i] & 0xFFFFFF;
            differ += (static_cast<Uint32*>(ours->pixels)[i] & 0xFFFFFF) != sdl;
            differ += PixelScaler::sourceOf(i, from, to) != int(sdl);
        }
        EXPECT_EQ(differ, 0);
        // Edge k: the first pixel showing texel k or later, right after the last showing one before.
        int wrongEdges = 0;
        for (int k = 0; k <= from; ++k) {
            const int e = PixelScaler::edge(k, from, to);
            wrongEdges += k < from && PixelScaler::sourceOf(e, from, to) < k;
            wrongEdges += e > 0 && PixelScaler::sourceOf(e - 1, from, to) >= k;
        }
        EXPECT_EQ(wrongEdges, 0);
        EXPECT_EQ(PixelScaler::edge(0, from, to), 0);
        EXPECT_EQ(PixelScaler::edge(from, from, to), to);
        SDL_FreeSurface(ours);
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(frame);
        SDL_FreeSurface(picture);
    }
}

TEST(PixelScaler, ResampleKeepsThePictureSizeAndLeavesTooLargeOrSameSizePicturesAlone) {
    struct Case {
        double scale;
        int w, h;  // of the result
    };
    const Case cases[] = {{1.5, 96, 36}, {0.5, 32, 12}, {1.0, 64, 24}, {200.0, 64, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        platform::sdl::DecodedImage image;
        image.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 24, 32, SDL_PIXELFORMAT_ARGB8888));
        image.pictureWidth = 64;
        image.pictureHeight = 24;
        image.opaque = true;
        const platform::sdl::DecodedImage out = PixelScaler::resample(std::move(image), {c.scale, c.scale});
        ASSERT_TRUE(out);
        EXPECT_EQ(out.width(), c.w);
        EXPECT_EQ(out.height(), c.h);
        EXPECT_EQ(out.pictureWidth, 64);
        EXPECT_EQ(out.scale.x, c.scale);  // made for that scale, so not made again for it
        EXPECT_TRUE(out.opaque);
    }
}

}  // namespace
