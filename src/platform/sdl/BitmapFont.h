#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform::sdl {

// A tiny built-in font for the labels drawn over a frame (SDL draws no text): digits, capital
// letters (a small letter is drawn as its capital), a space and . + - < > ^ : / ?; any other
// character is drawn as "?". Glyphs are 3 x 5 font pixels, one font pixel apart.
class BitmapFont {
  public:
    static constexpr int kGlyphWidth = 3;
    static constexpr int kGlyphHeight = 5;
    static constexpr int kAdvance = kGlyphWidth + 1;
    // One glyph: five rows, top first; in each, bit 2 is the left font pixel and bit 0 the right.
    using Glyph = std::array<std::uint8_t, kGlyphHeight>;

    static const Glyph& glyph(char c);
    // Whether `c` has a glyph of its own.
    static bool has(char c);
    // Pixels `text` spans at `scale` pixels a font pixel (no space after the last glyph).
    static int textWidth(std::string_view text, int scale);
    static int textHeight(int scale) { return kGlyphHeight * scale; }
};

}  // namespace platform::sdl
