#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "world/PathsLevels.h"

using platform::Vec2;

namespace {

struct GraphRow {
    int screen, top, right, bottom, left, music;
};

// The screen graph as the level design fixes it: exit numbers and music of every screen.
const GraphRow kGraph[] = {
    {1, 0, 2, 0, 5, 2},     {2, 0, 3, 0, 1, 2},      {3, 0, 4, 0, 2, 2},     {4, 0, 0, 0, 3, 2},
    {5, 0, 1, 6, 0, 2},     {6, 5, 7, 0, 11, 2},     {7, 0, 8, 18, 6, 2},    {8, 20, 9, 0, 7, 2},
    {9, 0, 10, 0, 8, 2},    {10, 0, 0, 0, 9, 2},     {11, 0, 6, 12, 0, 5},   {12, 11, 13, 0, 15, 5},
    {13, 0, 14, 0, 12, 5},  {14, 0, 0, 16, 13, 5},   {15, 0, 12, 0, 0, 5},   {16, 14, 0, 0, 17, 5},
    {17, 21, 16, 0, 0, 5},  {18, 7, 19, 0, 0, 6},    {19, 0, 0, 0, 18, 6},   {20, 0, 0, 8, 0, 2},
    {21, 0, 0, 0, 22, 9},   {22, 0, 21, 0, 23, 9},   {23, 0, 22, 31, 24, 9}, {24, 0, 23, 0, 25, 9},
    {25, 0, 24, 0, 26, 9},  {26, 38, 25, 28, 27, 9}, {27, 0, 26, 0, 0, 9},   {28, 26, 0, 0, 0, 9},
    {29, 0, 30, 33, 0, 5},  {30, 0, 31, 0, 29, 9},   {31, 23, 32, 0, 30, 9}, {32, 0, 0, 0, 31, 9},
    {33, 29, 34, 0, 0, 5},  {34, 0, 35, 0, 33, 5},   {35, 0, 36, 0, 34, 5},  {36, 0, 37, 0, 35, 5},
    {37, 0, 0, 0, 36, 5},   {38, 0, 39, 26, 0, 8},   {39, 0, 40, 0, 38, 8},  {40, 0, 41, 0, 39, 8},
    {41, 0, 42, 0, 40, 8},  {42, 0, 0, 0, 41, 8},    {43, 0, 0, 0, 44, 9},   {44, 0, 43, 0, 45, 9},
    {45, 0, 44, 0, 46, 9},  {46, 0, 45, 0, 47, 9},   {47, 0, 46, 0, 48, 3},  {48, 0, 47, 51, 49, 3},
    {49, 0, 48, 0, 50, 3},  {50, 60, 49, 0, 0, 3},   {51, 48, 52, 0, 54, 3}, {52, 0, 53, 0, 51, 3},
    {53, 0, 0, 0, 52, 3},   {54, 0, 51, 56, 55, 3},  {55, 0, 54, 0, 0, 3},   {56, 54, 58, 0, 57, 3},
    {57, 0, 56, 0, 0, 3},   {58, 0, 59, 0, 56, 3},   {59, 0, 0, 0, 58, 3},   {60, 0, 61, 50, 0, 3},
    {61, 67, 62, 0, 60, 3}, {62, 68, 63, 0, 61, 3},  {63, 0, 64, 0, 62, 3},  {64, 0, 65, 0, 63, 3},
    {65, 70, 66, 0, 64, 3}, {66, 0, 71, 0, 65, 3},   {67, 0, 0, 61, 0, 3},   {68, 0, 69, 62, 0, 3},
    {69, 0, 0, 0, 68, 3},   {70, 0, 0, 65, 0, 3},    {71, 0, 72, 0, 0, 4},   {72, 0, 0, 0, 0, 4},
};

struct GivenRecord {
    int screen;
    Vec2 top, right, bottom, left;
};

// The records whose points the level design gives.
const GivenRecord kGiven[] = {
    {1, {0, 0}, {320, 157}, {0, 0}, {0, 157}},      {5, {0, 0}, {320, 145}, {98, 240}, {0, 0}},
    {6, {148, 144}, {320, 162}, {0, 0}, {10, 162}}, {17, {70, 120}, {320, 179}, {0, 0}, {0, 0}},
    {29, {0, 0}, {310, 155}, {149, 210}, {0, 0}},   {42, {0, 0}, {0, 0}, {197, 133}, {0, 155}},
    {66, {0, 0}, {320, 166}, {0, 0}, {0, 165}},     {70, {0, 0}, {0, 0}, {148, 213}, {0, 0}},
    {71, {0, 0}, {320, 163}, {0, 0}, {0, 0}},       {72, {0, 0}, {0, 0}, {0, 0}, {0, 165}},
};

bool same(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}
int opposite(int direction) {
    return (direction + 2) % 4;
}
bool isFirstOfNextWorld(int from, int to) {
    const int w = PathsLevels::worldOfScreen(from);
    return w < PathsLevels::kWorldCount && to == PathsLevels::firstScreenOfWorld(w + 1);
}

}  // namespace

