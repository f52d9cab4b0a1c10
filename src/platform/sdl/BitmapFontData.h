#pragma once

#include "platform/sdl/BitmapFont.h"

namespace platform::sdl {

// The glyphs of the built-in font, each with its character.
struct BitmapFontGlyph {
    char character;
    BitmapFont::Glyph rows;
};
extern const BitmapFontGlyph kBitmapFontGlyphs[];
extern const int kBitmapFontGlyphCount;

}  // namespace platform::sdl
