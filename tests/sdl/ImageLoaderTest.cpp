#include "platform/sdl/ImageLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sdl/SdlTestSupport.h"

using namespace platform::sdl;

namespace {

class ImageLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = sdltest::makeTempDir();
        sdltest::writePicture(dir_ / "a.png", {"RG", "BY"});
        sdltest::writePicture(dir_ / "b.png", {"RRRR", "GGGG"});
        sdltest::writePicture(dir_ / "c.png", {"_R", "R_"});
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string file(const char* name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(ImageLoaderTest, PicturesAskedForAheadAreDecodedOnTheWorkerAndTakenOnce) {
    ImageLoader loader;
    loader.prefetch({file("a.png"), file("b.png")});
    loader.waitIdle();
    EXPECT_EQ(loader.decodedAhead(), 2u);
    EXPECT_EQ(loader.readyBytes(), (2 * 2 + 4 * 2) * 4u);

    const DecodedImage a = loader.take(file("a.png"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a.width(), 2);
    EXPECT_TRUE(a.opaque);
    EXPECT_EQ(loader.readyBytes(), 4 * 2 * 4u);
    EXPECT_EQ(loader.decodedWhenTaken(), 0u);
    // Taken again (a reload), it is decoded anew, on the spot.
    EXPECT_TRUE(loader.take(file("a.png")));
    EXPECT_EQ(loader.decodedAhead(), 2u);
    EXPECT_EQ(loader.decodedWhenTaken(), 1u);
    // One not asked for is decoded on the spot too; a picture with see-through pixels is not opaque.
    const DecodedImage c = loader.take(file("c.png"));
    ASSERT_TRUE(c);
    EXPECT_FALSE(c.opaque);
    EXPECT_EQ(loader.decodedWhenTaken(), 2u);
}

TEST_F(ImageLoaderTest, ANewListDropsWhatTheOldOneDecodedAndTheBudgetHoldsTheWorkerBack) {
    ImageLoader loader;
    loader.prefetch({file("a.png"), file("b.png")});
    loader.waitIdle();
    loader.prefetch({file("b.png"), file("c.png")});
    loader.waitIdle();
    EXPECT_EQ(loader.decodedAhead(), 3u);  // b was kept, not decoded twice
    EXPECT_EQ(loader.readyBytes(), (4 * 2 + 2 * 2) * 4u);
    loader.prefetch({});
    EXPECT_EQ(loader.readyBytes(), 0u);

    // A budget of one byte: one picture waits to be drawn, the next is decoded once it is taken.
    ImageLoader small(1);
    small.prefetch({file("a.png"), file("b.png"), file("c.png")});
    small.waitIdle();
    EXPECT_EQ(small.decodedAhead(), 1u);
    EXPECT_TRUE(small.take(file("a.png")));
    small.waitIdle();
    EXPECT_EQ(small.decodedAhead(), 2u);
    // Not decoded ahead, c is decoded when drawn.
    EXPECT_TRUE(small.take(file("c.png")));
    EXPECT_EQ(small.decodedAhead(), 2u);
}

TEST_F(ImageLoaderTest, AFileTheDecodersMustNotSeeIsMissingAtOnce) {
    // One chunk length changed: handed to the PNG decoder, it would loop for ever.
    const std::string spinning = MUSICOM_SOURCE_DIR "/tests/data/png-bad-chunk-length.png";
    std::filesystem::copy_file(spinning, dir_ / "spin.png");
    sdltest::writeBytes(dir_ / "broken.png", sdltest::brokenPng(4, 4));
    sdltest::writeBytes(dir_ / "huge.png", sdltest::brokenPng(4097, 1));
    std::filesystem::create_directory(dir_ / "folder.png");
    for (const char* name : {"spin.png", "broken.png", "huge.png", "folder.png", "none.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ImageDecoder::decodeFile(file(name)));
        ImageLoader loader;
        loader.prefetch({file(name)});
        loader.waitIdle();
        EXPECT_EQ(loader.decodedAhead(), 0u);
        EXPECT_FALSE(loader.take(file(name)));
    }
    // The same picture with its length put back decodes.
    std::string bytes = sdltest::readBytes(spinning);
    bytes.replace(33, 4, std::string("\0\0\0\6", 4));
    sdltest::writeBytes(dir_ / "whole.png", bytes);
    const DecodedImage whole = ImageDecoder::decodeFile(file("whole.png"));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole.width(), 640);
}

TEST(ImageDecoder, EveryKindOfPictureDecodesToItsSizeAndIsOpaqueOnlyWhenEveryPixelIs) {
    struct Case {
        const char* file;
        int width;
        int height;
        bool opaque;
    };
    const Case cases[] = {
        {"palette-trns.png", 8, 8, false},  // one palette entry see-through
        {"gray.png", 8, 8, true},          {"gray-alpha.png", 6, 6, false}, {"rgb16.png", 4, 4, true},
        {"rgba-text.png", 5, 5, false},    {"rgba.png", 8, 8, false},  // alpha 128 everywhere
        {"interlaced.png", 8, 8, true},    {"baseline.jpg", 16, 16, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const DecodedImage image =
            ImageDecoder::decodeFile(std::string(MUSICOM_SOURCE_DIR "/fuzz/seeds/images/") + c.file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        EXPECT_EQ(image.opaque, c.opaque);
        EXPECT_EQ(image.bytes(), std::size_t(c.width * c.height * 4));
    }
}

}  // namespace
