#include "platform/sdl/ImageLoader.h"

#include <SDL.h>

#include "platform/sdl/PixelScaler.h"

namespace platform::sdl {

ImageLoader::ImageLoader(std::size_t budget)
    : DecodeAhead(decodeAt, budget,
                  // The decoders' error messages live in SDL's per-thread storage, which SDL frees by
                  // itself only for threads it started.
                  [] { SDL_TLSCleanup(); }) {
    // Before the worker starts: the first prefetch comes after.
    ImageDecoder::init();
}

DecodedImage ImageLoader::decodeAt(const std::string& file, const PictureScale& scale) {
    DecodedImage image = ImageDecoder::decodeFile(file);
    if (image && !(scale == PictureScale{})) image = PixelScaler::resample(std::move(image), scale);
    return image;
}

}  // namespace platform::sdl
