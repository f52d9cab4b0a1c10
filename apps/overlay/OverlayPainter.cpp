/*
 * Paints a list of overlay shapes onto a canvas in two passes, first the marks and then their
 * labels. Each shape's area goes from design points to whole pixels through FrameMapping, and line
 * width, font scale and cross size all follow from the pixels one design point covers. The
 * overloads for an SDL renderer wrap it in a canvas and end in the same paint as the others. A
 * Painter lives for one paint and remembers where labels went, so the order of the shapes decides
 * which label gives way.
 */
#include "overlay/OverlayPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drive/FrameMapping.h"
#include "platform/sdl/BitmapFont.h"

using platform::sdl::BitmapFont;
using platform::sdl::Colour;
using platform::sdl::SdlRenderer;
using Kind = OverlayShape::Kind;

namespace {

// Half the length of a cross's arm, in design points.
constexpr float kArm = 3.f;
// The patch behind a label.
constexpr Colour kPatch{0, 0, 0};
constexpr std::uint8_t kPatchAlpha = 170;

// The right and bottom edges, x + w and y + h, lie just outside the rectangle.
struct PixelRect {
    int x, y, w, h;
};

// Rounds the two corners rather than the size, so areas that share an edge in design points share
// it in pixels too. The min and max keep width and height from going negative, whichever way the
// mapping runs an axis.
PixelRect toPixels(const platform::Rect& r) {
    const platform::Vec2 a = FrameMapping::designToPixels(r.origin.x, r.origin.y);
    const platform::Vec2 b =
        FrameMapping::designToPixels(r.origin.x + r.size.width, r.origin.y + r.size.height);
    const int left = int(std::lround(std::min(a.x, b.x))), right = int(std::lround(std::max(a.x, b.x)));
    const int top = int(std::lround(std::min(a.y, b.y))), bottom = int(std::lround(std::max(a.y, b.y)));
    return {left, top, right - left, bottom - top};
}

// Subtracting the mapped origin cancels any offset in the mapping and leaves the horizontal scale.
float pixelsPerPoint() {
    return FrameMapping::designToPixels(1, 0).x - FrameMapping::designToPixels(0, 0).x;
}

bool isPoint(Kind kind) {
    return kind == Kind::HeroSpot || kind == Kind::Trigger;
}

// The comparisons are strict, so rectangles that merely touch do not overlap; label() relies on
// this when it puts one patch directly below another.
bool overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct Painter {
    OverlayCanvas& r;
    int line;
    int scale;
    int arm;
    // The patches of the labels written so far: a label that would cover one moves down below it.
    std::vector<PixelRect> patches;

    // Each bar reaches `arm` pixels to both sides of the centre pixel: an arm of 6 gives a length
    // of 13.
    void uprightCross(int cx, int cy, Colour c) {
        r.fillRect(cx - arm, cy - line / 2, 2 * arm + 1, line, c);
        r.fillRect(cx - line / 2, cy - arm, line, 2 * arm + 1, c);
    }
    void slantedCross(int cx, int cy, Colour c) {
        for (int i = -arm; i <= arm; ++i) {
            r.fillRect(cx + i - line / 2, cy + i - line / 2, line, line, c);
            r.fillRect(cx + i - line / 2, cy - i - line / 2, line, line, c);
        }
    }
    void label(int x, int y, const std::string& text, Colour c) {
        if (text.empty()) return;
        const int w = BitmapFont::textWidth(text, scale), h = BitmapFont::textHeight(scale);
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow; text too wide for the frame starts at the left margin.
        x = std::clamp(x, scale, std::max(scale, r.frameWidth() - w - scale));
        y = std::clamp(y, scale, std::max(scale, r.frameHeight() - h - scale));
        PixelRect patch{x - scale, y - scale, w + 2 * scale, h + 2 * scale};
        // Scans again after a move, since the new place may hit a patch already passed over. It
        // ends because each move goes strictly down, past a patch that can then not be met again.
        // A patch at y 10 that overlaps one at y 12 of height 9 moves to y 21.
        for (bool moved = true; moved;) {
            moved = false;
            for (const PixelRect& other : patches)
                if (overlaps(patch, other)) {
                    patch.y = other.y + other.h;
                    moved = true;
                }
        }
        patches.push_back(patch);
        r.fillRect(patch.x, patch.y, patch.w, patch.h, kPatch, kPatchAlpha);
        // Placed from the patch and not from x and y, as the patch may have moved down.
        r.drawText(patch.x + scale, patch.y + scale, text, scale, c);
    }

    void mark(const OverlayShape& s) {
        const Colour c = OverlayPainter::colourOf(s.kind, s.answers);
        const PixelRect p = toPixels(s.area);
        if (isPoint(s.kind)) {
            if (s.kind == Kind::HeroSpot)
                uprightCross(p.x, p.y, c);
            else
                slantedCross(p.x, p.y, c);
        } else if (p.w == 0 && p.h == 0) {
            slantedCross(p.x, p.y, c);  // an empty tap area
        } else {
            // An area flat in one direction is widened to one pixel, because outlineRect draws
            // nothing for a zero width or height.
            r.outlineRect(p.x, p.y, std::max(p.w, 1), std::max(p.h, 1),
                          s.kind == Kind::FireflyReach ? 1 : line, c);
        }
    }
    // Areas are labelled inside their top-left corner; a firefly's below its reach; hero spots below
    // on the right of the cross, triggers above it, so the two can share a place.
    void labelOf(const OverlayShape& s) {
        const Colour c = OverlayPainter::colourOf(s.kind, s.answers);
        const PixelRect p = toPixels(s.area);
        const int h = BitmapFont::textHeight(scale);
        switch (s.kind) {
            case Kind::HeroSpot:
                label(p.x + arm + 2 * scale, p.y + scale, s.label, c);
                break;
            case Kind::Trigger:
                label(p.x + arm + 2 * scale, p.y - arm - h, s.label, c);
                break;
            case Kind::Firefly: {
                // Grows the firefly's area by 6 points on each side, so 10 by 10 becomes 22 by 22,
                // and the label clears that larger box.
                const PixelRect reach = toPixels({{s.area.origin.x - 6.f, s.area.origin.y - 6.f},
                                                  {s.area.size.width + 12.f, s.area.size.height + 12.f}});
                label(reach.x, reach.y + reach.h + 2 * scale, s.label, c);
                break;
            }
            default:
                label(p.x + line + 2 * scale, p.y + line + 2 * scale, s.label, c);
                break;
        }
    }
};

Colour halved(Colour c) {
    return {std::uint8_t(c.r / 2), std::uint8_t(c.g / 2), std::uint8_t(c.b / 2)};
}

}  // namespace

