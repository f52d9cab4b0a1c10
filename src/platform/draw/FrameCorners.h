#pragma once

#include <cstdint>

#include "platform/Backend.h"
#include "platform/draw/TexelSpan.h"

// Quad maths shared by the drawing backends: where a quad lands in frame pixels, whether it fills
// the frame, and the copy of an upright one clipped to the frame on texel boundaries.
namespace platform::draw {

// A quad's corners in frame pixels (y down): bottom-left, bottom-right, top-right, top-left of the
// picture's rectangle.
struct FrameCorners {
    Vec2 px[4];
    // Without rotation or skew (all the engine makes) the quad is an upright rectangle, possibly
    // mirrored.
    bool upright() const {
        return px[0].y == px[1].y && px[2].y == px[3].y && px[0].x == px[3].x && px[1].x == px[2].x;
    }
};

// Corners in design points (y up) to frame pixels (y down) of a frame `flipHeight` pixels high.
FrameCorners frameCorners(const Quad& quad, float pixelsPerPoint, float flipHeight);

// Frame pixel coordinates far beyond any frame are held where integer arithmetic stays exact.
std::int64_t snap(float v);
// Texture coordinates: no picture is larger than kMaxImageSide pixels a side.
int texelOf(float v);

// The upright quad's rectangle, edges snapped to whole pixels, covers the whole width x height frame
// (the picture's opacity is the caller's to check).
bool fillsFrame(const FrameCorners& corners, const Rect& sourcePixels, int width, int height);

// An upright quad's copy: the frame pixels and texels of each axis, mirrored where the quad is.
struct UprightCopy {
    TexelSpan across;
    TexelSpan down;
    bool scaled() const { return across.length != across.texels || down.length != down.texels; }
    // Keeps what shows in a width x height frame (see TexelSpan::clipTo); false when nothing does.
    bool clipTo(int width, int height, bool overhang = false) {
        return across.clipTo(width, overhang) && down.clipTo(height, overhang);
    }
};
UprightCopy uprightCopy(const FrameCorners& corners, const Rect& sourcePixels);

}  // namespace platform::draw
