/*
 * Turns the exit records of the screens into geometry: which exit a point has crossed, where the
 * hero comes in, which taps lead out and by what walk. The PathsLevels methods are static and work
 * from their arguments and constant tables, so they keep no state and need no order of calls. One
 * exit point serves as crossing threshold, as anchor of the tap zone and as the path line of the
 * walk out, so moving it in the tables shifts all three. Walks and zones are returned as plain
 * values; nothing here moves the hero.
 */
#include "world/PathsLevels.h"

#include <algorithm>

using platform::Vec2;

namespace {
// The tables write a missing exit point as (0, 0). Both coordinates must be tested, since a real
// left exit often has x = 0, as (0, 157) on screen 1.
bool isOrigin(Vec2 p) {
    return p.x == 0.f && p.y == 0.f;
}
HeroWalk straight(float x, float y) {
    return {{x, y}, {}, false};
}
HeroWalk via(float x, float y, float wx, float wy) {
    return {{x, y}, {wx, wy}, true};
}

// Taps that lead through an exit which has no tap zone of its own there: the ropes of screens 33
// and 29 and the passage of screen 61. A zone spans 30 points either side of its exit's x and reaches
// from the exit's y (less `reach` towards the middle of the screen) to the edge.
struct ExtraZone {
    int screen;
    int direction;  // EXIT_TOP or EXIT_BOTTOM
    float reach;
};
constexpr ExtraZone kExtraZones[] = {
    {33, EXIT_TOP, 0.f},
    {29, EXIT_BOTTOM, 30.f},
    {61, EXIT_TOP, 0.f},
};

// The band 30 points either side of x.
TapZone columnAround(float x) {
    // The y bounds stay infinite here, so a caller sets the ones it needs afterwards.
    TapZone zone;
    zone.minX = x - 30.f;
    zone.maxX = x + 30.f;
    return zone;
}
}  // namespace

bool TapZone::contains(Vec2 p) const {
    const bool inX = (openMinX ? p.x > minX : p.x >= minX) && (openMaxX ? p.x < maxX : p.x <= maxX);
    const bool inY = (openMinY ? p.y > minY : p.y >= minY) && (openMaxY ? p.y < maxY : p.y <= maxY);
    return inX && inY;
}

platform::Rect TapZone::within(const platform::Rect& area) const {
    const float left = std::clamp(minX, area.origin.x, area.origin.x + area.size.width);
    // Clamping from `left` rather than from the area's own edge keeps the width from going
    // negative. A zone from x = 285 to infinity in an area 0..320 gives left 285, right 320, width
    // 35.
    const float right = std::clamp(maxX, left, area.origin.x + area.size.width);
    const float top = std::clamp(minY, area.origin.y, area.origin.y + area.size.height);
    const float bottom = std::clamp(maxY, top, area.origin.y + area.size.height);
    return {{left, top}, {right - left, bottom - top}};
}

int PathsLevels::worldOfScreen(int screen) {
    // The first world whose last screen is not below `screen` wins: 20 gives world 1, 21 gives
    // world 2.
    for (int w = 1; w <= kWorldCount; ++w) {
        if (screen <= screensByWorld[w]) return w;
    }
    return kWorldCount;
}

int PathsLevels::exitScreen(const ScreenExits& record, int direction) {
    switch (direction) {
        case EXIT_TOP:
            return record.topScreen;
        case EXIT_RIGHT:
            return record.rightScreen;
        case EXIT_BOTTOM:
            return record.bottomScreen;
        case EXIT_LEFT:
            return record.leftScreen;
        default:
            return 0;
    }
}

Vec2 PathsLevels::exitPoint(const ScreenExits& record, int direction) {
    switch (direction) {
        case EXIT_TOP:
            return record.topExit;
        case EXIT_RIGHT:
            return record.rightExit;
        case EXIT_BOTTOM:
            return record.bottomExit;
        case EXIT_LEFT:
            return record.leftExit;
        default:
            return {};
    }
}

