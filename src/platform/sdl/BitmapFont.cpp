/*
 * Finds glyphs by a linear search of the constant table, after turning small letters into
 * capitals, and measures text from the fixed advance.
 */
#include "platform/sdl/BitmapFont.h"

#include "platform/sdl/BitmapFontData.h"

namespace platform::sdl {

namespace {

char capital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

const BitmapFontGlyph* find(char c) {
    const char wanted = capital(c);
    for (int i = 0; i < kBitmapFontGlyphCount; ++i)
        if (kBitmapFontGlyphs[i].character == wanted) return &kBitmapFontGlyphs[i];
    return nullptr;
}

}  // namespace

bool BitmapFont::has(char c) {
    return find(c) != nullptr;
}

const BitmapFont::Glyph& BitmapFont::glyph(char c) {
    const BitmapFontGlyph* found = find(c);
    // The fallback relies on '?' being in the table.
    return found ? found->rows : find('?')->rows;
}

int BitmapFont::textWidth(std::string_view text, int scale) {
    if (text.empty()) return 0;
    // Three characters at scale 2 span (3 * 4 - 1) * 2 = 22 pixels.
    return (static_cast<int>(text.size()) * kAdvance - 1) * scale;
}

}  // namespace platform::sdl
