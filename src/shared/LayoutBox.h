#pragma once

#include "platform/Types.h"
#include "shared/Placement.h"

namespace placement {

// A rectangle of the design area (origin top-left, y down), kept as its centre and its size: a panel
// centred on the area, a box centred in another, the points that pieces are placed at inside it, and
// its hit test. Each edge is the centre less or plus half the size, so that a box centred on the
// design area has the edges 160 ∓ w/2 and 120 ∓ h/2 exactly.
struct LayoutBox {
    platform::Vec2 centre;
    platform::Size size;

    // The box of `size` centred on `centre`.
    static constexpr LayoutBox centredOn(platform::Vec2 centre, platform::Size size) {
        return {centre, size};
    }
    // The box of `size` centred on the design area.
    static constexpr LayoutBox centredInDesign(platform::Size size) {
        return centredOn({DESIGN_SIZE.width / 2.f, DESIGN_SIZE.height / 2.f}, size);
    }

    // The box of `inner` centred in this one.
    constexpr LayoutBox centred(platform::Size inner) const { return centredOn(centre, inner); }
    // This box drawn at `scale`: a node scales about its centre.
    constexpr LayoutBox scaled(float scale) const {
        return centredOn(centre, {size.width * scale, size.height * scale});
    }

    constexpr float left() const { return centre.x - size.width / 2.f; }
    constexpr float right() const { return centre.x + size.width / 2.f; }
    constexpr float top() const { return centre.y - size.height / 2.f; }
    constexpr float bottom() const { return centre.y + size.height / 2.f; }
    constexpr platform::Vec2 topLeft() const { return {left(), top()}; }

    // The x of line `k` of `count` equal columns across the box: line 0 is the left edge, line
    // `count` the right one.
    constexpr float columnLine(int k, int count) const {
        return left() + static_cast<float>(k) * size.width / static_cast<float>(count);
    }
    // The top-left corner of cell (column, row) of a grid laid from the box's top-left corner: the
    // first cell `inset` from it, each next one `pitch` further.
    constexpr platform::Vec2 gridCell(int column, int row, platform::Size pitch, platform::Vec2 inset) const {
        return {left() + static_cast<float>(column) * pitch.width + inset.x,
                top() + static_cast<float>(row) * pitch.height + inset.y};
    }

    // Strictly inside: a point on an edge is outside.
    constexpr bool holds(platform::Vec2 p) const {
        return left() < p.x && p.x < right() && top() < p.y && p.y < bottom();
    }
};

}  // namespace placement
