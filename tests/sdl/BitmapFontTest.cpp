#include "platform/sdl/BitmapFont.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/sdl/BitmapFontData.h"

using platform::sdl::BitmapFont;

namespace {

// Every label the overlay writes can be drawn: digits, capitals and its signs each have a glyph of
// their own, no two alike, each within 3 x 5; small letters share their capital's; anything else
// is a question mark.
TEST(BitmapFont, EveryLabelCharacterHasAGlyphOfItsOwn) {
    const std::string wanted = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ .+-<>^:/?";
    std::set<BitmapFont::Glyph> seen;
    for (const char c : wanted) {
        EXPECT_TRUE(BitmapFont::has(c)) << c;
        const BitmapFont::Glyph& g = BitmapFont::glyph(c);
        for (const auto row : g) EXPECT_LT(row, 1 << BitmapFont::kGlyphWidth) << c;
        EXPECT_TRUE(seen.insert(g).second) << c << " looks like another glyph";
    }
    EXPECT_EQ(platform::sdl::kBitmapFontGlyphCount, int(wanted.size()));
    EXPECT_EQ(BitmapFont::glyph('v'), BitmapFont::glyph('V'));
    EXPECT_FALSE(BitmapFont::has('~'));
    EXPECT_EQ(BitmapFont::glyph('~'), BitmapFont::glyph('?'));

    EXPECT_EQ(BitmapFont::textWidth("", 2), 0);
    EXPECT_EQ(BitmapFont::textWidth("C6", 1), 7);
    EXPECT_EQ(BitmapFont::textWidth("DROP", 2), 30);
    EXPECT_EQ(BitmapFont::textHeight(3), 15);
}

}  // namespace
