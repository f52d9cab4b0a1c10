#include "platform/View.h"

namespace platform {

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    design_ = {width, height};
    policy_ = policy;
}

Size View::getVisibleSize() const {
    if (frame_.width <= 0.f || frame_.height <= 0.f) return design_;
    switch (policy_) {
        case ResolutionPolicy::FixedHeight:
            return {frame_.width * design_.height / frame_.height, design_.height};
        case ResolutionPolicy::FixedWidth:
            return {design_.width, frame_.height * design_.width / frame_.width};
        default:
            return design_;
    }
}

float View::pixelsPerPoint() const {
    const Size visible = getVisibleSize();
    return visible.height > 0.f ? frame_.height / visible.height : 1.f;
}

Vec2 View::pixelToPoint(Vec2 pixel) const {
    const float ppp = pixelsPerPoint();
    return {pixel.x / ppp, (frame_.height - pixel.y) / ppp};
}

}  // namespace platform
