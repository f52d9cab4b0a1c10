#pragma once

#include <limits>
#include <optional>

#include "platform/Types.h"

// Exit directions of the play screen.
enum ExitDirection { EXIT_TOP = 0, EXIT_RIGHT = 1, EXIT_BOTTOM = 2, EXIT_LEFT = 3 };

// Where the walkable path of one screen leaves it, where each exit leads (0: no exit) and the music.
// Points are design points of the hero's position (the top-left corner of his frame).
struct ScreenExits {
    platform::Vec2 topExit;
    platform::Vec2 rightExit;
    platform::Vec2 bottomExit;
    platform::Vec2 leftExit;
    int topScreen;
    int rightScreen;
    int bottomScreen;
    int leftScreen;
    int music;
};

// A walk of the hero: to `target`, first through `waypoint` when `viaWaypoint`.
struct HeroWalk {
    platform::Vec2 target;
    platform::Vec2 waypoint;
    bool viaWaypoint = false;
};

// A tap zone of the play screen in design points (origin top-left, y down): the taps p with
// minX <= p.x <= maxX and minY <= p.y <= maxY, where a bound marked open is itself left out. An
// infinite bound runs on past the edge of the screen.
struct TapZone {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    float minX = -kUnbounded;
    float minY = -kUnbounded;
    float maxX = kUnbounded;
    float maxY = kUnbounded;
    bool openMinX = false;
    bool openMaxX = false;
    bool openMinY = false;
    bool openMaxY = false;

    bool contains(platform::Vec2 p) const;
    // The part of the zone that lies inside `area`, bounds included; an empty rectangle at the
    // nearest corner when none does.
    platform::Rect within(const platform::Rect& area) const;
};

// A tap zone that leads out by an exit which has no tap zone of its own there.
struct ExtraTapZone {
    int direction;  // EXIT_TOP or EXIT_BOTTOM
    TapZone zone;
};

// The constant level tables of the 72 screens in 4 worlds, and the geometry the play layer derives
// from them.
class PathsLevels {
  public:
    static constexpr int kScreenCount = 72;
    static constexpr int kWorldCount = 4;

    // World w holds the screens screensByWorld[w - 1] + 1 .. screensByWorld[w].
    static const int screensByWorld[kWorldCount + 1];
    // The hero's position on the first screen of world w after a change of world: entry w - 1.
    static const platform::Vec2 startPositions[kWorldCount];
    // Screen n uses record n - 1.
    static const ScreenExits pathsExits[kScreenCount];

    static bool isScreen(int screen) { return screen >= 1 && screen <= kScreenCount; }
    // The record of screen 1..72.
    static const ScreenExits& exits(int screen) { return pathsExits[screen - 1]; }
    // The world 1..4 that holds screen 1..72.
    static int worldOfScreen(int screen);
    static int firstScreenOfWorld(int world) { return screensByWorld[world - 1] + 1; }
    // A link from screen `from` to the first screen of the next world: never followed by a tap.
    static bool isWorldLink(int from, int to) {
        const int w = worldOfScreen(from);
        return w < kWorldCount && to == firstScreenOfWorld(w + 1);
    }
    // The screen's number within its world (names its pictures).
    static int screenInWorld(int screen) { return screen - screensByWorld[worldOfScreen(screen) - 1]; }

    static int exitScreen(const ScreenExits& record, int direction);
    // The exit across the screen: left through a top exit, the hero comes in at the bottom one.
    static int opposite(int direction) { return (direction + 2) % 4; }
    static platform::Vec2 exitPoint(const ScreenExits& record, int direction);
    // Whether standing at p counts as having left through that exit (the exit must exist).
    static bool crossesExit(const ScreenExits& record, int direction, platform::Vec2 p);
    // The first of right, left, bottom, top that p has crossed, or -1.
    static int exitCrossed(const ScreenExits& record, platform::Vec2 p);

    // Where the hero is put on `screen` after leaving the previous one in `direction`, and the walk
    // in from there.
    static platform::Vec2 entryPoint(int screen, int direction);
    static platform::Vec2 entryWalkEnd(int screen, int direction);

    // The crossing of the vertical path (top and bottom exits) with the horizontal one (side exits),
    // for a walk towards `target`: a coordinate with no exit point to take it from takes the target's.
    static platform::Vec2 waypoint(const ScreenExits& record, platform::Vec2 target);
    // How the hero walks from `from` to an object's spot: straight when he shares its x or its y,
    // otherwise through the waypoint, unless that waypoint lies beyond an exit threshold.
    static HeroWalk walkToSpot(const ScreenExits& record, platform::Vec2 from, platform::Vec2 spot);
    // The walk out through a tapped exit of `screen` for a hero at `hero` (frame width `frameWidth`):
    // to the path's line first, then beyond the threshold. The top exits of screens 33 and 61 end one
    // point past their cutscene's trigger instead.
    static HeroWalk walkOut(int screen, int direction, platform::Vec2 hero, float frameWidth);
    // The tap zone of exit `direction` of `screen` for a hero frame `heroHeight` points high: right
    // and left exits from 35 points inside the exit's x to the edge, from 30 above its y to 40 below;
    // a bottom exit from 20 above its y down, 30 points either side of its x; a top exit from a hero's
    // height above its y to 30 below, 30 points either side. None where the exit leads nowhere or to
    // the next world (world links are never followed by a tap).
    static std::optional<TapZone> exitTapZone(int screen, int direction, float heroHeight);
    // The zone of the ropes of screens 33 and 29 and of the passage of screen 61, which a tap finds
    // only while no exit zone has matched on the screen: 30 points either side of the exit's x, from
    // the exit's y (29: 30 points above it) to the edge. None on the other screens.
    static std::optional<ExtraTapZone> extraTapZone(int screen);
    // The walk of the extra tap zones of screens 33 and 61 (their top walk) and 29 (along the path,
    // one point past the rope's trigger).
    static HeroWalk extraZoneWalk(int screen, platform::Vec2 hero);
};
