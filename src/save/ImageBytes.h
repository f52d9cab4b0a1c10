#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Packing helpers for the save-file images: one byte per flag, 32-bit little-endian two's-complement
// integers. Written byte by byte so the files are the same on every host.
namespace imagebytes {

inline void putFlag(unsigned char* image, std::size_t offset, bool value) {
    image[offset] = value ? 1 : 0;
}

inline bool getFlag(const unsigned char* image, std::size_t offset) {
    return image[offset] != 0;
}

inline void putInt(unsigned char* image, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int b = 0; b < 4; ++b) image[offset + b] = static_cast<unsigned char>(bits >> (8 * b));
}

inline std::int32_t getInt(const unsigned char* image, std::size_t offset) {
    std::uint32_t bits = 0;
    for (int b = 0; b < 4; ++b) bits |= static_cast<std::uint32_t>(image[offset + b]) << (8 * b);
    return static_cast<std::int32_t>(bits);
}

// A table of flags or of integers, one element after another from `offset`.
template <std::size_t N>
void packFlags(unsigned char* image, std::size_t offset, const std::array<bool, N>& flags) {
    for (std::size_t i = 0; i < N; ++i) putFlag(image, offset + i, flags[i]);
}

template <std::size_t N>
void unpackFlags(const unsigned char* image, std::size_t offset, std::array<bool, N>& flags) {
    for (std::size_t i = 0; i < N; ++i) flags[i] = getFlag(image, offset + i);
}

template <std::size_t N>
void packInts(unsigned char* image, std::size_t offset, const std::array<std::int32_t, N>& values) {
    for (std::size_t i = 0; i < N; ++i) putInt(image, offset + 4 * i, values[i]);
}

template <std::size_t N>
void unpackInts(const unsigned char* image, std::size_t offset, std::array<std::int32_t, N>& values) {
    for (std::size_t i = 0; i < N; ++i) values[i] = getInt(image, offset + 4 * i);
}

}  // namespace imagebytes
