/*
 * Exercises a stack of three items that the player drops into one zone of the screen. handleTap
 * records a placed item and tells whether the tap was taken, updateTrio lays out the pictures for
 * the items placed so far, and addTrioToLayer attaches the sprites again when the screen is
 * entered. Tests that check the layout therefore drop first, call updateTrio, and only then read
 * the corners.
 */
#include "actors/TrioCroco.h"

#include <vector>

#include "actors/ActorFixture.h"
#include "objects/Invotory.h"

namespace {

class TrioCrocoTest : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        fakeImages({{TrioCroco::POTATO_PICTURE, 20, 16},
                    {TrioCroco::BUSH_PICTURE, 22, 18},
                    {TrioCroco::FRUIT_PICTURE, 20, 14}});
        trio = platform::RefPtr<TrioCroco>::adopt(TrioCroco::create(layer));
        ASSERT_TRUE(trio);
        trio->addTrioToLayer();
    }
    // A tap in the middle of the drop zone with an item selected.
    bool drop(int item) { return trio->handleTap({160.f, 150.f}, item); }
    platform::RefPtr<TrioCroco> trio;
};

}  // namespace

// The items go in fruit, potato, bush, while the last test uses another order: completion depends
// on having all three, not on their sequence.
TEST_F(TrioCrocoTest, ThreeItemsStackAndTheLastTapCompletesIt) {
    EXPECT_FALSE(trio->potato->isVisible());
    EXPECT_TRUE(drop(ITEM_WEIRD_FRUIT));
    EXPECT_TRUE(drop(ITEM_STAR_POTATO));
    EXPECT_FALSE(trio->stacked);
    EXPECT_TRUE(drop(ITEM_BUSH));
    EXPECT_TRUE(trio->stacked);
    trio->updateTrio();
    EXPECT_TRUE(trio->potato->isVisible() && trio->fruit->isVisible() && trio->bush->isVisible());
    EXPECT_FLOAT_EQ(corner(trio->potato).y, 170.f);
    EXPECT_FLOAT_EQ(corner(trio->fruit).y, 185.f);
    // The bush is centred on x 160, the middle of the zone: 160 - 22 / 2 = 149.
    EXPECT_FLOAT_EQ(corner(trio->bush).x, 149.f);
    EXPECT_FLOAT_EQ(corner(trio->bush).y, 163.f);
    // Once stacked, taps are not taken: the selection stays.
    EXPECT_FALSE(drop(ITEM_WEIRD_FRUIT));
}

// Three taps are made but only two different items are placed. The repeated potato counts once, so
// completion follows the set of items and not the number of drops.
TEST_F(TrioCrocoTest, AnItemPlacedTwiceLeavesTheStackUnsolved) {
    drop(ITEM_STAR_POTATO);
    drop(ITEM_STAR_POTATO);
    drop(ITEM_WEIRD_FRUIT);
    EXPECT_FALSE(trio->bushPlaced);
    EXPECT_FALSE(trio->stacked);
    EXPECT_EQ(trio->placedItems(), (std::vector<int>{ITEM_STAR_POTATO, ITEM_WEIRD_FRUIT}));
}

TEST_F(TrioCrocoTest, TheBushRestsOnWhatLiesUnderIt) {
    drop(ITEM_BUSH);
    trio->updateTrio();
    EXPECT_FLOAT_EQ(corner(trio->bush).x, 149.f);
    // With nothing beneath it the 18-point bush ends at 182 + 18 = 200, the lower edge of the drop
    // zone. The fruit then lifts it ten points to 172, and in the full stack it sits at 163.
    EXPECT_FLOAT_EQ(corner(trio->bush).y, 182.f);
    EXPECT_FALSE(trio->potato->isVisible());
    drop(ITEM_WEIRD_FRUIT);
    trio->updateTrio();
    EXPECT_FLOAT_EQ(corner(trio->bush).y, 172.f);
}

TEST_F(TrioCrocoTest, OnlyTheDropZoneTakesTapsAndOtherItemsAreNotPlaced) {
    struct Case {
        platform::Vec2 point;
        bool inZone;
    };
    // The zone runs from 110 to 210 across and 100 to 200 down, edges included; the misses lie
    // just beyond each side.
    const Case cases[] = {{{110.f, 100.f}, true},   {{210.f, 200.f}, true}, {{109.9f, 150.f}, false},
                          {{160.f, 200.1f}, false}, {{160.f, 99.f}, false}, {{211.f, 150.f}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(trio->handleTap(c.point, ITEM_STAR_POTATO), c.inZone) << c.point.x << "," << c.point.y;
        EXPECT_EQ(trio->potatoPlaced, c.inZone);
        // Cleared so that a hit in one case cannot pass for a placement in the next.
        trio->potatoPlaced = false;
    }
    // A tap in the zone with another item, or none, clears the selection and places nothing.
    EXPECT_TRUE(drop(3));
    EXPECT_TRUE(drop(0));
    EXPECT_FALSE(trio->potatoPlaced || trio->fruitPlaced || trio->bushPlaced);
}

TEST_F(TrioCrocoTest, LeavingTheScreenUndoesAPartialStack) {
    drop(ITEM_STAR_POTATO);
    drop(ITEM_BUSH);
    // Emptying the layer plays the part of leaving the screen; adding the trio again is what
    // resets the placed flags and hides the pictures.
    layer->removeAllChildren();
    trio->addTrioToLayer();
    EXPECT_FALSE(trio->potatoPlaced || trio->bushPlaced);
    EXPECT_FALSE(trio->potato->isVisible() || trio->bush->isVisible());
    EXPECT_EQ(trio->potato->getLocalZOrder(), 20);
    EXPECT_EQ(trio->bush->getLocalZOrder(), 21);
    EXPECT_EQ(trio->fruit->getParent(), layer.get());

    // A stack restored from the save shows nothing on the screen.
    trio->stacked = true;
    // A finished stack behaves differently on re-entry: its sprites are not attached at all, and
    // later drops are refused.
    layer->removeAllChildren();
    trio->addTrioToLayer();
    EXPECT_EQ(trio->potato->getParent(), nullptr);
    EXPECT_FALSE(drop(ITEM_WEIRD_FRUIT));
}

TEST_F(TrioCrocoTest, WithoutItsPicturesTheStackStillCompletes) {
    platform::null::FakeImageRegistry::instance().clear();
    // The cache has to be emptied along with the registry, or textures loaded by SetUp could still
    // serve the new trio.
    director()->getTextureCache().removeAllTextures();
    trio = platform::RefPtr<TrioCroco>::adopt(TrioCroco::create(layer));
    trio->addTrioToLayer();
    for (int item : {ITEM_BUSH, ITEM_STAR_POTATO, ITEM_WEIRD_FRUIT}) {
        drop(item);
        trio->updateTrio();
    }
    trio->setTrioVisible(false);
    EXPECT_TRUE(trio->stacked);
}
