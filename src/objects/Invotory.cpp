/*
 * Keeps the hero's held items and lays them out as a ring of drifting bubbles that spirals open
 * and shut. addItem and removeItem change the slots, touches change open, lastTouch and the shared
 * pick, and updateInvotory turns all of that into places, scales and opacities. Taps are tested
 * against the positions left by the last update, so anchor has to be current before updateInvotory
 * runs. One counter, openTimer, drives both the opening and the drift.
 */
#include "objects/Invotory.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "audio/SFX.h"
#include "platform/Factory.h"
#include "shared/Placement.h"

using platform::Sprite;
using platform::Vec2;

// The picks belong to the class and outlive any one inventory. init leaves them as they are;
// resetState is what clears all three.
int Invotory::selectedItem = ITEM_NONE;
bool Invotory::selectedBug = false;
bool Invotory::selectedCat = false;

namespace {

constexpr double kPi = 3.14159265358979323846;

platform::Size sizeOf(const Sprite* sprite) {
    return sprite ? sprite->getContentSize() : platform::Size{};
}

// The drift of slot i: k picks its period and its radius.
int driftIndex(int i) {
    // Gives 0, 9, 3, 9, 6 and 7 for slots 0 to 5, so neighbouring bubbles never drift in step.
    // Slot 1: 4 + 3 + 2 = 9, hence a lap of (9 + 4) * 35 = 455 updates and a radius of (9 + 1) *
    // 0.5 = 5 points before scaling.
    return (4 * i) % 7 + (3 * i) % 5 + (5 * i) % 3;
}
// Together with driftSignY this sets the direction of the lap: slots 3 and 5, with both signs
// negative, circle against slots 0, 1, 2 and 4, which have one.
double driftSignX(int i) {
    return i == 4 ? 1.0 : -1.0;
}
double driftSignY(int i) {
    return i >= 3 ? -1.0 : 1.0;
}
// Differs from driftScaleY in every slot, which makes each lap an ellipse. Slot 0 has the smallest
// radius, 0.5, so even its 1.76 moves it only 0.88 points sideways.
double driftScaleX(int i) {
    switch (i) {
        case 0:
            return 1.76;
        case 4:
            return 0.89;
        case 1:
        case 5:
            return 0.78;
        default:
            return 1.0;
    }
}
double driftScaleY(int i) {
    switch (i) {
        case 0:
            return 1.32;
        case 2:
        case 5:
            return 0.69;
        case 3:
            return 0.45;
        default:
            return 1.0;
    }
}

// The ring turns so that it stays on the screen when the hero is near its bottom or right edge.
double ringTurn(Vec2 anchor) {
    // The two corner cases must come before the plain bottom and right tests, which would catch
    // them too: an anchor at (250, 200) has to get 5 * kPi / 6, not -5 * kPi / 6 or kPi / 3.
    if (anchor.x < 80.f && anchor.y > 180.f) return -kPi / 3;
    if (anchor.x > 240.f && anchor.y > 180.f) return 5 * kPi / 6;
    if (anchor.y > 180.f) return -5 * kPi / 6;
    if (anchor.x > 240.f) return kPi / 3;
    return -kPi / 3;
}

// Whole-number distance on both axes below `limit`.
bool near(Vec2 a, Vec2 b, int limit) {
    // The casts drop the fraction, so 14.9 points pass a limit of 15 and 15.0 do not. Each axis is
    // tested alone, which makes the area a square.
    return std::abs(static_cast<int>(a.x - b.x)) < limit && std::abs(static_cast<int>(a.y - b.y)) < limit;
}

}  // namespace

std::string Invotory::iconPath(int index) {
    // Room for any index: the fixed text takes 24 characters and an int at most 11 more.
    char path[64];
    std::snprintf(path, sizeof path, "Images/inventaire/i_%d.png", index);
    return path;
}

const char* Invotory::itemName(int item) {
    // Indexed by the item's value, so the order must follow Item; the empty first entry keeps
    // "stick" at 1. isShown guards the index.
    static constexpr const char* names[kLastShown + 1] = {"",
                                                          "stick",
                                                          "feather",
                                                          "wasp gift",
                                                          "golden apple",
                                                          "bottle",
                                                          "filled bottle",
                                                          "monster gift",
                                                          "bottled ant",
                                                          "diamond",
                                                          "bush",
                                                          "star potato",
                                                          "yarn ball",
                                                          "lantern",
                                                          "plant gift",
                                                          "weird fruit",
                                                          "insect",
                                                          "chest gift",
                                                          "flamingo gift",
                                                          "claw",
                                                          "firefly",
                                                          "egg"};
    return isShown(item) ? names[item] : "";
}

