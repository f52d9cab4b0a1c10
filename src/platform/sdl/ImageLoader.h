#pragma once

#include <cstddef>

#include "platform/draw/DecodeAhead.h"
#include "platform/sdl/ImageDecoder.h"

namespace platform::sdl {

// Decodes pictures ahead through SDL_image on a worker thread (see DecodeAhead). Pictures come
// resampled to the scale the renderer draws them at (setScale), on the worker too.
class ImageLoader : public draw::DecodeAhead<DecodedImage, PictureScale> {
  public:
    // Decoded pictures waiting to be drawn are held up to this many bytes (thirteen full-screen
    // pictures of the scale-2 pack). The budget counts the bytes held, of pictures resampled larger
    // too (six full-screen pictures at 960 x 720), to bound the memory.
    static constexpr std::size_t kDefaultBudget = std::size_t(16) << 20;

    explicit ImageLoader(std::size_t budget = kDefaultBudget);

    // Pixels a picture pixel that decoded pictures are resampled to (PixelScaler::resample);
    // 1 (their own size) until set. Pictures decoded ahead at another scale are decoded again.
    void setScale(PictureScale scale) { setSetting(scale); }
    PictureScale scale() const { return setting(); }

  private:
    static DecodedImage decodeAt(const std::string& file, const PictureScale& scale);
};

}  // namespace platform::sdl
