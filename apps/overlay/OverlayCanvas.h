#pragma once

#include <cstdint>
#include <string_view>

#include "platform/sdl/SdlRenderer.h"

// What the tester's overlay is drawn on: a frame's pixels, origin top-left, y down. Only filling a
// rectangle differs from one canvas to another; outlines and text are made of filled rectangles, so
// that the overlay is the same pixels on every renderer.
class OverlayCanvas {
  public:
    using Colour = platform::sdl::Colour;

    virtual ~OverlayCanvas() = default;
    virtual int frameWidth() const = 0;
    virtual int frameHeight() const = 0;
    // Covers the pixels x .. x + w - 1 and y .. y + h - 1 that lie in the frame with `colour`, blended
    // over what is there at `alpha` (255: replaces it).
    virtual void fillRect(int x, int y, int w, int h, Colour colour, std::uint8_t alpha = 255) = 0;

    // The rectangle's border, `thickness` pixels inside its edges.
    void outlineRect(int x, int y, int w, int h, int thickness, Colour colour);
    // `text` in the built-in font (platform::sdl::BitmapFont), `scale` pixels a font pixel, from its
    // top-left corner at (x, y).
    void drawText(int x, int y, std::string_view text, int scale, Colour colour);
};

// The SDL renderer's frame, drawn into at the end of a frame (SdlRenderer::setOverlayPainter).
class SdlOverlayCanvas final : public OverlayCanvas {
  public:
    explicit SdlOverlayCanvas(platform::sdl::SdlRenderer& renderer) : renderer_(renderer) {}
    int frameWidth() const override { return renderer_.frameWidth(); }
    int frameHeight() const override { return renderer_.frameHeight(); }
    void fillRect(int x, int y, int w, int h, Colour colour, std::uint8_t alpha = 255) override {
        renderer_.fillRect(x, y, w, h, colour, alpha);
    }

  private:
    platform::sdl::SdlRenderer& renderer_;
};