// Marks and labels both take their colour from here, so the two match. A drop zone that does not
// answer goes from 255, 128, 0 to 127, 64, 0.
Colour OverlayPainter::colourOf(Kind kind, bool answers) {
    Colour c;
    switch (kind) {
        case Kind::DropZone:
            c = {255, 128, 0};
            break;
        case Kind::ObjectArea:
            c = {255, 255, 0};
            break;
        case Kind::ExitZone:
            c = {0, 255, 255};
            break;
        case Kind::ExtraZone:
            c = {0, 128, 255};
            break;
        case Kind::FireflyReach:
            c = {0, 160, 0};
            break;
        case Kind::Firefly:
            c = {0, 255, 0};
            break;
        case Kind::Hero:
            c = {255, 255, 255};
            break;
        case Kind::HeroSpot:
            c = {255, 0, 255};
            break;
        case Kind::Trigger:
            c = {255, 0, 0};
            break;
    }
    return answers ? c : halved(c);
}

int OverlayPainter::lineThickness(float pixelsPerPoint) {
    // At 3 pixels a point, 1.5 rounds up to 2; small frames still get a line of one pixel.
    return std::max(1, int(std::lround(pixelsPerPoint / 2.f)));
}

int OverlayPainter::fontScale(float pixelsPerPoint) {
    return std::max(1, int(std::lround(pixelsPerPoint)));
}

void OverlayPainter::paint(SdlRenderer& renderer) {
    paint(renderer, TesterOverlay::shapes());
}

void OverlayPainter::paint(SdlRenderer& renderer, const std::vector<OverlayShape>& shapes) {
    SdlOverlayCanvas canvas(renderer);
    paint(canvas, shapes);
}

bool OverlayPainter::paint(OverlayCanvas& canvas) {
    return paint(canvas, TesterOverlay::shapes());
}

bool OverlayPainter::paint(OverlayCanvas& canvas, const std::vector<OverlayShape>& shapes) {
    if (shapes.empty()) return false;
    const float ppp = pixelsPerPoint();
    // The values follow the order of Painter's fields. The empty patch list makes each paint place
    // its labels afresh. At 2 pixels a point the arm is 6, and it never drops below 2.
    Painter painter{
        canvas, lineThickness(ppp), fontScale(ppp), std::max(2, int(std::lround(kArm * ppp))), {}};
    for (const OverlayShape& s : shapes) painter.mark(s);
    // Labels last, over every line.
    for (const OverlayShape& s : shapes) painter.labelOf(s);
    return true;
}
