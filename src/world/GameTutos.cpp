// The four one-time tutorials: the screen darkened by the HUD's dimmer, the sprites that matter lifted
// above it on the hint layer, and arrows pointing at what to tap, until the player does it.
#include <algorithm>
#include <cstdint>

#include "shared/Placement.h"
#include "world/Game.h"

using platform::Sprite;
using State = InteractiveObject::State;

namespace {

// Above this opacity of the dimmer a hint darkens the screen.
constexpr int kDarkeningOpacity = 4;
// The dimmer darkens by this much a frame while the hero stands still, up to the most, and clears
// by as much once a tutorial is over.
constexpr int kDimmerStep = 2;
constexpr int kDimmerMost = 175;
// A lifted object picture is drawn above the dimmer at this order.
constexpr int kLiftedObjectZOrder = 20;
// The arrows are drawn above everything else on the hint layer, so that one pointing into a lifted
// picture is seen over it: above the objects, the companions and the hero, lifted at their own orders.
constexpr int kHintArrowZOrder = 100;
static_assert(kHintArrowZOrder > kLiftedObjectZOrder && kHintArrowZOrder > Companion::kZOrder);
// The Musicom's idle count that brings its hint button out at once.
constexpr int kMusicomButtonIdle = 300;
// A staff put away less than this many frames ago has just been closed.
constexpr int kJustPutAway = 10;
// The pictures of the sliding hint change every this many frames.
constexpr int kSlideHintTicks = 6;

// The screens of the tutorials: the apple and the blob, the fly and the feather, the word to the
// crying monster, the statue that teaches to open the Musicom.
constexpr int kAppleScreen = 5;
constexpr int kFeatherScreen = 9;
constexpr int kMonsterScreen = 15;
constexpr int kStatueScreen = 16;

// The hint arrows, in the HUD's order.
enum HintArrow {
    MUSICOM_BUTTON_ARROW = 0,
    SLIDE_ARROW = 1,
    ABOVE_FLY_ARROW = 2,
    BELOW_FEATHER_ARROW = 3,
    ABOVE_HERO_ARROW = 4,
    ABOVE_BUBBLE_ARROW = 5,
    TOWARDS_BLOB_ARROW = 6,
};
// Where the Musicom's pointers stand: centred, at these heights.
constexpr float kMusicomArrowY = 40.f;
constexpr float kSlideArrowY = 80.f;
// Where the arrow towards the blob stands.
constexpr platform::Vec2 kTowardsBlob = {166.f, 46.f};

// A tutorial's object has been given what it wanted: its success is asked for, or already playing or
// played. A walk of one step to the object starts the success in the frame after the tap, so the
// request alone may never be seen here.
bool outcomeUnderWay(const InteractiveObject* target) {
    return target && (target->useRequested || target->state == State::OBJECT_SUCCESS ||
                      target->state == State::OBJECT_DONE);
}

float widthOf(const Sprite* sprite) {
    return sprite ? sprite->getContentSize().width : 0.f;
}
float heightOf(const Sprite* sprite) {
    return sprite ? sprite->getContentSize().height : 0.f;
}

}  // namespace

bool Game::hintDarkens() const {
    return hintLayer->isVisible() && interface->dimmer && interface->dimmer->getOpacity() > kDarkeningOpacity;
}

// Every frame: the hint layer holds the dimmer alone, then the first tutorial that applies adds what
// it shows. A tutorial whose conditions do not hold, or that is over, leaves its screen to clear.
void Game::updateTutos() {
    putLiftedSpritesBack();
    hintLayer->removeAllChildren();
    if (interface->dimmer) hintLayer->addChild(interface->dimmer);
    if (screen == kFeatherScreen && !tutoScreen9Done && fly->joined) {
        endTutorialWhen(tutoScreen9Done, flyAndFeatherHint());
    } else if (screen == kMonsterScreen && !tutoScreen15Done && tutoScreen16Done && musicom->owned) {
        endTutorialWhen(tutoScreen15Done, wordToMonsterHint());
    } else if (screen == kStatueScreen && !tutoScreen16Done) {
        statueHint();
    } else if (screen == kAppleScreen && !tutoScreen5Done) {
        endTutorialWhen(tutoScreen5Done, appleAndBlobHint());
    } else {
        clearHints();
    }
}

void Game::endTutorialWhen(bool& done, bool over) {
    if (over) done = true;
    hintLayer->setVisible(true);
}

