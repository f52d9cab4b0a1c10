#include "platform/sdl/PngDecoder.h"

#include <SDL.h>
#include <png.h>

#include <vector>

namespace platform::sdl {

namespace {

struct Input {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
};

void readInput(png_structp png, png_bytep out, png_size_t length) {
    auto* in = static_cast<Input*>(png_get_io_ptr(png));
    if (length > in->size - in->at) png_error(png, "truncated");
    SDL_memcpy(out, in->data + in->at, length);
    in->at += length;
}

// A fatal error must not return: it jumps back to the setjmp of the decode.
void failed(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void quiet(png_structp, png_const_charp) {}

// The surface, once made, lives in the caller's `made` and the row pointers in `rows`: nothing with
// a destructor is made between the setjmp and a jump back to it.
bool decodeRows(Input& in, ImageSize expected, std::vector<png_bytep>& rows, SDL_Surface*& made) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, quiet);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &in, readInput);
    png_read_info(png, info);
    if (int(png_get_image_width(png, info)) != expected.width ||
        int(png_get_image_height(png, info)) != expected.height) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Every kind of PNG comes out as 8-bit RGB or RGBA: palettes, grey levels and a transparent
    // colour expanded, grey made colour.
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    if (png_get_bit_depth(png, info) != 8 || (channels != 3 && channels != 4)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    made = SDL_CreateRGBSurfaceWithFormat(0, expected.width, expected.height, channels * 8,
                                          channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!made) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    for (int y = 0; y < expected.height; ++y)
        rows[std::size_t(y)] = static_cast<png_bytep>(made->pixels) + y * made->pitch;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

SDL_Surface* PngDecoder::decode(const unsigned char* data, std::size_t size, ImageSize expected) {
    if (expected.width <= 0 || expected.height <= 0) return nullptr;
    Input in{data, size, 0};
    std::vector<png_bytep> rows(std::size_t(expected.height));
    SDL_Surface* made = nullptr;
    if (decodeRows(in, expected, rows, made)) return made;
    SDL_FreeSurface(made);
    return nullptr;
}

}  // namespace platform::sdl
