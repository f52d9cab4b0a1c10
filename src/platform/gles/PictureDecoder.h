#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gles/PixelBuffer.h"

namespace platform::gles {

// Decoded pixels: 8-bit RGBA rows, top row first, no padding. Empty when the file could not be
// decoded.
struct Pixels {
    PixelBuffer rgba;
    int width = 0;
    int height = 0;
    // Every pixel fully opaque: the picture can be drawn at full opacity without blending.
    bool opaque = false;

    explicit operator bool() const { return !rgba.empty(); }
    std::size_t bytes() const { return rgba.size(); }
};

// Decodes PNG with libpng and JPEG with libjpeg-turbo, after their structure has been checked (see
// ImageHeader): a file whose structure is broken, or a picture above the size limit, is not handed
// to the decoders at all. A picture whose decoded size is not the header's is refused. Safe to call
// from any thread.
class PictureDecoder {
  public:
    static Pixels decodeFile(const std::string& file);
    static Pixels decodeBytes(const unsigned char* data, std::size_t size);
};

}  // namespace platform::gles