bool PathsLevels::crossesExit(const ScreenExits& record, int direction, Vec2 p) {
    // Without this test a missing right or bottom exit at (0, 0) would count as crossed by nearly
    // every point on the screen.
    if (exitScreen(record, direction) == 0) return false;
    switch (direction) {
        case EXIT_TOP:
            return p.y <= record.topExit.y;
        case EXIT_RIGHT:
            return p.x >= record.rightExit.x;
        case EXIT_BOTTOM:
            return p.y >= record.bottomExit.y;
        case EXIT_LEFT:
            return p.x <= record.leftExit.x;
        default:
            return false;
    }
}

int PathsLevels::exitCrossed(const ScreenExits& record, Vec2 p) {
    // The order decides when a point is past two thresholds: on screen 7, (320, 240) is beyond
    // both right and bottom, and right is returned.
    for (int direction : {EXIT_RIGHT, EXIT_LEFT, EXIT_BOTTOM, EXIT_TOP}) {
        if (crossesExit(record, direction, p)) return direction;
    }
    return -1;
}

// `screen` is the one being entered, `direction` the exit taken from the previous one. A point
// taken unshifted lies on its own threshold, so crossesExit already holds there until the walk in
// has begun.
Vec2 PathsLevels::entryPoint(int screen, int direction) {
    const ScreenExits& r = exits(screen);
    switch (direction) {
        case EXIT_TOP:
            return r.bottomExit;
        case EXIT_RIGHT:
            return r.leftExit;
        case EXIT_BOTTOM:
            return r.topExit;
        default: {
            // Through a left exit: beside the right exit point (the gap of screen 3 leaves no room,
            // the cocoons of screen 57 little).
            const float shift = screen == 3 ? 0.f : screen == 57 ? 5.f : 20.f;
            return {r.rightExit.x - shift, r.rightExit.y};
        }
    }
}

Vec2 PathsLevels::entryWalkEnd(int screen, int direction) {
    const ScreenExits& r = exits(screen);
    const Vec2 p = entryPoint(screen, direction);
    switch (direction) {
        case EXIT_TOP:
        case EXIT_BOTTOM: {
            // Up or down to the side path's height.
            const float fallback = direction == EXIT_TOP ? p.y - 50.f : p.y + 50.f;
            // The left exit's height is preferred to the right one's. Entering 18 from above ends
            // at (120, 160), its right exit's height; 28 has no side exits, so its walk goes from
            // y = 120 to 170.
            const float y = r.leftScreen != 0 ? r.leftExit.y : r.rightScreen != 0 ? r.rightExit.y : fallback;
            return {p.x, y};
        }
        case EXIT_RIGHT:
            return {p.x + 50.f, p.y};
        default:
            return {p.x - 50.f, p.y};
    }
}

Vec2 PathsLevels::waypoint(const ScreenExits& record, Vec2 target) {
    const bool noVertical = isOrigin(record.topExit) && isOrigin(record.bottomExit);
    const bool noHorizontal = isOrigin(record.rightExit) && isOrigin(record.leftExit);
    // The larger value picks the real point when the other is (0, 0): screen 7 gives x = max(0,
    // 200) = 200. Only the points count, not where they lead, so screen 42 yields x = 197 although
    // its bottom exit leads nowhere.
    const float x = noVertical ? target.x : std::max(record.topExit.x, record.bottomExit.x);
    const float y = noHorizontal ? target.y : std::max(record.rightExit.y, record.leftExit.y);
    return {x, y};
}

HeroWalk PathsLevels::walkToSpot(const ScreenExits& record, Vec2 from, Vec2 spot) {
    if (from.x == spot.x || from.y == spot.y) return straight(spot.x, spot.y);
    const Vec2 w = waypoint(record, spot);
    // Both legs move monotonically between their ends, so a waypoint short of every threshold keeps
    // the whole walk on the screen.
    if (exitCrossed(record, w) != -1) return straight(spot.x, spot.y);
    return via(spot.x, spot.y, w.x, w.y);
}

