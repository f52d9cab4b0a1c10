#pragma once

#include "platform/Types.h"

// Design points (origin top-left of the design area, y down) and pixels of the device frame (origin
// top-left), as the director's view maps them: the one mapping of the headless driver and the
// desktop game, so that a recorded touch lands on the same pixel when it is replayed.
class FrameMapping {
  public:
    static platform::Vec2 designToPixels(double x, double y);
    static platform::Vec2 pixelsToDesign(double px, double py);
    // A window point (the scene's coordinates: origin bottom-left, y up) to a design point.
    static platform::Vec2 windowToDesign(double wx, double wy);
};
