/*
 * Slides one picture, or one frame of a sheet, in from its rest position, holds it and slides it
 * back. showPopup picks the frame and restarts timer; updatePopup then runs once per frame and,
 * from shown and timer, works out the place, the turn back and the moment to hide. Each move goes
 * through place, whose record handleTap tests against.
 */
#include "objects/Popup.h"

#include <algorithm>

#include "shared/Placement.h"

Popup* Popup::create(platform::Layer* layer, platform::Vec2 restPosition, const std::string& direction,
                     const std::string& picture, int columns, int rows) {
    return platform::Factory::retained<Popup>(&Popup::initPopup, layer, restPosition, direction, picture,
                                              columns, rows);
}

Popup* Popup::createLuciolePopup(platform::Layer* layer) {
    return create(layer, LUCIOLE_REST, SLIDE_ACROSS, LUCIOLE_PICTURE, LUCIOLE_COLUMNS, LUCIOLE_ROWS);
}

Popup* Popup::createArtworkPopup(platform::Layer* layer) {
    return create(layer, ARTWORK_REST, SLIDE_DOWN, ARTWORK_PICTURE, 1, 1);
}

bool Popup::initPopup(platform::Layer* aLayer, platform::Vec2 rest, const std::string& aDirection,
                      const std::string& picture, int aColumns, int aRows) {
    // Only a missing layer fails. Without its picture the popup still runs, with no sprite and a
    // frame size of zero.
    if (!aLayer) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    restPosition = rest;
    // At least one column and row, or the divisions here and in frameRect would be by zero and the
    // clamp in showPopup would have an upper bound below 0.
    columns = std::max(1, aColumns);
    rows = std::max(1, aRows);
    sprite = platform::Sprite::create(picture);
    if (sprite) {
        sprite->setVisible(false);
        layer->addChild(sprite);
        const platform::Size size = sprite->getContentSize();
        frameWidth = size.width / static_cast<float>(columns);
        frameHeight = size.height / static_cast<float>(rows);
    }
    place(restPosition);
    direction = aDirection;
    shown = false;
    timer = 0;
    frame = 0;
    return true;
}

platform::Rect Popup::frameRect(int f, int sheetRows, float w, float h) {
    // Firefly count 8 is frame 7: with 5 rows that is column 1, row 2.
    const int column = f / sheetRows;
    const int row = f % sheetRows;
    return {{static_cast<float>(column) * w, static_cast<float>(row) * h}, {w, h}};
}

void Popup::showPopup(int aFrame) {
    shown = true;
    timer = 0;
    // A count read from a save file may lie outside the sheet: show its nearest frame.
    frame = std::clamp(aFrame, 0, columns * rows - 1);
    if (!sprite) return;
    sprite->setVisible(true);
    if (columns * rows > 1) sprite->setTextureRect(frameRect(frame, rows, frameWidth, frameHeight));
}

void Popup::updatePopup() {
    float t = 0.f;
    const float progress = static_cast<float>(timer) / static_cast<float>(SLIDE_FRAMES);
    if (shown) {
        t = placement::smoothStepEased(0.f, 1.f, progress);
        // The slide out starts from timer 0, so it takes as long as the slide in. t is still 1 in
        // this update, and the picture does not jump.
        if (timer > SHOWN_FRAMES) {
            shown = false;
            timer = 0;
        }
    } else {
        t = 1.f - placement::smoothStepEased(0.f, 1.f, progress);
        if (timer > SLIDE_FRAMES && sprite) sprite->setVisible(false);
    }
    if (direction == SLIDE_ACROSS)
        place({restPosition.x + t * frameWidth, restPosition.y});
    else
        place({restPosition.x, restPosition.y + t * frameHeight});
    timer += 1;
}

bool Popup::isDrawn() const {
    return sprite && sprite->isVisible();
}

bool Popup::handleTap(platform::Vec2 p) const {
    // The update that brings the picture back to rest leaves timer at 61, but the sprite is hidden
    // one update later; this refuses a tap in between.
    if (!shown && timer >= SLIDE_FRAMES + 1) return false;
    // Only the picture as it is drawn now takes the tap: a tap where it has slid away from, or on an
    // invisible popup, goes on to the world.
    if (!isDrawn()) return false;
    const platform::Vec2 at = drawnPosition_;
    return p.x >= at.x && p.x < at.x + frameWidth && p.y >= at.y && p.y < at.y + frameHeight;
}

void Popup::place(platform::Vec2 topLeft) {
    drawnPosition_ = topLeft;
    placement::setAtPoint(sprite, topLeft.x, topLeft.y, layoutSize);
}

// From here on isDrawn and handleTap answer false.
void Popup::releaseDatas() {
    sprite.reset();
}
