/*
 * Finds out whether some bytes are a PNG or a JPEG and how large the picture is, by walking the
 * file's structure without decoding pixels. readBytes() and readFile() wrap their source in a
 * reader with the same size() and read(), and readAny() chooses the PNG or JPEG walk from the
 * leading bytes. Data in memory has its JPEG scans counted, while a file is followed only as far
 * as its first scan header. Problems come back as a Fault inside the returned header, and the two
 * probe functions reduce that to a size or nothing.
 */
#include "platform/ImageHeader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

using Format = ImageHeader::Format;
using Fault = ImageHeader::Fault;

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Each byte is widened before the shift, since a plain unsigned char would become a signed int and
// a high first byte would not fit it. The bytes 00 00 00 0D give 13.
std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
unsigned be16(const unsigned char* p) {
    return (unsigned(p[0]) << 8) | p[1];
}

// Bytes of a file in memory.
class MemoryReader {
  public:
    MemoryReader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t size() const { return size_; }
    bool read(std::size_t at, unsigned char* out, std::size_t n) {
        // Written as a subtraction so that a huge n cannot wrap around, as at + n could.
        if (at > size_ || n > size_ - at) return false;
        std::memcpy(out, data_ + at, n);
        return true;
    }

  private:
    const unsigned char* data_;
    std::size_t size_;
};

// Bytes of an open file, read through a small window: a walk over chunk headers reads a few bytes
// here and there, and small chunks side by side come from one read.
class FileReader {
  public:
    FileReader(int fd, std::size_t size) : fd_(fd), size_(size) {}
    std::size_t size() const { return size_; }
    // In a file of 10000 bytes, a read at 5000 loads the window with 5000 to 9095. Eight bytes at
    // 9000 then come from memory, while eight at 9090 run past the window and reload it from there
    // with the last 910 bytes.
    bool read(std::size_t at, unsigned char* out, std::size_t n) {
        if (at > size_ || n > size_ - at) return false;
        // A request larger than the window bypasses it and leaves its contents valid.
        if (n > sizeof window_) return readDirect(at, out, n);
        if (at < windowStart_ || at + n > windowStart_ + windowSize_) {
            const std::size_t want = std::min(sizeof window_, size_ - at);
            if (!readDirect(at, window_, want)) return false;
            windowStart_ = at;
            windowSize_ = want;
        }
        std::memcpy(out, window_ + (at - windowStart_), n);
        return true;
    }

  private:
    bool readDirect(std::size_t at, unsigned char* out, std::size_t n) {
        while (n > 0) {
            const ssize_t got = ::pread(fd_, out, n, off_t(at));
            // Zero means the file has become shorter than the size taken when it was opened; that
            // counts as a failed read and ends the loop.
            if (got <= 0) return false;
            at += std::size_t(got);
            out += got;
            n -= std::size_t(got);
        }
        return true;
    }

    int fd_;
    std::size_t size_;
    unsigned char window_[4096];
    std::size_t windowStart_ = 0;
    std::size_t windowSize_ = 0;
};

// Only certain bit depths go with each PNG colour type: palette pictures (3) stop at 8 bits, and
// those with several channels (2, 4, 6) start there.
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

// Compared by ASCII range, so the answer does not depend on the locale.
bool isChunkType(const unsigned char* t) {
    for (int i = 0; i < 4; ++i)
        if (!((t[i] >= 'A' && t[i] <= 'Z') || (t[i] >= 'a' && t[i] <= 'z'))) return false;
    return true;
}

// Works on a copy, so the format and any size found before the fault stay in the result.
ImageHeader withFault(ImageHeader header, Fault why) {
    header.fault = why;
    return header;
}

