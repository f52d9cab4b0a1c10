/*
 * Walks the hero towards a target and animates him from a set of sheets, one sprite per sheet,
 * with only the chosen one attached to the layer. moveTo and moveToBy merely record where to go;
 * updatePlayer, run once per tick, picks the picture, takes the step and places the sprite. State
 * and direction link the two halves: movement sets them and the next tick's animation turns them
 * into a sheet.
 */
#include "hero/Player.h"

#include "platform/Factory.h"
#include "shared/Placement.h"

using platform::Sprite;

namespace {
constexpr int kHeroZOrder = 10;
}

Player* Player::create(platform::Layer* layer) {
    return platform::Factory::retained<Player>(&Player::initPlayer, layer);
}

bool Player::initPlayer(platform::Layer* aLayer) {
    if (!aLayer) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    // Counts and sheets must be in place before the frame size is measured below.
    for (int i = 0; i < kSheetCount; ++i) frameCounts[i] = kSheetFrames[i];
    loadSheets();
    moving = false;
    viaWaypoint = false;
    ticksPerFrame = 6;
    ticks = 0;
    frame = 0;
    state = previousState = STAND;
    direction = previousDirection = DOWN;
    spriteIndex = 0;
    // The first sheet is a strip of four frames: 128 wide gives frames of 32.
    frameWidth = sheetSize(0).width / 4.f;
    frameHeight = sheetSize(0).height;
    visible = true;
    idleVariant = idleHold = false;
    idleHoldSteps = 0;
    stepCount = 0;
    position = walkStart = {50.f, 120.f};
    addShownSheet();
    return true;
}

void Player::loadSheets() {
    for (int i = 0; i < kSheetCount; ++i) sprites[i] = Sprite::create(sheetPath(i));
}

// A missing sprite or texture gives an empty size, so the frame collapses to nothing instead of a
// null being followed.
platform::Size Player::sheetSize(int index) const {
    const Sprite* s = sprites[index].get();
    if (!s || !s->getTexture()) return {};
    return s->getTexture()->getContentSize();
}

void Player::addShownSheet() {
    Sprite* s = shownSprite();
    if (!s || !layer) return;
    // A node can have only one parent, so it leaves the old one before joining this layer.
    if (s->getParent() != layer) {
        s->removeFromParent();
        layer->addChild(s, kHeroZOrder);
    }
    s->setTextureRect(0.f, 0.f, frameWidth, frameHeight);
    place();
}

void Player::place() {
    if (Sprite* s = shownSprite()) placement::setAtPoint(s, position.x, position.y, layoutSize);
}

void Player::resetSprites() {
    // The old sprite is detached while its pointer is still held; after the reset it could no
    // longer be reached from here.
    if (Sprite* s = shownSprite()) s->removeFromParent();
    for (auto& s : sprites) s.reset();
    loadSheets();
    addShownSheet();
}

// Setting the same state again returns early, which keeps previousState and a running fidget
// intact. A real change cancels the fidget.
void Player::changeState(State s) {
    if (s == state) return;
    previousState = state;
    state = s;
    idleVariant = idleHold = false;
    idleHoldSteps = 0;
}

void Player::changeDirection(Direction d) {
    if (d == direction) return;
    previousDirection = direction;
    direction = d;
}

// Asking for the same target while under way turns the walk into a run; a different target goes
// back to walking. walkStart is set only when starting from rest, so it survives a change of
// target.
void Player::moveTo(float x, float y) {
    bool repeat = false;
    if (moving) {
        repeat = x == target.x && y == target.y;
    } else {
        walkStart = position;
    }
    target = {x, y};
    viaWaypoint = false;
    moving = true;
    changeState(repeat ? RUN : WALK);
}

void Player::moveToBy(float x, float y, float wx, float wy) {
    // moveTo clears viaWaypoint, so the waypoint has to be set after it.
    moveTo(x, y);
    waypoint = {wx, wy};
    viaWaypoint = true;
}

