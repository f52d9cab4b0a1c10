#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Editing the chunks of a PNG held as bytes, checksums made good again: files whose structure is
// sound but whose pixels a decoder cannot make.
namespace pngchunks {

inline std::uint32_t readBe32(const std::string& s, std::size_t at) {
    return std::uint32_t(static_cast<unsigned char>(s[at])) << 24 |
           std::uint32_t(static_cast<unsigned char>(s[at + 1])) << 16 |
           std::uint32_t(static_cast<unsigned char>(s[at + 2])) << 8 |
           std::uint32_t(static_cast<unsigned char>(s[at + 3]));
}

inline std::string be32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

inline std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The PNG with the data of its first chunk of `type` changed in place by `edit`, and that chunk's
// checksum made good again (the PNG as it is when it has no such chunk).
inline std::string editChunk(std::string png, const char* type,
                             const std::function<void(std::string&)>& edit) {
    for (std::size_t pos = 8; pos + 12 <= png.size();) {
        const std::uint32_t length = readBe32(png, pos);
        if (png.compare(pos + 4, 4, type) == 0) {
            std::string data = png.substr(pos + 8, length);
            edit(data);
            png.replace(pos + 8, length, data);
            png.replace(pos + 8 + length, 4, be32(crc32(png.substr(pos + 4, 4 + length))));
            return png;
        }
        pos += 12 + length;
    }
    return png;
}

// The two faults a structure check cannot see: the first IDAT's data is not a zlib stream, or the
// header claims 16-bit samples for 8-bit data.
inline std::string idatNotZlib(const std::string& png) {
    return editChunk(png, "IDAT", [](std::string& d) { d[0] = d[1] = '\0'; });
}
inline std::string twiceTheDepth(const std::string& png) {
    return editChunk(png, "IHDR", [](std::string& d) { d[8] = 16; });
}

}  // namespace pngchunks
