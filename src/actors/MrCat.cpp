#include "actors/MrCat.h"

#include "app/Placement.h"
#include "platform/Factory.h"
#include "world/Player.h"

using platform::Sprite;
using platform::Vec2;

namespace {

float towards(float value, float target) {
    if (value < target) return value + 1.f;
    if (value > target) return value - 1.f;
    return value;
}

// The blink of a picked companion: a linear ramp up and down every 60 frames.
std::uint8_t blinkOpacity(int frames) {
    float v = 255.f * placement::smoothStepLinear(0.f, 1.f, static_cast<float>(frames % 30) / 30.f);
    if (frames % 60 > 30) v = 255.f - v;
    return static_cast<std::uint8_t>(v);
}

}  // namespace

MrCat* MrCat::create(platform::Layer* layer, Player* hero) {
    return platform::Factory::retained<MrCat>(&MrCat::initCat, layer, hero);
}

bool MrCat::initCat(platform::Layer* aLayer, Player* aHero) {
    if (!aHero) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    hero = aHero;
    for (int i = 0; i < kPoseCount; ++i) sprites[i] = Sprite::create(kPosePictures[i]);
    const platform::Size stand = sprites[0] ? sprites[0]->getContentSize() : platform::Size{};
    frameWidth = stand.width;
    frameHeight = stand.height;
    position = {};
    direction = facing = LEFT;
    state = STAND;
    animFrames = blinkFrames = current = 0;
    visible = selected = joined = false;
    return true;
}

void MrCat::changeDirection(Direction d) {
    if (d == direction) return;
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
    if (position.x != before.x || position.y != before.y)
        changeState(hero->state == Player::RUN ? RUN : WALK);
    else
        changeState(STAND);
}

void MrCat::animateCat() {
    for (auto& sprite : sprites)
        if (sprite) sprite->removeFromParent();
    switch (state) {
        case STAND:
            current = facing == LEFT ? 1 : 0;
            break;
        case WALK:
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
        sprite->setTextureRect(frameWidth * static_cast<float>(k), 0.f, frameWidth, frameHeight);
    }
}

void MrCat::updateCat() {
    moveCat();
    if (state == RUN) moveCat();
    animateCat();
    Sprite* sprite = sprites[current].get();
    placement::setAtPoint(sprite, position.x, position.y, layoutSize);
    if (selected) {
        if (sprite) sprite->setOpacity(blinkOpacity(blinkFrames));
        blinkFrames += 1;
    } else if (sprite) {
        sprite->setOpacity(255);
    }
    animFrames += 1;
}

void MrCat::showCat() {
    if (joined) visible = true;
}

void MrCat::hideCat() {
    visible = false;
}

bool MrCat::hit(Vec2 p) const {
    // Five points of margin at the top and the bottom of the picture.
    return p.x >= position.x && p.x <= position.x + frameWidth && p.y >= position.y + 5.f &&
           p.y <= position.y + frameHeight - 5.f;
}

void MrCat::handleTap(Vec2 point) {
    if (!joined || !hit(point)) return;
    selected = !selected;
    blinkFrames = 0;
}

void MrCat::releaseDatas() {
    for (auto& sprite : sprites) {
        if (sprite) sprite->removeFromParent();
        sprite.reset();
    }
}
