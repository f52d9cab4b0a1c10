/*
 * Turns PNG or JPEG bytes into an SDL surface in one of three 32-bit formats, and notes whether it
 * can be drawn without blending. decodeFile() reads the file and passes its bytes to
 * decodeBytes(), which checks the header, picks the decoder by format and hands the result to
 * normalise(). Failure at any step gives an empty DecodedImage. Ownership of the raw surface
 * passes along the same path and ends in the image's smart pointer.
 */
#include "platform/sdl/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "platform/ImageHeader.h"
#include "platform/draw/PictureFile.h"
#include "platform/sdl/PngDecoder.h"

namespace platform::sdl {

void DecodedImage::FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

int DecodedImage::width() const {
    return surface ? surface->w : 0;
}
int DecodedImage::height() const {
    return surface ? surface->h : 0;
}
// Uses the pitch rather than width * 4, so any padding at the row ends is counted.
std::size_t DecodedImage::bytes() const {
    return surface ? std::size_t(surface->pitch) * std::size_t(surface->h) : 0;
}

namespace {

// Transparency can come from an alpha channel, a colour key or a palette entry that is not fully
// opaque, so an indexed picture may count as having alpha too.
bool hasAlpha(SDL_Surface* s) {
    if (SDL_ISPIXELFORMAT_ALPHA(s->format->format) || SDL_HasColorKey(s)) return true;
    if (const SDL_Palette* palette = s->format->palette)
        for (int i = 0; i < palette->ncolors; ++i)
            if (palette->colors[i].a != 255) return true;
    return false;
}

// Needs 32-bit pixels, so it must run after the conversion, not on the raw surface. Rows are found
// by pitch, since they may be padded.
bool everyPixelOpaque(SDL_Surface* s) {
    const Uint32 mask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

// The decoded surface in one of the three formats every renderer takes as it is. A picture with an
// alpha channel keeps the channel order SDL_image gives it, so blending sees the same bytes.
DecodedImage normalise(SDL_Surface* decoded) {
    DecodedImage image;
    const bool alpha = hasAlpha(decoded);
    const Uint32 format = decoded->format->format;
    Uint32 wanted = alpha ? Uint32(SDL_PIXELFORMAT_ARGB8888) : Uint32(SDL_PIXELFORMAT_RGB888);
    // Of the alpha formats, ABGR8888 alone is kept besides ARGB8888; other layouts with
    // transparency become ARGB8888.
    if (alpha && format == SDL_PIXELFORMAT_ABGR8888) wanted = format;
    SDL_Surface* converted = decoded;
    if (format != wanted) {
        converted = SDL_ConvertSurfaceFormat(decoded, wanted, 0);
        // normalise() owns `decoded`, so it is freed whether or not the conversion worked.
        SDL_FreeSurface(decoded);
        if (!converted) return image;
    }
    image.surface.reset(converted);
    // A picture without alpha skips the pixel scan; one with alpha is scanned until the first
    // pixel that is not opaque.
    image.opaque = !alpha || everyPixelOpaque(converted);
    image.pictureWidth = converted->w;
    image.pictureHeight = converted->h;
    return image;
}

}  // namespace

void ImageDecoder::init() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

DecodedImage ImageDecoder::decodeBytes(const unsigned char* data, std::size_t size) {
    const ImageHeader header = ImageHeader::readBytes(data, size);
    if (!header.ok()) return {};
    SDL_Surface* decoded = nullptr;
    if (header.format == ImageHeader::Format::Png) {
        decoded = PngDecoder::decode(data, size, header.size);
    } else if (SDL_RWops* in = SDL_RWFromConstMem(data, int(size))) {
        // The 1 makes SDL_image close the stream itself, on failure as well.
        decoded = IMG_LoadTyped_RW(in, 1, "JPG");
    }
    if (!decoded) return {};
    // The header's size is what was checked before decoding, so a surface of another size is freed
    // and refused.
    if (decoded->w != header.size.width || decoded->h != header.size.height) {
        SDL_FreeSurface(decoded);
        return {};
    }
    return normalise(decoded);
}

DecodedImage ImageDecoder::decodeFile(const std::string& file) {
    std::vector<unsigned char> bytes;
    if (!draw::readPictureFile(file, bytes)) return {};
    return decodeBytes(bytes.data(), bytes.size());
}

}  // namespace platform::sdl
