#include "platform/sdl/ImageLoader.h"

#include <SDL.h>

#include <optional>

#include "platform/sdl/PixelMemory.h"
#include "platform/sdl/PixelScaler.h"

namespace platform::sdl {

ImageLoader::ImageLoader(std::size_t budget)
    : DecodeAhead([this](const std::string& file,
                         const PictureScale& scale) { return decodeAt(file, scale, onWorker()); },
                  budget,
                  // The decoders' error messages live in SDL's per-thread storage, which SDL frees by
                  // itself only for threads it started.
                  [] { SDL_TLSCleanup(); }) {
    // Before the worker starts: the first prefetch comes after.
    ImageDecoder::init();
}

bool ImageLoader::onWorker() const {
    return std::this_thread::get_id() != drawing_;
}

DecodedImage ImageLoader::decodeAt(const std::string& file, const PictureScale& scale, bool ahead) {
    // Decoded ahead, the pixels are mapped on their own (PixelMemory): held for a while, then freed
    // on the worker, they would leave the heap they shared holding their peak. Decoded on the spot,
    // they stay in the heap, whose pages are mapped already.
    std::optional<PixelMemory::Scope> ownMemory;
    if (ahead) ownMemory.emplace();
    DecodedImage image = ImageDecoder::decodeFile(file);
    if (image && !(scale == PictureScale{})) image = PixelScaler::resample(std::move(image), scale);
    return image;
}

}  // namespace platform::sdl
