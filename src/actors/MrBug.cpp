/*
 * Moves a flying companion towards a spot beside the hero and flaps it by swapping whole pictures
 * in the layer. Each update moves first, then picks the picture, then places it. The direction set
 * while moving selects the half of the sprites array that animateBug draws from, and current
 * remembers which picture is in the layer.
 */
#include "actors/MrBug.h"

#include <cstdio>

#include "hero/Player.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/TextureCache.h"

using platform::Sprite;
using platform::Vec2;

std::vector<std::string> MrBug::pictures() {
    std::vector<std::string> paths;
    // Indexes 0 to 9 face left and 10 to 19 face right: index 12 is picture 3 facing right.
    // initBug fills sprites in the same order, and animateBug relies on it.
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
    initCompanion(aLayer, aHero);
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
    direction = RIGHT;
    return true;
}

void MrBug::moveBug() {
    const Vec2 h = hero->position;
    const float w = hero->frameWidth;
    // Used only while the hero walks up or down. Those cases leave direction alone, so the fly
    // keeps the side of the last left or right turn.
    const float sideX = direction == RIGHT ? h.x - w / 2.f : h.x + w;
    switch (hero->direction) {
        case Player::RIGHT:
            changeDirection(RIGHT);
            // The step only goes forwards: with the hero at x 100 and 40 wide, the fly stops at 80
            // and waits if it is already past. Facing left, the limit is 140.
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
    // The old picture must go before current changes, or it would stay in the layer beside the new
    // one.
    if (animFrames != 0 && sprites[current]) sprites[current]->removeFromParent();
    if (!visible) return;
    // Facing right, with animFrames at 3 * kTicksPerFrame, this gives 10 + 3 = 13. A turn shows
    // only at the next picture change.
    current = (direction == RIGHT ? kFlapFrames : 0) + (animFrames / kTicksPerFrame) % kFlapFrames;
    Sprite* sprite = sprites[current].get();
    if (sprite && layer && !sprite->getParent()) layer->addChild(sprite, kZOrder);
}

void MrBug::updateBug() {
    moveBug();
    if (hero->state == Player::RUN) moveBug();
    animateBug();
    // Placing comes last so that a picture just added appears at the new position.
    placePicture(sprites[current].get());
}
