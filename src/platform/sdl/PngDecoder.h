#pragma once

#include <cstddef>

#include "platform/Backend.h"

struct SDL_Surface;

namespace platform::sdl {

// Decodes a PNG with libpng into a surface as SDL_image makes one (RGB24, or RGBA32 when the
// picture has an alpha channel or a transparent colour; 16-bit samples cut to 8, no gamma applied),
// through error and warning handlers of its own: libpng's default ones print on stderr, and what
// the game says of a picture that does not decode is said by the apps. Null when the file does not
// decode or its size is not `expected`. Safe to call from any thread.
class PngDecoder {
  public:
    static SDL_Surface* decode(const unsigned char* data, std::size_t size, ImageSize expected);
};

}  // namespace platform::sdl
