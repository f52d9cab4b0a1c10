#include <gtest/gtest.h>

#include <cmath>

#include "world/PuzzleFixture.h"

using platform::Vec2;

namespace {

// Within one step: a cutscene on its own screen lets the hero's walk go on, one step a frame.
bool nearly(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) <= 1.f;
}

// A point of an exit's tap zone.
Vec2 zonePoint(int screen, int direction) {
    const Vec2 e = PathsLevels::exitPoint(PathsLevels::exits(screen), direction);
    switch (direction) {
        case EXIT_RIGHT:
            return {e.x - 10, e.y + 10};
        case EXIT_LEFT:
            return {e.x + 10, e.y + 10};
        case EXIT_BOTTOM:
            return {e.x, e.y - 10};
        default:
            return {e.x, e.y + 10};
    }
}

class CutsceneTest : public PuzzleTest {
  protected:
    // The hero arrives on `screen`, stands at `from` and the exit `direction` is tapped: the point
    // tapped.
    Vec2 tapExitFrom(int screen, Vec2 from, int direction) {
        arrive(screen);
        standAt(from);
        const Vec2 p = zonePoint(screen, direction);
        tap(p.x, p.y);
        return p;
    }
    CutsceneInGame* cutscene(int id) { return game->cutscenes[id]; }
    // The pictures of a cutscene in the play layer.
    int shownPictures(int id) {
        int n = 0;
        for (const auto& sprite : cutscene(id)->frames)
            if (sprite && sprite->getParent()) ++n;
        return n;
    }
    void fakeCutscenePictures() {
        for (int id = 0; id < AnimationsDatabase::kCutsceneCount; ++id)
            for (int n = 1; n <= AnimationsDatabase::cutscenes[id].frameCount; ++n)
                fakeImage(AnimationsDatabase::cutsceneFramePath(AnimationsDatabase::cutscenes[id].path, n),
                          40, 40);
    }
};

}  // namespace

TEST_F(CutsceneTest, WalkingOverATriggerTowardsATappedExitPlaysTheCutsceneAndChainsOnTheNextScreen) {
    struct Case {
        int id;
        int screen;
        Vec2 from;
        int direction;
        int chained;    // on the next screen, -1 for none
        int endScreen;  // where the hero stands at its end
    };
    const Case cases[] = {
        {0, 3, {50, 145}, EXIT_RIGHT, -1, 3},    {1, 3, {270, 145}, EXIT_LEFT, -1, 3},
        {6, 39, {50, 162}, EXIT_RIGHT, -1, 39},  {7, 39, {250, 162}, EXIT_LEFT, -1, 39},
        {4, 29, {240, 155}, EXIT_BOTTOM, 2, 33}, {3, 33, {122, 150}, EXIT_TOP, 5, 29},
        {10, 61, {100, 166}, EXIT_TOP, 13, 67},  {12, 67, {170, 162}, EXIT_BOTTOM, 11, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cutscene " << c.id);
        ASSERT_NE(freshGame(), nullptr);
        // The crocodile lets the hero cross once the stack is done; the frogs let him leave the pond.
        object(21)->state = InteractiveObject::OBJECT_DONE;
        game->trioCroco->stacked = true;
        game->froggs->rewarded = true;
        joinCompanions();
        tapExitFrom(c.screen, c.from, c.direction);
        ASSERT_TRUE(runUntil([&] { return cutscene(c.id)->running; }, 400));
        EXPECT_TRUE(nearly(game->player->position, AnimationsDatabase::cutscenes[c.id].triggerPoint));
        EXPECT_FALSE(game->inputEnabled);
        EXPECT_FALSE(game->player->visible);
        const Cutscene& record = AnimationsDatabase::cutscenes[c.id];
        EXPECT_EQ(game->fly->visible, record.flyShown);
        EXPECT_EQ(game->cat->visible, record.catShown);
        const int last = c.chained >= 0 ? c.chained : c.id;
        if (c.chained >= 0) {
            // The hero stops; the last picture stays while the screen fades to the other end.
            EXPECT_FALSE(game->player->moving);
            ASSERT_TRUE(runUntil([&] { return game->screen == c.endScreen; }, 400));
            EXPECT_TRUE(cutscene(c.chained)->running);
            EXPECT_FALSE(game->inputEnabled);
        }
        ASSERT_TRUE(runUntil([&] { return !cutscene(last)->running; }, 400));
        EXPECT_EQ(game->screen, c.endScreen);
        EXPECT_TRUE(nearly(game->player->position, AnimationsDatabase::cutscenes[last].endPoint));
        EXPECT_TRUE(game->inputEnabled);
        EXPECT_TRUE(game->player->visible);
        EXPECT_TRUE(game->fly->visible);
        EXPECT_TRUE(game->cat->visible);
        // From a cutscene of its own screen the hero walks on out by the exit tapped.
        if (c.chained < 0) {
            EXPECT_TRUE(game->player->moving);
            ASSERT_LT(runUntilScreenChanges(), 1000);
            EXPECT_EQ(game->screen, PathsLevels::exitScreen(PathsLevels::exits(c.screen), c.direction));
        }
    }
}

TEST_F(CutsceneTest, NoCutsceneStartsUnlessTheWalkIsToATappedExitThatLeadsWhereItGoes) {
    ASSERT_NE(freshGame(), nullptr);
    // The passage leads to 67: walking along its line to the right exit passes its trigger.
    tapExitFrom(61, {100, 166}, EXIT_RIGHT);
    ASSERT_LT(runUntilScreenChanges(), 1000);
    EXPECT_EQ(game->screen, 62);
    EXPECT_EQ(game->runningCutscene(), -1);
    // Walked over by a walk-in (no exit tapped), the gap plays nothing.
    warp(2);
    game->player->position = {300, 145};
    tap(310, 150);
    ASSERT_LT(runUntilScreenChanges(), 1000);
    EXPECT_EQ(game->screen, 3);
    step(120);
    EXPECT_FALSE(cutscene(0)->running);
}

TEST_F(CutsceneTest, ARunningHeroOnePointPastATriggerStillStartsIt) {
    bool skipped = false;
    for (float x = 50; x <= 53; ++x) {
        SCOPED_TRACE(x);
        ASSERT_NE(freshGame(), nullptr);
        game->froggs->rewarded = true;
        const Vec2 p = tapExitFrom(3, {x, 145}, EXIT_RIGHT);
        tap(p.x, p.y);  // the same exit again: he runs
        ASSERT_EQ(game->player->state, Player::RUN);
        bool onTrigger = false;
        ASSERT_TRUE(runUntil([&] {
            onTrigger = onTrigger || game->player->position.x == 115;
            return cutscene(0)->running;
        }));
        skipped = skipped || !onTrigger;
        EXPECT_EQ(game->player->state, Player::WALK);  // the walk goes on unseen, walking
    }
    EXPECT_TRUE(skipped);
}

TEST_F(CutsceneTest, ArrivalEventsOfTheFirstScreensOfWorldsTwoAndFourAndOfTheCave) {
    // World 2: a door closes behind the hero; the fly waits by its end.
    ASSERT_NE(freshGame(), nullptr);
    joinCompanions();
    warp(21);
    EXPECT_TRUE(cutscene(9)->running);
    EXPECT_FALSE(game->inputEnabled);
    EXPECT_FALSE(game->introWorld2Pending);
    ASSERT_TRUE(runUntil([&] { return !cutscene(9)->running; }));
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_TRUE(same(game->player->position, {253, 159}));
    // Walking triggers are off there: the door's trigger is the world's start.
    warp(22);
    warp(21);
    EXPECT_FALSE(cutscene(9)->running);

    // World 4: a room closes, with the hero shown.
    warp(71);
    EXPECT_TRUE(cutscene(15)->running);
    EXPECT_TRUE(game->player->visible);
    ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }));
    EXPECT_TRUE(same(game->player->position, {160, 165}));

    // The cave in the dark: the hero, hidden, ends on its exit line and goes back to screen 36.
    ASSERT_NE(freshGame(), nullptr);
    warp(37);
    EXPECT_TRUE(cutscene(8)->running);
    EXPECT_FALSE(game->player->visible);
    ASSERT_TRUE(runUntil([&] { return game->screen == 36; }));
    EXPECT_FALSE(game->caveLit);
    ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }));
    EXPECT_TRUE(game->player->visible);

    // With the lantern: it is used up and its cutscene lights the cave.
    game->invotory->addItem(ITEM_LANTERN);
    warp(37);
    EXPECT_TRUE(cutscene(14)->running);
    EXPECT_FALSE(game->invotory->holds(ITEM_LANTERN));
    EXPECT_TRUE(game->invotory->holds(ITEM_LANTERN_USED));
    ASSERT_TRUE(runUntil([&] { return !cutscene(14)->running; }));
    EXPECT_TRUE(game->caveLit);
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_TRUE(same(game->player->position, {43, 149}));
    EXPECT_EQ(game->screen, 37);
}

