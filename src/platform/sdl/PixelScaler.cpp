#include "platform/sdl/PixelScaler.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform::sdl {

namespace {

// Source pixels a result pixel, in 1/65536ths, rounded down: the step SDL's own nearest-neighbour
// stretch takes, so that a whole picture resampled here is the same pixels as SDL scaling it.
std::int64_t stepOf(int from, int to) {
    return to > 0 ? (std::int64_t(from) << 16) / to : 0;
}

}  // namespace

int PixelScaler::sourceOf(std::int64_t i, int from, int to) {
    const std::int64_t step = stepOf(from, to);
    return int(std::clamp<std::int64_t>((step / 2 + i * step) >> 16, 0, from - 1));
}

int PixelScaler::edge(std::int64_t k, int from, int to) {
    // The least i with step / 2 + i * step >= k * 65536.
    const std::int64_t step = stepOf(from, to);
    if (step <= 0) return 0;
    const std::int64_t num = (k << 16) - step / 2;
    const std::int64_t i = num <= 0 ? 0 : (num + step - 1) / step;
    return int(std::clamp<std::int64_t>(i, 0, to));
}

SDL_Surface* PixelScaler::scale(SDL_Surface* source, int w, int h) {
    if (!source || w <= 0 || h <= 0 || source->format->BytesPerPixel != 4) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, source->format->format);
    if (!out) return nullptr;
    std::vector<int> columns(static_cast<std::size_t>(w));
    for (int i = 0; i < w; ++i) columns[std::size_t(i)] = sourceOf(i, source->w, w);
    int lastRow = -1;
    for (int j = 0; j < h; ++j) {
        auto* row = static_cast<Uint8*>(out->pixels) + std::size_t(j) * std::size_t(out->pitch);
        const int sy = sourceOf(j, source->h, h);
        if (sy == lastRow) {
            // Rows that show the same source row: copy the one made just before.
            std::memcpy(row, row - out->pitch, std::size_t(w) * 4);
            continue;
        }
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                           std::size_t(sy) * std::size_t(source->pitch));
        auto* to = reinterpret_cast<Uint32*>(row);
        for (int i = 0; i < w; ++i) to[i] = from[columns[std::size_t(i)]];
        lastRow = sy;
    }
    return out;
}

DecodedImage PixelScaler::resample(DecodedImage image, PictureScale scale) {
    if (!image || !(scale.x > 0.0) || !(scale.y > 0.0)) return image;
    image.scale = scale;
    const double w = std::round(image.pictureWidth * scale.x);
    const double h = std::round(image.pictureHeight * scale.y);
    if (w < 1 || h < 1 || w > kMaxResampledSide || h > kMaxResampledSide) return image;
    if (int(w) == image.width() && int(h) == image.height()) return image;
    SDL_Surface* scaled = PixelScaler::scale(image.surface.get(), int(w), int(h));
    if (!scaled) return {};
    image.surface.reset(scaled);
    return image;
}

}  // namespace platform::sdl