HeroWalk PathsLevels::walkOut(int screen, int direction, Vec2 hero, float frameWidth) {
    const ScreenExits& r = exits(screen);
    switch (direction) {
        case EXIT_RIGHT:
        case EXIT_LEFT: {
            const Vec2 e = exitPoint(r, direction);
            const float x = direction == EXIT_RIGHT ? 320.f : -frameWidth;
            if (hero.y == e.y) return straight(x, hero.y);
            // The height is corrected first, at the hero's own x, so that the long leg runs along
            // the path.
            return via(x, e.y, hero.x, e.y);
        }
        case EXIT_BOTTOM: {
            const Vec2 e = r.bottomExit;
            if (hero.x == e.x) return straight(hero.x, 240.f);
            // Here the sideways leg comes first, to line the hero up with the exit before he goes
            // down.
            return via(e.x, 240.f, e.x, hero.y);
        }
        default: {
            if (screen == 33 || screen == 61) return extraZoneWalk(screen, hero);
            const Vec2 e = r.topExit;
            // Ending exactly on e.y is enough because crossesExit includes the threshold itself.
            if (hero.x == e.x) return straight(hero.x, e.y);
            return via(e.x, e.y, e.x, hero.y);
        }
    }
}

std::optional<TapZone> PathsLevels::exitTapZone(int screen, int direction, float heroHeight) {
    const ScreenExits& r = exits(screen);
    const int target = exitScreen(r, direction);
    // Links such as 17 to 21 and 66 to 71 are dropped here, though crossesExit still reports them.
    if (target == 0 || isWorldLink(screen, target)) return std::nullopt;
    const Vec2 e = exitPoint(r, direction);
    TapZone zone;
    switch (direction) {
        case EXIT_RIGHT:
        case EXIT_LEFT:
            if (direction == EXIT_RIGHT) {
                // On screen 1 the right zone takes x above 285 and y from 127 to 197, with no
                // limit to the right.
                zone.minX = e.x - 35.f;
                zone.openMinX = true;
            } else {
                zone.maxX = e.x + 35.f;
                zone.openMaxX = true;
            }
            zone.minY = e.y - 30.f;
            zone.maxY = e.y + 40.f;
            return zone;
        case EXIT_BOTTOM:
            // This replaces the whole zone, so the y bounds must be set after it.
            zone = columnAround(e.x);
            zone.minY = e.y - 20.f;
            zone.openMinY = true;
            return zone;
        case EXIT_TOP:
            zone = columnAround(e.x);
            zone.minY = e.y - heroHeight;
            zone.maxY = e.y + 30.f;
            return zone;
        default:
            return std::nullopt;
    }
}

std::optional<ExtraTapZone> PathsLevels::extraTapZone(int screen) {
    for (const ExtraZone& extra : kExtraZones) {
        if (extra.screen != screen) continue;
        // For screen 29, with its exit at (149, 210), the zone is x 119..179 and y from 180 down.
        const Vec2 e = exitPoint(exits(screen), extra.direction);
        TapZone zone = columnAround(e.x);
        if (extra.direction == EXIT_TOP)
            zone.maxY = e.y + extra.reach;
        else
            zone.minY = e.y - extra.reach;
        return ExtraTapZone{extra.direction, zone};
    }
    return std::nullopt;
}

HeroWalk PathsLevels::extraZoneWalk(int screen, Vec2 hero) {
    // Each walk ends one point beyond the trigger of the rope or passage cutscene on the hero's line.
    switch (screen) {
        case 33:
            // The target lies across the line from the hero, so he passes it from either side:
            // from x = 100 he walks to 141, from 200 to 139. Standing on 140 he goes to 139.
            return straight(hero.x < 140.f ? 141.f : 139.f, hero.y);
        case 61:
            return straight(hero.x < 146.f ? 147.f : 145.f, hero.y);
        case 29:
            // The line is x = 165, not the exit's own x of 149.
            return straight(hero.x < 165.f ? 166.f : 164.f, hero.y);
        default:
            // Other screens get the hero's own position, a walk of no length.
            return straight(hero.x, hero.y);
    }
}
