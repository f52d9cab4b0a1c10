/*
 * Walks or runs a companion after the hero and picks its picture from what the movement did.
 * moveCat sets the position, direction and state, and animateCat turns these into one pose and one
 * frame of it. direction covers four ways, while facing keeps the last left or right for standing
 * and for choosing a side.
 */
#include "actors/MrCat.h"

#include "hero/Player.h"
#include "platform/Factory.h"

using platform::Sprite;
using platform::Vec2;

MrCat* MrCat::create(platform::Layer* layer, Player* hero) {
    return platform::Factory::retained<MrCat>(&MrCat::initCat, layer, hero);
}

bool MrCat::initCat(platform::Layer* aLayer, Player* aHero) {
    if (!aHero) return false;
    initCompanion(aLayer, aHero);
    for (int i = 0; i < kPoseCount; ++i) sprites[i] = Sprite::create(kPosePictures[i]);
    const platform::Size stand = sprites[0] ? sprites[0]->getContentSize() : platform::Size{};
    frameWidth = stand.width;
    frameHeight = stand.height;
    direction = facing = LEFT;
    state = STAND;
    return true;
}

void MrCat::changeDirection(Direction d) {
    if (d == direction) return;
    // A new direction starts its picture at the first frame; an unchanged one returns above, so
    // the cycle runs on.
    animFrames = 0;
    direction = d;
    if (d == RIGHT || d == LEFT) facing = d;
}

void MrCat::changeState(State s) {
    if (s == state) return;
    animFrames = 0;
    state = s;
}

void MrCat::moveCat() {
    const Vec2 h = hero->position;
    const Vec2 before = position;
    const float sideX = facing == RIGHT ? h.x - 15.f : h.x + 15.f;
    // The cat closes up from behind and waits when it is ahead: it never walks back along the way.
    switch (hero->direction) {
        case Player::RIGHT:
            changeDirection(RIGHT);
            // With the hero at x 100, the cat closes up to 75 when he faces right and to 115 when
            // he faces left.
            if (position.x < h.x - 25.f) position.x += 1.f;
            position.y = towards(position.y, h.y);
            break;
        case Player::LEFT:
            changeDirection(LEFT);
            if (position.x > h.x + 15.f) position.x -= 1.f;
            position.y = towards(position.y, h.y);
            break;
        case Player::UP:
            changeDirection(UP);
            position.x = towards(position.x, sideX);
            if (position.y > h.y + 15.f) position.y -= 1.f;
            break;
        case Player::DOWN:
            changeDirection(DOWN);
            position.x = towards(position.x, sideX);
            if (position.y < h.y + 10.f) position.y += 1.f;
            break;
    }
    // The state follows from whether this call moved the cat, so a cat that is waiting stands even
    // while the hero walks.
    if (position.x != before.x || position.y != before.y)
        changeState(hero->state == Player::RUN ? RUN : WALK);
    else
        changeState(STAND);
}

void MrCat::animateCat() {
    // The state may have changed since the last frame, so every pose is taken out before the
    // current one is added.
    for (auto& sprite : sprites)
        if (sprite) sprite->removeFromParent();
    switch (state) {
        case STAND:
            current = facing == LEFT ? 1 : 0;
            break;
        case WALK:
            // The Direction values match the order of kPosePictures: walking up is 2 + 2 = 4,
            // running up is 6 + 2 = 8. Reordering either one breaks this.
            current = 2 + direction;
            break;
        case RUN:
            current = 6 + direction;
            break;
    }
    const int k = state == STAND ? 0 : (animFrames / kTicksPerFrame) % kMotionFrames;
    Sprite* sprite = sprites[current].get();
    if (visible && joined && sprite && layer) {
        layer->addChild(sprite, kZOrder);
        // The standing picture's size serves as the frame size for the sheets too: frame 2 starts
        // at twice frameWidth.
        sprite->setTextureRect(frameWidth * static_cast<float>(k), 0.f, frameWidth, frameHeight);
    }
}

void MrCat::updateCat() {
    moveCat();
    // If the first step closed the gap, this one moves nothing and the cat ends the frame in
    // STAND.
    if (state == RUN) moveCat();
    animateCat();
    placePicture(sprites[current].get());
}
