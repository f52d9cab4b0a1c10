#include <gtest/gtest.h>

#include <vector>

#include "world/PuzzleFixture.h"

using platform::Vec2;

namespace {

// Offsets of the game file.
constexpr int kObjectDoneOffset = 0;

// The key an object wants, given as a player would have it: an item picked, a possession held, the
// companions picked.
void offerKey(Game& game, int key) {
    if (Invotory::isShown(key)) {
        game.invotory->addItem(key);
        Invotory::selectedItem = key;
    } else if (key == ITEM_FLY || key == ITEM_CAT_AND_FLY) {
        game.fly->joined = game.fly->selected = true;
        if (key == ITEM_CAT_AND_FLY) game.cat->joined = game.cat->selected = true;
    } else if (key == ITEM_CAT) {
        game.cat->joined = game.cat->selected = true;
    }
}

}  // namespace

TEST_F(PuzzleTest, EveryObjectReachesItsDoneStateByTheUseTheTablesGive) {
    int played = 0;
    for (int id = 0; id < AnimationsDatabase::kObjectCount; ++id) {
        const Animation& idle = AnimationsDatabase::record(id, 0);
        // Words are the Musicom's, the crocodile waits for the stack puzzle; the stuck spider never
        // succeeds (its own test).
        if (idle.keyItem == ITEM_WORD || idle.keyItem == ITEM_TRIO_STACKED || id == 24) continue;
        SCOPED_TRACE(testing::Message() << "object " << id);
        ASSERT_NE(freshGame(), nullptr);
        const int screen = AnimationsDatabase::idToScreen[id];
        // A possession must be held on arrival (screen 37 stays dark without the lantern's).
        if (!Invotory::isShown(idle.keyItem) && idle.keyItem != ITEM_NONE)
            game->invotory->addItem(idle.keyItem);
        arrive(screen, object(id)->tapCentre());
        offerKey(*game, idle.keyItem);
        // The insect waits for the beetle's rush, which wakes it and finishes the stuck spider.
        object(id)->active = true;
        if (idle.keyItem == ITEM_BEETLE_DONE) object(24)->changeState(State::OBJECT_DONE);
        const int world = game->world;
        tapObject(id);
        EXPECT_FALSE(game->inputEnabled);
        if (Invotory::isShown(idle.keyItem)) {
            EXPECT_FALSE(game->invotory->holds(idle.keyItem));
        }
        if (idle.result == ITEM_NEXT_WORLD) {
            ASSERT_TRUE(runUntil([&] { return game->world == world + 1; }, 4000));
            EXPECT_EQ(game->screen, PathsLevels::firstScreenOfWorld(world + 1));
            ++played;
            continue;
        }
        ASSERT_TRUE(runUntil([&] { return object(id)->state == State::OBJECT_DONE && game->inputEnabled; }));
        EXPECT_EQ(game->screen, screen);  // the walk there never leaves the screen
        EXPECT_TRUE(same(game->player->position, object(id)->record(State::OBJECT_DONE).heroSpot));
        EXPECT_TRUE(game->player->visible);
        EXPECT_FALSE(game->fly->selected || game->cat->selected);
        if (idle.result <= Invotory::kLastShown) {
            EXPECT_TRUE(game->invotory->holds(idle.result));
        }
        if (idle.result == ITEM_FLY) {
            EXPECT_TRUE(game->fly->joined);
        }
        if (idle.result == ITEM_CAT) {
            EXPECT_TRUE(game->cat->joined);
        }
        if (idle.result == ITEM_SINGER_HELPED) {
            EXPECT_TRUE(game->invotory->holds(ITEM_SINGER_HELPED));
            EXPECT_TRUE(object(25)->active);  // the beetle wakes
        }
        if (idle.keyItem == ITEM_INSECT) {
            EXPECT_TRUE(game->invotory->holds(ITEM_MOTHER_FRIEND));
        }
        // The end of a success is saved.
        EXPECT_EQ(fileBytes(saveDir / "game.dat").at(kObjectDoneOffset + id), 1);
        ++played;
    }
    EXPECT_EQ(played, 31);
}