void Invotory::resetState() {
    selectedItem = ITEM_NONE;
    selectedBug = false;
    selectedCat = false;
}

Invotory* Invotory::create(platform::Layer* layer) {
    return platform::Factory::retained<Invotory>(&Invotory::init, layer);
}

bool Invotory::init(platform::Layer* aLayer) {
    layoutSize = placement::layoutSize();
    layer = aLayer;
    // As open starts false, a timer already at its end draws the ring fully shut. Starting at 0
    // would play a closing first.
    openTimer = kOpenFrames;
    for (Slot& slot : slots) {
        slot = Slot{};
        slot.bubble = Sprite::create(BUBBLE_PICTURE);
        if (slot.bubble && layer) layer->addChild(slot.bubble, kBubbleZOrder);
    }
    // Only warms the texture cache; the icons are made when an item is added.
    for (int i = 0; i < kIconCount; ++i) Sprite::create(iconPath(i));
    for (int& entry : hidden) entry = ITEM_NONE;
    anchor = lastTouch = {};
    open = false;
    return true;
}

void Invotory::addItem(int item) {
    if (item <= ITEM_NONE || item > kLastHidden) return;
    if (isShown(item)) {
        if (searchItem(item) >= 0) return;
        const int free = searchItem(ITEM_NONE);
        if (free < 0) return;
        Slot& slot = slots[free];
        // Recorded before the picture is made, so an item whose icon cannot be loaded still counts
        // as held.
        slot.item = item;
        slot.itemSprite = Sprite::create(iconPath(item - 1));
        if (slot.itemSprite) {
            slot.itemSprite->setLocalZOrder(kIconZOrder);
            // Unseen until the next updateInvotory gives it a place and the ring's current scale.
            slot.itemSprite->setScale(0.f);
            if (layer) layer->addChild(slot.itemSprite, kIconZOrder);
        }
        return;
    }
    if (searchNoInvItem(item) >= 0) return;
    const int free = searchNoInvItem(ITEM_NONE);
    if (free >= 0) hidden[free] = item;
}

void Invotory::removeItem(int item) {
    if (!isShown(item)) return;
    const int index = searchItem(item);
    if (index < 0) return;
    Slot& slot = slots[index];
    // The other items keep their slots, so a gap is refilled first: with slots 0 to 2 taken and
    // slot 1 emptied, the next item goes to slot 1, not 3.
    slot.item = ITEM_NONE;
    if (slot.itemSprite) slot.itemSprite->removeFromParent();
    slot.itemSprite.reset();
}

int Invotory::searchItem(int item) const {
    for (int i = 0; i < kSlotCount; ++i)
        if (slots[i].item == item) return i;
    return -1;
}

int Invotory::searchNoInvItem(int item) const {
    for (int i = 0; i < kHiddenCount; ++i)
        if (hidden[i] == item) return i;
    return -1;
}

void Invotory::showInvotory() {
    // Only a real change restarts the timer; calling this on an open ring neither replays the
    // sound nor drops the pick.
    if (!open) {
        SFX::playSFX(SFX::SFX_OPEN_ITEM);
        openTimer = 0;
        selectedItem = ITEM_NONE;
    }
    open = true;
}

void Invotory::hideInvotory() {
    if (open) {
        SFX::playSFX(SFX::SFX_CLOSE_ITEM);
        openTimer = 0;
        selectedItem = ITEM_NONE;
    }
    open = false;
}

