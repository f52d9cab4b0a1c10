/*
 * Checks the files of an asset pack against the catalogue and describes what is wrong with each as
 * a short text, where an empty text means the file passed. The checks of one file run from cheap
 * to costly: it must exist, be readable and within the size limit, start with the signature of the
 * expected kind, and then hold up inside. Sounds are walked chunk by chunk or page by page,
 * pictures go through header, layout and decoding. The pack check spreads the files over several
 * threads that share a counter and a result list with one place per entry, then gathers the texts
 * in catalogue order.
 */
#include "Check.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/FileUtils.h"
#include "platform/ImageHeader.h"
#ifdef MUSICOM_CHECK_DECODES
#include <SDL.h>

#include "platform/sdl/ImageDecoder.h"
#endif

namespace check {

namespace {

using Kind = AssetCatalog::Kind;
using Layout = AssetCatalog::Layout;
using Bytes = std::vector<unsigned char>;

// Threads that check the files of a pack at most.
constexpr unsigned kMaxCheckThreads = 8;

// The word for a kind as the problem texts print it; a value outside the enum falls through to
// "?".
const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::PNG:
            return "PNG";
        case Kind::JPEG:
            return "JPEG";
        case Kind::WAV:
            return "WAV";
        case Kind::OGG:
            return "Ogg";
    }
    return "?";
}

// Tells the kind from the first bytes, never from the file's name. Each size test comes before the
// bytes are touched, so a very short file gives no kind instead of a read past its end.
std::optional<Kind> sniff(const Bytes& b) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() >= 8 && std::equal(kPng, kPng + 8, b.begin())) return Kind::PNG;
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return Kind::JPEG;
    // Bytes 4 to 7 hold the RIFF length, which is skipped here and not compared with the file
    // size.
    if (b.size() >= 12 && std::equal(b.begin(), b.begin() + 4, "RIFF") &&
        std::equal(b.begin() + 8, b.begin() + 12, "WAVE"))
        return Kind::WAV;
    if (b.size() >= 4 && std::equal(b.begin(), b.begin() + 4, "OggS")) return Kind::OGG;
    return std::nullopt;
}

// Builds the number byte by byte, so it works at any alignment and on any host byte order: 44 AC
// 00 00 (hex) gives 0xAC44, 44100. The casts come before the shifts because a top byte of 0x80 or
// more would overflow a signed int.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
unsigned le16(const unsigned char* p) {
    return unsigned(p[0]) | (unsigned(p[1]) << 8);
}

// A RIFF WAVE file with a PCM format chunk and a non-empty data chunk inside the file.
std::string checkWav(const Bytes& b) {
    bool format = false;
    // The first chunk follows the 12-byte RIFF/WAVE header, whose presence sniff has already
    // established.
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::uint32_t size = le32(&b[pos + 4]);
        const bool isFormat = std::equal(b.begin() + long(pos), b.begin() + long(pos) + 4, "fmt ");
        const bool isData = std::equal(b.begin() + long(pos), b.begin() + long(pos) + 4, "data");
        // The loop condition guarantees the 8 header bytes, so this subtraction cannot wrap;
        // adding a huge size to pos could, where size_t has 32 bits.
        if (size > b.size() - pos - 8) return "unreadable: truncated WAV chunk";
        if (isFormat) {
            // The fields read below end at byte 16 of the chunk's body, so this test keeps them
            // inside the chunk.
            if (size < 16) return "unreadable: short WAV format chunk";
            const unsigned tag = le16(&b[pos + 8]), channels = le16(&b[pos + 10]), bits = le16(&b[pos + 22]);
            const std::uint32_t rate = le32(&b[pos + 12]);
            if (tag != 1 && tag != 3 && tag != 0xFFFE) return "wrong kind: WAV not in PCM";
            if (channels < 1 || channels > 2 || rate < 8000 || rate > 192000 ||
                (bits != 8 && bits != 16 && bits != 24 && bits != 32))
                return "unreadable: WAV format out of range";
            format = true;
        } else if (isData) {
            // The format must come first; the walk ends at the first data chunk, and whatever
            // follows it is not looked at.
            if (!format) return "unreadable: WAV data before its format";
            if (size == 0) return "unreadable: WAV without samples";
            return "";
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: a chunk at 36
        // with size 5 leads to 36 + 8 + 5 + 1 = 50. If the last pad byte is absent, pos lands past
        // the end and the loop simply stops.
        pos += 8 + size + (size & 1);
    }
    return format ? "unreadable: WAV without data" : "unreadable: WAV without format";
}

