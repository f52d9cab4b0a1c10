#include "overlay/PixelCanvas.h"

#include <algorithm>
#include <cmath>

PixelCanvas::PixelCanvas(std::vector<std::uint8_t>& rgba, int width, int height)
    : rgba_(rgba), width_(std::max(0, width)), height_(std::max(0, height)) {
    rgba_.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
}

void PixelCanvas::fillRect(int x, int y, int w, int h, Colour colour, std::uint8_t alpha) {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = int(std::min<long long>((long long)x + w, width_));
    const int bottom = int(std::min<long long>((long long)y + h, height_));
    if (right <= left || bottom <= top || alpha == 0) return;
    const std::uint8_t source[3] = {colour.r, colour.g, colour.b};
    const float a = float(alpha) / 255.f;
    for (int row = top; row < bottom; ++row) {
        std::uint8_t* p = rgba_.data() + (std::size_t(row) * std::size_t(width_) + std::size_t(left)) * 4;
        for (int col = left; col < right; ++col, p += 4) {
            if (alpha == 255) {
                p[0] = source[0], p[1] = source[1], p[2] = source[2], p[3] = 255;
                continue;
            }
            // The colour over what the canvas holds, both by their own alpha: laid over a frame later,
            // the result is the two blended into the frame one after the other.
            const float under = float(p[3]) / 255.f * (1.f - a);
            const float out = a + under;
            for (int c = 0; c < 3; ++c)
                p[c] = std::uint8_t(std::lround((float(source[c]) * a + float(p[c]) * under) / out));
            p[3] = std::uint8_t(std::lround(out * 255.f));
        }
    }
}
