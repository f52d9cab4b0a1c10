#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct SDL_Surface;

namespace platform::sdl {

// Pixels of a resampled picture a pixel of the picture, across and down.
struct PictureScale {
    double x = 1.0;
    double y = 1.0;
    bool operator==(const PictureScale&) const = default;
};

// Decoded pixels, ready to become a texture of any SDL renderer without a further conversion:
// 32 bits a pixel, with an alpha channel (ABGR8888 or ARGB8888) when the picture has one, else
// RGB888. Empty when the file could not be decoded. The pixels may be the picture resampled to
// another size (PixelScaler::resample); pictureWidth and pictureHeight are then its own size.
struct DecodedImage {
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    std::unique_ptr<SDL_Surface, FreeSurface> surface;
    // Every pixel fully opaque (no alpha channel, or an alpha of 255 everywhere): the picture can be
    // drawn at full opacity without blending.
    bool opaque = false;
    int pictureWidth = 0;
    int pictureHeight = 0;
    // The scale it was made for (PixelScaler::resample); 1 for the picture as decoded.
    PictureScale scale;

    explicit operator bool() const { return surface != nullptr; }
    // The size of the pixels held.
    int width() const;
    int height() const;
    std::size_t bytes() const;
};

// Decodes PNG files with libpng (PngDecoder, which says nothing on stderr) and JPEG files through
// SDL_image, after their structure has been checked (see ImageHeader): a file whose structure is
// broken, or a picture above the size limit, is not handed to the decoders at all, so that no file
// can make them spin or allocate without bound. Safe to call from any thread once init() has run on
// the main thread.
class ImageDecoder {
  public:
    // Loads the PNG and JPEG decoders (SDL_image loads them lazily, which is not thread safe).
    static void init();
    static DecodedImage decodeFile(const std::string& file);
    static DecodedImage decodeBytes(const unsigned char* data, std::size_t size);
};

}  // namespace platform::sdl
