// Mutated PNG and JPEG files through the header probe and both decoders (the SDL backend's, libpng
// and SDL_image; the GLES backend's, libpng and libjpeg-turbo). Fails on a crash, a
// sanitizer report, a decode that outlasts libFuzzer's -timeout (a decoder that spins), or a picture
// the decoder makes although the probe refused its file, or of another size than the header said.
// Half of the PNG mutations get their chunk checksums made right again, so that they reach past the
// decoders' checks into their parsing.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/ImageHeader.h"
#include "platform/gles/PictureDecoder.h"
#include "platform/sdl/ImageDecoder.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

std::uint32_t crc(const std::uint8_t* data, std::size_t size) {
    static std::uint32_t table[256];
    static bool made = false;
    if (!made) {
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        made = true;
    }
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Rewrites the checksum of every chunk that lies wholly within the data.
void fixPngChecksums(std::uint8_t* data, std::size_t size) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 8 || std::memcmp(data, signature, 8) != 0) return;
    std::size_t pos = 8;
    while (size - pos >= 12) {
        const std::uint32_t length = be32(data + pos);
        if (length > size - pos - 12) return;
        const std::uint32_t c = crc(data + pos + 4, 4 + std::size_t(length));
        std::uint8_t* out = data + pos + 8 + length;
        for (int i = 0; i < 4; ++i) out[i] = std::uint8_t(c >> (24 - 8 * i));
        pos += 12 + std::size_t(length);
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 2 == 0) fixPngChecksums(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (platform::sdl::ImageDecoder::init(), true);
    (void)ready;
    const platform::ImageHeader header = platform::ImageHeader::readBytes(data, size);
    const platform::sdl::DecodedImage image = platform::sdl::ImageDecoder::decodeBytes(data, size);
    if (image && !header.ok()) std::abort();
    if (image && (image.width() != header.size.width || image.height() != header.size.height)) std::abort();
    const platform::gles::Pixels pixels = platform::gles::PictureDecoder::decodeBytes(data, size);
    if (pixels && !header.ok()) std::abort();
    if (pixels && (pixels.width != header.size.width || pixels.height != header.size.height ||
                   pixels.rgba.size() != std::size_t(pixels.width) * std::size_t(pixels.height) * 4))
        std::abort();
    if (header.ok() &&
        (header.size.width > platform::kMaxImageSide || header.size.height > platform::kMaxImageSide))
        std::abort();
    return 0;
}
