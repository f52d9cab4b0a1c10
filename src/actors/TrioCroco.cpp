/*
 * Runs a drop puzzle: taps set three placed flags, and the flags decide which sprites show and
 * where they sit. A tap only records and shows an item, while the per-frame update positions it,
 * so a new drop takes its spot at the next update. Once all three flags are set together, stacked
 * latches and taps are refused.
 */
#include "actors/TrioCroco.h"

#include "actors/TapAreas.h"
#include "objects/Invotory.h"
#include "shared/Placement.h"

using platform::Sprite;
using platform::Vec2;

bool TrioCroco::inDropZone(Vec2 p) {
    return TapAreas::holds(DROP_ZONE, p);
}

// The potato wins when both supports are down, giving y 163 rather than the fruit's 172.
Vec2 TrioCroco::bushSpot(bool onPotato, bool onFruit) {
    if (onPotato) return BUSH_ON_POTATO;
    if (onFruit) return BUSH_ON_FRUIT;
    return BUSH_ALONE;
}

TrioCroco* TrioCroco::create(platform::Layer* layer) {
    return platform::Factory::retained<TrioCroco>(&TrioCroco::initTrio, layer);
}

bool TrioCroco::initTrio(platform::Layer* aLayer) {
    if (!aLayer) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    dropZone = DROP_ZONE;
    potatoPlaced = fruitPlaced = bushPlaced = stacked = false;
    potato = Sprite::create(POTATO_PICTURE);
    bush = Sprite::create(BUSH_PICTURE);
    fruit = Sprite::create(FRUIT_PICTURE);
    return true;
}

// The bush's spot is worked out again each frame, so a bush dropped first at y 182 moves to 163
// once the potato is placed.
void TrioCroco::updateTrio() {
    if (potatoPlaced) placement::setAtPoint(potato, POTATO_SPOT.x, POTATO_SPOT.y, layoutSize);
    if (fruitPlaced) placement::setAtPoint(fruit, FRUIT_SPOT.x, FRUIT_SPOT.y, layoutSize);
    if (bushPlaced) {
        const Vec2 spot = bushSpot(potatoPlaced, fruitPlaced);
        placement::setAtPoint(bush, spot.x, spot.y, layoutSize);
    }
}

// The tap that completes the stack still returns true, because stacked is checked only on entry. A
// zone tap with an unrelated item also returns true but sets no flag.
bool TrioCroco::handleTap(Vec2 point, int selectedItem) {
    if (stacked) return false;
    const bool dropped = inDropZone(point);
    if (dropped) {
        if (selectedItem == ITEM_STAR_POTATO) potatoPlaced = true;
        if (selectedItem == ITEM_WEIRD_FRUIT) fruitPlaced = true;
        if (selectedItem == ITEM_BUSH) bushPlaced = true;
    }
    showPlaced();
    if (potatoPlaced && fruitPlaced && bushPlaced) stacked = true;
    return dropped;
}

void TrioCroco::showPlaced() {
    if (potato) potato->setVisible(potatoPlaced);
    if (fruit) fruit->setVisible(fruitPlaced);
    if (bush) bush->setVisible(bushPlaced);
}

std::vector<std::string> TrioCroco::pictures(bool stacked) {
    if (stacked) return {};
    return {POTATO_PICTURE, FRUIT_PICTURE, BUSH_PICTURE};
}

// Clearing the flags before showPlaced hides the three sprites until they are dropped again.
// stacked is left alone, so a finished puzzle stays finished, though placedItems is then empty.
void TrioCroco::addTrioToLayer() {
    if (!stacked) {
        layer->addChild(potato, POTATO_Z_ORDER);
        layer->addChild(fruit, FRUIT_Z_ORDER);
        layer->addChild(bush, BUSH_Z_ORDER);
    }
    potatoPlaced = fruitPlaced = bushPlaced = false;
    showPlaced();
}

void TrioCroco::setTrioVisible(bool visible) {
    if (potato) potato->setVisible(visible);
    if (fruit) fruit->setVisible(visible);
    if (bush) bush->setVisible(visible);
}

std::vector<int> TrioCroco::placedItems() const {
    std::vector<int> items;
    if (potatoPlaced) items.push_back(ITEM_STAR_POTATO);
    if (fruitPlaced) items.push_back(ITEM_WEIRD_FRUIT);
    if (bushPlaced) items.push_back(ITEM_BUSH);
    return items;
}
