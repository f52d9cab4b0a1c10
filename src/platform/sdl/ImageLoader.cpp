#include "platform/sdl/ImageLoader.h"

#include <SDL.h>

namespace platform::sdl {

ImageLoader::ImageLoader(std::size_t budget)
    : DecodeAhead(ImageDecoder::decodeFile, budget,
                  // The decoders' error messages live in SDL's per-thread storage, which SDL frees by
                  // itself only for threads it started.
                  [] { SDL_TLSCleanup(); }) {
    // Before the worker starts: the first prefetch comes after.
    ImageDecoder::init();
}

}  // namespace platform::sdl
