// The files of the story sequences.
#include "catalog/AssetBuilder.h"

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
