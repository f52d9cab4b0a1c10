/*
 * Moves, pulses and voices a ghost from a single frame counter. updateGhost derives height,
 * opacity and the song's beat from frames, while addGhostToLayer restarts only the song, so a
 * ghost shown again carries on its rise and pulse where they stopped.
 */
#include "musicom/Ghost.h"

#include <cstdint>

#include "audio/SFX.h"
#include "shared/Placement.h"

namespace {
float ease(float t) {
    return placement::smoothStepEased(0.f, 1.f, t);
}
}  // namespace

Ghost* Ghost::create(platform::Layer* layer) {
    return platform::Factory::retained<Ghost>(&Ghost::initGhost, layer);
}

bool Ghost::initGhost(platform::Layer* aLayer) {
    if (!aLayer) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    sprite = platform::Sprite::create(PICTURE);
    const float width = sprite ? sprite->getContentSize().width : 0.f;
    // Centred, just below the screen.
    position = {placement::DESIGN_SIZE.width * 0.5f - width * 0.5f, placement::DESIGN_SIZE.height};
    placement::setAtPoint(sprite, position.x, position.y, layoutSize);
    frames = 0;
    done = false;
    songLetter = 0;
    return true;
}

void Ghost::updateGhost() {
    if (done) return;
    const float y = position.y - kRise * ease(float(frames) / float(kRiseFrames));
    placement::setAtPoint(sprite, position.x, y, layoutSize);

    // Each 160-frame pulse brightens up to frame 60, stays full until 100, then dims.
    const int b = frames % kPulseFrames;
    float v = 1.f;
    if (b <= 60)
        v = ease(float(b) / 60.f);
    else if (b >= 100)
        v = 1.f - ease(float(b - 100) / 60.f);
    // Runs from 25 to 255, so the dimmest point still leaves a trace of the ghost.
    if (sprite) sprite->setOpacity(std::uint8_t(int(v * 230.f + 25.f)));

    // The first character comes at frame 420. With 19 characters and 4 rests, the song repeats
    // every 23 beats, or 1380 frames.
    if (frames > kRiseFrames && frames % kSongFrames == 0) {
        if (songLetter < int(song.size())) SFX::playLetter(song[songLetter]);
        ++songLetter;
        if (songLetter == int(song.size()) + kSongRest) songLetter = 0;
    }
    ++frames;
}

void Ghost::addGhostToLayer() {
    if (done) return;
    songLetter = 0;
    if (sprite) layer->addChild(sprite, kDepth);
}

void Ghost::setGhostVisible(bool visible) {
    if (sprite) sprite->setVisible(visible);
}
