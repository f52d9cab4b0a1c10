/*
 * Simulates the hero's walks step by step over the level data, checking that they stay on the
 * screen, end on their spot or pass a cutscene's trigger. standPlaces gathers the starting points
 * from exits, world starts, cutscene ends and object spots. Each walk test plans a route from them
 * with PathsLevels, hands it to the hero through start, then drives movePlayer until he stops,
 * crosses an exit or reaches the point sought. Positions are compared exactly, so a change to a
 * point in the tables can fail a test without any change to the walking code.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hero/Player.h"
#include "objects/AnimationsDatabase.h"
#include "platform/Layer.h"
#include "support/EngineFixture.h"
#include "support/HeroFixture.h"
#include "world/PathsLevels.h"

using platform::Vec2;

namespace {

// Exact float comparison without tolerance: a hero who steps over a point without landing on it
// has not reached it.
bool same(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

// Top exits that the hero leaves only through their cutscene: the walk there runs along the path.
bool leftOnlyByCutscene(int screen, int direction) {
    return direction == EXIT_TOP && (screen == 33 || screen == 61);
}

// The spots the hero walks to for an object: state 0 (word or guard), before failure, before success.
std::vector<Vec2> walkedSpots(int object) {
    std::vector<Vec2> spots;
    for (int s = 0; s < 3; ++s) {
        const Vec2 p = AnimationsDatabase::record(object, s).heroSpot;
        // A spot of (0, 0) means that state has no place to walk to.
        if (!same(p, {0, 0})) spots.push_back(p);
    }
    return spots;
}

// Every place the hero can stand on `screen` once he has entered it.
std::vector<Vec2> standPlaces(int screen) {
    // Duplicates are kept; they only repeat a walk.
    std::vector<Vec2> places;
    for (int from = 1; from <= PathsLevels::kScreenCount; ++from) {
        for (int d = 0; d < 4; ++d) {
            if (PathsLevels::exitScreen(PathsLevels::exits(from), d) != screen) continue;
            // A world link puts the hero on the new world's start position, added below, so
            // entryWalkEnd does not apply to it. Otherwise d is the side he left by: screen 1's
            // right exit leads to 2, where his walk in ends at (50, 160).
            if (PathsLevels::isWorldLink(from, screen) || leftOnlyByCutscene(from, d)) continue;
            places.push_back(PathsLevels::entryWalkEnd(screen, d));
        }
    }
    for (int w = 1; w <= PathsLevels::kWorldCount; ++w) {
        if (PathsLevels::firstScreenOfWorld(w) == screen)
            places.push_back(PathsLevels::startPositions[w - 1]);
    }
    for (const Cutscene& c : AnimationsDatabase::cutscenes) {
        // An end point on an exit threshold takes him off the screen, so it is no place to stand.
        const bool leaves = PathsLevels::exitCrossed(PathsLevels::exits(screen), c.endPoint) != -1;
        if (c.screen == screen && c.nextScreen == 0 && !leaves) places.push_back(c.endPoint);
    }
    for (int k = 0; k < AnimationsDatabase::kObjectCount; ++k) {
        if (AnimationsDatabase::idToScreen[k] != screen) continue;
        for (Vec2 p : walkedSpots(k)) places.push_back(p);
        places.push_back(AnimationsDatabase::record(k, 3).heroSpot);
    }
    if (screen == 49) places.push_back({250, 163});  // a fatal failure there puts him at x 250
    return places;
}

class LevelWalkTest : public HeroOnLayerTest {
  protected:
    void start(Vec2 from, const HeroWalk& w) {
        hero->moving = false;
        hero->position = from;
        if (w.viaWaypoint) {
            hero->moveToBy(w.target.x, w.target.y, w.waypoint.x, w.waypoint.y);
        } else {
            hero->moveTo(w.target.x, w.target.y);
        }
    }
    // Walks until he stops or crosses an exit; reports whether he stood on `point` while walking.
    bool walkPast(int screen, Vec2 point) {
        const ScreenExits& r = PathsLevels::exits(screen);
        // The cap ends a walk that never settles, which then counts as not having passed the
        // point.
        for (int i = 0; i < 2000 && hero->moving; ++i) {
            // Tested before the move, so the starting place counts but the place where he stops
            // does not. The walk must therefore aim beyond the point: on screen 33, walkOut from x
            // 100 aims at 141.
            if (same(hero->position, point)) return true;
            hero->movePlayer();
            if (PathsLevels::exitCrossed(r, hero->position) != -1) return false;
        }
        return false;
    }
};

}  // namespace

TEST_F(LevelWalkTest, WalksToObjectsStayOnTheScreen) {
    for (int k = 0; k < AnimationsDatabase::kObjectCount; ++k) {
        const int screen = AnimationsDatabase::idToScreen[k];
        const ScreenExits& r = PathsLevels::exits(screen);
        for (Vec2 from : standPlaces(screen)) {
            for (Vec2 spot : walkedSpots(k)) {
                start(from, PathsLevels::walkToSpot(r, from, spot));
                int steps = 0;
                // The threshold is tested after every step, since a route can cross an exit midway
                // and still end on the spot. If the cap runs out, the arrival check below fails.
                while (hero->moving && steps++ < 2000) {
                    hero->movePlayer();
                    ASSERT_EQ(PathsLevels::exitCrossed(r, hero->position), -1)
                        << "object " << k << " from " << from.x << "," << from.y << " to " << spot.x << ","
                        << spot.y << " crosses at " << hero->position.x << "," << hero->position.y;
                }
                EXPECT_TRUE(same(hero->position, spot)) << "object " << k;
            }
        }
    }
}

TEST_F(LevelWalkTest, SideExitsLieAtTheHeightOfTheSpots) {
    for (int k = 0; k < AnimationsDatabase::kObjectCount; ++k) {
        const int screen = AnimationsDatabase::idToScreen[k];
        const ScreenExits& r = PathsLevels::exits(screen);
        // Screens without side exits, such as 20, have no side path for a spot to lie on.
        if (screen == 42 || (!r.leftScreen && !r.rightScreen)) continue;  // 42: through its waypoint
        for (Vec2 spot : walkedSpots(k)) {
            const bool onLine =
                (r.leftScreen && r.leftExit.y == spot.y) || (r.rightScreen && r.rightExit.y == spot.y);
            EXPECT_TRUE(onLine) << "object " << k << " on screen " << screen << " at y " << spot.y;
        }
    }
}

TEST_F(LevelWalkTest, WalkingCutscenesAreReachedExactly) {
    // Walking cutscene -> the exit its walk heads for.
    const struct {
        int cutscene, direction;
    } walking[] = {{0, EXIT_RIGHT}, {1, EXIT_LEFT}, {3, EXIT_TOP},  {4, EXIT_BOTTOM},
                   {6, EXIT_RIGHT}, {7, EXIT_LEFT}, {10, EXIT_TOP}, {12, EXIT_BOTTOM}};
    for (const auto& w : walking) {
        const Cutscene& c = AnimationsDatabase::cutscenes[w.cutscene];
        int walks = 0;
        for (Vec2 from : standPlaces(c.screen)) {
            // Side crossings start from their own side of the gap.
            if (w.direction == EXIT_RIGHT && from.x > c.triggerPoint.x) continue;
            if (w.direction == EXIT_LEFT && from.x < c.triggerPoint.x) continue;
            // 30 is the hero's frame width, which a left exit uses to aim off the screen, at x -30
            // on screen 1.
            start(from, PathsLevels::walkOut(c.screen, w.direction, from, 30));
            EXPECT_TRUE(walkPast(c.screen, c.triggerPoint))
                << "cutscene " << w.cutscene << " from " << from.x << "," << from.y;
            ++walks;
            if (c.screen == 29 || c.screen == 33 || c.screen == 61) {
                start(from, PathsLevels::extraZoneWalk(c.screen, from));
                EXPECT_TRUE(walkPast(c.screen, c.triggerPoint))
                    << "extra zone of cutscene " << w.cutscene << " from " << from.x << "," << from.y;
            }
        }
        // Guards against passing with nothing tested, should the side filter drop every start.
        EXPECT_GT(walks, 0) << w.cutscene;
    }
}

// Backs the exclusion in leftOnlyByCutscene. From (100, 150) on screen 33 the walk ends at (141,
// 150), still below the top exit's y of 110, so no threshold is crossed.
TEST_F(LevelWalkTest, TopExitsOf33And61AreLeftOnlyThroughTheirCutscene) {
    for (int screen : {33, 61}) {
        for (Vec2 from : standPlaces(screen)) {
            start(from, PathsLevels::walkOut(screen, EXIT_TOP, from, 30));
            while (hero->moving) hero->movePlayer();
            EXPECT_EQ(PathsLevels::exitCrossed(PathsLevels::exits(screen), hero->position), -1) << screen;
        }
    }
}
