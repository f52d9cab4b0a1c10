#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ImageHeader.h"

using namespace platform;

namespace {

using Bytes = std::vector<unsigned char>;

void put32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back((v >> s) & 0xFF);
}

// A structurally whole PNG: signature, IHDR, an empty IDAT, IEND (CRCs are not checked by the probe).
Bytes png(std::uint32_t w, std::uint32_t h, unsigned char depth = 8, unsigned char colour = 6) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    put32(b, 13);
    b.insert(b.end(), {'I', 'H', 'D', 'R'});
    put32(b, w);
    put32(b, h);
    b.insert(b.end(), {depth, colour, 0, 0, 0});
    put32(b, 0);
    put32(b, 0);
    b.insert(b.end(), {'I', 'D', 'A', 'T'});
    put32(b, 0);
    put32(b, 0);
    b.insert(b.end(), {'I', 'E', 'N', 'D'});
    put32(b, 0xAE426082);
    return b;
}

// SOI, an APP0 segment, a baseline frame header, EOI.
Bytes jpeg(unsigned w, unsigned h, bool withEnd = true) {
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    b.insert(b.end(), {0xFF, 0xC0, 0x00, 0x11, 8, (unsigned char)(h >> 8), (unsigned char)h,
                       (unsigned char)(w >> 8), (unsigned char)w, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x02, 0x12, 0x34});
    if (withEnd) b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

Bytes cut(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

struct Case {
    const char* name;
    Bytes bytes;
    int width;  // 0: no picture
    int height;
};

TEST(ImageHeader, ReadsSizesAndRejectsBrokenHeaders) {
    const std::vector<Case> cases = {
        {"png", png(640, 480), 640, 480},
        {"png palette", png(3, 5, 4, 3), 3, 5},
        {"png at the side limit", png(16384, 1), 16384, 1},
        {"png too wide", png(16385, 10), 0, 0},
        {"png absurd height", png(10, 0x7fffffff), 0, 0},
        {"png zero width", png(0, 10), 0, 0},
        {"png bad colour type", png(10, 10, 8, 5), 0, 0},
        {"png truncated body", cut(png(10, 10), 45), 0, 0},
        {"png truncated header", cut(png(10, 10), 20), 0, 0},
        {"png bad signature",
         [] {
             Bytes b = png(10, 10);
             b[1] = 'X';
             return b;
         }(),
         0, 0},
        {"jpeg", jpeg(960, 720), 960, 720},
        {"jpeg too high", jpeg(10, 20000), 0, 0},
        {"jpeg without end", jpeg(10, 10, false), 0, 0},
        {"jpeg truncated in frame header", cut(jpeg(10, 10), 26), 0, 0},
        {"empty", {}, 0, 0},
        {"text", {'h', 'e', 'l', 'l', 'o'}, 0, 0},
    };
    // One folder per process: other builds of the tree may run this test at the same time.
    const auto dir =
        std::filesystem::temp_directory_path() / ("musicom-image-header-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fromBytes = probeImageBytes(c.bytes.data(), c.bytes.size());
        const std::string file = (dir / "probe.img").string();
        FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        if (!c.bytes.empty()) std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
        std::fclose(f);
        const auto fromFile = probeImageFile(file);
        if (c.width == 0) {
            EXPECT_FALSE(fromBytes.has_value());
            EXPECT_FALSE(fromFile.has_value());
        } else {
            ASSERT_TRUE(fromBytes && fromFile);
            EXPECT_EQ(fromFile->width, c.width);
            EXPECT_EQ(fromFile->height, c.height);
            EXPECT_EQ(fromBytes->width, c.width);
        }
    }
    EXPECT_FALSE(probeImageFile((dir / "does-not-exist.png").string()).has_value());
    std::filesystem::remove_all(dir);
}

}  // namespace
