/*
 * Plays the intro room on a count of updates: every frameTicks updates the teddy animation moves
 * on one picture, and after its last the background changes and the hero appears. A tap in the
 * zone then starts his walk, and once update finds him at WARDROBE_X it hides him and runs the
 * wardrobe animation, whose end sets MainScene::quitScreen. The two indexes only count up, so each
 * change happens once. Sprites are made in init, but a picture joins the layer when its turn
 * comes.
 */
#include "story/Room.h"

#include <cstdio>

#include "app/MainScene.h"
#include "hero/Player.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/TextureCache.h"
#include "platform/Touch.h"
#include "shared/Placement.h"

namespace {

std::string numbered(const char* prefix, int n) {
    char path[96];
    std::snprintf(path, sizeof path, "%s%d.png", prefix, n);
    return path;
}

}  // namespace

std::string Room::teddyFramePath(int n) {
    return numbered("Images/intro/cutscenes/IntroTeddy", n);
}

std::string Room::wardrobeFramePath(int n) {
    return numbered("Images/intro/cutscenes/IntroWardrobe", n);
}

std::vector<std::string> Room::pictures() {
    return {BACKGROUND_PICTURE, teddyFramePath(1)};
}

bool Room::inTapZone(platform::Vec2 p) {
    return p.x >= 180.f && p.y >= 60.f && p.y <= 180.f;
}

Room* Room::create() {
    return platform::Factory::autoreleased<Room>(&Room::init);
}

Room::~Room() {
    if (hero) hero->releaseDatas();
}

void Room::showPicture(platform::Sprite* sprite, int zOrder) {
    if (sprite && !sprite->getParent()) addChild(sprite, zOrder);
}

void Room::hidePicture(platform::Sprite* sprite) {
    if (sprite) sprite->removeFromParent();
}

// Takes the RefPtr by reference, so the caller's entry is emptied too. The texture has to leave
// the cache before reset(), because it is reached through the sprite.
void Room::letGo(platform::RefPtr<platform::Sprite>& sprite) {
    if (!sprite) return;
    sprite->removeFromParent();
    platform::Director::getInstance()->getTextureCache().removeTexture(sprite->getTexture());
    sprite.reset();
}

void Room::comesNext(const std::string& path) {
    platform::Director::getInstance()->getTextureCache().addPrefetch(path);
}

bool Room::init() {
    if (!platform::Layer::init()) return false;
    layoutSize = placement::layoutSize();
    placement::fitToDesignArea(this, layoutSize);

    background = platform::Sprite::create(BACKGROUND_PICTURE);
    if (!background) return false;
    placement::setAtPoint(background, 0.f, 0.f, layoutSize);
    addChild(background, 0);

    frameTicks = 6;
    teddyIndex = 0;
    teddyCount = TEDDY_FRAMES;
    teddyFrames.resize(TEDDY_FRAMES);
    for (int i = 0; i < TEDDY_FRAMES; ++i) {
        teddyFrames[i] = platform::Sprite::create(teddyFramePath(i + 1));
        placement::setAtPoint(teddyFrames[i], 0.f, 55.f, layoutSize);
    }
    showPicture(teddyFrames[0], 0);
    comesNext(teddyFramePath(2));

    wardrobeIndex = 0;
    wardrobeCount = WARDROBE_FRAMES;
    wardrobeStarted = false;
    wardrobeFrames.resize(WARDROBE_FRAMES);
    for (int i = 0; i < WARDROBE_FRAMES; ++i) {
        wardrobeFrames[i] = platform::Sprite::create(wardrobeFramePath(i + 1));
        placement::setAtPoint(wardrobeFrames[i], 0.f, 55.f, layoutSize);
    }

    hero = platform::RefPtr<Player>::adopt(Player::create(this));
    if (hero) {
        hero->position = {HERO_START_X, HERO_START_Y};
        hero->hidePlayer();
    }

    setTouchEnabled(true, 0, true);
    frameCounter = 0;
    scheduleUpdate();
    return true;
}

void Room::update(float) {
    ++frameCounter;
    if (frameCounter % frameTicks == 0) {
        ++teddyIndex;
        if (teddyIndex < teddyCount) {
            letGo(teddyFrames[teddyIndex - 1]);
            showPicture(teddyFrames[teddyIndex], 0);
            if (teddyIndex + 1 < teddyCount) {
                // The index counts from 0 and the files from 1, so index + 2 is the file after the
                // one on show: at index 5 the layer shows file 6 and file 7 is asked for.
                comesNext(teddyFramePath(teddyIndex + 2));
            } else {
                // The later background and the hero, who shows with it.
                comesNext(LATER_BACKGROUND_PICTURE);
                for (int i = 0; i < Player::kSheetCount; ++i) comesNext(Player::sheetPath(i));
            }
        } else if (teddyIndex == teddyCount) {
            // Reached once, at index 119, which is update 714 with 6 updates to a picture. The
            // index goes on rising afterwards, and onTouchEnded waits for that.
            letGo(teddyFrames[teddyCount - 1]);
            letGo(background);
            background = platform::Sprite::create(LATER_BACKGROUND_PICTURE);
            placement::setAtPoint(background, 0.f, 0.f, layoutSize);
            showPicture(background, 0);
            if (hero) hero->showPlayer();
            comesNext(wardrobeFramePath(1));
        }
        if (wardrobeStarted) {
            ++wardrobeIndex;
            if (wardrobeIndex < wardrobeCount) {
                letGo(wardrobeFrames[wardrobeIndex - 1]);
                showPicture(wardrobeFrames[wardrobeIndex], 1);
                if (wardrobeIndex + 1 < wardrobeCount) comesNext(wardrobeFramePath(wardrobeIndex + 2));
            } else if (wardrobeIndex == wardrobeCount) {
                // The last picture is not let go, so it stays on the layer when the room asks to
                // quit.
                MainScene::quitScreen = true;
            }
        }
    }

    // Tested after the tick above, so the update that starts the animation cannot also skip its
    // first picture.
    if (!wardrobeStarted && hero && hero->position.x == WARDROBE_X) {
        hero->hidePlayer();
        wardrobeStarted = true;
        showPicture(wardrobeFrames[wardrobeIndex], 1);
        comesNext(wardrobeFramePath(wardrobeIndex + 2));
    }

    updatePlayer();
}

void Room::updatePlayer() {
    if (hero) hero->updatePlayer();
}

bool Room::onTouchBegan(platform::Touch* touch) {
    return inTapZone(placement::touchToDesign(touch->getLocation(), this, layoutSize));
}

void Room::onTouchEnded(platform::Touch* touch) {
    const platform::Vec2 p = placement::touchToDesign(touch->getLocation(), this, layoutSize);
    // The point is tested again because the finger may have moved since onTouchBegan. A tap is
    // also refused during a walk and until teddyIndex passes teddyCount, one tick after the hero
    // appears: from index 120 with 119 pictures.
    if (!inTapZone(p) || !hero || hero->moving || teddyIndex <= teddyCount) return;
    hero->moveTo(WALK_TARGET_X, hero->position.y);
}
