#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "world/PuzzleFixture.h"

using platform::Sprite;
using platform::Vec2;

namespace {

// The play layer with the pictures the tutorials show: the black sheet, the hint arrows (18 x 18,
// the sliding hint seven pictures of 24 x 36), the ring's bubbles and icons, the Musicom's staff and
// notes, and the tutorials' objects.
class TutosTest : public PuzzleTest {
  protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        fakeImage(Interface::BLACK_PICTURE, 16, 16);
        for (const char* arrow : {Interface::ARROW_LEFT_PICTURE, Interface::ARROW_RIGHT_PICTURE,
                                  Interface::ARROW_UP_PICTURE, Interface::ARROW_DOWN_PICTURE})
            fakeImage(arrow, 18, 18);
        fakeImage(Interface::SLIDE_ARROW_PICTURE, 7 * 24, 36);
        fakeImage(Invotory::BUBBLE_PICTURE, 30, 30);
        for (int i = 0; i < Invotory::kIconCount; ++i) fakeImage(Invotory::iconPath(i), 20, 20);
        fakeImage(Musicom::STAFF_PICTURE, 320, 70);
        fakeImage(Musicom::POINT_PICTURE, 10, 10);
        fakeImage(Musicom::BUTTON_PICTURE, 40, 20);
        // The blob, the feather, the statue and the crying monster, every picture of every state.
        for (int id : {1, 7, 8, 9})
            for (int state = 0; state < AnimationsDatabase::kStateCount; ++state)
                for (int n = 1; n <= AnimationsDatabase::record(id, state).frameCount; ++n)
                    fakeImage(AnimationsDatabase::framePath(id, state, n), 40, 40);
    }

    int dimmer() const { return game->interface->dimmer->getOpacity(); }
    bool onHints(const Sprite* s) const { return s && s->getParent() == game->hintLayer.get(); }
    Sprite* arrow(int k) const { return game->interface->hintArrows[k]; }
    // The hint arrow is shown with its top-left corner on (x, y).
    void expectArrowAt(int k, float x, float y) const {
        const Sprite* a = arrow(k);
        ASSERT_TRUE(onHints(a)) << "arrow " << k;
        const platform::Size size = a->getContentSize();
        EXPECT_FLOAT_EQ(a->getPositionX() + 160.f - size.width / 2.f, x) << "arrow " << k;
        EXPECT_FLOAT_EQ(120.f - size.height / 2.f - a->getPositionY(), y) << "arrow " << k;
    }
    void tapAt(Vec2 p) { tap(p.x, p.y); }
    void openStaff() {
        tap(160.f, 20.f);
        step(Musicom::kSlideFrames + 1);
        ASSERT_TRUE(game->musicom->shown);
    }
    void play(const char* word) {
        for (const char* c = word; *c; ++c) {
            tapAt(game->musicom->noteCentre(*c));
            step(10);
        }
    }
};

