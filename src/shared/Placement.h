#pragma once

#include "platform/Layer.h"
#include "platform/Node.h"
#include "platform/Touch.h"
#include "platform/Types.h"

// The design-space helpers every layer and actor uses. The design area is 320 x 240 points, origin
// top-left, y down, centred in the window.
namespace placement {

// The design area in points.
inline constexpr platform::Size DESIGN_SIZE{320.f, 240.f};
// The black sheet that fades, overlays and the cave's darkness scale over the window.
inline constexpr const char* BLACK_PICTURE = "Images/blackImage.png";

// The window width in design points rounded down to a multiple of 320 (at least 320), and the design
// height, which is the window height whenever the frame is at least as wide as 4:3.
platform::Size layoutSize();

// Fits a layer to the design area: scale X layout width / 320, scale Y layout height / 240, its local
// origin at the window centre.
void fitToDesignArea(platform::Layer* layer, platform::Size layout);

// Puts the node's top-left corner on design point (x, y), from its unscaled content size.
void setAtPoint(platform::Node* node, float x, float y, platform::Size layout);
// The same from its scaled size, so a scaled sprite's corner also lands on (x, y).
void setAtPointScaled(platform::Node* node, float x, float y, platform::Size layout);

// Eased 0..1: x²(3 − 2x) of the clamped fraction.
float smoothStepEased(float a, float b, float t);
// Linear 0..1: t itself between a and b (callers pass a = 0, b = 1).
float smoothStepLinear(float a, float b, float t);

// A touch (window points, origin bottom-left) to a design point of a layer (origin top-left, y down).
platform::Vec2 touchToDesign(platform::Vec2 windowPoint, const platform::Layer* layer, platform::Size layout);

}  // namespace placement