void Player::movePlayer() {
    for (;;) {
        if (!moving) return;
        // Each axis moves one point per step, so a path runs diagonally first and then straight.
        // The vertical test comes last and decides the facing on diagonals. Arrival is tested by
        // exact equality, so start and destination must lie whole points apart.
        const platform::Vec2 dest = viaWaypoint ? waypoint : target;
        if (position.x > dest.x) {
            changeDirection(LEFT);
            position.x -= 1.f;
        }
        if (position.x < dest.x) {
            changeDirection(RIGHT);
            position.x += 1.f;
        }
        if (position.y > dest.y) {
            changeDirection(UP);
            position.y -= 1.f;
        }
        if (position.y < dest.y) {
            changeDirection(DOWN);
            position.y += 1.f;
        }
        if (viaWaypoint && position.x == waypoint.x && position.y == waypoint.y) viaWaypoint = false;
        if (position.x == target.x && position.y == target.y) {
            moving = false;
            changeState(STAND);
        }
        // A run from count 0 takes one step in its first tick (1), then two in each later one (2
        // and 3, 4 and 5), because a running tick ends on an odd count or on arrival.
        stepCount += 1;
        // Running: a second step at once on every even step.
        if (!(moving && state == RUN && stepCount % 2 == 0)) return;
    }
}

void Player::animatePlayer() {
    int chosen = 0;
    switch (state) {
        case WALK:
            // The direction is added to the first sheet of the group, so Direction values must
            // follow the order of the sheets.
            chosen = 2 + direction;
            break;
        case RUN:
            chosen = 6 + direction;
            break;
        case FALL:
            chosen = 10;
            break;
        case GET_UP:
            chosen = 11;
            break;
        case STAND:
            chosen = 0;
            if (ticks != 0 && ticks % kFidgetPeriod == 0) idleVariant = true;
            break;
    }
    if (chosen != spriteIndex) {
        // The old frame number may not exist in the new sheet. The old sprite must be removed
        // before spriteIndex changes, as shownSprite() then gives the new one.
        frame = 0;
        if (Sprite* s = shownSprite()) s->removeFromParent();
        spriteIndex = chosen;
        const platform::Size size = sheetSize(chosen);
        // A sheet wider than tall is a strip: 160 by 48 with 5 frames gives 32. Otherwise the
        // whole picture is one frame.
        frameWidth =
            size.width > size.height ? size.width / static_cast<float>(frameCounts[chosen]) : size.width;
        frameHeight = size.height;
        if (Sprite* s = shownSprite()) {
            if (layer) layer->addChild(s, kHeroZOrder);
            s->setTextureRect(0.f, 0.f, frameWidth, frameHeight);
        }
    }
    // Frames advance every ticksPerFrame ticks, at 6, 12 and so on, whereas a change of sheet
    // above takes effect at once.
    if (ticks == 0 || ticks % ticksPerFrame != 0) return;
    const int count = frameCounts[spriteIndex];
    // The fidget plays forwards, rests on the last frame, then plays backwards. With 4 frames it
    // goes 0, 1, 2, 3, stays on 3 for six steps, and returns 2, 1, 0, where the flags are cleared
    // below.
    if (idleVariant) {
        if (frame == count - 1) idleHold = true;
        if (idleHold) {
            idleHoldSteps += 1;
            if (idleHoldSteps > 6) frame -= 1;
        } else {
            frame = (frame + 1) % count;
        }
    } else {
        if (state == STAND) return;
        frame = (frame + 1) % count;
    }
    if (Sprite* s = shownSprite())
        s->setTextureRect(frameWidth * static_cast<float>(frame), 0.f, frameWidth, frameHeight);
    if (frame == 0 && idleVariant) {
        idleVariant = idleHold = false;
        idleHoldSteps = 0;
    }
}

// Placing comes after both the sheet change and the step, so the sprite now attached gets the new
// position. Visibility is applied again for the same reason, and ticks rises last so the first
// update sees 0.
void Player::updatePlayer() {
    animatePlayer();
    movePlayer();
    place();
    if (Sprite* s = shownSprite()) s->setVisible(visible);
    ticks += 1;
}

void Player::showPlayer() {
    visible = true;
    for (auto& s : sprites) {
        if (s) s->setVisible(true);
    }
}

// Every sheet is hidden, not just the one shown, so a later change of sheet cannot bring the hero
// back into view.
void Player::hidePlayer() {
    visible = false;
    for (auto& s : sprites) {
        if (s) s->setVisible(false);
    }
}

void Player::releaseDatas() {
    for (auto& s : sprites) s.reset();
}
