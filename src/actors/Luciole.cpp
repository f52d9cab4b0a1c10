/*
 * Hides a firefly until a tap finds its place, then lets a second tap catch it. handleTap drives
 * both steps through shown and caught, and setLucioleVisible keeps the picture in line with them.
 * While it is shown, updateLuciole moves position, and the tap test reads that same position, so
 * the tap area follows the drift.
 */
#include "actors/Luciole.h"

#include <algorithm>
#include <cmath>

#include "audio/SFX.h"
#include "platform/AudioEngine.h"
#include "platform/Director.h"
#include "shared/Placement.h"

Luciole* Luciole::create(platform::Layer* layer, platform::Vec2 position, int screen, int artwork) {
    return platform::Factory::retained<Luciole>(&Luciole::initLuciole, layer, position, screen, artwork);
}

bool Luciole::initLuciole(platform::Layer* aLayer, platform::Vec2 start, int aScreen, int anArtwork) {
    if (!aLayer) return false;
    startDrift(start);
    sprite = platform::Sprite::create(PICTURE);
    if (sprite) sprite->setVisible(false);
    shown = false;
    caught = false;
    screen = aScreen;
    artwork = anArtwork;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    placement::setAtPoint(sprite, position.x, position.y, layoutSize);
    return true;
}

void Luciole::updateLuciole() {
    if (!shown) return;
    // The drift advances even without a picture, so position stays current for taps.
    const std::uint8_t glow = stepDrift();
    if (!sprite) return;
    sprite->setOpacity(glow);
    placement::setAtPoint(sprite, position.x, position.y, layoutSize);
}

bool Luciole::isOnFirefly(platform::Vec2 at, platform::Size size, platform::Vec2 p) {
    return p.x >= at.x - TAP_MARGIN && p.x <= at.x + size.width + TAP_MARGIN && p.y >= at.y - TAP_MARGIN &&
           p.y <= at.y + size.height + TAP_MARGIN;
}

float Luciole::hintVolume(platform::Vec2 at, platform::Vec2 p) {
    const float dx = p.x - at.x, dy = p.y - at.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float farX = std::max(at.x, placement::DESIGN_SIZE.width - at.x),
                farY = std::max(at.y, placement::DESIGN_SIZE.height - at.y);
    // Inside the design frame r runs from 0 to 1: a tap at half the distance of the farthest
    // corner gives volume 0.5, one at a twentieth gives 1.
    const float r = d / std::sqrt(farX * farX + farY * farY);
    if (r > 0.7f) return 0.25f;
    if (r > 0.4f) return 0.5f;
    if (r > 0.1f) return 0.75f;
    return 1.f;
}

bool Luciole::handleTap(platform::Vec2 p) {
    if (caught) return false;
    // Without a picture the size is zero, and the tap area shrinks to TAP_MARGIN around position.
    const platform::Size size = sprite ? sprite->getContentSize() : platform::Size{};
    if (isOnFirefly(position, size, p)) {
        if (shown) {
            caught = true;
            setLucioleVisible(false);
        } else {
            setLucioleVisible(true);
        }
        return true;
    }
    if (!shown) {
        // The hint sound keeps the effect volume set just before it.
        platform::Director::getInstance()->getAudioEngine().setEffectsVolume(hintVolume(position, p));
        SFX::playSFX(SFX::SFX_INDICE);
    }
    return false;
}

void Luciole::setLucioleVisible(bool visible) {
    if (caught && visible) return;
    shown = visible;
    if (!sprite) return;
    sprite->setVisible(visible);
    // A picture that has lost its parent is put back when shown again. Hiding leaves it in the
    // layer, so the next show need not add it twice.
    if (visible && sprite->getParent() != layer) {
        sprite->removeFromParent();
        layer->addChild(sprite, DEPTH);
    }
}

void Luciole::releaseDatas() {
    sprite.reset();
}