// Ogg's CRC-32 takes the high bit first, starts at 0 and has no final inversion, so the common
// reflected CRC-32 of zip and PNG gives other values and cannot replace it.
std::uint32_t oggCrc(const unsigned char* data, std::size_t size) {
    // Built once, on the first call; the language makes this initialisation safe when several
    // checking threads arrive together.
    static const auto table = [] {
        std::vector<std::uint32_t> t(256);
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
    return crc;
}

// Whole Ogg pages with good checksums from the first byte to the last, a Vorbis stream starting on
// the first page and ending with an end-of-stream page.
std::string checkOgg(Bytes b) {
    std::size_t pos = 0;
    bool first = true, ended = false;
    while (pos < b.size()) {
        // Tested before the next page is parsed, so any byte after the end-of-stream page is
        // refused, even a further well-formed stream.
        if (ended) return "unreadable: data after the end of the Ogg stream";
        if (b.size() - pos < 27 || !std::equal(b.begin() + long(pos), b.begin() + long(pos) + 4, "OggS"))
            return "unreadable: broken Ogg page";
        // Byte 26 counts the entries of the segment table that follows the 27-byte header, and the
        // body's length is the sum of those entries. With entries 255 and 10 the body is 265 bytes
        // and the page 27 + 2 + 265 = 294.
        const unsigned segments = b[pos + 26];
        if (b.size() - pos < 27 + std::size_t(segments)) return "unreadable: truncated Ogg page";
        std::size_t body = 0;
        for (unsigned i = 0; i < segments; ++i) body += b[pos + 27 + i];
        const std::size_t length = 27 + segments + body;
        if (b.size() - pos < length) return "unreadable: truncated Ogg page";
        const std::uint32_t stored = le32(&b[pos + 22]);
        // The checksum is defined over the page with its own field set to zero, so the stored
        // value is taken out first. The function owns its copy of the bytes, which makes this
        // overwrite harmless to the caller.
        b[pos + 22] = b[pos + 23] = b[pos + 24] = b[pos + 25] = 0;
        if (oggCrc(&b[pos], length) != stored) return "unreadable: Ogg page checksum mismatch";
        const unsigned char flags = b[pos + 5];
        if (first) {
            const std::size_t packet = pos + 27 + segments;
            static const unsigned char kVorbis[7] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
            // Flag 2 marks the beginning of a stream. The body length is tested before the
            // compare, which keeps the 7 bytes inside the page already measured.
            if (!(flags & 2) || body < 7 || !std::equal(kVorbis, kVorbis + 7, b.begin() + long(packet)))
                return "wrong kind: an Ogg stream that is not Vorbis";
            first = false;
        }
        if (flags & 4) ended = true;
        pos += length;
    }
    return ended ? "" : "unreadable: Ogg stream cut short (no end-of-stream page)";
}

std::string sizeText(int w, int h) {
    return std::to_string(w) + " x " + std::to_string(h) + " pixels";
}

// Returns an empty text when the size fits the entry's layout. Entries with a strip or grid layout
// must have non-zero columns, and rows for a grid, since they are used as divisors.
std::string checkLayout(const AssetCatalog::Entry& e, platform::ImageSize size, int scale) {
    const int w = size.width, h = size.height;
    switch (e.layout) {
        case Layout::ANY:
            return "";
        case Layout::FULL_SCREEN: {
            const int dw = AssetCatalog::kDesignWidth * scale, dh = AssetCatalog::kDesignHeight * scale;
            if (w == dw && h == dh) return "";
            return "wrong layout: " + sizeText(w, h) + ", a full-screen frame is " + sizeText(dw, dh) +
                   " at scale " + std::to_string(scale);
        }
        case Layout::FULL_WIDTH: {
            const int dw = AssetCatalog::kDesignWidth * scale;
            if (w == dw) return "";
            return "wrong layout: " + std::to_string(w) + " pixels wide, the full width is " +
                   std::to_string(dw) + " at scale " + std::to_string(scale);
        }
        case Layout::FULL_HEIGHT: {
            const int dh = AssetCatalog::kDesignHeight * scale;
            if (h == dh) return "";
            return "wrong layout: " + std::to_string(h) + " pixels high, the full height is " +
                   std::to_string(dh) + " at scale " + std::to_string(scale);
        }
        case Layout::STRIP:
            // A width of 0 also divides evenly, so the second test is needed to demand at least
            // one pixel a frame.
            if (w % e.columns != 0 || w < e.columns)
                return "wrong layout: " + std::to_string(w) + " pixels wide, not " +
                       std::to_string(e.columns) + " equal frames";
            // Three columns at 30 x 40 divide evenly into 10-pixel frames and are still refused
            // here, as is a square; 72 x 40 passes.
            if (e.widerThanHigh && w <= h)
                return "wrong layout: " + sizeText(w, h) + ", a strip of " + std::to_string(e.columns) +
                       " frames must be wider than high (a narrower one shows as a single frame)";
            return "";
        case Layout::GRID:
            if (w % e.columns == 0 && h % e.rows == 0 && w >= e.columns && h >= e.rows) return "";
            return "wrong layout: " + sizeText(w, h) + " do not divide into " + std::to_string(e.columns) +
                   " x " + std::to_string(e.rows) + " equal cells";
        // Unlike the full-screen layouts, this width is compared as it stands, without the pack's
        // scale.
        case Layout::PIXEL_WIDTH:
            if (w == e.pixelWidth) return "";
            return "wrong layout: " + std::to_string(w) + " pixels wide, expected " +
                   std::to_string(e.pixelWidth);
    }
    return "";
}

// Whether the picture decodes as the game draws it: in the desktop game, the SDL backend's decoder,
// loaded on the first call (made before any thread checks files). Without that backend only the
// picture's structure is checked.
bool decodes(const Bytes& bytes) {
#ifdef MUSICOM_CHECK_DECODES
    static const bool ready = [] {
        platform::sdl::ImageDecoder::init();
        return true;
    }();
    (void)ready;
    // A call with no bytes serves to load the decoder: the static above has run by the time this
    // returns.
    if (bytes.empty()) return false;
    return bool(platform::sdl::ImageDecoder::decodeBytes(bytes.data(), bytes.size()));
#else
    (void)bytes;
    return true;
#endif
}

// A thread that decoded is ending: a failed decode leaves SDL's error text in memory of that thread,
// which SDL frees only for threads of its own.
void decoderThreadDone() {
#ifdef MUSICOM_CHECK_DECODES
    SDL_TLSCleanup();
#endif
}

// Reads a regular file only, without blocking, and at most kMaxAssetBytes of it: false with the
// reason when it cannot be read or is larger.
bool readFile(const std::string& file, Bytes& out, std::string* why) {
    // Asking for one byte beyond the limit tells a file of exactly kMaxAssetBytes, which passes,
    // from a larger one.
    auto bytes = platform::FileUtils::readRegularFile(file, kMaxAssetBytes + 1);
    if (!bytes) {
        *why = "cannot be opened";
        return false;
    }
    if (bytes->size() > kMaxAssetBytes) {
        *why = "larger than " + std::to_string(kMaxAssetBytes >> 20) + " MiB";
        return false;
    }
    out.assign(bytes->begin(), bytes->end());
    return true;
}

}  // namespace