// A record may say that the next world's arrival has been played while the way there is still
// closed (a warp there and back does the same): opening it then leads to a first screen with no
// arrival sequence, where control, the companions and the bands come back on arrival.
TEST_F(PuzzleTest, TheWayToAWorldWhoseArrivalWasPlayedGivesControlBackOnArrival) {
    int opened = 0;
    for (int id = 0; id < AnimationsDatabase::kObjectCount; ++id) {
        const Animation& idle = AnimationsDatabase::record(id, 0);
        if (idle.result != ITEM_NEXT_WORLD) continue;
        SCOPED_TRACE(testing::Message() << "object " << id);
        ASSERT_NE(freshGame(), nullptr);
        const int screen = AnimationsDatabase::idToScreen[id];
        arrive(screen, object(id)->tapCentre());
        const int world = game->world;
        bool* pending[] = {&game->introWorld2Pending, &game->introWorld3Pending, &game->introWorld4Pending};
        *pending[world - 1] = false;
        joinCompanions();
        offerKey(*game, idle.keyItem);
        tapObject(id);
        ASSERT_TRUE(runUntil([&] { return game->world == world + 1; }, 4000));
        ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }, 10));
        EXPECT_EQ(game->screen, PathsLevels::firstScreenOfWorld(world + 1));
        EXPECT_TRUE(game->fly->visible && game->cat->visible);
        EXPECT_FALSE(game->interface->bandsShown);
        ++opened;
    }
    EXPECT_EQ(opened, 3);
}

TEST_F(PuzzleTest, EveryFailureWithPicturesPlaysAndAFatalOneRestartsTheScreen) {
    struct Case {
        int id;
        int key;  // offered instead of the right one (0: nothing)
        bool fatal;
    };
    const Case cases[] = {
        {1, 0, true},  {4, ITEM_STICK, true}, {9, 0, true},   {13, 0, false}, {15, 0, true},
        {17, 0, true}, {22, ITEM_FLY, false}, {24, 0, false}, {28, 0, true},  {32, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "object " << c.id);
        ASSERT_NE(freshGame(), nullptr);
        if (c.id == 24) game->invotory->addItem(ITEM_SINGER_HELPED);
        arrive(AnimationsDatabase::idToScreen[c.id], object(c.id)->tapCentre());
        joinCompanions();
        offerKey(*game, c.key);
        const Vec2 from = game->player->position;
        tapObject(c.id);
        ASSERT_TRUE(runUntil([&] { return object(c.id)->state == State::OBJECT_FAILURE; }));
        const Animation& failure = object(c.id)->record(State::OBJECT_FAILURE);
        EXPECT_EQ(game->player->visible, failure.heroShown);
        EXPECT_EQ(game->fly->visible, failure.flyShown);
        // Every picture plays before the failure ends.
        int frames = 0;
        while (!object(c.id)->failureDone && frames < 2000) {
            step();
            ++frames;
        }
        const bool flyOnly = c.id == 22;  // the plant with the fly alone stops at picture 37
        EXPECT_GE(frames + 1, (flyOnly ? 37 : failure.frameCount) * failure.frameTicks);
        ASSERT_TRUE(
            runUntil([&] { return game->inputEnabled && !game->fade->fadingIn && !game->fade->fadingOut; }));
        EXPECT_EQ(object(c.id)->state, State::OBJECT_IDLE);
        EXPECT_EQ(game->screen, AnimationsDatabase::idToScreen[c.id]);
        EXPECT_TRUE(game->player->visible);
        EXPECT_TRUE(game->fly->visible);
        EXPECT_TRUE(game->cat->visible);
        EXPECT_FALSE(game->fly->selected);
        if (c.fatal) {
            // The screen starts again: the hero where his walk to the object began.
            const Vec2 start = c.id == 28 ? Vec2{Game::LEDGE_RESET_X, from.y} : from;
            EXPECT_TRUE(same(game->player->position, start))
                << game->player->position.x << "," << game->player->position.y;
        }
    }
}

