#pragma once

#include "platform/Types.h"

namespace platform {

enum class ResolutionPolicy { ExactFit = 0, NoBorder = 1, ShowAll = 2, FixedHeight = 3, FixedWidth = 4 };

// The drawing surface: its frame size in device pixels and the design resolution shown in it.
class View {
  public:
    void setFrameSize(float width, float height) { frame_ = {width, height}; }
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The window size in design points, which always holds the whole design area. With a fixed
    // height: the design height and the width that follows the frame's aspect ratio, on a frame at
    // least as wide as the design area's aspect; on a narrower frame (5:4, a portrait phone) the
    // design width and the height that follows, so that the design area fits with bands of window
    // above and below it. A frame without a usable size shows the design size.
    Size getVisibleSize() const;
    // Design points per pixel, inverse: pixels per design point.
    float pixelsPerPoint() const;
    // A frame pixel (origin top-left, y down) to window design points (origin bottom-left, y up).
    Vec2 pixelToPoint(Vec2 pixel) const;
    // The inverse: window design points to a frame pixel.
    Vec2 pointToPixel(Vec2 point) const;

  private:
    // Whether the frame's aspect ratio is narrower than the design area's.
    bool narrowerThanDesign() const;

    Size frame_{320.f, 240.f};
    Size design_{320.f, 240.f};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
};

}  // namespace platform