std::string checkFile(const std::string& file, const AssetCatalog::Entry& entry, int scale) {
    std::error_code ec;
    // The error code overload reports failure through the status instead of throwing; links are
    // followed, so the target's type counts.
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return "missing";
    if (!std::filesystem::is_regular_file(status)) return "unreadable: not a file";
    Bytes bytes;
    std::string why;
    if (!readFile(file, bytes, &why)) return "unreadable: " + why;
    if (bytes.empty()) return "unreadable: empty file";
    const std::optional<Kind> kind = sniff(bytes);
    if (!kind) return "unreadable: not a PNG, JPEG, WAV or Ogg file";
    // The kinds must agree before the switch, because the sound checks rely on the signature that
    // sniff matched.
    if (*kind != entry.kind)
        return std::string("wrong kind: a ") + kindName(*kind) + " file, expected " + kindName(entry.kind);
    switch (entry.kind) {
        case Kind::WAV:
            return checkWav(bytes);
        case Kind::OGG:
            return checkOgg(std::move(bytes));
        case Kind::PNG:
        case Kind::JPEG:
            break;
    }
    const platform::ImageHeader header = platform::ImageHeader::readBytes(bytes.data(), bytes.size());
    if (header.fault == platform::ImageHeader::Fault::TooLarge) {
        // A width of 0 means the file was refused for its byte count, before any dimensions were
        // known.
        if (header.size.width == 0)
            return "too large: " + std::to_string(bytes.size()) + " bytes, a picture file may have at most " +
                   std::to_string(platform::kMaxImageFileBytes) + " bytes";
        return "too large: " + sizeText(header.size.width, header.size.height) +
               ", a picture may have at most " + std::to_string(platform::kMaxImageSide) + " pixels a side";
    }
    if (!header.ok()) return std::string("unreadable: broken or truncated ") + kindName(entry.kind);
    std::string layout = checkLayout(entry, header.size, scale);
    // Decoding, the costliest step, runs only for a picture whose layout fits. The text returned
    // here is either the layout problem or, after a good decode, empty.
    if (!layout.empty() || decodes(bytes)) return layout;
    return std::string("unreadable: the ") + kindName(entry.kind) +
           " does not decode (its compressed data is broken or does not match its header)";
}