TEST_F(PuzzleTest, TheBottleComesBackOnlyWhenTheOneThatHeldSomethingIsUsed) {
    // The wasp drinks the filled bottle: it goes, the empty one comes back before the walk ends.
    ASSERT_NE(freshGame(), nullptr);
    arrive(10, object(4)->tapCentre());
    offerKey(*game, ITEM_FILLED_BOTTLE);
    tapObject(4);
    EXPECT_FALSE(game->invotory->holds(ITEM_FILLED_BOTTLE));
    EXPECT_TRUE(game->invotory->holds(ITEM_BOTTLE));
    EXPECT_TRUE(game->player->moving);
    // The diamond is taken with the lantern's light, the filled bottle picked: it stays, no second bottle.
    ASSERT_NE(freshGame(), nullptr);
    game->invotory->addItem(ITEM_LANTERN_USED);
    arrive(37, object(19)->tapCentre());
    offerKey(*game, ITEM_FILLED_BOTTLE);
    tapObject(19);
    EXPECT_EQ(object(19)->useRequested, true);
    EXPECT_TRUE(game->invotory->holds(ITEM_FILLED_BOTTLE));
    EXPECT_FALSE(game->invotory->holds(ITEM_BOTTLE));
    ASSERT_TRUE(runUntil([&] { return object(19)->state == State::OBJECT_DONE; }));
    EXPECT_TRUE(game->invotory->holds(ITEM_DIAMOND));
    EXPECT_FALSE(game->invotory->holds(ITEM_BOTTLE));
}

TEST_F(PuzzleTest, ThePlantsThreeWays) {
    struct Case {
        bool fly, cat;
        State outcome;
        int lastPicture;  // the failure's last picture shown
    };
    const Case cases[] = {{false, true, State::OBJECT_FAILURE, 50},
                          {true, false, State::OBJECT_FAILURE, 36},
                          {true, true, State::OBJECT_SUCCESS, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fly " << c.fly << " cat " << c.cat);
        ASSERT_NE(freshGame(), nullptr);
        arrive(41, object(22)->tapCentre());
        joinCompanions();
        game->fly->selected = c.fly;
        game->cat->selected = c.cat;
        tapObject(22);
        ASSERT_TRUE(runUntil([&] { return object(22)->state == c.outcome; }));
        if (c.outcome == State::OBJECT_SUCCESS) {
            ASSERT_TRUE(runUntil([&] { return game->invotory->holds(ITEM_PLANT_GIFT); }));
            continue;
        }
        // The cat alone sees the second half of the failure, the fly alone the first, with the cat shown.
        EXPECT_EQ(game->cat->visible, c.fly);
        if (c.cat) {
            EXPECT_EQ(object(22)->counter, 38 * 6);
        }
        ASSERT_TRUE(runUntil([&] { return object(22)->failureDone; }));
        EXPECT_EQ(object(22)->currentFrame, c.lastPicture);
        ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }));
        EXPECT_EQ(object(22)->state, State::OBJECT_IDLE);
        EXPECT_FALSE(game->invotory->holds(ITEM_PLANT_GIFT));
    }
}