TEST(PathsLevels, ScreenGraphAndMusic) {
    for (const GraphRow& g : kGraph) {
        const ScreenExits& r = PathsLevels::exits(g.screen);
        SCOPED_TRACE(g.screen);
        EXPECT_EQ(r.topScreen, g.top);
        EXPECT_EQ(r.rightScreen, g.right);
        EXPECT_EQ(r.bottomScreen, g.bottom);
        EXPECT_EQ(r.leftScreen, g.left);
        EXPECT_EQ(r.music, g.music);
    }
}

TEST(PathsLevels, GivenPointsAndZeroPoints) {
    for (const GivenRecord& g : kGiven) {
        const ScreenExits& r = PathsLevels::exits(g.screen);
        SCOPED_TRACE(g.screen);
        EXPECT_TRUE(same(r.topExit, g.top));
        EXPECT_TRUE(same(r.rightExit, g.right));
        EXPECT_TRUE(same(r.bottomExit, g.bottom));
        EXPECT_TRUE(same(r.leftExit, g.left));
    }
    // A point without an exit is (0, 0), except screen 42's bottom point (it only shapes the
    // waypoint) and screen 72's left point (where the hero comes in from 71).
    for (int s = 1; s <= PathsLevels::kScreenCount; ++s) {
        const ScreenExits& r = PathsLevels::exits(s);
        for (int d = 0; d < 4; ++d) {
            if (PathsLevels::exitScreen(r, d) != 0) continue;
            if ((s == 42 && d == EXIT_BOTTOM) || (s == 72 && d == EXIT_LEFT)) continue;
            EXPECT_TRUE(same(PathsLevels::exitPoint(r, d), {0, 0})) << "screen " << s << " direction " << d;
        }
    }
}

TEST(PathsLevels, LinksAreMutualButTheWorldLinks) {
    std::set<std::pair<int, int>> oneWay;
    for (int s = 1; s <= PathsLevels::kScreenCount; ++s) {
        const ScreenExits& r = PathsLevels::exits(s);
        for (int d = 0; d < 4; ++d) {
            const int n = PathsLevels::exitScreen(r, d);
            if (n == 0) continue;
            ASSERT_TRUE(PathsLevels::isScreen(n));
            if (PathsLevels::exitScreen(PathsLevels::exits(n), opposite(d)) != s) oneWay.insert({s, n});
        }
    }
    EXPECT_EQ(oneWay, (std::set<std::pair<int, int>>{{17, 21}, {66, 71}, {71, 72}}));
    EXPECT_TRUE(isFirstOfNextWorld(17, 21));
    EXPECT_TRUE(isFirstOfNextWorld(66, 71));
    EXPECT_FALSE(isFirstOfNextWorld(71, 72));
}

TEST(PathsLevels, WorldsAndScreenNumbers) {
    struct Case {
        int screen, world, inWorld;
    };
    for (Case c : {Case{1, 1, 1}, Case{20, 1, 20}, Case{21, 2, 1}, Case{42, 2, 22}, Case{43, 3, 1},
                   Case{70, 3, 28}, Case{71, 4, 1}, Case{72, 4, 2}}) {
        EXPECT_EQ(PathsLevels::worldOfScreen(c.screen), c.world) << c.screen;
        EXPECT_EQ(PathsLevels::screenInWorld(c.screen), c.inWorld) << c.screen;
    }
    EXPECT_EQ(PathsLevels::firstScreenOfWorld(3), 43);
    EXPECT_TRUE(same(PathsLevels::startPositions[2], {200, 167}));
}

