/*
 * Loads the waterfall's pictures up front and cycles through them. initCascade has to succeed
 * before addCascadeToLayer, which uses the layer and sprites it stores; updateCascade then passes
 * the same frame index and counter to PictureCycle on each call.
 */
#include "actors/Cascade.h"

#include "shared/Placement.h"

using platform::Sprite;

std::string Cascade::framePath(int i) {
    return "Images/decors/m1_19_eau" + std::to_string(i) + ".png";
}

Cascade* Cascade::create(platform::Layer* layer) {
    return platform::Factory::retained<Cascade>(&Cascade::initCascade, layer);
}

bool Cascade::initCascade(platform::Layer* aLayer) {
    if (!aLayer) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    for (int i = 0; i < FRAME_COUNT; ++i) {
        frames[i] = Sprite::create(framePath(i));
        placement::setAtPoint(frames[i], POSITION.x, POSITION.y, layoutSize);
    }
    shownFrame = 0;
    counter = 0;
    return true;
}

void Cascade::updateCascade() {
    PictureCycle::step(frames, shownFrame, counter);
    counter += 1;
}

std::vector<std::string> Cascade::pictures() {
    std::vector<std::string> paths;
    for (int i = 0; i < FRAME_COUNT; ++i) paths.push_back(framePath(i));
    return paths;
}

void Cascade::addCascadeToLayer() {
    for (auto& f : frames) {
        // A picture that did not load leaves a null entry, which is skipped.
        if (f) layer->addChild(f, Z_ORDER);
    }
}