// Signature, IHDR, then chunk after chunk, each within the file, to IEND at its very end.
template <class Reader>
ImageHeader readPng(Reader& in) {
    ImageHeader header;
    header.format = Format::Png;
    unsigned char b[26];
    // 33 bytes are the 8 of the signature plus a whole IHDR chunk: 4 length, 4 type, 13 data and 4
    // checksum. The 26 read reach as far as the bit depth at 24 and the colour type at 25.
    if (in.size() < 33 || !in.read(0, b, 26)) return withFault(header, Fault::Broken);
    if (be32(b + 8) != 13 || std::memcmp(b + 12, "IHDR", 4) != 0) return withFault(header, Fault::Broken);
    const std::uint32_t w = be32(b + 16);
    const std::uint32_t h = be32(b + 20);
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return withFault(header, Fault::Broken);
    if (!validPngFormat(b[24], b[25])) return withFault(header, Fault::Broken);
    // Stored before the limit is checked, so a TooLarge result still tells the dimensions. The
    // test above has made sure that both fit an int.
    header.size = {int(w), int(h)};
    if (w > std::uint32_t(kMaxImageSide) || h > std::uint32_t(kMaxImageSide))
        return withFault(header, Fault::TooLarge);

    const std::size_t size = in.size();
    // Starts at IHDR again, so the first chunk passes through the same length checks as the rest.
    std::size_t pos = 8;
    bool imageData = false;
    for (int chunks = 0; chunks < kMaxPngChunks; ++chunks) {
        // pos never passes size, because the length test below leaves room for the whole chunk;
        // the subtraction therefore cannot wrap. 12 is the length, type and checksum around the
        // data.
        if (size - pos < 12 || !in.read(pos, b, 8)) return withFault(header, Fault::Broken);
        const std::uint32_t length = be32(b);
        if (length > 0x7fffffffu || length > size - pos - 12 || !isChunkType(b + 4))
            return withFault(header, Fault::Broken);
        if (chunks > 0 && std::memcmp(b + 4, "IHDR", 4) == 0) return withFault(header, Fault::Broken);
        if (std::memcmp(b + 4, "IDAT", 4) == 0) imageData = true;
        // IHDR takes pos from 8 to 33, an IDAT with 10 bytes of data to 55 and an empty IEND to
        // 67, which must then be the file size. Checksums are stepped over, not verified.
        pos += 12 + std::size_t(length);
        if (std::memcmp(b + 4, "IEND", 4) == 0) {
            if (!imageData || pos != size) return withFault(header, Fault::Broken);
            header.fault = Fault::None;
            return header;
        }
    }
    // Reached when kMaxPngChunks chunks went by without an IEND, which bounds the work a file of
    // tiny chunks can cause.
    return withFault(header, Fault::Broken);
}