TEST_F(CutsceneTest, ACutsceneCutOffByAChangeOfScreenStops) {
    fakeCutscenePictures();
    ASSERT_NE(freshGame(), nullptr);
    joinCompanions();
    warp(21);
    ASSERT_TRUE(cutscene(9)->running);
    ASSERT_GT(shownPictures(9), 0);
    ASSERT_TRUE(game->warpTo(22));
    ASSERT_LT(runUntilScreenChanges(), 200);
    EXPECT_FALSE(cutscene(9)->running);
    EXPECT_EQ(game->runningCutscene(), -1);
    EXPECT_EQ(shownPictures(9), 0);
    EXPECT_TRUE(cutscene(9)->frames.empty());
    EXPECT_TRUE(game->fly->visible);
    EXPECT_TRUE(game->cat->visible);
}

TEST_F(CutsceneTest, NoTriggerIsTestedWhileTheScreenFadesToBlack) {
    ASSERT_NE(freshGame(), nullptr);
    tapExitFrom(3, {100, 145}, EXIT_RIGHT);
    ASSERT_TRUE(game->warpTo(4));
    ASSERT_LT(runUntilScreenChanges(), 200);
    EXPECT_EQ(game->screen, 4);
    EXPECT_FALSE(cutscene(0)->running);
}

TEST_F(CutsceneTest, TheCrocodileCarriesTheCatOnceItHasJoined) {
    ASSERT_NE(freshGame(), nullptr);
    warp(39);
    EXPECT_EQ(cutscene(6)->record.path, Game::CROSSING_PATHS_WITHOUT_CAT[0]);
    EXPECT_EQ(cutscene(7)->record.path, Game::CROSSING_PATHS_WITHOUT_CAT[1]);
    game->cat->joined = true;
    warp(38);
    warp(39);
    EXPECT_EQ(cutscene(6)->record.path, Game::CROSSING_PATHS_WITH_CAT[0]);
    EXPECT_EQ(cutscene(7)->record.path, Game::CROSSING_PATHS_WITH_CAT[1]);
    game->cat->joined = false;
    warp(40);
    warp(39);
    EXPECT_EQ(cutscene(6)->record.path, Game::CROSSING_PATHS_WITHOUT_CAT[0]);
}
