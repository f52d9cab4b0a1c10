#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/Backend.h"

namespace platform {

// Largest side of a picture, in pixels. The largest pictures the game shows are a full-screen
// frame (320 x 240 points at the pack's scale) and the 2048-pixel-wide logo; 4096 a side keeps a
// full-screen frame up to scale 12 and any logo, and bounds one decoded picture to 64 MiB.
constexpr int kMaxImageSide = 4096;
// Largest picture file: a 4096 x 4096 RGBA picture stored without compression, with room to spare.
constexpr std::size_t kMaxImageFileBytes = std::size_t(80) << 20;
// Most chunks a PNG may have (real ones have tens to a few thousands), and scans a JPEG may have
// (a progressive one has about ten): beyond that a file costs its decoder time for nothing.
constexpr int kMaxPngChunks = 1 << 16;
constexpr int kMaxJpegScans = 256;

// What the start and the structure of a picture file say, read without decoding its pixels.
struct ImageHeader {
    enum class Format { Unknown, Png, Jpeg };
    enum class Fault {
        None,
        Unreadable,   // missing, not a regular file, or cannot be read
        NotAPicture,  // empty, or neither a PNG nor a JPEG
        Broken,       // a header, a chunk or a segment that is cut short or out of place
        TooLarge,     // a side above kMaxImageSide, or a file above kMaxImageFileBytes
    };

    Format format = Format::Unknown;
    ImageSize size;  // as the header says (also for a picture too large)
    Fault fault = Fault::Unreadable;

    bool ok() const { return fault == Fault::None; }

    // A PNG must start with its IHDR chunk, have every chunk's length within the file, hold image
    // data and end with IEND; a JPEG must start with SOI, have every segment up to its first scan
    // within the file and a frame header before it, and end with EOI. Opens only regular files,
    // without blocking.
    static ImageHeader readFile(const std::string& file);
    // The same checks on bytes in memory; a JPEG's scans are also counted (kMaxJpegScans).
    static ImageHeader readBytes(const unsigned char* data, std::size_t size);
};

// The pixel size of a sound picture file or bytes; nothing for any fault.
std::optional<ImageSize> probeImageFile(const std::string& file);
std::optional<ImageSize> probeImageBytes(const unsigned char* data, std::size_t size);

}  // namespace platform
