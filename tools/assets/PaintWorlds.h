#pragma once

#include <string>
#include <vector>

#include "Geometry.h"
#include "ImageFile.h"

// The backgrounds of the worlds' screens, their overlays and foregrounds, and the bands beside them.
namespace paint {

// The width of the walkable paths painted on the backgrounds, in points.
inline constexpr double kPathWidth = 18;

// What a background shows: the ground, the walkable paths from each exit to the screen's waypoint,
// the exits with the screens they lead to, and where the screen's objects are.
struct ScreenInfo {
    int world = 1;
    int screen = 1;
    int numberInWorld = 1;
    Point exits[4];  // top, right, bottom, left, as the hero's top-left corner
    int exitScreens[4] = {};
    Point waypoint;  // the crossing of the paths
    Point heroSize;  // one hero frame, in points
    struct Object {
        int id = 0;
        Box hitArea;
        std::string name;
    };
    std::vector<Object> objects;
    // Areas the player drops items on, drawn as labelled frames.
    struct Zone {
        Box area;
        std::string name;
    };
    std::vector<Zone> zones;
    // A pond under the screen's water overlays (empty when none).
    Box pond;
    // A word carved in the scenery as a hint (empty for none).
    std::string carvedWord;
};

// The band beside the design area of world `world`'s screens (4: the menu, the room and the endings).
void sideBand(Canvas& c, int world);
void background(Canvas& c, const ScreenInfo& s);
// The "_b" overlay the hero walks behind: a tree.
void backgroundOverlay(Canvas& c, const ScreenInfo& s);
// The "_c" foreground in front of the hero: leaves in the near corners.
void backgroundForeground(Canvas& c, const ScreenInfo& s);

}  // namespace paint
