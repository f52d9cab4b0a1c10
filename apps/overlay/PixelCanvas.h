#pragma once

#include <cstdint>
#include <vector>

#include "overlay/OverlayCanvas.h"

// A frame of pixels in memory, RGBA rows from the top, colours not premultiplied, cleared to
// transparent when the canvas is made: the overlay drawn as one picture that a renderer then lays
// over its frame with the usual blend (source alpha over one minus source alpha), which gives the
// pixels the overlay drawn straight into the frame gives.
class PixelCanvas final : public OverlayCanvas {
  public:
    // Draws into `rgba`, resized to width x height pixels and cleared.
    PixelCanvas(std::vector<std::uint8_t>& rgba, int width, int height);
    int frameWidth() const override { return width_; }
    int frameHeight() const override { return height_; }
    void fillRect(int x, int y, int w, int h, Colour colour, std::uint8_t alpha = 255) override;

  private:
    std::vector<std::uint8_t>& rgba_;
    int width_;
    int height_;
};