TEST_F(TutosTest, TheAppleTutorialPointsAtTheHeroThenItsBubbleThenTheBlob) {
    ASSERT_NE(freshGame(), nullptr);
    InteractiveObject* blob = object(1);
    arrive(5, blob->tapCentre());
    const Vec2 hero = game->player->position;
    // Without the golden apple nothing darkens, though the hint layer shows.
    step(100);
    EXPECT_TRUE(game->hintLayer->isVisible());
    EXPECT_EQ(dimmer(), 0);

    game->invotory->addItem(ITEM_GOLDEN_APPLE);
    step();
    EXPECT_EQ(dimmer(), 2);
    step(100);
    EXPECT_EQ(dimmer(), 175);  // 2 a frame, up to 175
    EXPECT_FALSE(game->interface->indicsShown);
    EXPECT_EQ(game->interface->idleFrames, 0);
    // The hero and the blob above the dark, the arrow above the hero.
    EXPECT_TRUE(onHints(game->player->shownSprite()));
    ASSERT_TRUE(onHints(blob->shownPicture()));
    EXPECT_EQ(blob->shownPicture()->getLocalZOrder(), 20);
    expectArrowAt(4, hero.x + 8.f, hero.y - 10.f);

    // While it is dark a tap that would make the blob fail, or walk out, is ignored.
    tapAt(blob->tapCentre());
    step();
    EXPECT_FALSE(blob->failRequested);
    EXPECT_EQ(blob->state, InteractiveObject::OBJECT_IDLE);
    tap(315.f, 145.f);
    step();
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_FALSE(game->player->moving);

    // The ring open: the arrow over the apple's bubble; the apple picked: the arrow towards the blob.
    tap(hero.x + 12.f, hero.y + 20.f);
    step(Invotory::kOpenFrames + 1);
    ASSERT_TRUE(game->invotory->open);
    const Vec2 icon = game->invotory->slots[0].position;
    expectArrowAt(5, icon.x + 3.f, icon.y - 20.f);
    EXPECT_FALSE(onHints(arrow(4)));
    tap(icon.x + 10.f, icon.y + 10.f);
    ASSERT_EQ(Invotory::selectedItem, ITEM_GOLDEN_APPLE);
    step();
    expectArrowAt(6, 166.f, 46.f);
    EXPECT_FALSE(onHints(arrow(5)));

    tapAt(blob->tapCentre());
    EXPECT_TRUE(blob->useRequested);
    step();
    EXPECT_TRUE(game->tutoScreen5Done);
    // Over: the dark clears 2 a frame, then the hint layer hides.
    const int dark = dimmer();
    step();
    EXPECT_EQ(dimmer(), dark - 2);
    EXPECT_FALSE(onHints(game->player->shownSprite()));
    ASSERT_TRUE(runUntil([&] { return dimmer() == 0; }, 100));
    step();
    EXPECT_FALSE(game->hintLayer->isVisible());
    // The flag is the slot's from the next save on.
    ASSERT_TRUE(runUntil([&] { return blob->state == InteractiveObject::OBJECT_DONE; }));
    const std::vector<unsigned char> data = fileBytes(saveDir / "data.dat");
    ASSERT_EQ(data.size(), 220u);
    EXPECT_EQ(data[166], 1);
    EXPECT_EQ(data[157] + data[160] + data[163], 0);
}

TEST_F(TutosTest, TheFeatherTutorialWaitsForTheFlyThenPointsAtItAndAtTheFeather) {
    ASSERT_NE(freshGame(), nullptr);
    InteractiveObject* feather = object(7);
    arrive(9, feather->tapCentre());
    step(60);
    EXPECT_EQ(dimmer(), 0);
    EXPECT_FALSE(game->hintLayer->isVisible());

    joinCompanions();
    step(30);
    EXPECT_EQ(dimmer(), 60);
    EXPECT_TRUE(game->hintLayer->isVisible());
    EXPECT_EQ(game->musicom->idleFrames, 0);
    EXPECT_TRUE(onHints(game->fly->sprites[game->fly->current]));
    EXPECT_TRUE(onHints(feather->frames[InteractiveObject::OBJECT_IDLE][0]));
    const MrBug& fly = *game->fly;
    expectArrowAt(2, fly.position.x + fly.frameWidth / 2.f - 4.f, fly.position.y - 10.f - 18.f);

    tap(fly.position.x + 8.f, fly.position.y + 6.f);
    ASSERT_TRUE(fly.selected);
    step();
    expectArrowAt(3, 189.f + 3.f, 32.f + 22.f);
    EXPECT_FALSE(onHints(arrow(2)));
    tapAt(feather->tapCentre());
    step();
    EXPECT_TRUE(game->tutoScreen9Done);
    const int dark = dimmer();
    step();
    EXPECT_EQ(dimmer(), dark - 2);
    // Away from the tutorials' screens the dark goes at once.
    ASSERT_TRUE(runUntil([&] { return feather->state == InteractiveObject::OBJECT_DONE; }));
    game->interface->dimmer->setOpacity(100);
    warp(8);
    EXPECT_EQ(dimmer(), 0);
    EXPECT_FALSE(game->hintLayer->isVisible());
}

