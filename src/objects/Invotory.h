#pragma once

#include <cstdint>
#include <string>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// What the hero can hold or has gained. 1..21 are shown items (icon "i_<item - 1>.png"); 22..35 are
// hidden possessions and outcome codes of the content tables (26..34 are never stored).
enum Item : std::int32_t {
    ITEM_NONE = 0,
    ITEM_STICK = 1,
    ITEM_FEATHER = 2,
    ITEM_WASP_GIFT = 3,
    ITEM_GOLDEN_APPLE = 4,
    ITEM_BOTTLE = 5,
    ITEM_FILLED_BOTTLE = 6,
    ITEM_MONSTER_GIFT = 7,
    ITEM_BOTTLED_ANT = 8,
    ITEM_DIAMOND = 9,
    ITEM_BUSH = 10,
    ITEM_STAR_POTATO = 11,
    ITEM_YARN_BALL = 12,
    ITEM_LANTERN = 13,
    ITEM_PLANT_GIFT = 14,
    ITEM_WEIRD_FRUIT = 15,
    ITEM_INSECT = 16,
    ITEM_CHEST_GIFT = 17,
    ITEM_FLAMINGO_GIFT = 18,
    ITEM_CLAW = 19,
    ITEM_FIREFLY = 20,
    ITEM_EGG = 21,
    ITEM_TRIO_STACKED = 22,
    ITEM_SINGER_HELPED = 23,
    ITEM_BEETLE_DONE = 24,
    ITEM_COCOONS_DONE = 25,
    ITEM_FLY = 26,
    ITEM_CAT = 27,
    ITEM_CAT_AND_FLY = 28,
    ITEM_WORD = 29,
    ITEM_STUCK_INSECT = 30,
    ITEM_LANTERN_USED = 31,
    ITEM_GUARD = 32,
    ITEM_NEXT_WORLD = 33,
    ITEM_FATAL = 34,
    ITEM_MOTHER_FRIEND = 35,
};

// The hero's possessions: six shown items in a ring of bubbles that opens around the hero when he is
// tapped, and fourteen hidden possessions that act as keys but have no picture. An item is picked for
// use by tapping its bubble.
class Invotory : public platform::Ref {
  public:
    static constexpr int kSlotCount = 6;
    static constexpr int kHiddenCount = 14;
    static constexpr int kIconCount = 21;
    static constexpr int kFirstShown = ITEM_STICK;
    static constexpr int kLastShown = ITEM_EGG;
    static constexpr int kLastHidden = ITEM_MOTHER_FRIEND;
    static constexpr int kBubbleZOrder = 100000;
    static constexpr int kIconZOrder = 100001;
    // Updates an opening or a closing takes.
    static constexpr int kOpenFrames = 60;
    static constexpr float kRingRadius = 42.f;

    static constexpr const char* BUBBLE_PICTURE = "Images/inventaire/bulle.png";
    // Icon picture 0..20 (item 1..21 shows icon item - 1).
    static std::string iconPath(int index);
    static bool isShown(int item) { return item >= kFirstShown && item <= kLastShown; }
    // What a shown item is called ("golden apple"); empty for any other value.
    static const char* itemName(int item);

    // What the player has picked for use: an item (0 none), the fly, the cat.
    static int selectedItem;
    static bool selectedBug;
    static bool selectedCat;
    // The picks back to none, for a new run of the game in the same process.
    static void resetState();

    struct Slot {
        platform::RefPtr<platform::Sprite> bubble;
        platform::RefPtr<platform::Sprite> itemSprite;
        int item = ITEM_NONE;
        // Where the item's icon is drawn (its top-left corner), recomputed every update.
        platform::Vec2 position;
        // Scratch of the ring layout.
        platform::Vec2 offset;
    };

    // Retained: the caller owns one reference. The bubbles and icons go into `layer`.
    static Invotory* create(platform::Layer* layer);
    virtual bool init(platform::Layer* layer);

    // A shown item takes the first empty slot (none left: it is lost); a hidden one the first free
    // entry. Held items, 0 and values above 35 change nothing.
    void addItem(int item);
    // Only shown items held in a slot; hidden possessions are never removed.
    void removeItem(int item);
    // Slot 0..5 of the first slot holding `item` (0: the first empty slot), or -1.
    int searchItem(int item) const;
    // Entry 0..13 of `item` among the hidden possessions (0: the first free entry), or -1.
    int searchNoInvItem(int item) const;
    // Whether `item` is held, shown or hidden.
    bool holds(int item) const {
        return isShown(item) ? searchItem(item) >= 0 : item > 0 && searchNoInvItem(item) >= 0;
    }

    void showInvotory();
    void hideInvotory();
    // Once per frame: the ring's drift, opening and the icons' places.
    void updateInvotory();

    void touchBegan(platform::Vec2 point);
    void touchMove(platform::Vec2 point);
    // A tap on the hero opens or closes the ring, a tap on a bubble picks or drops its item; a drag
    // drops the pick.
    void touchEnd(platform::Vec2 point, bool isTap);
    void touchCancel(platform::Vec2 point);
    void releaseDatas();

    // The area of a slot's bubble that takes a tap (design points, y down), where the ring put it
    // at the last update.
    platform::Rect bubbleTapArea(int slot) const;

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    // Centre of the ring: the hero's centre, set every frame by the play layer.
    platform::Vec2 anchor;
    platform::Vec2 lastTouch;
    int openTimer = kOpenFrames;
    bool open = false;
    Slot slots[kSlotCount];
    int hidden[kHiddenCount] = {};

  private:
    friend class platform::Factory;
    Invotory() = default;
};