std::vector<Problem> checkPack(const std::string& root, const std::vector<AssetCatalog::Entry>& entries) {
    std::vector<Problem> problems;
    const AssetCatalog::PackInfo info = AssetCatalog::readPackInfo(root);
    const int scale = info.scale;
    if (!info.present)
        problems.push_back({AssetCatalog::kPackInfoFile, "missing (full-screen frames checked at scale 1)"});
    else if (!info.problem.empty())
        problems.push_back({AssetCatalog::kPackInfoFile,
                            "unreadable: " + info.problem + " (full-screen frames checked at scale 1)"});
    // Decoding every picture is most of the work: the files are checked on every core, and listed
    // in the catalogue's order.
    decodes({});
    // Sized before the threads start and never resized while they run. Each index is handed to one
    // thread, so the strings need no lock.
    std::vector<std::string> found(entries.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic increment gives every thread a different index; each thread stops at its
        // first index past the end, so slow files do not hold up the others.
        for (std::size_t i = next++; i < entries.size(); i = next++)
            found[i] = checkFile(root + "/" + entries[i].path, entries[i], scale);
    };
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1; 16 cores
    // become 8.
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxCheckThreads);
    std::vector<std::thread> workers;
    // Counting starts at 1 because the calling thread works too: with 8 cores, 7 threads are
    // started.
    for (unsigned t = 1; t < cores; ++t)
        workers.emplace_back([&] {
            work();
            decoderThreadDone();
        });
    work();
    // The workers refer to locals of this function and write into found, so all must be joined
    // before the results are read or the function returns.
    for (std::thread& worker : workers) worker.join();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!found[i].empty()) problems.push_back({entries[i].path, std::move(found[i])});
    return problems;
}

}  // namespace check