// The feather tapped with the fly picked while the hero stands one step from the feather's spot: its
// success starts in the very next frame. The tutorial is over all the same, and does not keep
// darkening screen 9 (and holding its exits) once the feather is done.
TEST_F(TutosTest, AnOutcomeStartedInTheFrameAfterItsTapEndsTheTutorial) {
    ASSERT_NE(freshGame(), nullptr);
    InteractiveObject* feather = object(7);
    arrive(9, feather->tapCentre());
    joinCompanions();
    const Vec2 spot = feather->record(InteractiveObject::OBJECT_SUCCESS).heroSpot;
    standAt({spot.x - 1.f, spot.y});
    step(100);
    const MrBug& fly = *game->fly;
    tap(fly.position.x + 8.f, fly.position.y + 6.f);
    ASSERT_TRUE(fly.selected);
    tapAt(feather->tapCentre());
    step();
    ASSERT_EQ(feather->state, InteractiveObject::OBJECT_SUCCESS);
    EXPECT_TRUE(game->tutoScreen9Done);
    ASSERT_TRUE(
        runUntil([&] { return feather->state == InteractiveObject::OBJECT_DONE && game->inputEnabled; }));
    ASSERT_TRUE(runUntil([&] { return dimmer() == 0; }, 200));
    tap(315.f, 160.f);
    step();
    EXPECT_TRUE(game->player->moving);
}

TEST_F(TutosTest, TheStatueTutorialEndsOnlyWhenTheStaffIsOpenedAndPutAway) {
    ASSERT_NE(freshGame(), nullptr);
    game->musicom->owned = true;
    arrive(16);
    InteractiveObject* statue = object(8);
    // Nothing until the statue sings.
    step(60);
    EXPECT_EQ(dimmer(), 0);
    EXPECT_FALSE(game->hintLayer->isVisible());

    statue->changeState(InteractiveObject::OBJECT_DONE);
    step(30);
    EXPECT_EQ(dimmer(), 60);
    EXPECT_TRUE(onHints(statue->shownPicture()));
    expectArrowAt(0, 160.f - 9.f, 40.f);
    EXPECT_TRUE(game->musicom->buttonShown);  // the staff's button comes out at once

    // Out, the staff shows the sliding hint, its picture changing every 6 frames; playing a word
    // does not end the tutorial.
    openStaff();
    expectArrowAt(1, 160.f - 12.f, 80.f);
    EXPECT_EQ(arrow(1)->getTextureRect().origin.x, 24.f * ((game->frameCount / 6) % 7));
    EXPECT_FALSE(onHints(arrow(0)));
    play("happy");
    EXPECT_EQ(game->musicom->playedRing().substr(21), "happy");
    EXPECT_FALSE(game->tutoScreen16Done);
    // Put away: over.
    tap(160.f, 200.f);
    ASSERT_FALSE(game->musicom->shown);
    step();
    EXPECT_TRUE(game->tutoScreen16Done);
    // The statue stays above the dark while it clears.
    step(10);
    EXPECT_GT(dimmer(), 0);
    EXPECT_TRUE(onHints(statue->shownPicture()));
    ASSERT_TRUE(runUntil([&] { return dimmer() == 0; }, 200));
    step();
    EXPECT_FALSE(onHints(statue->shownPicture()));
    EXPECT_NE(statue->shownPicture(), nullptr);
    EXPECT_FALSE(game->hintLayer->isVisible());
}

