/*
 * Keeps a fixed set of drifting lights, each with its own position and glow, and copies these to
 * the pictures on every update. Adding the pictures to the layer is a separate call, needed before
 * they can be seen.
 */
#include "actors/LuciolesDeco.h"

#include <cstdlib>

#include "shared/Placement.h"

LuciolesDeco* LuciolesDeco::create(platform::Layer* layer) {
    return platform::Factory::retained<LuciolesDeco>(&LuciolesDeco::initLuciolesDeco, layer);
}

bool LuciolesDeco::initLuciolesDeco(platform::Layer* aLayer) {
    if (!aLayer) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    for (Record& r : lucioles) {
        // lrand48 is never negative, so x falls in 30 to 242 and y in 30 to 189.
        const float x = static_cast<float>(30 + lrand48() % 213);
        const float y = static_cast<float>(30 + lrand48() % 160);
        r.startDrift({x, y});
        r.sprite = platform::Sprite::create(PICTURE);
        placement::setAtPoint(r.sprite, r.position.x, r.position.y, layoutSize);
    }
    return true;
}

void LuciolesDeco::updateLuciolesDeco() {
    for (Record& r : lucioles) {
        const std::uint8_t glow = r.stepDrift();
        if (!r.sprite) continue;
        r.sprite->setOpacity(glow);
        placement::setAtPoint(r.sprite, r.position.x, r.position.y, layoutSize);
    }
}

void LuciolesDeco::addLuciolesToLayer() {
    for (Record& r : lucioles) {
        // Pictures already in the layer are skipped, so a repeated call adds nothing twice.
        if (!r.sprite || r.sprite->getParent() == layer) continue;
        r.sprite->removeFromParent();
        layer->addChild(r.sprite, DEPTH);
    }
}

void LuciolesDeco::releaseDatas() {
    for (Record& r : lucioles) r.sprite.reset();
}
