/*
 * Runs a musical lock: taps start pulses, pulses write letters into a ring, and the ring is
 * compared with WORD at the end of each pulse. handleTap only marks a cocoon as pulsing;
 * updateCocons does the rest frame by frame. Once the word matches, listening goes false, which
 * both refuses further taps and lets the fade count up to solved.
 */
#include "actors/Cocons.h"

#include <algorithm>
#include <cstdint>

#include "actors/TapAreas.h"
#include "musicom/Musicom.h"
#include "shared/Placement.h"

using platform::Rect;
using platform::Sprite;
using platform::Vec2;

namespace {

float eased(float t) {
    return placement::smoothStepEased(0.f, 1.f, t);
}

}  // namespace

std::string Cocons::cocoonPath(char c) {
    return std::string("Images/animations/Cocons/cocon_") + c + ".png";
}

Cocons* Cocons::create(platform::Layer* layer) {
    return platform::Factory::retained<Cocons>(&Cocons::initCocons, layer);
}

bool Cocons::initCocons(platform::Layer* aLayer) {
    if (!aLayer) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    for (int i = 0; i < COCOON_COUNT; ++i) {
        Cocoon& c = cocoons[i];
        c.position = POSITIONS[i];
        c.letter = LETTERS[i];
        c.pulseFrames = 0;
        c.pulsing = false;
        c.sprite = Sprite::create(cocoonPath(c.letter));
        placement::setAtPoint(c.sprite, c.position.x, c.position.y, layoutSize);
    }
    // Tap areas take their size from the first picture; if it did not load, the size stays 0 by 0.
    if (cocoons[0].sprite) {
        cocoonWidth = cocoons[0].sprite->getContentSize().width;
        cocoonHeight = cocoons[0].sprite->getContentSize().height;
    }
    // '0' is not one of LETTERS, so it marks a slot that no cocoon has sung into.
    std::fill(std::begin(ring), std::end(ring), '0');
    ringPos = 0;
    solved = false;
    fadeFrames = 0;
    listening = false;
    rewarded = false;
    return true;
}

std::vector<std::string> Cocons::pictures() {
    std::vector<std::string> paths;
    for (char letter : LETTERS) paths.push_back(cocoonPath(letter));
    return paths;
}

void Cocons::addCoconsToLayer() {
    for (Cocoon& c : cocoons) layer->addChild(c.sprite, Z_ORDER);
}

void Cocons::setCoconsVisible(bool visible) {
    listening = visible;
    for (Cocoon& c : cocoons) {
        if (c.sprite) c.sprite->setVisible(visible && !rewarded);
    }
}

Rect Cocons::cocoonArea(int i) const {
    return {cocoons[i].position, {cocoonWidth, cocoonHeight}};
}

Vec2 Cocons::freeTapPoint(int i) const {
    Rect areas[COCOON_COUNT];
    for (int k = 0; k < COCOON_COUNT; ++k) areas[k] = cocoonArea(k);
    return TapAreas::freePoint(areas, COCOON_COUNT, i);
}

bool Cocons::handleTap(Vec2 point) {
    if (!listening || rewarded) return false;
    for (int i = 0; i < COCOON_COUNT; ++i) {
        Cocoon& c = cocoons[i];
        // A pulsing cocoon is passed over, so where areas overlap the tap can reach a later one.
        // The double t in WORD therefore needs the first pulse to finish before the second tap
        // counts.
        if (c.pulsing || !TapAreas::holds(cocoonArea(i), point)) continue;
        c.pulsing = true;
        c.pulseFrames = 0;
        return true;
    }
    return false;
}

void Cocons::updateCocons() {
    if (rewarded) {
        for (Cocoon& c : cocoons) {
            if (c.sprite) c.sprite->setVisible(false);
        }
        return;
    }
    // Tested before the count goes up: the 60th fading update leaves fadeFrames at 60, and the
    // next one sets solved.
    if (fadeFrames > FADE_FRAMES - 1) solved = true;
    for (Cocoon& c : cocoons) {
        if (!listening && c.sprite) {
            const float fade = eased(static_cast<float>(fadeFrames) / static_cast<float>(FADE_FRAMES));
            c.sprite->setOpacity(static_cast<std::uint8_t>(static_cast<int>(255.f - 255.f * fade)));
        }
        if (!c.pulsing) continue;
        const int f = c.pulseFrames;
        // Height of the swell, up to SING_FRAME and back down: frames 10 and 30 both feed 10 / 20
        // = 0.5 to the easing, and the scale peaks at 1.5 on frame 20.
        const float h = f <= SING_FRAME ? eased(static_cast<float>(f) / 20.f)
                                        : 1.f - eased(static_cast<float>(f - SING_FRAME) / 20.f);
        if (c.sprite) c.sprite->setScale(1.f + 0.5f * h);
        if (f == SING_FRAME) {
            Musicom::playLetterSound(c.letter);
            // The letter is stored when sung, not when tapped. After 16 letters the position wraps
            // to 0 and the oldest is overwritten.
            ring[ringPos] = c.letter;
            ringPos = (ringPos + 1) % RING_LENGTH;
        }
        if (f == PULSE_FRAMES) {
            c.pulsing = false;
            // The word is checked only as a pulse ends, 20 frames after its letter went into the
            // ring, so the last cocoon finishes its swell before the fade.
            if (Musicom::checkIfValid(WORD, ring, RING_LENGTH)) listening = false;
        }
        c.pulseFrames += 1;
    }
    if (!listening) fadeFrames += 1;
}
