/*
 * Turns a quad's corners into frame pixels and, for upright quads, into a copy on whole pixels.
 * frameCorners runs first, and its result feeds both fillsFrame and uprightCopy. These two round
 * the same edges through snap, so they agree on which pixels are covered.
 */
#include "platform/draw/FrameCorners.h"

#include <algorithm>
#include <cmath>

namespace platform::draw {

namespace {
constexpr double kFarAway = double(1 << 30);
}  // namespace

FrameCorners frameCorners(const Quad& quad, float pixelsPerPoint, float flipHeight) {
    FrameCorners c;
    for (int i = 0; i < 4; ++i)
        c.px[i] = {quad.corners[i].x * pixelsPerPoint, flipHeight - quad.corners[i].y * pixelsPerPoint};
    return c;
}

// Clamps before rounding, because llround has no defined result for a value outside its range.
std::int64_t snap(float v) {
    return std::llround(std::clamp(double(v), -kFarAway, kFarAway));
}

int texelOf(float v) {
    return int(std::lround(std::clamp(double(v), -double(1 << 24), double(1 << 24))));
}

bool fillsFrame(const FrameCorners& corners, const Rect& src, int width, int height) {
    const Vec2* px = corners.px;
    // A source under one texel wide or high is refused, whatever area the quad covers.
    if (!corners.upright() || src.size.width < 1.f || src.size.height < 1.f) return false;
    // The same edges as the copy's.
    return snap(std::min(px[0].x, px[1].x)) <= 0 && snap(std::max(px[0].x, px[1].x)) >= width &&
           snap(std::min(px[0].y, px[3].y)) <= 0 && snap(std::max(px[0].y, px[3].y)) >= height;
}

UprightCopy uprightCopy(const FrameCorners& corners, const Rect& src) {
    const Vec2* px = corners.px;
    // Edges snapped to whole pixels, as a GPU's pixel-centre rule would place them.
    const std::int64_t left = snap(std::min(px[0].x, px[1].x));
    const std::int64_t right = snap(std::max(px[0].x, px[1].x));
    const std::int64_t top = snap(std::min(px[0].y, px[3].y));
    const std::int64_t bottom = snap(std::max(px[0].y, px[3].y));
    // Lengths come from the snapped edges, not from a rounded size: edges 2.4 and 5.6 give start 2
    // and length 4, so quads sharing an edge meet without gap or overlap.
    UprightCopy copy;
    copy.across = {left, right - left, texelOf(src.origin.x), texelOf(src.size.width), px[1].x < px[0].x};
    copy.down = {top, bottom - top, texelOf(src.origin.y), texelOf(src.size.height), px[3].y > px[0].y};
    return copy;
}

}  // namespace platform::draw