TEST_F(PuzzleTest, TheBeetleFinishesTheStuckSpiderAndWakesTheInsect) {
    ASSERT_NE(freshGame(), nullptr);
    game->invotory->addItem(ITEM_SINGER_HELPED);
    arrive(47, object(24)->tapCentre());
    ASSERT_FALSE(object(25)->active);
    ASSERT_FALSE(object(26)->active);
    // The stuck spider fails even though its key is held.
    tapObject(24);
    EXPECT_TRUE(object(24)->failRequested);
    ASSERT_TRUE(runUntil([&] { return object(24)->state == State::OBJECT_FAILURE; }));
    ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }));
    // The beetle's rush (its word is the Musicom's) finishes the spider at once and wakes the insect.
    object(25)->active = true;
    game->inputEnabled = false;
    game->launchSuccessCutscene(object(25));
    EXPECT_EQ(object(24)->state, State::OBJECT_DONE);
    ASSERT_TRUE(runUntil([&] { return object(25)->state == State::OBJECT_DONE; }));
    EXPECT_TRUE(object(26)->active);
    EXPECT_TRUE(game->invotory->holds(ITEM_BEETLE_DONE));
    // Once the Musicom has taught the beetle's word, a tap on the same spot takes the insect.
    ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }));
    tapObject(26);
    ASSERT_TRUE(runUntil([&] { return object(26)->state == State::OBJECT_DONE; }));
    EXPECT_TRUE(game->invotory->holds(ITEM_INSECT));
}

TEST_F(PuzzleTest, ASeventhItemIsDroppedAndTheObjectIsDoneAllTheSame) {
    ASSERT_NE(freshGame(), nullptr);
    for (int item : {ITEM_STICK, ITEM_FEATHER, ITEM_WASP_GIFT, ITEM_BOTTLE, ITEM_DIAMOND, ITEM_BUSH})
        game->invotory->addItem(item);
    arrive(22, object(11)->tapCentre());
    tapObject(11);
    ASSERT_TRUE(runUntil([&] { return object(11)->state == State::OBJECT_DONE && game->inputEnabled; }));
    EXPECT_FALSE(game->invotory->holds(ITEM_STAR_POTATO));
    EXPECT_EQ(game->invotory->slots[5].item, ITEM_BUSH);
}

TEST_F(PuzzleTest, DragsAndChangesOfScreenDropThePick) {
    ASSERT_NE(freshGame(), nullptr);
    arrive(2);
    game->invotory->addItem(ITEM_STICK);
    Invotory::selectedItem = ITEM_STICK;
    touch(100, 100, 200, 100);  // a drag
    EXPECT_EQ(Invotory::selectedItem, ITEM_NONE);
    Invotory::selectedItem = ITEM_STICK;
    // With an item picked a tap on the ground does nothing: the pick stays, the hero stands.
    tap(250, 100);
    EXPECT_EQ(Invotory::selectedItem, ITEM_STICK);
    EXPECT_FALSE(game->player->moving);
    warp(3);
    EXPECT_EQ(Invotory::selectedItem, ITEM_NONE);
}

TEST_F(PuzzleTest, ATapOnACompanionOrOnTheHeroGoesNoFurther) {
    ASSERT_NE(freshGame(), nullptr);
    arrive(2);
    joinCompanions();
    step(40);  // the companions settle beside the hero
    // The fly is picked; nothing else takes the tap.
    game->fly->position = {40, 40};
    step();
    tap(game->fly->position.x + 8, game->fly->position.y + 6);
    EXPECT_TRUE(game->fly->selected);
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_FALSE(game->player->moving);
    // The hero opens the ring; the apple under him is not taken.
    const Vec2 apple = object(0)->tapCentre();
    standAt({apple.x - 12, apple.y - 20});
    tap(apple.x, apple.y);
    EXPECT_TRUE(game->invotory->open);
    EXPECT_EQ(object(0)->state, State::OBJECT_IDLE);
    EXPECT_TRUE(game->inputEnabled);
}