// The range C0 to CF also holds three markers that are not frame headers: C4 and CC define coding
// tables, and C8 is reserved.
bool isStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Skips entropy-coded data from pos to the next marker (stuffed zeros and restart markers are
// part of the data); the position of that marker's 0xFF, or the file size when there is none.
template <class Reader>
std::size_t nextMarker(Reader& in, std::size_t pos) {
    unsigned char pair[2];
    while (pos + 1 < in.size() && in.read(pos, pair, 2)) {
        if (pair[0] == 0xFF && pair[1] != 0x00 && pair[1] != 0xFF && !(pair[1] >= 0xD0 && pair[1] <= 0xD7))
            return pos;
        ++pos;
    }
    return in.size();
}

// An EOI marker among the last bytes: some writers pad a JPEG after its end.
template <class Reader>
bool endsWithEoi(Reader& in) {
    // Only this much padding after the end is tolerated; a shorter file is searched whole.
    unsigned char tail[1024];
    const std::size_t n = std::min(sizeof tail, in.size());
    if (!in.read(in.size() - n, tail, n)) return false;
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (tail[i] == 0xFF && tail[i + 1] == 0xD9) return true;
    return false;
}

// SOI, then the segments up to the first scan, each within the file, with a frame header among
// them; EOI at the end. With countScans, the segments between the scans are walked as well and the
// scans counted.
template <class Reader>
ImageHeader readJpeg(Reader& in, bool countScans) {
    ImageHeader header;
    header.format = Format::Jpeg;
    const std::size_t size = in.size();
    unsigned char b[9];
    if (size < 4 || !endsWithEoi(in)) return withFault(header, Fault::Broken);
    bool frame = false;
    int scans = 0;
    // Just past the two SOI bytes, which readAny() has already matched.
    std::size_t pos = 2;
    while (pos + 4 <= size) {
        if (!in.read(pos, b, 2) || b[0] != 0xFF) return withFault(header, Fault::Broken);
        const unsigned char marker = b[1];
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        if (marker == 0xD9) break;  // EOI
        if (!in.read(pos + 2, b, 2)) return withFault(header, Fault::Broken);
        const unsigned length = be16(b);
        // The stored length counts its own two bytes but not the marker's, so less than 2 is
        // impossible, and the rest of the file is measured from pos + 2.
        if (length < 2 || length > size - pos - 2) return withFault(header, Fault::Broken);
        if (isStartOfFrame(marker)) {
            if (frame) return withFault(header, Fault::Broken);
            // 8 is the length field, one byte of precision, two each for height and width, and the
            // component count. Height comes first, so it is read from b + 1 and width from b + 3.
            if (length < 8 || !in.read(pos + 4, b, 5)) return withFault(header, Fault::Broken);
            const unsigned h = be16(b + 1);
            const unsigned w = be16(b + 3);
            if (w == 0 || h == 0) return withFault(header, Fault::Broken);
            header.size = {int(w), int(h)};
            if (w > unsigned(kMaxImageSide) || h > unsigned(kMaxImageSide))
                return withFault(header, Fault::TooLarge);
            frame = true;
        }
        // The two marker bytes are added to the length: a segment at 20 with length 17 ends at 39.
        pos += 2 + length;
        if (marker == 0xDA) {  // a scan: entropy-coded data follows its header
            if (!frame) return withFault(header, Fault::Broken);
            // Stopping here spares a file the byte-by-byte search through its picture data.
            if (!countScans) break;
            if (++scans > kMaxJpegScans) return withFault(header, Fault::Broken);
            // Yields the file size when no marker follows, which ends the loop.
            pos = nextMarker(in, pos);
        }
    }
    if (!frame || (countScans && scans == 0)) return withFault(header, Fault::Broken);
    header.fault = Fault::None;
    return header;
}

template <class Reader>
ImageHeader readAny(Reader& in, bool countScans) {
    ImageHeader header;
    unsigned char b[8];
    // A source under 8 bytes fills only part of b, so the comparisons below test the size first
    // and never look at unset bytes.
    if (in.size() == 0 || !in.read(0, b, in.size() < 8 ? in.size() : 8))
        return withFault(header, Fault::NotAPicture);
    if (in.size() >= 8 && std::memcmp(b, kPngSignature, 8) == 0) return readPng(in);
    if (in.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return readJpeg(in, countScans);
    return withFault(header, Fault::NotAPicture);
}

}  // namespace

ImageHeader ImageHeader::readBytes(const unsigned char* data, std::size_t size) {
    // Null data is treated as empty and ends as NotAPicture, without the pointer being read.
    if (!data) size = 0;
    if (size > kMaxImageFileBytes) return withFault(ImageHeader{}, Fault::TooLarge);
    MemoryReader in(data, size);
    return readAny(in, true);
}

ImageHeader ImageHeader::readFile(const std::string& file) {
    // Non-blocking, so that a FIFO in a picture's place cannot stall the game; it is then refused as
    // not a regular file.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return ImageHeader{};
    struct stat st {};
    ImageHeader header;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        header = withFault(ImageHeader{}, Fault::Unreadable);
    } else if (std::uint64_t(st.st_size) > kMaxImageFileBytes) {
        header = withFault(ImageHeader{}, Fault::TooLarge);
    } else {
        FileReader in(fd, std::size_t(st.st_size));
        // The reader borrows fd, so the walk has to finish before the descriptor is closed below.
        header = readAny(in, false);
    }
    ::close(fd);
    return header;
}

std::optional<ImageSize> probeImageFile(const std::string& file) {
    const ImageHeader header = ImageHeader::readFile(file);
    // A size may have been filled in before a fault was found, so ok() decides, not the size.
    if (!header.ok()) return std::nullopt;
    return header.size;
}

std::optional<ImageSize> probeImageBytes(const unsigned char* data, std::size_t size) {
    const ImageHeader header = ImageHeader::readBytes(data, size);
    if (!header.ok()) return std::nullopt;
    return header.size;
}

}  // namespace platform
