// The four one-time tutorials: the screen darkened by the HUD's dimmer, the sprites that matter lifted
// above it on the hint layer, and arrows pointing at what to tap, until the player does it.
#include "objects/Tutos.h"

#include <algorithm>
#include <cstdint>

#include "shared/Placement.h"

using platform::Sprite;
using State = InteractiveObject::State;

namespace {

// Above this opacity of the dimmer a hint darkens the screen.
constexpr int kDarkeningOpacity = 4;
// The dimmer darkens by this much a frame while the hero stands still, up to the most, and clears
// by as much once a tutorial is over.
constexpr int kDimmerStep = 2;
constexpr int kDimmerMost = 175;
static_assert(Tutos::kHintArrowZOrder > Tutos::kLiftedObjectZOrder);
// The Musicom's idle count that brings its hint button out at once.
constexpr int kMusicomButtonIdle = 300;
// A staff put away less than this many frames ago has just been closed.
constexpr int kJustPutAway = 10;
// The pictures of the sliding hint change every this many frames.
constexpr int kSlideHintTicks = 6;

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

bool Tutos::darkens(const platform::Layer* hintLayer, const Interface* hud) {
    return hintLayer->isVisible() && hud->dimmer && hud->dimmer->getOpacity() > kDarkeningOpacity;
}

// Every frame: the hint layer holds the dimmer alone, then the first tutorial that applies adds what
// it shows. A tutorial whose conditions do not hold, or that is over, leaves its screen to clear.
void Tutos::update(const Play& p) {
    putLiftedSpritesBack(p);
    p.hintLayer->removeAllChildren();
    if (p.hud->dimmer) p.hintLayer->addChild(p.hud->dimmer);
    const Done& done = p.done;
    if (p.screen == kFeatherScreen && !*done.screen9 && p.fly.joined) {
        endTutorialWhen(p, *done.screen9, flyAndFeatherHint(p));
    } else if (p.screen == kMonsterScreen && !*done.screen15 && *done.screen16 && p.musicom->owned) {
        endTutorialWhen(p, *done.screen15, wordToMonsterHint(p));
    } else if (p.screen == kStatueScreen && !*done.screen16) {
        statueHint(p);
    } else if (p.screen == kAppleScreen && !*done.screen5) {
        endTutorialWhen(p, *done.screen5, appleAndBlobHint(p));
    } else {
        clearHints(p);
    }
}

void Tutos::endTutorialWhen(const Play& p, bool& done, bool over) {
    if (over) done = true;
    p.hintLayer->setVisible(true);
}

// The fly to pick, then the feather to use it on.
bool Tutos::flyAndFeatherHint(const Play& p) {
    InteractiveObject* feather =
        firstObject(p, [](const InteractiveObject& o) { return o.result() == ITEM_FEATHER; });
    if (p.fly.picture) liftSprite(p, p.fly.picture, p.fly.zOrder);
    if (feather && feather->counter > 0 && !feather->frames[State::OBJECT_IDLE].empty())
        liftObjectPicture(p, feather->frames[State::OBJECT_IDLE][0]);
    if (!p.hero->moving) {
        p.musicom->idleFrames = 0;  // the Musicom's hint button stays away
        darken(p);
        if (p.fly.selected) {
            if (feather) {
                const platform::Vec2 at = feather->record(State::OBJECT_IDLE).position;
                showHintArrow(p, BELOW_FEATHER_ARROW, at.x + 3.f, at.y + 22.f);
            }
        } else {
            const Sprite* arrow = p.hud->hintArrows[ABOVE_FLY_ARROW];
            showHintArrow(p, ABOVE_FLY_ARROW, p.fly.position.x + p.fly.frameWidth / 2.f - 4.f,
                          p.fly.position.y - 10.f - heightOf(arrow));
        }
    }
    return outcomeUnderWay(feather);
}

// The Musicom to open and the word to play to the crying monster.
bool Tutos::wordToMonsterHint(const Play& p) {
    InteractiveObject* monster =
        firstObject(p, [](const InteractiveObject& o) { return o.result() == ITEM_MONSTER_GIFT; });
    bool over = false;
    if (!p.hero->moving) {
        darken(p);
        p.musicom->idleFrames = kMusicomButtonIdle;
        over = musicomPointer(p);
        if (monster) liftObjectPicture(p, monster->shownPicture());
    }
    return over || outcomeUnderWay(monster);
}

// Once the statue sings its word, the Musicom to open and put away again: only that ends it.
void Tutos::statueHint(const Play& p) {
    InteractiveObject* statue =
        firstObject(p, [](const InteractiveObject& o) { return o.keyItem() == ITEM_FEATHER; });
    if (!statue || statue->state != State::OBJECT_DONE) return;
    darken(p);
    p.musicom->idleFrames = kMusicomButtonIdle;
    const bool over = musicomPointer(p);
    liftObjectPicture(p, statue->shownPicture());
    endTutorialWhen(p, *p.done.screen16, over);
}

// The ring to open, the golden apple to pick, then the blob to give it to.
bool Tutos::appleAndBlobHint(const Play& p) {
    InteractiveObject* blob =
        firstObject(p, [](const InteractiveObject& o) { return o.keyItem() == ITEM_GOLDEN_APPLE; });
    Player* player = p.hero;
    if (!player->moving && p.inventory->searchItem(ITEM_GOLDEN_APPLE) >= 0) {
        darken(p);
        Sprite* hero = player->shownSprite();
        liftSprite(p, hero, hero ? hero->getLocalZOrder() : 0);
        const bool picked = Invotory::selectedItem == ITEM_GOLDEN_APPLE;
        if (!picked && !p.inventory->open) {
            showHintArrow(p, ABOVE_HERO_ARROW, player->position.x + player->frameWidth / 3.f,
                          player->position.y - 10.f);
        } else if (!picked) {
            const platform::Vec2 icon = p.inventory->slots[0].position;
            showHintArrow(p, ABOVE_BUBBLE_ARROW, icon.x + 3.f, icon.y - 20.f);
        } else {
            showHintArrow(p, TOWARDS_BLOB_ARROW, kTowardsBlob.x, kTowardsBlob.y);
        }
        if (blob && blob->state == State::OBJECT_IDLE) liftObjectPicture(p, blob->shownPicture());
    }
    return outcomeUnderWay(blob);
}

// No tutorial: on a tutorial's screen the darkness clears, keeping the finished tutorial's object
// above it while it does; anywhere else it is gone at once.
void Tutos::clearHints(const Play& p) {
    Sprite* dimmer = p.hud->dimmer;
    const bool tutorialScreen = p.screen == kAppleScreen || p.screen == kFeatherScreen ||
                                p.screen == kMonsterScreen || p.screen == kStatueScreen;
    if (!tutorialScreen) {
        if (dimmer) dimmer->setOpacity(0);
        p.hintLayer->setVisible(false);
        return;
    }
    const int opacity = dimmer ? std::max(0, dimmer->getOpacity() - kDimmerStep) : 0;
    if (dimmer) dimmer->setOpacity(static_cast<std::uint8_t>(opacity));
    if (opacity > 0) {
        liftObjectPicture(p, finishedTutorialPicture(p));
        return;
    }
    p.hintLayer->setVisible(false);
}

// The object the screen's tutorial pointed at, while it is still as the tutorial showed it.
Sprite* Tutos::finishedTutorialPicture(const Play& p) {
    auto shownIn = [](const InteractiveObject* object, State state) -> Sprite* {
        return object && object->state == state ? object->shownPicture() : nullptr;
    };
    switch (p.screen) {
        case kAppleScreen:
            return shownIn(
                firstObject(p, [](const InteractiveObject& o) { return o.keyItem() == ITEM_GOLDEN_APPLE; }),
                State::OBJECT_IDLE);
        case kFeatherScreen: {
            const InteractiveObject* feather =
                firstObject(p, [](const InteractiveObject& o) { return o.result() == ITEM_FEATHER; });
            if (!feather || feather->state != State::OBJECT_IDLE ||
                feather->frames[State::OBJECT_IDLE].empty())
                return nullptr;
            return feather->frames[State::OBJECT_IDLE][0].get();
        }
        case kMonsterScreen:
            return shownIn(
                firstObject(p, [](const InteractiveObject& o) { return o.result() == ITEM_MONSTER_GIFT; }),
                State::OBJECT_IDLE);
        case kStatueScreen:
            return shownIn(
                firstObject(p, [](const InteractiveObject& o) { return o.keyItem() == ITEM_FEATHER; }),
                State::OBJECT_DONE);
        default:
            return nullptr;
    }
}

// The staff's button to tap while the staff is in; once it is out, the slide that puts it away.
// True when the staff has just been put away.
bool Tutos::musicomPointer(const Play& p) {
    if (!p.musicom->shown) {
        if (p.musicom->slideFrames < kJustPutAway) return true;
        const Sprite* arrow = p.hud->hintArrows[MUSICOM_BUTTON_ARROW];
        showHintArrow(p, MUSICOM_BUTTON_ARROW, placement::DESIGN_SIZE.width / 2.f - widthOf(arrow) / 2.f,
                      kMusicomArrowY);
        return false;
    }
    Sprite* slide = p.hud->hintArrows[SLIDE_ARROW];
    if (!slide || !slide->getTexture()) return false;
    const platform::Size strip = slide->getTexture()->getContentSize();
    const float w = strip.width / static_cast<float>(Interface::SLIDE_ARROW_FRAMES);
    const int picture = (p.frameCount / kSlideHintTicks) % Interface::SLIDE_ARROW_FRAMES;
    slide->setTextureRect(static_cast<float>(picture) * w, 0.f, w, strip.height);
    placement::setAtPoint(slide, placement::DESIGN_SIZE.width / 2.f - w / 2.f, kSlideArrowY, p.layoutSize);
    p.hintLayer->addChild(slide, kHintArrowZOrder);
    return false;
}

void Tutos::darken(const Play& p) {
    p.hud->idleFrames = 0;
    p.hud->hideIndics();
    if (Sprite* dimmer = p.hud->dimmer)
        dimmer->setOpacity(
            static_cast<std::uint8_t>(std::min(kDimmerMost, dimmer->getOpacity() + kDimmerStep)));
}

// Pulsing between scale 1 and 2 every two seconds, as the exit arrows do.
void Tutos::showHintArrow(const Play& p, int index, float x, float y) {
    Sprite* arrow = p.hud->hintArrows[index];
    if (!arrow) return;
    const float e = placement::smoothStepEased(0.f, 1.f, static_cast<float>(p.frameCount % 60) / 60.f);
    arrow->setScale(p.frameCount % 120 >= 60 ? 1.f + (1.f - e) : 1.f + e);
    placement::setAtPoint(arrow, x, y, p.layoutSize);
    p.hintLayer->addChild(arrow, kHintArrowZOrder);
}

void Tutos::liftObjectPicture(const Play& p, Sprite* picture) {
    liftSprite(p, picture, kLiftedObjectZOrder);
}

// A sprite drawn on the play layer now is drawn above the dimmer until the next frame's hints: it
// moves to the hint layer, and putLiftedSpritesBack returns it where it was.
void Tutos::liftSprite(const Play& p, Sprite* sprite, int zOrder) {
    if (!sprite || sprite->getParent() != p.playLayer) return;
    lifted_.push_back({platform::RefPtr<Sprite>(sprite), sprite->getLocalZOrder()});
    sprite->removeFromParent();
    p.hintLayer->addChild(sprite, zOrder);
}

// What the sprite's owner did with it since (another picture shown, the screen left) stands: only a
// sprite still on the hint layer goes back.
void Tutos::putLiftedSpritesBack(const Play& p) {
    for (const LiftedSprite& l : lifted_) {
        if (l.sprite->getParent() != p.hintLayer) continue;
        l.sprite->removeFromParent();
        p.playLayer->addChild(l.sprite, l.zOrder);
    }
    lifted_.clear();
}

InteractiveObject* Tutos::firstObject(const Play& p, bool (*matches)(const InteractiveObject&)) {
    for (const auto& object : p.objects)
        if (matches(*object)) return object;
    return nullptr;
}
