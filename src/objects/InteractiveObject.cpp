/*
 * Runs a puzzle object's state machine and puts its pictures on the play layer one at a time.
 * loadAnimations fills the sprites for each state; updateObject then lets animateObject, sing and
 * speak work on one shared counter before advancing it, so setting that counter to 0 also rewinds
 * the picture loop. touchEnd records a request and returns an answer without changing state.
 * Changes go through changeState, which animateObject calls itself when a success has played out.
 * failureDone and successDone are cleared at the start of the next animateObject, so they must be
 * read between updates.
 */
#include "objects/InteractiveObject.h"

#include <cstring>

#include "audio/SFX.h"
#include "objects/Invotory.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/TextureCache.h"
#include "shared/Placement.h"

using platform::Sprite;
using platform::Vec2;

InteractiveObject* InteractiveObject::create(platform::Layer* layer, int id) {
    return platform::Factory::autoreleased<InteractiveObject>(&InteractiveObject::init, layer, id);
}

// An id outside the object table fails before any record is read. The records must be copied
// before speaks() is asked, because it looks at the idle one.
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
    if (speaks() && layer) {
        wordDisplay = platform::RefPtr<GUIword>::adopt(GUIword::create(layer));
        if (wordDisplay) {
            wordDisplay->cleanLetters();
            wordDisplay->hideLetters();
        }
    }
    return true;
}