// An edited game file: the statue done, the Musicom not owned (play never stores it so). Its success
// gives the Musicom, so the load does: the staff opens, the tutorial ends and the exits answer.
TEST_F(TutosTest, AStatueLoadedDoneHasGivenTheMusicom) {
    namespace layout = save_layout;
    layout::GameFiles stored;
    stored.game[layout::OBJECT_DONE + 8] = 1;
    stored.game[layout::INTRO_WORLD_PENDING] = 0;
    ASSERT_EQ(stored.game[layout::MUSICOM_OWNED], 0);
    const Vec2 hero = PathsLevels::entryWalkEnd(16, EXIT_RIGHT);
    stored.int32(layout::SCREEN, 16);
    stored.int32(layout::PLAYER_X, int(hero.x));
    stored.int32(layout::PLAYER_Y, int(hero.y));
    layout::writeBytes(saveDir / "game.dat", stored.game);
    DataArchive::sharedInstance()->slotEmpty[0] = false;
    ASSERT_NE(startGame(), nullptr);
    ASSERT_EQ(game->screen, 16);
    EXPECT_TRUE(game->musicom->owned);
    EXPECT_EQ(object(8)->state, InteractiveObject::OBJECT_DONE);

    step(30);
    EXPECT_GT(dimmer(), 0);
    openStaff();
    tap(160.f, 200.f);
    ASSERT_FALSE(game->musicom->shown);
    step();
    EXPECT_TRUE(game->tutoScreen16Done);
    ASSERT_TRUE(runUntil([&] { return dimmer() == 0 && game->inputEnabled; }, 300));
    // The way up to screen 14 answers, and the next save stores the Musicom as owned.
    const ScreenExits& hall = PathsLevels::exits(16);
    tap(hall.topExit.x, hall.topExit.y + 5);
    EXPECT_TRUE(game->player->moving);
    game->saveGame();
    EXPECT_EQ(fileBytes(saveDir / "game.dat")[layout::MUSICOM_OWNED], 1);
    runUntilScreenChanges();
    EXPECT_EQ(game->screen, 14);
}

TEST_F(TutosTest, TheMonsterTutorialWaitsForTheStatuesAndEndsWithTheWord) {
    ASSERT_NE(freshGame(), nullptr);
    game->musicom->owned = true;
    InteractiveObject* monster = object(9);
    arrive(15, monster->tapCentre());
    step(60);
    EXPECT_EQ(dimmer(), 0);
    EXPECT_FALSE(game->hintLayer->isVisible());

    game->tutoScreen16Done = true;
    step(30);
    EXPECT_EQ(dimmer(), 60);
    EXPECT_TRUE(onHints(monster->shownPicture()));
    expectArrowAt(0, 160.f - 9.f, 40.f);
    // A failure tap on the monster is ignored in the dark.
    tapAt(monster->tapCentre());
    EXPECT_FALSE(monster->failRequested);
    step();
    openStaff();
    EXPECT_FALSE(game->tutoScreen15Done);
    play("happy");
    EXPECT_TRUE(monster->useRequested || monster->state != InteractiveObject::OBJECT_IDLE);
    EXPECT_TRUE(game->tutoScreen15Done);
    // The word's outcome closes the bands; its end opens them.
    EXPECT_TRUE(game->interface->bandsShown);
    ASSERT_TRUE(runUntil([&] { return monster->state == InteractiveObject::OBJECT_DONE; }));
    EXPECT_FALSE(game->interface->bandsShown);
}

// Each tutorial's flag at its byte of the data file, for the slot played, and back on loading.
TEST_F(TutosTest, TheFlagsAreTheSlotsInTheDataFile) {
    Game::currentSlot = 1;
    ASSERT_NE(freshGame(), nullptr);
    struct Flag {
        bool Game::*member;
        int offset;
    };
    const Flag flags[] = {{&Game::tutoScreen9Done, 157},
                          {&Game::tutoScreen16Done, 160},
                          {&Game::tutoScreen15Done, 163},
                          {&Game::tutoScreen5Done, 166}};
    for (const Flag& f : flags) {
        SCOPED_TRACE(f.offset);
        for (const Flag& g : flags) game->*(g.member) = &g == &f;
        game->saveGame();
        const std::vector<unsigned char> data = fileBytes(saveDir / "data.dat");
        for (const Flag& g : flags) {
            EXPECT_EQ(data[g.offset + 1], &g == &f ? 1 : 0);  // slot 1's element
            EXPECT_EQ(data[g.offset] + data[g.offset + 2], 0);
        }
        endGame();
        ASSERT_NE(startGame(), nullptr);
        for (const Flag& g : flags) EXPECT_EQ(game->*(g.member), &g == &f);
    }
}

}  // namespace