// The fly to pick, then the feather to use it on.
bool Game::flyAndFeatherHint() {
    InteractiveObject* feather =
        firstObject([](const InteractiveObject& o) { return o.result() == ITEM_FEATHER; });
    if (fly->animFrames > 0) liftSprite(fly->sprites[fly->current], MrBug::kZOrder);
    if (feather && feather->counter > 0 && !feather->frames[State::OBJECT_IDLE].empty())
        liftObjectPicture(feather->frames[State::OBJECT_IDLE][0]);
    if (!player->moving) {
        musicom->idleFrames = 0;  // the Musicom's hint button stays away
        darken();
        if (fly->selected) {
            if (feather) {
                const platform::Vec2 at = feather->record(State::OBJECT_IDLE).position;
                showHintArrow(BELOW_FEATHER_ARROW, at.x + 3.f, at.y + 22.f);
            }
        } else {
            const Sprite* arrow = interface->hintArrows[ABOVE_FLY_ARROW];
            showHintArrow(ABOVE_FLY_ARROW, fly->position.x + fly->frameWidth / 2.f - 4.f,
                          fly->position.y - 10.f - heightOf(arrow));
        }
    }
    return outcomeUnderWay(feather);
}

// The Musicom to open and the word to play to the crying monster.
bool Game::wordToMonsterHint() {
    InteractiveObject* monster =
        firstObject([](const InteractiveObject& o) { return o.result() == ITEM_MONSTER_GIFT; });
    bool over = false;
    if (!player->moving) {
        darken();
        musicom->idleFrames = kMusicomButtonIdle;
        over = musicomPointer();
        if (monster) liftObjectPicture(monster->shownPicture());
    }
    return over || outcomeUnderWay(monster);
}

// Once the statue sings its word, the Musicom to open and put away again: only that ends it.
void Game::statueHint() {
    InteractiveObject* statue =
        firstObject([](const InteractiveObject& o) { return o.keyItem() == ITEM_FEATHER; });
    if (!statue || statue->state != State::OBJECT_DONE) return;
    darken();
    musicom->idleFrames = kMusicomButtonIdle;
    const bool over = musicomPointer();
    liftObjectPicture(statue->shownPicture());
    endTutorialWhen(tutoScreen16Done, over);
}

// The ring to open, the golden apple to pick, then the blob to give it to.
bool Game::appleAndBlobHint() {
    InteractiveObject* blob =
        firstObject([](const InteractiveObject& o) { return o.keyItem() == ITEM_GOLDEN_APPLE; });
    if (!player->moving && invotory->searchItem(ITEM_GOLDEN_APPLE) >= 0) {
        darken();
        Sprite* hero = player->shownSprite();
        liftSprite(hero, hero ? hero->getLocalZOrder() : 0);
        const bool picked = Invotory::selectedItem == ITEM_GOLDEN_APPLE;
        if (!picked && !invotory->open) {
            showHintArrow(ABOVE_HERO_ARROW, player->position.x + player->frameWidth / 3.f,
                          player->position.y - 10.f);
        } else if (!picked) {
            const platform::Vec2 icon = invotory->slots[0].position;
            showHintArrow(ABOVE_BUBBLE_ARROW, icon.x + 3.f, icon.y - 20.f);
        } else {
            showHintArrow(TOWARDS_BLOB_ARROW, kTowardsBlob.x, kTowardsBlob.y);
        }
        if (blob && blob->state == State::OBJECT_IDLE) liftObjectPicture(blob->shownPicture());
    }
    return outcomeUnderWay(blob);
}

// No tutorial: on a tutorial's screen the darkness clears, keeping the finished tutorial's object
// above it while it does; anywhere else it is gone at once.
void Game::clearHints() {
    Sprite* dimmer = interface->dimmer;
    const bool tutorialScreen = screen == kAppleScreen || screen == kFeatherScreen ||
                                screen == kMonsterScreen || screen == kStatueScreen;
    if (!tutorialScreen) {
        if (dimmer) dimmer->setOpacity(0);
        hintLayer->setVisible(false);
        return;
    }
    const int opacity = dimmer ? std::max(0, dimmer->getOpacity() - kDimmerStep) : 0;
    if (dimmer) dimmer->setOpacity(static_cast<std::uint8_t>(opacity));
    if (opacity > 0) {
        liftObjectPicture(finishedTutorialPicture());
        return;
    }
    hintLayer->setVisible(false);
}

