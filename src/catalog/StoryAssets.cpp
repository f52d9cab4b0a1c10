// The files of the story sequences.
#include "catalog/AssetBuilder.h"

#include <iterator>

#include "story/Endings.h"
#include "story/Room.h"

using Entry = AssetBuilder::Entry;
using Layout = AssetBuilder::Layout;
using Art = AssetBuilder::Art;

// The intro room: its two backgrounds and the teddy and wardrobe animations drawn below y 55.
void addRoom(AssetBuilder& b) {
    Entry& room = b.add(Room::BACKGROUND_PICTURE, Art::ROOM_BACKGROUND);
    room.layout = Layout::FULL_SCREEN;
    room.index = 1;
    Entry& later = b.add(Room::LATER_BACKGROUND_PICTURE, Art::ROOM_BACKGROUND);
    later.layout = Layout::FULL_SCREEN;
    later.index = 2;
    struct Animation {
        int count;
        std::string (*path)(int);
    };
    const Animation animations[] = {{Room::TEDDY_FRAMES, &Room::teddyFramePath},
                                    {Room::WARDROBE_FRAMES, &Room::wardrobeFramePath}};
    for (int a = 0; a < 2; ++a) {
        for (int n = 1; n <= animations[a].count; ++n) {
            Entry& e = b.add(animations[a].path(n), Art::ROOM_FRAME, AssetCatalog::kDesignWidth, 185);
            e.index = a;
            e.frame = n;
            e.frameCount = animations[a].count;
        }
    }
}

namespace {

// One frame of the grown-up girl of the attic, as the stand-in pack draws her.
constexpr float kGirlFrameWidth = 36.f;

// The closing sequence's text cards, as the stand-in pack shows them; the real cards are pictures.
constexpr const char* kEndingCards[] = {
    "The tarantula was alone no more.",         "It had found a friend at last.",
    "Together they left the dark lair behind.", "Over the hills they went, side by side.",
    "The fly buzzed along beside them.",        "Every letter learned had made a word.",
    "And every word had opened a door.",        "The fireflies lit the long way home.",
    "Far away, a small room was waiting.",      "A wardrobe, a teddy bear, a window.",
    "Home was never so far after all...",
};
static_assert(std::size(kEndingCards) == std::size_t(Endings::TEXTS.count));
constexpr const char* kLaterCard = "Some time later...";
constexpr const char* kFinCard = "The End";

// Stand-in heights of the landscape layers, front to back: the tarantula walks along layer 3's ridge.
constexpr float kLandscapeHeights[] = {28, 40, 50, 64, 110, 240};
static_assert(std::size(kLandscapeHeights) == std::size_t(Endings::HILLS.count));

// Every picture of a numbered family as picture `frame` (from 1) of the family.
void addList(AssetBuilder& b, const Endings::PictureList& list, Art art, int index, float w, float h,
             Layout layout = Layout::ANY) {
    for (int i = 0; i < list.count; ++i) {
        Entry& e = b.add(list.path(i), art, w, h);
        e.layout = layout;
        e.index = index;
        e.frame = i + 1;
        e.frameCount = list.count;
    }
}

Entry& addStill(AssetBuilder& b, const char* path, int scene, Layout layout = Layout::FULL_SCREEN) {
    Entry& e = b.add(path, Art::ENDING_SCENE, AssetCatalog::kDesignWidth, AssetCatalog::kDesignHeight);
    e.layout = layout;
    e.index = scene;
    return e;
}

}  // namespace

// The closing sequence: the scrolling landscape and its cards, the slope, the homecoming, the room,
// the title's planes, the attic and the last card.
void addEndings(AssetBuilder& b) {
    for (int i = 0; i < Endings::HILLS.count; ++i) {
        Entry& e = b.add(Endings::HILLS.path(i), Art::ENDING_LANDSCAPE, AssetCatalog::kDesignWidth,
                         kLandscapeHeights[i]);
        e.layout = Layout::FULL_WIDTH;
        e.index = i;
    }
    addList(b, Endings::TARANT_WALK, Art::ENDING_TARANTULA, 0, 48, 32);
    for (int i = 0; i < Endings::TEXTS.count; ++i)
        b.add(Endings::TEXTS.path(i), Art::ENDING_TEXT, 260, 36).label = kEndingCards[i];
    b.add(Endings::LATER_TEXT_PICTURE, Art::ENDING_TEXT, 150, 24).label = kLaterCard;

    addStill(b, Endings::DIAG_BACK_PICTURE, 0);
    addStill(b, Endings::DIAG_FRONT_PICTURE, 1, Layout::ANY).height = AssetCatalog::kDesignHeight - 10;
    addList(b, Endings::TARANT_DIAG, Art::ENDING_TARANTULA, 1, 48, 40);

    addStill(b, Endings::MOON_PICTURE, 2);
    addList(b, Endings::HOMECOMING, Art::ENDING_ANIMATION, 0, AssetCatalog::kDesignWidth,
            AssetCatalog::kDesignHeight, Layout::FULL_SCREEN);
    for (int i = 0; i < Endings::FLY.count; ++i) {
        Entry& e = b.add(Endings::FLY.path(i), Art::SPRITE, 24, 20);
        e.label = "fly";
        e.index = 4;
        e.frame = i + 1;
        e.frameCount = Endings::FLY.count;
    }

    addStill(b, Endings::ROOM_BACKGROUND_PICTURE, 3);
    // Drawn from (139, 55): the room's wardrobe and the floor in front of it.
    addList(b, Endings::ROOM_END, Art::ENDING_ANIMATION, 1, 181, 185);

    b.add(Endings::BACK_PLANE_PICTURE, Art::MENU_PLANE, 320, 240).index = 2;
    b.add(Endings::FRONT_PLANE_PICTURE, Art::MENU_PLANE, 320, 240).index = 1;

    addStill(b, Endings::ATTIC_PICTURE, 4);
    addStill(b, Endings::ATTIC_OPEN_PICTURE, 5);
    Entry& walk =
        b.add(Endings::GIRL_WALK_PICTURE, Art::ENDING_GIRL, kGirlFrameWidth * Endings::GIRL_WALK_FRAMES, 80);
    walk.layout = Layout::STRIP;
    walk.columns = Endings::GIRL_WALK_FRAMES;
    b.add(Endings::GIRL_STAND_PICTURE, Art::ENDING_GIRL, kGirlFrameWidth, 80);
    addList(b, Endings::TRAPDOOR, Art::ENDING_ANIMATION, 2, AssetCatalog::kDesignWidth,
            AssetCatalog::kDesignHeight, Layout::FULL_SCREEN);
    // Drawn from (139, 0) down to the attic's floor, and wide enough to hold the girl where her walk
    // stopped (her frame's right edge), since she is not drawn while they play.
    addList(b, Endings::FURNITURE, Art::ENDING_ANIMATION, 3, Endings::GIRL_STOP_X + kGirlFrameWidth - 139.f,
            228);

    // The artwork popup's picture is the HUD's (addPopups).
    b.add(Endings::FIN_PICTURE, Art::ENDING_TEXT, 100, 30).label = kFinCard;
}