TEST(PathsLevels, PointsAreWholeAndReachable) {
    for (int s = 1; s <= PathsLevels::kScreenCount; ++s) {
        const ScreenExits& r = PathsLevels::exits(s);
        SCOPED_TRACE(s);
        for (int d = 0; d < 4; ++d) {
            const Vec2 p = PathsLevels::exitPoint(r, d);
            EXPECT_EQ(p.x, std::floor(p.x));
            EXPECT_EQ(p.y, std::floor(p.y));
        }
        // The walks out aim at exactly 320, 240 or just left of 0.
        if (r.rightScreen) {
            EXPECT_LE(r.rightExit.x, 320);
        }
        if (r.bottomScreen) {
            EXPECT_LE(r.bottomExit.y, 240);
        }
        if (r.leftScreen) {
            EXPECT_GE(r.leftExit.x, 0);
        }
        // A top exit lies above the side path, a bottom exit below it.
        for (int side : {EXIT_LEFT, EXIT_RIGHT}) {
            if (!PathsLevels::exitScreen(r, side)) continue;
            const float lineY = PathsLevels::exitPoint(r, side).y;
            if (r.topScreen) {
                EXPECT_LT(r.topExit.y, lineY);
            }
            if (r.bottomScreen) {
                EXPECT_GT(r.bottomExit.y, lineY);
            }
        }
    }
}

TEST(PathsLevels, ThresholdsOfTheEdgeScreens) {
    struct Case {
        int screen;
        Vec2 hero;
        int direction;
    };
    const Case cases[] = {
        {1, {0, 157}, EXIT_LEFT},     {1, {320, 157}, EXIT_RIGHT}, {1, {1, 157}, -1},
        {29, {310, 155}, EXIT_RIGHT}, {29, {309, 155}, -1},        {29, {149, 210}, EXIT_BOTTOM},
        {29, {149, 209}, -1},         {6, {10, 162}, EXIT_LEFT},   {6, {11, 162}, -1},
        {30, {30, 165}, EXIT_LEFT},   {30, {31, 165}, -1},         {42, {197, 133}, -1},
        {42, {197, 240}, -1},         {72, {0, 165}, -1},          {37, {0, 160}, EXIT_LEFT},
        {6, {148, 144}, EXIT_TOP},    {6, {148, 145}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathsLevels::exitCrossed(PathsLevels::exits(c.screen), c.hero), c.direction)
            << "screen " << c.screen << " at " << c.hero.x << "," << c.hero.y;
    }
}

TEST(PathsLevels, WalkInsEndOffEveryThreshold) {
    for (int from = 1; from <= PathsLevels::kScreenCount; ++from) {
        const ScreenExits& r = PathsLevels::exits(from);
        for (int d = 0; d < 4; ++d) {
            const int to = PathsLevels::exitScreen(r, d);
            if (to == 0 || isFirstOfNextWorld(from, to)) continue;
            const Vec2 end = PathsLevels::entryWalkEnd(to, d);
            EXPECT_EQ(PathsLevels::exitCrossed(PathsLevels::exits(to), end), -1)
                << from << " -> " << to << " ends at " << end.x << "," << end.y;
            EXPECT_TRUE(end.x > 0 && end.x < 320 && end.y > 0 && end.y < 240) << from << " -> " << to;
        }
    }
    for (int w = 1; w <= PathsLevels::kWorldCount; ++w) {
        const int s = PathsLevels::firstScreenOfWorld(w);
        EXPECT_EQ(PathsLevels::exitCrossed(PathsLevels::exits(s), PathsLevels::startPositions[w - 1]), -1)
            << w;
    }
}

TEST(PathsLevels, EntryPlacement) {
    struct Case {
        int screen, direction;
        Vec2 start, end;
    };
    const Case cases[] = {
        {2, EXIT_RIGHT, {0, 160}, {50, 160}},       // from 1's right: the left point, 50 right
        {5, EXIT_LEFT, {300, 145}, {250, 145}},     // from 1's left: 20 inside the right point
        {3, EXIT_LEFT, {320, 145}, {270, 145}},     // screen 3 is not moved in
        {57, EXIT_LEFT, {315, 163}, {265, 163}},    // screen 57 only by 5
        {6, EXIT_BOTTOM, {148, 144}, {148, 162}},   // from 5's bottom: down to the left path
        {33, EXIT_BOTTOM, {140, 110}, {140, 150}},  // from 29's bottom: down to the right path (no left)
        {5, EXIT_TOP, {98, 240}, {98, 145}},        // from 6's top: up to the right path (no left)
        {28, EXIT_BOTTOM, {160, 120}, {160, 170}},  // no side exit: 50 down
        {70, EXIT_TOP, {148, 213}, {148, 163}},     // no side exit: 50 up
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same(PathsLevels::entryPoint(c.screen, c.direction), c.start)) << c.screen;
        EXPECT_TRUE(same(PathsLevels::entryWalkEnd(c.screen, c.direction), c.end)) << c.screen;
    }
}

