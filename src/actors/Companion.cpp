/*
 * Holds the state and steps common to the companions: initCompanion resets them, handleTap toggles
 * the pick, and placePicture draws from the result and advances the frame counters. The frame size
 * that hit relies on is not set by initCompanion.
 */
#include "actors/Companion.h"

#include <cstdint>

#include "hero/Player.h"
#include "shared/Placement.h"

using platform::Vec2;

namespace {

// The blink of a picked companion: a linear ramp up and down every 60 frames.
std::uint8_t blinkOpacity(int frames) {
    float v = 255.f * placement::smoothStepLinear(0.f, 1.f, static_cast<float>(frames % 30) / 30.f);
    if (frames % 60 > 30) v = 255.f - v;
    return static_cast<std::uint8_t>(v);
}

}  // namespace

void Companion::initCompanion(platform::Layer* aLayer, Player* aHero) {
    layoutSize = placement::layoutSize();
    layer = aLayer;
    hero = aHero;
    position = {};
    animFrames = current = blinkFrames = 0;
    visible = selected = joined = false;
}

// Comes to rest on the target when the two are a whole number of points apart: 10 reaches 12 in
// two calls and then stays.
float Companion::towards(float value, float target) {
    if (value < target) return value + 1.f;
    if (value > target) return value - 1.f;
    return value;
}

void Companion::placePicture(platform::Sprite* sprite) {
    placement::setAtPoint(sprite, position.x, position.y, layoutSize);
    // The counters advance even when the sprite is null, so timing does not depend on a picture
    // having loaded.
    if (selected) {
        if (sprite) sprite->setOpacity(blinkOpacity(blinkFrames));
        blinkFrames += 1;
    } else if (sprite) {
        sprite->setOpacity(255);
    }
    animFrames += 1;
}

void Companion::show() {
    if (joined) visible = true;
}

bool Companion::hit(Vec2 p) const {
    return p.x >= position.x && p.x <= position.x + frameWidth && p.y >= position.y + tapMargin_ &&
           p.y <= position.y + frameHeight - tapMargin_;
}

void Companion::handleTap(Vec2 point) {
    if (!joined || !hit(point)) return;
    selected = !selected;
    // Each new pick starts its blink from the first frame.
    blinkFrames = 0;
}

void Companion::releaseSprites(std::span<platform::RefPtr<platform::Sprite>> sprites) {
    for (auto& sprite : sprites) {
        // Detaching comes first, because reset clears the pointer needed for it.
        if (sprite) sprite->removeFromParent();
        sprite.reset();
    }
}