void Invotory::updateInvotory() {
    // openTimer runs on past kOpenFrames as the clock of the drift, so the easing is handed
    // progress above 1 and has to hold its end value there.
    double t = placement::smoothStepEased(0.f, 1.f, static_cast<float>(openTimer) / kOpenFrames);
    // Closing is the opening curve reversed: t is 1 when openTimer is 0 and falls to 0 at 60.
    if (!open) t = 1.0 - t;
    const double turn = ringTurn(anchor);
    for (int i = 0; i < kSlotCount; ++i) {
        Slot& slot = slots[i];
        const int k = driftIndex(i);
        const double period = (k + 4) * 35.0;
        const double cycles = openTimer / period;
        // The part of the current lap already done: for slot 0, with a period of 140, openTimer
        // 210 is 1.5 laps and leaves 0.5.
        const double phase = cycles - std::floor(cycles);
        const double a = 2 * kPi * placement::smoothStepEased(0.f, 1.f, static_cast<float>(phase));
        double ox = std::cos(a) * (k + 1) * 0.5 * driftSignX(i) * driftScaleX(i);
        double oy = std::sin(a) * (k + 1) * 0.5 * driftSignY(i) * driftScaleY(i);
        const double theta = i * kPi / 3 + turn;
        // While t grows to 1 the bubble moves outwards and makes one full turn, ending at angle
        // theta. At t = 0.5 it is 21 points from the anchor, opposite its final side.
        ox += std::cos(theta + 2 * kPi * t) * kRingRadius * t;
        oy += std::sin(theta + 2 * kPi * t) * kRingRadius * t;
        slot.offset = {static_cast<float>(ox), static_cast<float>(oy)};
        const Vec2 centre{anchor.x + slot.offset.x, anchor.y + slot.offset.y};

        if (slot.bubble) {
            // Empty bubbles stay half transparent: 127 of 255 when the ring is open.
            const double opacity = 255.0 * t * (slot.item == ITEM_NONE ? 0.5 : 1.0);
            slot.bubble->setOpacity(static_cast<std::uint8_t>(opacity));
            slot.bubble->setScale(static_cast<float>(t));
            const platform::Size b = slot.bubble->getContentSize();
            placement::setAtPoint(slot.bubble, centre.x - b.width * 0.5f, centre.y - b.height * 0.5f,
                                  layoutSize);
        }

        const platform::Size icon = sizeOf(slot.itemSprite);
        // Set for empty slots too, since bubbleTapArea reads it; without an icon the size is zero
        // and the position is the bubble's centre.
        slot.position = {centre.x - icon.width * 0.5f, centre.y - icon.height * 0.5f};
        // Also keeps empty slots from the test below, where ITEM_NONE would equal a selectedItem
        // of none and pass for a pick.
        if (!slot.itemSprite) continue;
        if (slot.item == selectedItem) {
            slot.itemSprite->setScale(static_cast<float>(2.0 * t));
            // The picked item follows the finger once it is dragged away from its bubble.
            const bool dragged = !near(lastTouch, centre, 30);
            const Vec2 at = dragged ? Vec2{lastTouch.x - icon.width * 0.5f, lastTouch.y - icon.height * 0.5f}
                                    : slot.position;
            placement::setAtPoint(slot.itemSprite, at.x, at.y, layoutSize);
        } else {
            slot.itemSprite->setScale(static_cast<float>(t));
            placement::setAtPoint(slot.itemSprite, slot.position.x, slot.position.y, layoutSize);
        }
    }
    openTimer += 1;
}

void Invotory::touchBegan(Vec2 point) {
    lastTouch = point;
}

void Invotory::touchMove(Vec2 point) {
    lastTouch = point;
}

void Invotory::touchEnd(Vec2 point, bool isTap) {
    // The end of a drag clears the pick, so whoever uses the dragged item on something must read
    // selectedItem before this call.
    if (!isTap) {
        selectedItem = ITEM_NONE;
    } else if (near(point, anchor, 15)) {
        if (open)
            hideInvotory();
        else
            showInvotory();
    } else if (open) {
        for (const Slot& slot : slots) {
            const platform::Size b = sizeOf(slot.bubble);
            // As wide as one and a half bubbles, from half a bubble before the icon's corner.
            const bool inside =
                point.x >= slot.position.x - b.width * 0.5f && point.x <= slot.position.x + b.width &&
                point.y >= slot.position.y - b.height * 0.5f && point.y <= slot.position.y + b.height;
            if (slot.item != ITEM_NONE && inside) {
                selectedItem = selectedItem == slot.item ? ITEM_NONE : slot.item;
            } else if (slot.item != ITEM_NONE && slot.item == selectedItem) {
                // A tap elsewhere lets the picked item settle back into its bubble.
                point = slot.position;
            }
        }
    }
    lastTouch = point;
}

void Invotory::touchCancel(Vec2) {
    selectedItem = ITEM_NONE;
}

platform::Rect Invotory::bubbleTapArea(int slot) const {
    // The same rectangle as the test in touchEnd; change both together. A bubble 40 wide with
    // position.x 100 takes taps from 80 to 140. The index is not checked and must be 0 to 5.
    const Slot& s = slots[slot];
    const platform::Size b = sizeOf(s.bubble);
    return {{s.position.x - b.width * 0.5f, s.position.y - b.height * 0.5f},
            {b.width * 1.5f, b.height * 1.5f}};
}

void Invotory::releaseDatas() {
    for (Slot& slot : slots) {
        // Taken off the layer before the reference goes, as reset alone would not remove it. The
        // held items stay recorded in slot.item and hidden.
        if (slot.bubble) slot.bubble->removeFromParent();
        if (slot.itemSprite) slot.itemSprite->removeFromParent();
        slot.bubble.reset();
        slot.itemSprite.reset();
    }
}
