#include "shared/Placement.h"

#include <algorithm>
#include <cmath>

#include "platform/Director.h"

namespace placement {

platform::Size layoutSize() {
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    // The whole part of the width modulo 320, in double: no int conversion of an unbounded width.
    const double width = std::isfinite(win.width) && win.width > 0.f ? win.width : 0.0;
    const double rounded = width - std::fmod(std::trunc(width), double(DESIGN_SIZE.width));
    // The window always holds the whole design area: never less than one design width, and the
    // design height (a window taller than that has bands above and below the area).
    return {std::max(DESIGN_SIZE.width, static_cast<float>(rounded)), DESIGN_SIZE.height};
}

void fitToDesignArea(platform::Layer* layer, platform::Size layout) {
    if (!layer) return;
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    layer->setScaleX(layout.width / DESIGN_SIZE.width);
    layer->setScaleY(layout.height / DESIGN_SIZE.height);
    layer->setPosition(win.width / 2.f, win.height / 2.f);
}

namespace {
void place(platform::Node* node, double w, double h, double x, double y, platform::Size layout) {
    const double px = (layout.width * 0.5 - DESIGN_SIZE.width) + w * 0.5 + x;
    const double py = (-h * 0.5 + layout.height * 0.5) - y;
    node->setPosition(static_cast<float>(px), static_cast<float>(py));
}
}  // namespace

void setAtPoint(platform::Node* node, float x, float y, platform::Size layout) {
    if (!node) return;
    const platform::Size s = node->getContentSize();
    place(node, s.width, s.height, x, y, layout);
}

void setAtPointScaled(platform::Node* node, float x, float y, platform::Size layout) {
    if (!node) return;
    const platform::Size s = node->getContentSize();
    const float w = s.width * node->getScaleX();
    const float h = s.height * node->getScaleY();
    place(node, w, h, x, y, layout);
}

float smoothStepEased(float a, float b, float t) {
    const float x = std::clamp((t - a) / (b - a), 0.f, 1.f);
    const float square = x * x;
    return static_cast<float>(square * (3.0 - static_cast<double>(x + x)));
}

float smoothStepLinear(float a, float b, float t) {
    if (t <= a) return 0.f;
    if (t >= b) return 1.f;
    return t / (b - a);
}

platform::Vec2 touchToDesign(platform::Vec2 windowPoint, const platform::Layer* layer,
                             platform::Size layout) {
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    const double dx = static_cast<double>(windowPoint.x) - (win.width / 2.0 - layout.width / 2.0);
    // The window points below the design area: none under the fixed height, the lower band on a
    // frame narrower than the design aspect.
    const float dy =
        static_cast<float>(static_cast<double>(windowPoint.y) - (win.height / 2.0 - layout.height / 2.0));
    const float x = static_cast<float>(dx / layer->getScaleX());
    const float y = layout.height - dy / layer->getScaleY();
    return {x, y};
}

}  // namespace placement
