/*
 * Checks the ring of item bubbles around the hero: what goes into which slot, how the ring opens
 * and closes, and which item a touch picks. Items are added directly, the ring is moved by
 * updateInvotory, and touches are then aimed at where the bubbles are at that moment. The picked
 * item is static, so it outlives any one inventory and is reset around each test. A slot works by
 * its item and position, and its sprites only follow, which the last test shows by running the
 * ring without pictures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/SFX.h"
#include "audio/SoundFiles.h"
#include "objects/Invotory.h"
#include "platform/Layer.h"
#include "platform/TextureCache.h"
#include "support/EngineFixture.h"

using platform::Vec2;

namespace {

// Bubbles 30 points wide, icons 16.
class InvotoryTest : public EngineTest {
  protected:
    // The static state is reset and the pictures are registered before create, which makes the
    // bubbles. The anchor is where the hero stands, here the middle of the window.
    void SetUp() override {
        EngineTest::SetUp();
        SFX::resetState();
        Invotory::resetState();
        fakeImage(Invotory::BUBBLE_PICTURE, 30, 30);
        for (int i = 0; i < Invotory::kIconCount; ++i) fakeImage(Invotory::iconPath(i), 16, 16);
        layer = platform::Layer::create();
        inventory = platform::RefPtr<Invotory>::adopt(Invotory::create(layer));
        ASSERT_TRUE(inventory);
        inventory->anchor = {160, 120};
    }
    // Takes the sprites off while the layer still exists, then resets the static pick for the next
    // test.
    void TearDown() override {
        inventory->releaseDatas();
        inventory.reset();
        layer.reset();
        Invotory::resetState();
        SFX::resetState();
        EngineTest::TearDown();
    }
    // The item of each slot in slot order, with 0 for an empty one, so that gaps and positions can
    // be compared too.
    std::vector<int> items() const {
        std::vector<int> held;
        for (const auto& slot : inventory->slots) held.push_back(slot.item);
        return held;
    }
    void run(int updates) {
        for (int i = 0; i < updates; ++i) inventory->updateInvotory();
    }
    // The middle of the part of a slot's tap area that no other slot's area covers.
    Vec2 bubblePoint(int slot) const {
        // The area is asked for at each call, so the point fits the ring as it stands after the
        // latest update.
        const platform::Rect r = inventory->bubbleTapArea(slot);
        return {r.origin.x + r.size.width / 3, r.origin.y + r.size.height / 3};
    }
    // A tap on the hero switches between open and closed, so this is meant for a closed ring. The
    // extra update is needed because the first one draws step 0.
    void openRing() {
        inventory->touchEnd(inventory->anchor, true);
        run(Invotory::kOpenFrames + 1);
    }

    platform::RefPtr<platform::Layer> layer;
    platform::RefPtr<Invotory> inventory;
};

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

TEST_F(InvotoryTest, ShownItemsTakeTheFirstEmptySlotAndASeventhIsLost) {
    // Eight calls with seven different items: the second stick is ignored, six items fill the ring
    // and the claw finds no room.
    for (int item :
         {ITEM_STICK, ITEM_FEATHER, ITEM_STICK, ITEM_BOTTLE, ITEM_DIAMOND, ITEM_BUSH, ITEM_EGG, ITEM_CLAW})
        inventory->addItem(item);
    EXPECT_EQ(items(), (std::vector<int>{1, 2, 5, 9, 10, 21}));
    // Removing leaves a gap instead of moving the others up, so the claw takes the feather's place
    // at index 1.
    inventory->removeItem(ITEM_FEATHER);
    inventory->addItem(ITEM_CLAW);
    EXPECT_EQ(items(), (std::vector<int>{1, 19, 5, 9, 10, 21}));
    EXPECT_EQ(inventory->searchItem(ITEM_CLAW), 1);
    EXPECT_EQ(inventory->searchItem(ITEM_FEATHER), -1);
    EXPECT_EQ(inventory->searchItem(ITEM_NONE), -1);
    // Each icon is on the layer once, above the bubbles.
    int icons = 0;
    for (const auto& slot : inventory->slots) {
        ASSERT_TRUE(slot.itemSprite);
        EXPECT_EQ(slot.itemSprite->getParent(), layer.get());
        EXPECT_EQ(slot.itemSprite->getLocalZOrder(), Invotory::kIconZOrder);
        ++icons;
    }
    // Six bubbles and six icons. The feather's icon must have left the layer with its item, or
    // there would be 13 children.
    EXPECT_EQ(static_cast<int>(layer->getChildren().size()), Invotory::kSlotCount + icons);
}

TEST_F(InvotoryTest, HiddenPossessionsAreKeptOnceAndNeverRemoved) {
    // Besides three real possessions, the list has a repeat and three numbers that are no item, 0,
    // -3 and 36, which must leave no trace.
    for (int item : std::vector<int>{ITEM_SINGER_HELPED, ITEM_LANTERN_USED, ITEM_SINGER_HELPED, 0, -3, 36,
                                     ITEM_MOTHER_FRIEND})
        inventory->addItem(item);
    EXPECT_EQ(inventory->hidden[0], ITEM_SINGER_HELPED);
    EXPECT_EQ(inventory->hidden[1], ITEM_LANTERN_USED);
    EXPECT_EQ(inventory->hidden[2], ITEM_MOTHER_FRIEND);
    EXPECT_EQ(inventory->hidden[3], 0);
    EXPECT_EQ(inventory->searchNoInvItem(ITEM_LANTERN_USED), 1);
    // Searching for ITEM_NONE finds the first free place, index 3 after the three possessions.
    EXPECT_EQ(inventory->searchNoInvItem(ITEM_NONE), 3);
    for (int item : std::vector<int>{ITEM_LANTERN_USED, 0, ITEM_STICK}) inventory->removeItem(item);
    EXPECT_EQ(inventory->searchNoInvItem(ITEM_LANTERN_USED), 1);
    // holds also looks among the hidden possessions, although none of them takes a slot in the
    // ring.
    EXPECT_TRUE(inventory->holds(ITEM_LANTERN_USED));
    EXPECT_FALSE(inventory->holds(ITEM_STICK));
    EXPECT_EQ(items(), (std::vector<int>(6, 0)));
}

TEST_F(InvotoryTest, TheRingSpiralsOutOverSixtyUpdatesAndBack) {
    inventory->addItem(ITEM_STICK);
    run(5);
    // Closed at creation: bubbles at scale 0 on the hero.
    EXPECT_EQ(inventory->slots[0].bubble->getScale(), 0.f);
    inventory->showInvotory();
    // Halfway through the opening. The bounds are wide because only a value between closed and
    // open matters here, not the exact curve.
    run(30);
    const float half = inventory->slots[0].bubble->getScale();
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 0.9f);
    run(31);
    for (int i = 0; i < Invotory::kSlotCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(inventory->slots[i].bubble->getScale(), 1.f);
        // Out to 42 points, give or take the drift.
        EXPECT_NEAR(distance(inventory->slots[i].offset, {0, 0}), 42.f, 5.f);
        // An empty slot's bubble shows at half opacity.
        EXPECT_EQ(inventory->slots[i].bubble->getOpacity(), i == 0 ? 255 : 127);
    }
    inventory->hideInvotory();
    run(61);
    EXPECT_EQ(inventory->slots[0].bubble->getScale(), 0.f);
}

TEST_F(InvotoryTest, NearTheBottomLeftCornerTheRingTurnsAsInTheMiddle) {
    inventory->showInvotory();
    run(61);
    std::vector<Vec2> middle;
    for (const auto& slot : inventory->slots) middle.push_back(slot.offset);
    inventory->anchor = {50, 200};
    // Turning the timer back by one and running one update works out the same moment again, so any
    // difference in the offsets comes from the new anchor alone.
    inventory->openTimer -= 1;
    run(1);
    for (int i = 0; i < Invotory::kSlotCount; ++i) {
        EXPECT_FLOAT_EQ(inventory->slots[i].offset.x, middle[i].x);
        EXPECT_FLOAT_EQ(inventory->slots[i].offset.y, middle[i].y);
    }
    // At the bottom in the middle it turns the other way.
    inventory->anchor = {160, 200};
    inventory->openTimer -= 1;
    run(1);
    EXPECT_GT(distance(inventory->slots[0].offset, middle[0]), 10.f);
}

TEST_F(InvotoryTest, TapsOnTheHeroAndOnBubblesPickAndDrop) {
    inventory->addItem(ITEM_GOLDEN_APPLE);
    inventory->addItem(ITEM_BOTTLE);
    // Clears the log so that the entry found after opening must come from the ring itself.
    audio()->clearLog();
    openRing();
    EXPECT_TRUE(inventory->open);
    ASSERT_FALSE(audio()->log().empty());
    inventory->touchEnd(bubblePoint(1), true);
    EXPECT_EQ(Invotory::selectedItem, ITEM_BOTTLE);
    // The picked icon grows to twice its size.
    run(1);
    EXPECT_EQ(inventory->slots[1].itemSprite->getScale(), 2.f);
    EXPECT_EQ(inventory->slots[0].itemSprite->getScale(), 1.f);
    // Tapping it again drops it; an empty bubble takes nothing.
    inventory->touchEnd(bubblePoint(1), true);
    EXPECT_EQ(Invotory::selectedItem, ITEM_NONE);
    inventory->touchEnd(bubblePoint(4), true);
    EXPECT_EQ(Invotory::selectedItem, ITEM_NONE);
    // A drag ending anywhere drops the pick, a cancel too; closing the ring as well.
    inventory->touchEnd(bubblePoint(0), true);
    EXPECT_EQ(Invotory::selectedItem, ITEM_GOLDEN_APPLE);
    // The same point with the tap flag off: the drop comes from the drag ending, not from tapping
    // the bubble a second time. The item is picked anew before each of the following ways to drop
    // it.
    inventory->touchEnd(bubblePoint(0), false);
    EXPECT_EQ(Invotory::selectedItem, ITEM_NONE);
    inventory->touchEnd(bubblePoint(0), true);
    inventory->touchCancel({0, 0});
    EXPECT_EQ(Invotory::selectedItem, ITEM_NONE);
    inventory->touchEnd(bubblePoint(0), true);
    inventory->touchEnd(inventory->anchor, true);
    EXPECT_FALSE(inventory->open);
    EXPECT_EQ(Invotory::selectedItem, ITEM_NONE);
}

TEST_F(InvotoryTest, AnEmptiedFirstSlotDoesNotStopTheOthersBeingPicked) {
    inventory->addItem(ITEM_GOLDEN_APPLE);
    inventory->addItem(ITEM_BOTTLE);
    // Leaves slot 0 empty and slot 1 filled, so a search for the tapped bubble that ended at the
    // first empty slot would miss the bottle.
    inventory->removeItem(ITEM_GOLDEN_APPLE);
    openRing();
    inventory->touchEnd(bubblePoint(1), true);
    EXPECT_EQ(Invotory::selectedItem, ITEM_BOTTLE);
}

TEST_F(InvotoryTest, ThePickedIconFollowsTheFingerAndSettlesBackAfterATapElsewhere) {
    inventory->addItem(ITEM_STICK);
    openRing();
    inventory->touchEnd(bubblePoint(0), true);
    ASSERT_EQ(Invotory::selectedItem, ITEM_STICK);
    const Vec2 home = inventory->slots[0].itemSprite->getPosition();
    // Far out of the ring, so the icon's move cannot be mistaken for the bubbles' drift.
    inventory->touchMove({20, 20});
    run(1);
    const Vec2 dragged = inventory->slots[0].itemSprite->getPosition();
    EXPECT_GT(distance(dragged, home), 50.f);
    // A tap on neither the hero nor a bubble keeps the pick, unlike the end of a drag. It sets
    // lastTouch back to the slot, which is what brings the icon home on the next update.
    inventory->touchEnd({300, 30}, true);
    EXPECT_EQ(Invotory::selectedItem, ITEM_STICK);
    EXPECT_FLOAT_EQ(inventory->lastTouch.x, inventory->slots[0].position.x);
    run(1);
    // Allows 3 points because the ring has drifted on since home was measured.
    EXPECT_LT(distance(inventory->slots[0].itemSprite->getPosition(), home), 3.f);
}

TEST_F(InvotoryTest, MissingPicturesLeaveARingWithoutSprites) {
    platform::null::FakeImageRegistry::instance().clear();
    // The fixture's inventory has already loaded these pictures, so they must leave the cache as
    // well as the registry.
    director()->getTextureCache().removeAllTextures();
    platform::RefPtr<Invotory> bare = platform::RefPtr<Invotory>::adopt(Invotory::create(layer));
    bare->addItem(ITEM_STICK);
    bare->showInvotory();
    for (int i = 0; i < 100; ++i) bare->updateInvotory();
    EXPECT_EQ(bare->slots[0].item, ITEM_STICK);
    EXPECT_FALSE(bare->slots[0].itemSprite);
    // The slot's position is still worked out without a bubble sprite, so the tap finds it and
    // picks the stick.
    bare->touchEnd(bare->slots[0].position, true);
    EXPECT_EQ(Invotory::selectedItem, ITEM_STICK);
    // TearDown only releases the fixture's own inventory, so this one is released here.
    bare->releaseDatas();
}
