/*
 * Derives the window's size in design points from the frame, the design size and the policy, and
 * converts positions between pixels and points. Nothing is cached, so a new frame or design size
 * counts from the next call.
 */
#include "platform/View.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
bool usable(Size s) {
    return std::isfinite(s.width) && std::isfinite(s.height) && s.width > 0.f && s.height > 0.f;
}
}  // namespace

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    design_ = {width, height};
    policy_ = policy;
}

bool View::narrowerThanDesign() const {
    // Compared in double: the products of two float sides are exact there.
    return double(frame_.width) * design_.height < double(frame_.height) * design_.width;
}

Size View::getVisibleSize() const {
    if (!usable(frame_) || !usable(design_)) return design_;
    const float followingHeight = float(double(frame_.height) * design_.width / frame_.width);
    switch (policy_) {
        // With a 320 x 240 design, a 1280 x 1024 frame is narrower and gives 320 x 256 points; a
        // 1920 x 1080 frame gives about 426.7 x 240.
        case ResolutionPolicy::FixedHeight:
            // Never narrower than the design area: a narrower frame keeps the design width instead.
            if (narrowerThanDesign()) return {design_.width, std::max(design_.height, followingHeight)};
            return {std::max(design_.width, float(double(frame_.width) * design_.height / frame_.height)),
                    design_.height};
        case ResolutionPolicy::FixedWidth:
            return {design_.width, followingHeight};
        default:
            return design_;
    }
}

float View::pixelsPerPoint() const {
    if (!usable(frame_)) return 1.f;
    const Size visible = getVisibleSize();
    // The fallback of 1 keeps pixelToPoint from dividing by zero.
    return visible.height > 0.f ? frame_.height / visible.height : 1.f;
}

Vec2 View::pixelToPoint(Vec2 pixel) const {
    const float ppp = pixelsPerPoint();
    // The y axis flips: in a frame 960 pixels high at 4 pixels a point, pixel row 0 is y = 240.
    return {pixel.x / ppp, (frame_.height - pixel.y) / ppp};
}

Vec2 View::pointToPixel(Vec2 point) const {
    const float ppp = pixelsPerPoint();
    return {point.x * ppp, frame_.height - point.y * ppp};
}

}  // namespace platform
