/*
 * Converts points between the design area, the window and the frame's pixels. Every call has
 * mapping() read the director's present sizes, so nothing is stored that a resize could leave
 * stale. The two pixel conversions are each other's inverse, apart from the rounding to float.
 */
#include "drive/FrameMapping.h"

#include "platform/Director.h"
#include "shared/Placement.h"

namespace {

struct Mapping {
    double offsetX;  // window points left of the design area
    double offsetY;  // window points below it (the lower band of a frame narrower than 4:3)
    double scaleX;
    double scaleY;
    double perPoint;
    double frameHeight;
};

// The design area is centred: a window 400 wide with a layout 320 wide leaves 40 on the left.
// Without a view a point counts as one pixel.
Mapping mapping() {
    platform::Director* director = platform::Director::getInstance();
    const platform::Size win = director->getWinSize();
    const platform::Size layout = placement::layoutSize();
    const platform::View* view = director->getOpenGLView();
    return {win.width / 2.0 - layout.width / 2.0,
            win.height / 2.0 - layout.height / 2.0,
            layout.width / double(placement::DESIGN_SIZE.width),
            layout.height / double(placement::DESIGN_SIZE.height),
            view ? view->pixelsPerPoint() : 1.0,
            view ? view->getFrameSize().height : win.height};
}

}  // namespace

platform::Vec2 FrameMapping::designToPixels(double x, double y) {
    const Mapping m = mapping();
    const double pointX = m.offsetX + x * m.scaleX;
    // Window y grows upwards, so design y 0 lands on the layout's top edge; the pixel row below is
    // flipped back.
    const double pointY = m.offsetY + (placement::DESIGN_SIZE.height - y) * m.scaleY;
    return {float(pointX * m.perPoint), float(m.frameHeight - pointY * m.perPoint)};
}

platform::Vec2 FrameMapping::pixelsToDesign(double px, double py) {
    const Mapping m = mapping();
    const double pointX = px / m.perPoint;
    const double pointY = (m.frameHeight - py) / m.perPoint;
    return {float((pointX - m.offsetX) / m.scaleX),
            float(placement::DESIGN_SIZE.height - (pointY - m.offsetY) / m.scaleY)};
}

platform::Vec2 FrameMapping::windowToDesign(double wx, double wy) {
    const Mapping m = mapping();
    return {float((wx - m.offsetX) / m.scaleX),
            float(placement::DESIGN_SIZE.height - (wy - m.offsetY) / m.scaleY)};
}
