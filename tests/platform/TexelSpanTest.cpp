/*
 * Runs TexelSpan::clipTo over a table of spans and compares, pixel by pixel, the texel shown
 * before and after the cut. texelAt is the yardstick for both, so a clipped span may differ in all
 * its fields as long as the visible pixels agree. A second test covers spans that show nothing and
 * one that needs no cut.
 */
#include "platform/draw/TexelSpan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using platform::draw::TexelSpan;

namespace {

// The texel a pixel of the span shows, with nearest sampling over the whole span.
int texelAt(const TexelSpan& s, std::int64_t pixel) {
    // The division rounds down: with {-301, 960, 0, 640}, pixel 0 gives 301 * 640 / 960 = 200. The
    // pixel must lie inside the span.
    const int k = int((pixel - s.start) * s.texels / s.length);
    return s.mirrored ? s.texel + s.texels - 1 - k : s.texel + k;
}

struct Case {
    const char* name;
    TexelSpan span;
    std::int64_t limit;
    bool overhang;
    bool exact;  // every pixel kept shows the texel it showed before
};

TEST(TexelSpan, ClipsToTheFrameBetweenWholeTexelsAndKeepsWhatEachPixelShows) {
    // In the darkness case a texel is 4800 / 32 = 150 pixels wide, so pixel 0 shows texel 1920 /
    // 150 = 12 and pixel 959 shows texel 19.
    const std::vector<Case> cases = {
        {"one texel a pixel, hanging left", {-25, 100, 0, 100}, 50, false, true},
        {"ten pixels a texel, hanging both sides", {-25, 100, 3, 10}, 50, false, true},
        {"a pixel and a half a texel", {-301, 960, 0, 640}, 960, false, true},
        {"mirrored", {-25, 100, 3, 10, true}, 50, false, true},
        {"mirrored, hanging right", {30, 100, 0, 10, true}, 50, false, true},
        {"the darkness: 32 texels scaled to 4800 pixels", {-1920, 4800, 0, 32}, 960, false, true},
        {"a full-screen picture scaled by 100", {-47520, 96000, 0, 640}, 960, false, true},
        {"texels wider than the frame, one showing", {-4000, 96000, 0, 32}, 32, false, true},
        {"texels wider than the frame, two showing", {-2990, 96000, 0, 32}, 32, false, true},
        {"texels wider than the frame, mirrored, kept hanging", {-2990, 96000, 0, 32, true}, 32, true, true},
        {"an edge on the frame's edge, kept hanging", {-80, 640, 0, 32}, 480, true, true},
        {"one pixel too long: left as it is", {-128, 721, 0, 480}, 720, false, true},
        {"no whole-pixel edges near the frame", {-47000, 96001, 0, 641}, 960, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexelSpan clipped = c.span;
        ASSERT_TRUE(clipped.clipTo(c.limit, c.overhang));
        const std::int64_t shownFrom = std::max<std::int64_t>(0, c.span.start);
        const std::int64_t shownTo = std::min(c.span.start + c.span.length, c.limit);
        // Still covers all that showed, and not much more.
        EXPECT_LE(clipped.start, shownFrom);
        EXPECT_GE(clipped.start + clipped.length, shownTo);
        const std::int64_t texelPixels = c.span.length / c.span.texels + 1;
        // Where a texel is wider than the frame, cutting at whole texels is not enough: 96000 / 32
        // gives 3000 pixels a texel, yet a limit of 32 allows only 66 pixels.
        EXPECT_LE(clipped.length, texelPixels > c.limit ? 2 * c.limit + 2 : 3 * c.limit + 2 * texelPixels);
        EXPECT_GE(clipped.texel, c.span.texel);
        EXPECT_LE(clipped.texel + clipped.texels, c.span.texel + c.span.texels);
        // A side that hung over must still do so strictly. With {-80, 640, 0, 32} a texel is 20
        // pixels, and dropping four would put the start at exactly 0.
        if (c.overhang) {
            if (c.span.start < 0) {
                EXPECT_LT(clipped.start, 0);
            }
            if (c.span.start + c.span.length > c.limit) {
                EXPECT_GT(clipped.start + clipped.length, c.limit);
            }
        }
        int moved = 0;
        for (std::int64_t p = shownFrom; p < shownTo; ++p)
            if (texelAt(clipped, p) != texelAt(c.span, p)) ++moved;
        // For the inexact case texelPixels is 150 and 960 pixels show, so fewer than 3 * 960 / 150
        // + 3 = 22 may change.
        if (c.exact)
            EXPECT_EQ(moved, 0);
        else
            EXPECT_LT(moved, 3 * int(shownTo - shownFrom) / int(texelPixels) + 3)
                << "at most a few pixels a cut";
    }
}

TEST(TexelSpan, NothingShowsOutsideTheFrameOrForAnEmptySpan) {
    // Ends are exclusive: the first span stops just before pixel 0 and the second begins at the
    // limit, so neither covers a visible pixel.
    for (TexelSpan s : {TexelSpan{-100, 100, 0, 10}, TexelSpan{50, 10, 0, 10}, TexelSpan{0, 0, 0, 10},
                        TexelSpan{0, 10, 0, 0}}) {
        EXPECT_FALSE(s.clipTo(50));
    }
    TexelSpan inside{5, 20, 2, 4};
    ASSERT_TRUE(inside.clipTo(50, true));
    EXPECT_EQ(inside.start, 5);
    EXPECT_EQ(inside.length, 20);
    EXPECT_EQ(inside.texel, 2);
    EXPECT_EQ(inside.texels, 4);
}

}  // namespace
