#include "platform/ImageHeader.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
unsigned be16(const unsigned char* p) {
    return (unsigned(p[0]) << 8) | p[1];
}

bool sane(std::uint32_t w, std::uint32_t h) {
    return w > 0 && h > 0 && w <= std::uint32_t(kMaxImageSide) && h <= std::uint32_t(kMaxImageSide);
}

bool validPngFormat(unsigned depth, unsigned colour) {
    switch (colour) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

// IHDR right after the signature; a whole file ends with the IEND chunk.
std::optional<ImageSize> probePng(const unsigned char* head, std::size_t headSize, const unsigned char* tail,
                                  std::size_t tailSize) {
    if (headSize < 33 || std::memcmp(head, kPngSignature, 8) != 0) return std::nullopt;
    if (be32(head + 8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
    const std::uint32_t w = be32(head + 16);
    const std::uint32_t h = be32(head + 20);
    if (!sane(w, h) || !validPngFormat(head[24], head[25])) return std::nullopt;
    if (tailSize < 12 || std::memcmp(tail + tailSize - 8, "IEND", 4) != 0) return std::nullopt;
    return ImageSize{int(w), int(h)};
}

bool isStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG segments to the first start-of-frame marker; a whole file ends with EOI.
template <class Read>
std::optional<ImageSize> probeJpeg(std::size_t fileSize, Read&& read, const unsigned char* tail,
                                   std::size_t tailSize) {
    unsigned char b[9];
    if (fileSize < 4 || !read(0, b, 2) || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    bool ends = false;
    for (std::size_t i = 0; i + 1 < tailSize; ++i)
        if (tail[i] == 0xFF && tail[i + 1] == 0xD9) ends = true;
    if (!ends) return std::nullopt;
    std::size_t pos = 2;
    while (pos + 4 <= fileSize) {
        if (!read(pos, b, 4) || b[0] != 0xFF) return std::nullopt;
        const unsigned char marker = b[1];
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        const unsigned length = be16(b + 2);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            if (length < 8 || !read(pos + 4, b, 5)) return std::nullopt;
            const unsigned h = be16(b + 1);
            const unsigned w = be16(b + 3);
            if (!sane(w, h)) return std::nullopt;
            return ImageSize{int(w), int(h)};
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame header
        pos += 2 + length;
    }
    return std::nullopt;
}

constexpr std::size_t kTail = 1024;

}  // namespace

std::optional<ImageSize> probeImageBytes(const unsigned char* data, std::size_t size) {
    if (!data || size == 0) return std::nullopt;
    const std::size_t tailSize = size < kTail ? size : kTail;
    const unsigned char* tail = data + size - tailSize;
    if (size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) return probePng(data, size, tail, tailSize);
    auto read = [&](std::size_t at, unsigned char* out, std::size_t n) {
        if (at + n > size) return false;
        std::memcpy(out, data + at, n);
        return true;
    };
    return probeJpeg(size, read, tail, tailSize);
}

std::optional<ImageSize> probeImageFile(const std::string& file) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!f) return std::nullopt;
    if (std::fseek(f.get(), 0, SEEK_END) != 0) return std::nullopt;
    const long end = std::ftell(f.get());
    if (end <= 0) return std::nullopt;
    const std::size_t size = std::size_t(end);
    const std::size_t tailSize = size < kTail ? size : kTail;
    std::vector<unsigned char> tail(tailSize);
    if (std::fseek(f.get(), long(size - tailSize), SEEK_SET) != 0 ||
        std::fread(tail.data(), 1, tailSize, f.get()) != tailSize)
        return std::nullopt;
    unsigned char head[33];
    const std::size_t headSize = size < sizeof head ? size : sizeof head;
    if (std::fseek(f.get(), 0, SEEK_SET) != 0 || std::fread(head, 1, headSize, f.get()) != headSize)
        return std::nullopt;
    if (headSize >= 8 && std::memcmp(head, kPngSignature, 8) == 0)
        return probePng(head, headSize, tail.data(), tailSize);
    auto read = [&](std::size_t at, unsigned char* out, std::size_t n) {
        if (at + n > size || std::fseek(f.get(), long(at), SEEK_SET) != 0) return false;
        return std::fread(out, 1, n, f.get()) == n;
    };
    return probeJpeg(size, read, tail.data(), tailSize);
}

}  // namespace platform