Sprite* InteractiveObject::picture(int s, int index) const {
    const auto& list = frames[s];
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

// Repeating a call changes nothing, as a sprite already on the layer is left there. Passing on the
// z-order set in loadAnimations keeps the front object's idle pictures before the hero.
void InteractiveObject::addPicture(int s, int index) {
    Sprite* sprite = picture(s, index);
    if (!sprite || !layer || sprite->getParent() == layer) return;
    layer->addChild(sprite, sprite->getLocalZOrder());
}

// An outcome plays its pictures once through: the one passed lets its decoded pixels go (decoded
// again should a failure play again), the one after the shown one is named to be decoded ahead.
void InteractiveObject::passOutcomePicture(int shown) {
    if (Sprite* passed = picture(state, shown - 1); passed && passed->getTexture())
        passed->getTexture()->unload();
    if (Sprite* next = picture(state, shown + 1); next && next->getTexture())
        platform::Director::getInstance()->getTextureCache().addPrefetch(next->getTexture()->path());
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

// Picture numbers in paths start at 1 while `frames` counts from 0, so index 0 holds number 1. The
// sentence's letters come last.
std::vector<std::string> InteractiveObject::pictures(int id, bool done) {
    std::vector<std::string> paths;
    for (int s = 0; s < AnimationsDatabase::kStateCount; ++s) {
        const Animation& a = AnimationsDatabase::record(id, s);
        if (!loadsState(a, s, done)) continue;
        for (int n = 1; n <= a.frameCount; ++n) paths.push_back(AnimationsDatabase::framePath(id, s, n));
    }
    for (const std::string& letter : sentencePictures(id, done)) paths.push_back(letter);
    return paths;
}

std::vector<std::string> InteractiveObject::restingPictures(int id, bool done) {
    const int s = done ? OBJECT_DONE : OBJECT_IDLE;
    const Animation& a = AnimationsDatabase::record(id, s);
    std::vector<std::string> paths;
    if (loadsState(a, s, done))
        for (int n = 1; n <= a.frameCount; ++n) paths.push_back(AnimationsDatabase::framePath(id, s, n));
    for (const std::string& letter : sentencePictures(id, done)) paths.push_back(letter);
    return paths;
}

// The letters of the sentence a done object that speaks starts as its screen is shown.
std::vector<std::string> InteractiveObject::sentencePictures(int id, bool done) {
    const Animation& idle = AnimationsDatabase::record(id, OBJECT_IDLE);
    if (!done || idle.result != kSpeakingResult || !idle.word) return {};
    return GUIword::pictures(idle.word);
}

// `state` must be set before this runs: an object already done loads that state alone and, if it
// speaks, begins its sentence at once. Sprites are created and placed but stay off the layer until
// changeState or animateObject adds them.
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
    if (speaks() && state == OBJECT_DONE) startSentence();
}

void InteractiveObject::startSentence() {
    waitCount = counter = letterIndex = 0;
    if (wordDisplay) wordDisplay->changeWord(kSentenceX, kSentenceY, word(), false);
}

// The sprites are detached before the references are dropped, since the layer would otherwise go
// on holding and showing them.
void InteractiveObject::unloadAnimations() {
    for (int s = 0; s < AnimationsDatabase::kStateCount; ++s) {
        removeStatePictures(s);
        frames[s].clear();
    }
    if (speaks() && state == OBJECT_DONE && wordDisplay) wordDisplay->cleanLetters();
}

// Does nothing for an inactive object or an unchanged state, so asking again for a running outcome
// does not restart it. Pending requests are dropped with the state they were made in.
void InteractiveObject::changeState(State newState) {
    if (!active || state == newState) return;
    useRequested = false;
    failRequested = false;
    removeStatePictures(state);
    // An outcome over, none of its pictures stays decoded.
    if (state == OBJECT_FAILURE || state == OBJECT_SUCCESS)
        for (const auto& sprite : frames[state])
            if (sprite && sprite->getTexture()) sprite->getTexture()->unload();
    state = newState;
    counter = 0;
    // Picture 0 goes up at once and the counter starts at 1, past the step where animateObject
    // would add it. Idle keeps counter 0 and gets its first picture from animateObject.
    if (newState != OBJECT_IDLE && animations[newState].frameCount > 0) {
        addPicture(newState, 0);
        currentFrame = 0;
        counter = 1;
    }
    if (speaks() && newState == OBJECT_DONE) startSentence();
}

bool InteractiveObject::flyOnlyFailure() const {
    return keyItem() == kBothCompanionsKey && state == OBJECT_FAILURE && Invotory::selectedBug;
}

// Acts when the counter is 0 or a multiple of the ticks per picture. With 4 pictures of 6 ticks,
// swaps fall at 6, 12 and 18, and at 24 the loop restarts or the outcome ends. A state with one
// picture just holds it.
void InteractiveObject::animateObject() {
    failureDone = false;
    successDone = false;
    const Animation& a = animations[state];
    const int n = a.frameCount;
    // The fallback of 6 also keeps a zero frameTicks out of the divisions below.
    const int ticks = a.frameTicks > 0 ? a.frameTicks : 6;
    if (n == 0) return;
    if (counter == 0) {
        addPicture(state, 0);
        return;
    }
    if (counter % ticks != 0 || n == 1) return;
    const int f = counter / ticks;
    if (f < n) {
        // Tested before the swap, so picture 36 stays up. failureDone rises when f is exactly 37;
        // with 6 ticks that is at counter 222.
        if (flyOnlyFailure() && f >= kFlyOnlyLastPicture) {
            if (f == kFlyOnlyLastPicture) failureDone = true;
            return;
        }
        removePicture(state, f - 1);
        addPicture(state, f);
        currentFrame = f;
        if (state == OBJECT_FAILURE || state == OBJECT_SUCCESS) passOutcomePicture(f);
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
            // The counter runs on after a failure's last picture, so testing f == n makes this a
            // single report. That picture remains until changeState removes it.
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

// Runs after animateObject so that it sees the counter of the picture just shown. letterIndex does
// two jobs: below the word's length it is the next letter to play, and from there on it measures
// the pause.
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
        // With 5 letters, letterIndex runs from 5 to 64 while the counter is held back, then 65 %
        // 65 gives 0 and the word begins again.
        counter = 0;
        letterIndex = (letterIndex + 1) % (length + kSongPause);
    }
}

// The done object that speaks follows its sentence: it keeps still for a while after each new
// letter, and once the sentence is complete it waits, hides it and starts it again.
void InteractiveObject::speak() {
    if (!speaks() || !wordDisplay) return;
    wordDisplay->updateGUIword();
    if (state != OBJECT_DONE) return;
    const int length = static_cast<int>(std::strlen(word()));
    const int ticks = animations[state].frameTicks > 0 ? animations[state].frameTicks : 6;
    int f = 0;
    if (waitCount <= kSentenceStill - 1) {
        counter = 0;
        waitCount += 1;
    } else {
        f = counter / ticks;
    }
    // letterIndex follows the display's nextLetter until the sentence is complete. The length test
    // then cuts the tie, because from there on letterIndex counts updates instead.
    if (letterIndex != wordDisplay->nextLetter && letterIndex < length) {
        letterIndex = wordDisplay->nextLetter;
        waitCount = 0;
        f = 0;
    }
    // With 10 letters the index goes on from 10, hides the sentence on reaching 70 and wraps from
    // 229 to 0, where the word is set again. Rewinding the counter each time holds picture 0
    // meanwhile.
    if (letterIndex >= length && letterIndex <= length + kSentenceCycle && f == 0) {
        counter = 0;
        letterIndex = (letterIndex + 1) % (length + kSentenceCycle);
        if (letterIndex == length + kSentenceShown) wordDisplay->hideLetters();
        if (letterIndex == 0) wordDisplay->changeWord(kSentenceX, kSentenceY, word(), false);
    }
}

void InteractiveObject::updateObject() {
    if (!active) return;
    animateObject();
    sing();
    speak();
    counter += 1;
}

// An idle, active object answers a tap, and the area's edges count as inside. A matching key
// without success pictures falls through to the failure; with no failure pictures either, the
// answer is TAP_NONE.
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
    // An item found by searchNoInvItem counts as a match without being selected. A null inventory
    // or a key of ITEM_NONE skips that search.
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

// Relies on the picture swaps leaving at most one picture of the current state on the layer.
Sprite* InteractiveObject::shownPicture() const {
    for (const auto& sprite : frames[state])
        if (sprite && sprite->getParent()) return sprite.get();
    return nullptr;
}