TEST(PathsLevels, Waypoints) {
    // Screen 42: the bottom point and the left path.
    EXPECT_TRUE(same(PathsLevels::waypoint(PathsLevels::exits(42), {60, 60}), {197, 155}));
    // Screen 6: its top exit and side path cross at (148, 162).
    EXPECT_TRUE(same(PathsLevels::waypoint(PathsLevels::exits(6), {60, 60}), {148, 162}));
    // Only side exits: the x comes from the target; only a bottom exit: the y does.
    EXPECT_TRUE(same(PathsLevels::waypoint(PathsLevels::exits(2), {60, 70}), {60, 160}));
    EXPECT_TRUE(same(PathsLevels::waypoint(PathsLevels::exits(20), {60, 70}), {225, 70}));

    const HeroWalk bent = PathsLevels::walkToSpot(PathsLevels::exits(42), {50, 155}, {197, 133});
    EXPECT_TRUE(bent.viaWaypoint);
    EXPECT_TRUE(same(bent.waypoint, {197, 155}));
    EXPECT_FALSE(PathsLevels::walkToSpot(PathsLevels::exits(2), {50, 160}, {136, 160}).viaWaypoint);
    EXPECT_FALSE(PathsLevels::walkToSpot(PathsLevels::exits(20), {225, 190}, {225, 178}).viaWaypoint);
}

TEST(PathsLevels, WaypointBeyondAThresholdIsSkipped) {
    // Screen 29: the waypoint (149, 155) is fine; a record whose crossing lies on its left threshold
    // makes the walk straight.
    ScreenExits r = PathsLevels::exits(6);
    r.leftExit = {150, 162};
    const HeroWalk w = PathsLevels::walkToSpot(r, {200, 150}, {180, 170});
    EXPECT_FALSE(w.viaWaypoint);
    EXPECT_TRUE(same(w.target, {180, 170}));
    EXPECT_TRUE(PathsLevels::walkToSpot(PathsLevels::exits(29), {290, 170}, {200, 160}).viaWaypoint);
}

TEST(PathsLevels, WalksOut) {
    struct Case {
        int screen, direction;
        Vec2 hero;
        HeroWalk walk;
    };
    const float fw = 30;
    const Case cases[] = {
        {1, EXIT_RIGHT, {160, 157}, {{320, 157}, {}, false}},
        {1, EXIT_RIGHT, {160, 140}, {{320, 157}, {160, 157}, true}},
        {1, EXIT_LEFT, {160, 157}, {{-30, 157}, {}, false}},
        {5, EXIT_BOTTOM, {98, 145}, {{98, 240}, {}, false}},
        {5, EXIT_BOTTOM, {250, 145}, {{98, 240}, {98, 145}, true}},
        {6, EXIT_TOP, {50, 162}, {{148, 144}, {148, 162}, true}},
        {6, EXIT_TOP, {148, 162}, {{148, 144}, {}, false}},
        {33, EXIT_TOP, {100, 150}, {{141, 150}, {}, false}},
        {33, EXIT_TOP, {140, 150}, {{139, 150}, {}, false}},
        {61, EXIT_TOP, {50, 166}, {{147, 166}, {}, false}},
        {61, EXIT_TOP, {250, 166}, {{145, 166}, {}, false}},
    };
    for (const Case& c : cases) {
        const HeroWalk w = PathsLevels::walkOut(c.screen, c.direction, c.hero, fw);
        SCOPED_TRACE(c.screen);
        EXPECT_TRUE(same(w.target, c.walk.target));
        EXPECT_EQ(w.viaWaypoint, c.walk.viaWaypoint);
        if (c.walk.viaWaypoint) {
            EXPECT_TRUE(same(w.waypoint, c.walk.waypoint));
        }
    }
    EXPECT_TRUE(same(PathsLevels::extraZoneWalk(29, {100, 155}).target, {166, 155}));
    EXPECT_TRUE(same(PathsLevels::extraZoneWalk(29, {165, 155}).target, {164, 155}));
}

