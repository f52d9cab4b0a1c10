/*
 * Builds outlines and text from fillRect alone, so a canvas that supplies that one method gets
 * both.
 */
#include "overlay/OverlayCanvas.h"

#include <algorithm>

#include "platform/sdl/BitmapFont.h"

using platform::sdl::BitmapFont;

void OverlayCanvas::outlineRect(int x, int y, int w, int h, int thickness, Colour colour) {
    if (w <= 0 || h <= 0 || thickness <= 0) return;
    const int tx = std::min(thickness, w), ty = std::min(thickness, h);
    fillRect(x, y, w, ty, colour);
    fillRect(x, y + h - ty, w, ty, colour);
    // The side bars leave out the rows the top and bottom bars cover: with h 10 and ty 2 they
    // start at y + 2 and are 6 high.
    fillRect(x, y + ty, tx, h - 2 * ty, colour);
    fillRect(x + w - tx, y + ty, tx, h - 2 * ty, colour);
}

void OverlayCanvas::drawText(int x, int y, std::string_view text, int scale, Colour colour) {
    if (scale <= 0) return;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const BitmapFont::Glyph& glyph = BitmapFont::glyph(text[i]);
        const int left = x + int(i) * BitmapFont::kAdvance * scale;
        // A glyph row's highest used bit is its leftmost column; each set bit becomes a square of
        // `scale` pixels.
        for (int row = 0; row < BitmapFont::kGlyphHeight; ++row)
            for (int col = 0; col < BitmapFont::kGlyphWidth; ++col)
                if (glyph[row] & (1 << (BitmapFont::kGlyphWidth - 1 - col)))
                    fillRect(left + col * scale, y + row * scale, scale, scale, colour);
    }
}
