/*
 * Converts between window points and a fixed-size design area that is scaled to the window.
 * layoutSize gives the area's size on screen, fitToDesignArea scales and centres a layer by it,
 * and nodes are then placed in design units with y running down. touchToDesign goes the other way
 * and reads the scale set on the layer.
 */
#include "app/Placement.h"

#include <algorithm>

#include "platform/Director.h"

namespace placement {

platform::Size layoutSize() {
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    // With a design width of 320 and a window 1000 wide, the remainder 40 is dropped and the
    // layout is 960 wide.
    const float w =
        win.width - static_cast<float>(static_cast<int>(win.width) % static_cast<int>(DESIGN_SIZE.width));
    return {w, win.height};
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
    // Half the node's size is added so that x and y name its top-left corner, although the
    // position is its centre.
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

// Uses the scale the node has at this moment, so set the scale before placing it.
void setAtPointScaled(platform::Node* node, float x, float y, platform::Size layout) {
    if (!node) return;
    const platform::Size s = node->getContentSize();
    const float w = s.width * node->getScaleX();
    const float h = s.height * node->getScaleY();
    place(node, w, h, x, y, layout);
}

// a and b must differ, as their distance is the divisor. A quarter of the way gives 0.0625 * 2.5,
// about 0.156.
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
    const float x = static_cast<float>(dx / layer->getScaleX());
    const float y = static_cast<float>(DESIGN_SIZE.height - windowPoint.y / layer->getScaleY());
    return {x, y};
}

}  // namespace placement