// The taps each exit zone takes, at its edges: the inner edge of a side zone and the upper edge of
// a bottom zone are outside it, every other edge inside.
TEST(PathsLevels, ExitTapZonesTakeTapsUpToTheirEdges) {
    struct Case {
        int screen, direction;
        Vec2 in, out;
    };
    const float hero = 50;
    const Case cases[] = {
        {1, EXIT_RIGHT, {285.01f, 157}, {285, 157}},  // 35 inside the exit's x, open
        {1, EXIT_RIGHT, {400, 127}, {300, 126.9f}},   // to the edge and past it; from 30 above its y
        {1, EXIT_RIGHT, {300, 197}, {300, 197.1f}},   // to 40 below
        {1, EXIT_LEFT, {34.99f, 157}, {35, 157}},
        {1, EXIT_LEFT, {-50, 197}, {10, 197.1f}},
        {5, EXIT_BOTTOM, {98, 220.01f}, {98, 220}},  // from 20 above its y, open
        {5, EXIT_BOTTOM, {68, 300}, {67.9f, 230}},   // 30 either side of its x
        {5, EXIT_BOTTOM, {128, 230}, {128.1f, 230}},
        {6, EXIT_TOP, {148, 144 - hero}, {148, 144 - hero - 0.1f}},  // a hero's height above its y
        {6, EXIT_TOP, {118, 174}, {118, 174.1f}},                    // to 30 below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen << " exit " << c.direction);
        const std::optional<TapZone> zone = PathsLevels::exitTapZone(c.screen, c.direction, hero);
        ASSERT_TRUE(zone.has_value());
        EXPECT_TRUE(zone->contains(c.in));
        EXPECT_FALSE(zone->contains(c.out));
    }
    // No exit on that side; a link to the next world (screen 17's top, 66's right).
    EXPECT_FALSE(PathsLevels::exitTapZone(1, EXIT_TOP, hero).has_value());
    EXPECT_FALSE(PathsLevels::exitTapZone(17, EXIT_TOP, hero).has_value());
    EXPECT_FALSE(PathsLevels::exitTapZone(66, EXIT_RIGHT, hero).has_value());
    EXPECT_TRUE(PathsLevels::exitTapZone(71, EXIT_RIGHT, hero).has_value());  // 72 is in world 4 too

    // Cut to the design area for drawing: the side zone of screen 1 ends at the edge.
    const platform::Rect right = PathsLevels::exitTapZone(1, EXIT_RIGHT, hero)->within({{0, 0}, {320, 240}});
    EXPECT_TRUE(same(right.origin, {285, 127}));
    EXPECT_TRUE(same({right.size.width, right.size.height}, {35, 70}));
    const platform::Rect none = PathsLevels::exitTapZone(1, EXIT_RIGHT, hero)->within({{0, 0}, {100, 100}});
    EXPECT_EQ(none.size.width, 0.f);
}

TEST(PathsLevels, ExtraTapZonesReachFromTheirExitToTheEdge) {
    const std::optional<ExtraTapZone> rope = PathsLevels::extraTapZone(29);
    ASSERT_TRUE(rope.has_value());
    EXPECT_EQ(rope->direction, EXIT_BOTTOM);
    EXPECT_TRUE(rope->zone.contains({149, 180}));  // 30 above the bottom exit (149, 210)
    EXPECT_FALSE(rope->zone.contains({149, 179.9f}));
    EXPECT_TRUE(rope->zone.contains({179, 400}));
    EXPECT_FALSE(rope->zone.contains({179.1f, 200}));
    for (const int screen : {33, 61}) {
        const std::optional<ExtraTapZone> up = PathsLevels::extraTapZone(screen);
        ASSERT_TRUE(up.has_value()) << screen;
        const Vec2 e = PathsLevels::exits(screen).topExit;
        EXPECT_EQ(up->direction, EXIT_TOP);
        EXPECT_TRUE(up->zone.contains({e.x - 30, e.y}));
        EXPECT_TRUE(up->zone.contains({e.x + 30, -100}));
        EXPECT_FALSE(up->zone.contains({e.x, e.y + 0.1f}));
    }
    EXPECT_FALSE(PathsLevels::extraTapZone(39).has_value());
}