// The object the screen's tutorial pointed at, while it is still as the tutorial showed it.
Sprite* Game::finishedTutorialPicture() const {
    auto shownIn = [](const InteractiveObject* object, State state) -> Sprite* {
        return object && object->state == state ? object->shownPicture() : nullptr;
    };
    switch (screen) {
        case kAppleScreen:
            return shownIn(
                firstObject([](const InteractiveObject& o) { return o.keyItem() == ITEM_GOLDEN_APPLE; }),
                State::OBJECT_IDLE);
        case kFeatherScreen: {
            const InteractiveObject* feather =
                firstObject([](const InteractiveObject& o) { return o.result() == ITEM_FEATHER; });
            if (!feather || feather->state != State::OBJECT_IDLE ||
                feather->frames[State::OBJECT_IDLE].empty())
                return nullptr;
            return feather->frames[State::OBJECT_IDLE][0].get();
        }
        case kMonsterScreen:
            return shownIn(
                firstObject([](const InteractiveObject& o) { return o.result() == ITEM_MONSTER_GIFT; }),
                State::OBJECT_IDLE);
        case kStatueScreen:
            return shownIn(
                firstObject([](const InteractiveObject& o) { return o.keyItem() == ITEM_FEATHER; }),
                State::OBJECT_DONE);
        default:
            return nullptr;
    }
}

// The staff's button to tap while the staff is in; once it is out, the slide that puts it away.
// True when the staff has just been put away.
bool Game::musicomPointer() {
    if (!musicom->shown) {
        if (musicom->slideFrames < kJustPutAway) return true;
        const Sprite* arrow = interface->hintArrows[MUSICOM_BUTTON_ARROW];
        showHintArrow(MUSICOM_BUTTON_ARROW, placement::DESIGN_SIZE.width / 2.f - widthOf(arrow) / 2.f,
                      kMusicomArrowY);
        return false;
    }
    Sprite* slide = interface->hintArrows[SLIDE_ARROW];
    if (!slide || !slide->getTexture()) return false;
    const platform::Size strip = slide->getTexture()->getContentSize();
    const float w = strip.width / static_cast<float>(Interface::SLIDE_ARROW_FRAMES);
    const int picture = (frameCount / kSlideHintTicks) % Interface::SLIDE_ARROW_FRAMES;
    slide->setTextureRect(static_cast<float>(picture) * w, 0.f, w, strip.height);
    placement::setAtPoint(slide, placement::DESIGN_SIZE.width / 2.f - w / 2.f, kSlideArrowY, layoutSize);
    hintLayer->addChild(slide, kHintArrowZOrder);
    return false;
}

void Game::darken() {
    interface->idleFrames = 0;
    interface->hideIndics();
    if (Sprite* dimmer = interface->dimmer)
        dimmer->setOpacity(
            static_cast<std::uint8_t>(std::min(kDimmerMost, dimmer->getOpacity() + kDimmerStep)));
}

// Pulsing between scale 1 and 2 every two seconds, as the exit arrows do.
void Game::showHintArrow(int index, float x, float y) {
    Sprite* arrow = interface->hintArrows[index];
    if (!arrow) return;
    const float e = placement::smoothStepEased(0.f, 1.f, static_cast<float>(frameCount % 60) / 60.f);
    arrow->setScale(frameCount % 120 >= 60 ? 1.f + (1.f - e) : 1.f + e);
    placement::setAtPoint(arrow, x, y, layoutSize);
    hintLayer->addChild(arrow, kHintArrowZOrder);
}

void Game::liftObjectPicture(Sprite* picture) {
    liftSprite(picture, kLiftedObjectZOrder);
}

// A sprite drawn on the play layer now is drawn above the dimmer until the next frame's hints: it
// moves to the hint layer, and putLiftedSpritesBack returns it where it was.
void Game::liftSprite(Sprite* sprite, int zOrder) {
    if (!sprite || sprite->getParent() != this) return;
    lifted_.push_back({platform::RefPtr<Sprite>(sprite), sprite->getLocalZOrder()});
    sprite->removeFromParent();
    hintLayer->addChild(sprite, zOrder);
}

// What the sprite's owner did with it since (another picture shown, the screen left) stands: only a
// sprite still on the hint layer goes back.
void Game::putLiftedSpritesBack() {
    for (const LiftedSprite& l : lifted_) {
        if (l.sprite->getParent() != hintLayer.get()) continue;
        l.sprite->removeFromParent();
        addChild(l.sprite, l.zOrder);
    }
    lifted_.clear();
}

InteractiveObject* Game::firstObject(bool (*matches)(const InteractiveObject&)) const {
    for (const auto& object : objects)
        if (matches(*object)) return object;
    return nullptr;
}
