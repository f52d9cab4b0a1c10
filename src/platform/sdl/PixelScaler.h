#pragma once

#include <cstdint>

#include "platform/sdl/ImageDecoder.h"

struct SDL_Surface;

namespace platform::sdl {

// Nearest-neighbour resampling of a picture to another pixel size, made once so that drawing it at
// that size is a plain copy. Pixel i of the result shows the source pixel under its centre,
// (i + 0.5) * from / to rounded down in SDL's 16.16 fixed point: the pixels SDL's software renderer
// gives when it scales the whole picture in a copy.
class PixelScaler {
  public:
    // A new surface of w x h pixels in the source's format (32 bits a pixel); null when it cannot be
    // made.
    static SDL_Surface* scale(SDL_Surface* source, int w, int h);
    // The first pixel of `to` that shows source pixel k or a later one, for k in 0 .. from: where
    // the edge before source pixel k lies in the resampled picture (`to` for k == from).
    static int edge(std::int64_t k, int from, int to);
    // The source pixel that pixel i of the resampled picture shows.
    static int sourceOf(std::int64_t i, int from, int to);
    // A picture as decoded resampled (nearest neighbour, PixelScaler) to `scale` pixels a picture
    // pixel across and down, each side rounded to whole pixels; as it is when that is its own size, or when a
    // side would be above kMaxResampledSide (then scaled when drawn). Empty when memory runs out.
    static DecodedImage resample(DecodedImage image, PictureScale scale);
    static constexpr int kMaxResampledSide = 8192;
};

}  // namespace platform::sdl
