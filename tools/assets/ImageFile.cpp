/*
 * Holds a Cairo image surface with its drawing context and saves it as PNG or JPEG. Both public
 * ways of making a Canvas end in one private constructor, which sets the scale so that painters
 * work in design points. Drawing errors are not reported as they happen: Cairo keeps them in the
 * context, and the write methods look there first.
 */
#include "ImageFile.h"

#include <jpeglib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

int pixelsFor(double points, int scale) {
    const int pixels = int(std::lround(points * scale));
    return pixels < 1 ? 1 : pixels;
}

}  // namespace

Canvas::Canvas(double widthPoints, double heightPoints, int scale)
    : Canvas(pixelsFor(widthPoints, scale), pixelsFor(heightPoints, scale), scale, true) {}

Canvas Canvas::ofPixels(int widthPixels, int heightPixels, int scale) {
    return Canvas(widthPixels, heightPixels, scale, true);
}

// The unnamed bool only sets this overload apart from the public one that takes points. Cairo
// returns an object in an error state rather than null, so a surface that could not be made shows
// up as a failed write.
Canvas::Canvas(int widthPixels, int heightPixels, int scale, bool)
    : widthPixels_(widthPixels), heightPixels_(heightPixels), scale_(scale) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPixels_, heightPixels_);
    cr_ = cairo_create(surface_);
    cairo_scale(cr_, scale_, scale_);
}

Canvas::Canvas(Canvas&& other) noexcept
    : widthPixels_(other.widthPixels_),
      heightPixels_(other.heightPixels_),
      scale_(other.scale_),
      surface_(other.surface_),
      cr_(other.cr_) {
    // The source gives up its pointers, so only one destructor frees them; it must not be drawn on
    // afterwards.
    other.surface_ = nullptr;
    other.cr_ = nullptr;
}

Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

bool Canvas::writePng(const std::string& file) {
    cairo_surface_flush(surface_);
    return cairo_status(cr_) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_write_to_png(surface_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool Canvas::writeJpeg(const std::string& file, int quality) {
    cairo_surface_flush(surface_);
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) return false;
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;

    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = JDIMENSION(widthPixels_);
    info.image_height = JDIMENSION(heightPixels_);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before; they also reset the
    // quality, which therefore follows.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);

    // Cairo keeps premultiplied native-endian ARGB words; over black the premultiplied colour is the
    // visible colour.
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    // A row may be padded, so rows are found by the stride and not by the width.
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<unsigned char> row(std::size_t(widthPixels_) * 3);
    while (info.next_scanline < info.image_height) {
        const auto* words =
            reinterpret_cast<const std::uint32_t*>(data + std::size_t(info.next_scanline) * stride);
        for (int x = 0; x < widthPixels_; ++x) {
            // The alpha byte is dropped: 0x80402010 is stored as 40 20 10.
            const std::uint32_t argb = words[x];
            row[std::size_t(x) * 3 + 0] = static_cast<unsigned char>((argb >> 16) & 0xff);
            row[std::size_t(x) * 3 + 1] = static_cast<unsigned char>((argb >> 8) & 0xff);
            row[std::size_t(x) * 3 + 2] = static_cast<unsigned char>(argb & 0xff);
        }
        JSAMPROW rows[1] = {row.data()};
        // This call advances next_scanline, which ends the loop.
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Pushes the remaining compressed data to the file, so it must precede the ferror test.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const bool written = std::ferror(out) == 0;
    // fclose stands first so that the file is closed even after an error; it can also fail itself
    // while flushing.
    return std::fclose(out) == 0 && written;
}
