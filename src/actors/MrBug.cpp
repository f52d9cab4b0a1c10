#include "actors/MrBug.h"

#include <cstdio>

#include "app/Placement.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/TextureCache.h"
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

std::vector<std::string> MrBug::pictures() {
    std::vector<std::string> paths;
    for (int i = 0; i < kPictureCount; ++i)
        paths.push_back(picturePath(i < kFlapFrames ? LEFT : RIGHT, i % kFlapFrames + 1));
    return paths;
}

std::string MrBug::picturePath(Direction d, int picture) {
    char path[64];
    std::snprintf(path, sizeof path, d == LEFT ? "Images/mrmouche/FlyL%d.png" : "Images/mrmouche/FlyR%d.png",
                  picture);
    return path;
}

MrBug* MrBug::create(platform::Layer* layer, Player* hero) {
    return platform::Factory::retained<MrBug>(&MrBug::initBug, layer, hero);
}

bool MrBug::initBug(platform::Layer* aLayer, Player* aHero) {
    if (!aHero) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    hero = aHero;
    platform::TextureCache& cache = platform::Director::getInstance()->getTextureCache();
    for (int i = 0; i < kPictureCount; ++i) {
        const Direction d = i < kFlapFrames ? LEFT : RIGHT;
        sprites[i] = Sprite::create(picturePath(d, i % kFlapFrames + 1));
        // The fly keeps its pictures; the cache forgets them, so they go with the fly.
        if (sprites[i]) cache.removeTexture(sprites[i]->getTexture());
    }
    const platform::Size size = sprites[0] ? sprites[0]->getContentSize() : platform::Size{};
    frameWidth = size.width;
    frameHeight = size.height;
    position = {};
    direction = RIGHT;
    animFrames = current = blinkFrames = 0;
    visible = selected = joined = false;
    return true;
}

void MrBug::moveBug() {
    const Vec2 h = hero->position;
    const float w = hero->frameWidth;
    const float sideX = direction == RIGHT ? h.x - w / 2.f : h.x + w;
    switch (hero->direction) {
        case Player::RIGHT:
            changeDirection(RIGHT);
            if (position.x < h.x - w / 2.f) position.x += 1.f;
            position.y = towards(position.y, h.y - 5.f);
            break;
        case Player::LEFT:
            changeDirection(LEFT);
            if (position.x > h.x + w) position.x -= 1.f;
            position.y = towards(position.y, h.y - 5.f);
            break;
        case Player::UP:
            position.x = towards(position.x, sideX);
            if (position.y > h.y) position.y -= 1.f;
            break;
        case Player::DOWN:
            position.x = towards(position.x, sideX);
            if (position.y < h.y - 10.f) position.y += 1.f;
            break;
    }
}

void MrBug::animateBug() {
    if (animFrames % kTicksPerFrame != 0) return;
    if (animFrames != 0 && sprites[current]) sprites[current]->removeFromParent();
    if (!visible) return;
    current = (direction == RIGHT ? kFlapFrames : 0) + (animFrames / kTicksPerFrame) % kFlapFrames;
    Sprite* sprite = sprites[current].get();
    if (sprite && layer && !sprite->getParent()) layer->addChild(sprite, kZOrder);
}

void MrBug::updateBug() {
    moveBug();
    if (hero->state == Player::RUN) moveBug();
    animateBug();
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

void MrBug::showBug() {
    if (joined) visible = true;
}

void MrBug::hideBug() {
    visible = false;
}

bool MrBug::hit(Vec2 p) const {
    return p.x >= position.x && p.x <= position.x + frameWidth && p.y >= position.y &&
           p.y <= position.y + frameHeight;
}

void MrBug::handleTap(Vec2 point) {
    if (!joined || !hit(point)) return;
    selected = !selected;
    blinkFrames = 0;
}

void MrBug::releaseDatas() {
    for (auto& sprite : sprites) {
        if (sprite) sprite->removeFromParent();
        sprite.reset();
    }
}