TEST_F(PuzzleTest, EachGuardBlocksItsForwardExitAndWalksTheHeroToItsFailure) {
    struct Case {
        int guard;
        int direction;  // the forward exit
    };
    const Case cases[] = {{1, EXIT_BOTTOM}, {21, EXIT_RIGHT}, {28, EXIT_LEFT}, {32, EXIT_RIGHT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "guard " << c.guard);
        ASSERT_NE(freshGame(), nullptr);
        const int screen = AnimationsDatabase::idToScreen[c.guard];
        arrive(screen);
        const Vec2 e = PathsLevels::exitPoint(PathsLevels::exits(screen), c.direction);
        const Vec2 p = c.direction == EXIT_BOTTOM  ? Vec2{e.x, e.y - 10}
                       : c.direction == EXIT_RIGHT ? Vec2{e.x - 10, e.y + 10}
                                                   : Vec2{e.x + 10, e.y + 10};
        tap(p.x, p.y);
        EXPECT_TRUE(object(c.guard)->failRequested);
        ASSERT_TRUE(runUntil([&] { return !game->player->moving; }));
        EXPECT_TRUE(same(game->player->position, object(c.guard)->record(State::OBJECT_IDLE).heroSpot));
        EXPECT_EQ(object(c.guard)->state, State::OBJECT_FAILURE);
        ASSERT_TRUE(
            runUntil([&] { return game->inputEnabled && !game->fade->fadingIn && !game->fade->fadingOut; }));
        EXPECT_EQ(game->screen, screen);
    }
    // Done, the guard lets the hero through.
    ASSERT_NE(freshGame(), nullptr);
    object(1)->state = State::OBJECT_DONE;
    arrive(5);
    tap(98, 230);
    ASSERT_LT(runUntilScreenChanges(), 2000);
    EXPECT_EQ(game->screen, 6);
}

TEST_F(PuzzleTest, TheMoleKeepsTheWayBackToTwentyNineButNotTheWayOn) {
    ASSERT_NE(freshGame(), nullptr);
    arrive(30);
    tap(40, 175);  // the left exit, to 29
    EXPECT_FALSE(game->player->moving);
    EXPECT_TRUE(game->inputEnabled);
    tap(310, 175);  // the right exit, to 31
    ASSERT_LT(runUntilScreenChanges(), 2000);
    EXPECT_EQ(game->screen, 31);
    // Coming from 29, the way back there is open.
    warp(29);
    tap(300, 165);
    ASSERT_LT(runUntilScreenChanges(), 2000);
    ASSERT_EQ(game->screen, 30);
    step(100);
    tap(40, 175);
    ASSERT_LT(runUntilScreenChanges(), 2000);
    EXPECT_EQ(game->screen, 29);
}

TEST_F(PuzzleTest, TapsDuringTheExitFadeClaimNothing) {
    ASSERT_NE(freshGame(), nullptr);
    arrive(2, object(0)->tapCentre());
    standAt({250, 160});
    tap(310, 170);  // the right exit
    ASSERT_TRUE(runUntil([&] { return game->exitFadeRunning(); }));
    step(5);
    tapObject(0);
    EXPECT_FALSE(object(0)->useRequested);
    ASSERT_LT(runUntilScreenChanges(), 200);
    EXPECT_EQ(game->screen, 3);
    EXPECT_FALSE(game->invotory->holds(ITEM_GOLDEN_APPLE));
    EXPECT_EQ(fileBytes(saveDir / "game.dat").at(kObjectDoneOffset), 0);
}

TEST_F(PuzzleTest, AChangeOfWorldUnloadsTheScreenLeft) {
    ASSERT_NE(freshGame(), nullptr);
    for (int n = 1; n <= AnimationsDatabase::record(10, State::OBJECT_SUCCESS).frameCount; ++n)
        fakeImage(AnimationsDatabase::framePath(10, State::OBJECT_SUCCESS, n), 20, 20);
    arrive(17, object(10)->tapCentre());
    ASSERT_FALSE(object(10)->frames[State::OBJECT_SUCCESS].empty());
    offerKey(*game, ITEM_MONSTER_GIFT);
    tapObject(10);
    ASSERT_TRUE(runUntil([&] { return game->world == 2; }, 4000));
    EXPECT_EQ(game->previousScreen, Game::NO_PREVIOUS_SCREEN);
    for (int s = 0; s < AnimationsDatabase::kStateCount; ++s) EXPECT_TRUE(object(10)->frames[s].empty()) << s;
}
