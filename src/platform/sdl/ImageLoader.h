#pragma once

#include <cstddef>

#include "platform/draw/DecodeAhead.h"
#include "platform/sdl/ImageDecoder.h"

namespace platform::sdl {

// Decodes pictures ahead through SDL_image on a worker thread (see DecodeAhead).
class ImageLoader : public draw::DecodeAhead<DecodedImage> {
  public:
    // Decoded pictures waiting to be drawn are held up to this many bytes (thirteen full-screen
    // pictures of the scale-2 pack).
    static constexpr std::size_t kDefaultBudget = std::size_t(16) << 20;

    explicit ImageLoader(std::size_t budget = kDefaultBudget);
};

}  // namespace platform::sdl
