/*
 * Turns the bytes of a PNG or JPEG picture into tightly packed RGBA rows. The header is read
 * first: its format picks the decoder, and its size is the one the decoder must find again before
 * memory for the pixels is taken. A failure at any step gives an empty Pixels, so callers test the
 * result.
 */
#include "platform/gles/PictureDecoder.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/ImageHeader.h"
#include "platform/draw/PictureFile.h"

namespace platform::gles {

namespace {

bool everyPixelOpaque(const PixelBuffer& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba.data()[i] != 255) return false;
    return true;
}

Pixels decodePng(const unsigned char* data, std::size_t size, ImageSize expected) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    Pixels pixels;
    if (!png_image_begin_read_from_memory(&image, data, size)) return pixels;
    if (int(image.width) != expected.width || int(image.height) != expected.height) {
        png_image_free(&image);
        return pixels;
    }
    // Read before the format is overwritten below, since RGBA carries the alpha flag whatever the
    // file held.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE counts from the format, so RGBA has to be set first: 100 by 50 pixels give
    // 20000 bytes.
    if (!pixels.rgba.allocate(PNG_IMAGE_SIZE(image))) {
        png_image_free(&image);
        return {};
    }
    if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    pixels.width = int(image.width);
    pixels.height = int(image.height);
    // The scan runs only when the file's format has alpha, and stops at the first pixel below 255.
    pixels.opaque = !alpha || everyPixelOpaque(pixels.rgba);
    return pixels;
}

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back here.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

void jpegFailed(j_common_ptr info) {
    // The manager is the first member of JpegErrors, so the err pointer is also the address of the
    // whole struct; moving it would break this cast.
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// No object with a destructor lives between the setjmp and a jump back to it: the rows go into the
// caller's buffer, sized once the header is read.
bool decodeJpegRows(const unsigned char* data, std::size_t size, ImageSize expected, PixelBuffer& rgba) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFailed;
    errors.manager.emit_message = jpegQuiet;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, (unsigned long)size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || int(info.image_width) != expected.width ||
        int(info.image_height) != expected.height) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Set after the header is read, which fills in defaults, and before decompression starts,
    // which fixes the output. The fourth byte of each pixel comes out as 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t(info.output_width) * 4;
    if (!rgba.allocate(stride * info.output_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // libjpeg advances output_scanline as rows are read. At width 100 the stride is 400, so row 3
    // lands at byte 1200.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgba.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

Pixels decodeJpeg(const unsigned char* data, std::size_t size, ImageSize expected) {
    Pixels pixels;
    // A failure halfway can leave some rows in the buffer; returning a new, empty value drops
    // them.
    if (!decodeJpegRows(data, size, expected, pixels.rgba)) return {};
    pixels.width = expected.width;
    pixels.height = expected.height;
    pixels.opaque = true;
    return pixels;
}

}  // namespace

Pixels PictureDecoder::decodeBytes(const unsigned char* data, std::size_t size) {
    const ImageHeader header = ImageHeader::readBytes(data, size);
    if (!header.ok()) return {};
    if (header.format == ImageHeader::Format::Png) return decodePng(data, size, header.size);
    return decodeJpeg(data, size, header.size);
}

Pixels PictureDecoder::decodeFile(const std::string& file) {
    std::vector<unsigned char> bytes;
    if (!draw::readPictureFile(file, bytes)) return {};
    return decodeBytes(bytes.data(), bytes.size());
}

}  // namespace platform::gles
