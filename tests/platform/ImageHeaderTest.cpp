/*
 * Builds small PNG and JPEG files byte by byte, damages some of them and checks which fault and
 * size the header reader gives. The builders produce a well-formed picture; cut, patch and padded
 * each take a copy and spoil one thing, so a case differs from a good file in a known place. Each
 * row of the table is read from memory and from a file, and both ways must agree. The remaining
 * tests cover what only one way does: refusing odd or huge files, and counting a JPEG's scans.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ImageHeader.h"

using namespace platform;
using Fault = ImageHeader::Fault;

namespace {

using Bytes = std::vector<unsigned char>;

// Byte by byte: GCC 12 at -O3 reports a false array-bounds error for inserting initializer lists.
void add(Bytes& b, std::initializer_list<unsigned> values) {
    for (unsigned v : values) b.push_back((unsigned char)v);
}
// Highest byte first, as PNG stores its numbers: 13 becomes 0, 0, 0, 13.
void put32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back((v >> s) & 0xFF);
}
// The length counts the data alone, so a chunk takes 12 bytes more than its length.
void chunk(Bytes& b, const char* type, std::uint32_t length) {
    put32(b, length);
    for (int i = 0; i < 4; ++i) b.push_back((unsigned char)type[i]);
    b.insert(b.end(), length, 0);
    put32(b, 0);  // the probe does not check CRCs
}

Bytes pngSignature() {
    Bytes b;
    add(b, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
    return b;
}

// Signature, IHDR, the chunks given, IEND.
Bytes png(std::uint32_t w, std::uint32_t h, unsigned char depth = 8, unsigned char colour = 6,
          const std::vector<const char*>& chunks = {"IDAT"}) {
    // The signature takes bytes 0 to 7 and IHDR bytes 8 to 32, so the first chunk's length is at
    // 33, where the table patches it. With the default single IDAT of two bytes the file has 33 +
    // 14 + 12 = 59 bytes.
    Bytes b = pngSignature();
    put32(b, 13);
    add(b, {'I', 'H', 'D', 'R'});
    put32(b, w);
    put32(b, h);
    add(b, {depth, colour, 0, 0, 0});
    put32(b, 0);
    for (const char* type : chunks) chunk(b, type, 2);
    chunk(b, "IEND", 0);
    return b;
}

Bytes withChunks(const std::vector<const char*>& chunks) {
    return png(10, 10, 8, 6, chunks);
}

// SOI, an APP0 segment, a baseline frame header, `scans` scans of two data bytes each, EOI.
Bytes jpeg(unsigned w, unsigned h, bool withEnd = true, int scans = 1) {
    Bytes b;
    add(b, {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    // The marker's second byte is at 21, and the height comes before the width, high byte first,
    // from 25. A segment's length includes its own two bytes: 0x11 is 17, the 15 bytes of fields
    // and 2.
    add(b, {0xFF, 0xC0, 0x00, 0x11, 8, h >> 8, h & 0xFF, w >> 8, w & 0xFF, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11,
            1});
    // Within scan data 0xFF 0x00 stands for a plain 0xFF, so a reader looking for the next marker
    // has to pass over it.
    for (int i = 0; i < scans; ++i) add(b, {0xFF, 0xDA, 0x00, 0x03, 0x01, 0x12, 0xFF, 0x00});
    if (withEnd) add(b, {0xFF, 0xD9});
    return b;
}

Bytes cut(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}
// The patched bytes must lie inside the vector, as nothing here makes it longer.
Bytes patch(Bytes b, std::size_t at, std::initializer_list<unsigned> values) {
    for (unsigned v : values) b[at++] = (unsigned char)v;
    return b;
}
Bytes padded(Bytes b, std::size_t n) {
    b.insert(b.end(), n, 0);
    return b;
}

Bytes fileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A width of 0 means that the size is not checked, not that it must be 0.
struct Case {
    const char* name;
    Bytes bytes;
    Fault fault;
    int width = 0;  // the size the header gives, when it gives one
    int height = 0;
};

class ImageHeaderTest : public ::testing::Test {
  protected:
    void SetUp() override { std::filesystem::create_directories(dir_); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string write(const Bytes& bytes) {
        const std::string file = (dir_ / "probe.img").string();
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when its path is returned. The name is the same each time: a new write replaces
        // the last one.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return file;
    }
    // One folder per test program and test: ctest runs the tests side by side.
    const std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                       ("musicom-image-header-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ImageHeaderTest, ReadsSizesAndRejectsBrokenHeadersAndStructures) {
    const Bytes bad = fileBytes(MUSICOM_SOURCE_DIR "/tests/data/png-bad-chunk-length.png");
    // A missing file would read as empty, and the patch at byte 33 below would then write outside
    // the vector.
    ASSERT_FALSE(bad.empty());
    // In the cut PNG, 45 bytes end inside the CRC of IDAT; 20 end just before the height. The
    // patched length 0x00620006 claims 6422534 bytes in a file of 59. A height of 0x7fffffff is
    // the largest the format allows, so it is too large but still reported; 0x80000000 is broken.
    // The JPEG cut at 26 keeps one byte of its height, and the patch at 21 turns the frame header
    // into a scan.
    const std::vector<Case> cases = {
        {"png", png(640, 480), Fault::None, 640, 480},
        {"png palette with ancillary chunks", png(3, 5, 4, 3, {"PLTE", "tRNS", "IDAT", "IDAT", "tEXt"}),
         Fault::None, 3, 5},
        {"png at the side limit", png(4096, 1), Fault::None, 4096, 1},
        {"png too wide", png(4097, 10), Fault::TooLarge, 4097, 10},
        {"png absurd height", png(10, 0x7fffffff), Fault::TooLarge, 10, 0x7fffffff},
        {"png height beyond the format", png(10, 0x80000000u), Fault::Broken},
        {"png zero width", png(0, 10), Fault::Broken},
        {"png bad colour type", png(10, 10, 8, 5), Fault::Broken},
        {"png truncated body", cut(png(10, 10), 45), Fault::Broken},
        {"png truncated header", cut(png(10, 10), 20), Fault::Broken},
        {"png bad signature", patch(png(10, 10), 1, {'X'}), Fault::NotAPicture},
        {"png a chunk longer than the file", patch(png(10, 10), 33, {0x00, 0x62, 0x00, 0x06}), Fault::Broken},
        {"png the pack's picture with one length changed", bad, Fault::Broken, 640, 370},
        {"png the same picture whole", patch(bad, 33, {0, 0, 0, 6}), Fault::None, 640, 370},
        {"png without image data", withChunks({"tEXt"}), Fault::Broken},
        {"png a second header", withChunks({"IDAT", "IHDR"}), Fault::Broken},
        {"png a chunk type that is not letters", withChunks({"ID1T"}), Fault::Broken},
        {"png bytes after its end", padded(png(10, 10), 4), Fault::Broken},
        {"jpeg", jpeg(960, 720), Fault::None, 960, 720},
        {"jpeg padded after its end", padded(jpeg(960, 720), 16), Fault::None, 960, 720},
        {"jpeg too high", jpeg(10, 5000), Fault::TooLarge, 10, 5000},
        {"jpeg without end", jpeg(10, 10, false), Fault::Broken},
        {"jpeg truncated in frame header", cut(jpeg(10, 10), 26), Fault::Broken},
        {"jpeg a segment longer than the file", patch(jpeg(10, 10), 4, {0x7F, 0xFF}), Fault::Broken},
        {"jpeg a scan before its frame header", patch(jpeg(10, 10), 21, {0xDA}), Fault::Broken},
        {"empty", {}, Fault::NotAPicture},
        {"text", {'h', 'e', 'l', 'l', 'o'}, Fault::NotAPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageHeader fromBytes = ImageHeader::readBytes(c.bytes.data(), c.bytes.size());
        const ImageHeader fromFile = ImageHeader::readFile(write(c.bytes));
        EXPECT_EQ(fromBytes.fault, c.fault);
        EXPECT_EQ(fromFile.fault, c.fault);
        // A size can come with a fault: pictures that are too large report theirs, and so does the
        // one whose chunk length is wrong after a good header.
        if (c.width > 0) {
            EXPECT_EQ(fromFile.size.width, c.width);
            EXPECT_EQ(fromFile.size.height, c.height);
            EXPECT_EQ(fromBytes.size.width, c.width);
        }
        EXPECT_EQ(probeImageFile(write(c.bytes)).has_value(), c.fault == Fault::None);
    }
}

TEST_F(ImageHeaderTest, OnlyWholeRegularFilesOfSaneSizeAreReadAndNothingBlocks) {
    EXPECT_EQ(ImageHeader::readFile((dir_ / "does-not-exist.png").string()).fault, Fault::Unreadable);
    EXPECT_EQ(ImageHeader::readFile(dir_.string()).fault, Fault::Unreadable);
    // A FIFO with no writer: opening it for reading would wait for one for ever.
    const std::string fifo = (dir_ / "fifo.png").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ImageHeader::readFile(fifo).fault, Fault::Unreadable);
    // A file above the size limit is refused before it is read.
    const std::string big = (dir_ / "big.png").string();
    std::filesystem::copy_file(write(png(10, 10)), big);
    // Growing the file adds zeros after a valid picture, so its header is fine and only the
    // length, one byte over the limit, can cause the refusal.
    std::filesystem::resize_file(big, kMaxImageFileBytes + 1);
    EXPECT_EQ(ImageHeader::readFile(big).fault, Fault::TooLarge);
}

TEST_F(ImageHeaderTest, BytesInMemoryAlsoBoundAJpegsScans) {
    // The two calls build equal pictures, and both live until the end of the statement, so the
    // pointer of one fits the size of the other.
    EXPECT_TRUE(ImageHeader::readBytes(jpeg(8, 8, true, 10).data(), jpeg(8, 8, true, 10).size()).ok());
    // One scan over the limit is enough for the refusal, while the ten above are within it.
    const Bytes many = jpeg(8, 8, true, kMaxJpegScans + 1);
    EXPECT_EQ(ImageHeader::readBytes(many.data(), many.size()).fault, Fault::Broken);
    // A file's header is read only up to its first scan: cheap, and enough for its size.
    EXPECT_TRUE(ImageHeader::readFile(write(many)).ok());
}

}  // namespace
