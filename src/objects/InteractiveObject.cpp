#include "objects/InteractiveObject.h"

#include <cstring>

#include "app/Placement.h"
#include "audio/SFX.h"
#include "objects/Invotory.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/TextureCache.h"

using platform::Sprite;
using platform::Vec2;

InteractiveObject* InteractiveObject::create(platform::Layer* layer, int id) {
    return platform::Factory::autoreleased<InteractiveObject>(&InteractiveObject::init, layer, id);
}

bool InteractiveObject::init(platform::Layer* aLayer, int anId) {
    if (anId < 0 || anId >= AnimationsDatabase::kObjectCount) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    for (int s = 0; s < AnimationsDatabase::kStateCount; ++s)
        animations[s] = AnimationsDatabase::record(anId, s);
    id = anId;
    state = OBJECT_IDLE;
    counter = letterIndex = waitCount = 0;
    useRequested = failRequested = failureDone = successDone = false;
    active = true;
    // The sentence display of the object that speaks (result 35) joins with the word display.
    return true;
}

Sprite* InteractiveObject::picture(int s, int index) const {
    const auto& list = frames[s];
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

void InteractiveObject::addPicture(int s, int index) {
    Sprite* sprite = picture(s, index);
    if (!sprite || !layer || sprite->getParent() == layer) return;
    layer->addChild(sprite, sprite->getLocalZOrder());
}

void InteractiveObject::removePicture(int s, int index) {
    if (Sprite* sprite = picture(s, index)) sprite->removeFromParent();
}

void InteractiveObject::removeStatePictures(int s) {
    for (auto& sprite : frames[s])
        if (sprite) sprite->removeFromParent();
}

namespace {
// A done object keeps only its done state's pictures.
bool loadsState(const Animation& a, int s, bool done) {
    return a.frameCount > 0 && (s == InteractiveObject::OBJECT_DONE || !done);
}
}  // namespace

std::vector<std::string> InteractiveObject::pictures(int id, bool done) {
    std::vector<std::string> paths;
    for (int s = 0; s < AnimationsDatabase::kStateCount; ++s) {
        const Animation& a = AnimationsDatabase::record(id, s);
        if (!loadsState(a, s, done)) continue;
        for (int n = 1; n <= a.frameCount; ++n) paths.push_back(AnimationsDatabase::framePath(id, s, n));
    }
    return paths;
}

std::vector<std::string> InteractiveObject::restingPictures(int id, bool done) {
    const int s = done ? OBJECT_DONE : OBJECT_IDLE;
    const Animation& a = AnimationsDatabase::record(id, s);
    std::vector<std::string> paths;
    if (!loadsState(a, s, done)) return paths;
    for (int n = 1; n <= a.frameCount; ++n) paths.push_back(AnimationsDatabase::framePath(id, s, n));
    return paths;
}

void InteractiveObject::loadAnimations() {
    counter = 0;
    letterIndex = 0;
    platform::TextureCache& cache = platform::Director::getInstance()->getTextureCache();
    for (int s = 0; s < AnimationsDatabase::kStateCount; ++s) {
        const Animation& a = animations[s];
        frames[s].clear();
        if (!loadsState(a, s, state == OBJECT_DONE)) continue;
        for (int n = 1; n <= a.frameCount; ++n) {
            Sprite* sprite = Sprite::create(AnimationsDatabase::framePath(id, s, n));
            if (sprite) {
                placement::setAtPoint(sprite, a.position.x, a.position.y, layoutSize);
                if (s == OBJECT_IDLE && keyItem() == kFrontKey) sprite->setLocalZOrder(kFrontZOrder);
                // The sprite keeps its picture; the cache forgets it, so leaving the screen frees it.
                cache.removeTexture(sprite->getTexture());
            }
            frames[s].emplace_back(sprite);
        }
    }
    // A done object that speaks starts its sentence here, once the word display joins.
}

void InteractiveObject::unloadAnimations() {
    for (int s = 0; s < AnimationsDatabase::kStateCount; ++s) {
        removeStatePictures(s);
        frames[s].clear();
    }
}

void InteractiveObject::changeState(State newState) {
    if (!active || state == newState) return;
    useRequested = false;
    failRequested = false;
    removeStatePictures(state);
    state = newState;
    counter = 0;
    if (newState != OBJECT_IDLE && animations[newState].frameCount > 0) {
        addPicture(newState, 0);
        currentFrame = 0;
        counter = 1;
    }
}

bool InteractiveObject::flyOnlyFailure() const {
    return keyItem() == kBothCompanionsKey && state == OBJECT_FAILURE && Invotory::selectedBug;
}

void InteractiveObject::animateObject() {
    failureDone = false;
    successDone = false;
    const Animation& a = animations[state];
    const int n = a.frameCount;
    const int ticks = a.frameTicks > 0 ? a.frameTicks : 6;
    if (n == 0) return;
    if (counter == 0) {
        addPicture(state, 0);
        return;
    }
    if (counter % ticks != 0 || n == 1) return;
    const int f = counter / ticks;
    if (f < n) {
        if (flyOnlyFailure() && f >= kFlyOnlyLastPicture) {
            if (f == kFlyOnlyLastPicture) failureDone = true;
            return;
        }
        removePicture(state, f - 1);
        addPicture(state, f);
        currentFrame = f;
        return;
    }
    switch (state) {
        case OBJECT_SUCCESS:
            // The way to the next world keeps the last picture while the screen fades.
            if (result() != ITEM_NEXT_WORLD) {
                removePicture(state, n - 1);
                changeState(OBJECT_DONE);
            }
            successDone = true;
            break;
        case OBJECT_FAILURE:
            if (f == n && !flyOnlyFailure()) failureDone = true;
            break;
        default:
            counter = 0;
            removePicture(state, n - 1);
            addPicture(state, 0);
            currentFrame = 0;
            break;
    }
}

void InteractiveObject::sing() {
    const bool sings = (state == OBJECT_DONE && animations[OBJECT_DONE].result == ITEM_WORD) ||
                       (state == OBJECT_IDLE && result() == ITEM_SINGER_HELPED);
    if (!sings) return;
    const char* w = word();
    const int length = static_cast<int>(std::strlen(w));
    const Animation& a = animations[state];
    const int ticks = a.frameTicks > 0 ? a.frameTicks : 6;
    const int f = counter / ticks;
    // One letter per loop, at the loop's middle picture.
    if (counter % ticks == 0 && f == a.frameCount / 2) {
        if (letterIndex < length) SFX::playLetter(w[letterIndex]);
        letterIndex += 1;
    }
    // After the last letter, picture 0 holds for a while before the word starts again.
    if (letterIndex >= length && letterIndex <= length + kSongPause && f == 0) {
        counter = 0;
        letterIndex = (letterIndex + 1) % (length + kSongPause);
    }
}

void InteractiveObject::updateObject() {
    if (!active) return;
    animateObject();
    sing();
    // The object that speaks (result 35) shows its sentence through the word display, which joins
    // with the Musicom.
    counter += 1;
}

int InteractiveObject::touchEnd(Vec2 point, bool isTap, const Invotory* inventory, bool flySelected,
                                bool catSelected) {
    const int key = keyItem();
    if (!active || key == ITEM_TRIO_STACKED) return TAP_NONE;
    if (key == ITEM_CAT_AND_FLY && !flySelected && !catSelected) return TAP_NONE;
    if (!isTap || state != OBJECT_IDLE) return TAP_NONE;
    const platform::Rect& area = animations[OBJECT_IDLE].hitArea;
    if (point.x < area.origin.x || point.x > area.origin.x + area.size.width || point.y < area.origin.y ||
        point.y > area.origin.y + area.size.height) {
        return TAP_NONE;
    }
    const bool hiddenKey = key != ITEM_NONE && inventory && inventory->searchNoInvItem(key) >= 0;
    const bool matches = key == Invotory::selectedItem || hiddenKey || (flySelected && key == ITEM_FLY) ||
                         (catSelected && key == ITEM_CAT) ||
                         (flySelected && catSelected && key == ITEM_CAT_AND_FLY);
    if (animations[OBJECT_SUCCESS].frameCount >= 1 && matches) {
        useRequested = true;
        return TAP_SUCCESS;
    }
    if (animations[OBJECT_FAILURE].frameCount > 0) {
        failRequested = true;
        return TAP_FAILURE;
    }
    return TAP_NONE;
}

Vec2 InteractiveObject::tapCentre() const {
    const platform::Rect& area = animations[OBJECT_IDLE].hitArea;
    return {area.origin.x + area.size.width * 0.5f, area.origin.y + area.size.height * 0.5f};
}

Sprite* InteractiveObject::shownPicture() const {
    for (const auto& sprite : frames[state])
        if (sprite && sprite->getParent()) return sprite.get();
    return nullptr;
}
