#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "world/PuzzleFixture.h"

using platform::Sprite;
using platform::Vec2;

namespace {

// The play layer with the HUD's pictures at the generated pack's sizes, but a right arrow of its own
// size (the corners of every exit arrow come from it) and square other arrows.
class HudTest : public PuzzleTest {
  protected:
    static constexpr float kArrowW = 20.f;
    static constexpr float kArrowH = 16.f;

    void SetUp() override {
        PuzzleTest::SetUp();
        fakeImage(Interface::ARROW_RIGHT_PICTURE, 20, 16);
        for (const char* arrow :
             {Interface::ARROW_LEFT_PICTURE, Interface::ARROW_UP_PICTURE, Interface::ARROW_DOWN_PICTURE})
            fakeImage(arrow, 18, 18);
        fakeImage(Interface::BLACK_PICTURE, 16, 16);
        fakeImage(Interface::PAUSE_PICTURE, 24, 24);
        fakeImage(Interface::MENU_BAR_PICTURE, 320, 30);
        fakeImage(Interface::SOUND_PICTURE, 25, 28);
        fakeImage(Interface::MUSIC_PICTURE, 25, 28);
        fakeImage(Interface::QUIT_PICTURE, 50, 24);
        fakeImage(Interface::WAVE_PICTURE, 40, 40);
        fakeImage(Interface::QUIT_POPUP_PICTURE, 200, 80);
        fakeImage(Interface::OK_PICTURE, 60, 24);
        fakeImage(Interface::RETURN_PICTURE, 60, 24);
        fakeImage(Popup::LUCIOLE_PICTURE, 3 * 58, 5 * 30);
        fakeImage(Popup::ARTWORK_PICTURE, 184, 26);
    }

    Interface& hud() { return *game->interface; }
    // A sprite's top-left design point from its unscaled size (the HUD layer fills the 320 x 240 window).
    static Vec2 corner(const Sprite* s) {
        const platform::Size size = s->getContentSize();
        return {s->getPositionX() + 160.f - size.width / 2.f, 120.f - size.height / 2.f - s->getPositionY()};
    }
    // The same from its scaled height (the bands).
    static float scaledTop(const Sprite* s) {
        return 120.f - s->getContentSize().height * s->getScaleY() / 2.f - s->getPositionY();
    }
    void openBar() {
        tap(10.f, 225.f);
        step(60);
        ASSERT_TRUE(hud().menuShown);
    }
    bool walking() const { return game->player->moving; }
};

TEST_F(HudTest, AnArrowShowsForEachExitJustInsideItsPoint) {
    ASSERT_NE(freshGame(), nullptr);
    // Screen 17's top exit leads to the next world and screen 42's bottom point has no exit.
    for (int s : {1, 6, 17, 29, 42, 72}) {
        SCOPED_TRACE(s);
        warp(s);
        const ScreenExits& r = PathsLevels::exits(s);
        EXPECT_EQ(hud().arrowLeft->isVisible(), r.leftScreen != 0);
        EXPECT_EQ(hud().arrowRight->isVisible(), r.rightScreen != 0);
        EXPECT_EQ(hud().arrowUp->isVisible(), r.topScreen != 0);
        EXPECT_EQ(hud().arrowDown->isVisible(), r.bottomScreen != 0);
        const std::pair<const Sprite*, Vec2> corners[] = {
            {hud().arrowLeft, {r.leftExit.x + 5.f, r.leftExit.y + 5.f}},
            {hud().arrowRight, {r.rightExit.x - 5.f - kArrowW, r.rightExit.y + 5.f}},
            {hud().arrowUp, {r.topExit.x + 5.f, r.topExit.y + 5.f - kArrowH}},
            {hud().arrowDown, {r.bottomExit.x + 5.f, r.bottomExit.y - 5.f - kArrowH}},
        };
        for (const auto& [arrow, at] : corners) {
            if (!arrow->isVisible()) continue;
            EXPECT_FLOAT_EQ(corner(arrow).x, at.x);
            EXPECT_FLOAT_EQ(corner(arrow).y, at.y);
        }
    }

    // The world link's arrow shows, but a tap in its zone walks nobody.
    warp(17);
    ASSERT_TRUE(hud().arrowUp->isVisible());
    const ScreenExits& r = PathsLevels::exits(17);
    tap(r.topExit.x, r.topExit.y + 10.f);
    step();
    EXPECT_FALSE(walking());
    EXPECT_FALSE(game->exitTapped);
}

TEST_F(HudTest, TheIndicatorsWaitForControlAndCalm) {
    ASSERT_NE(freshGame(), nullptr);
    arrive(2, game->objects[0]->tapCentre());
    step(302);
    EXPECT_TRUE(hud().indicsShown);
    step(60);
    EXPECT_EQ(hud().arrowLeft->getOpacity(), 255);
    EXPECT_EQ(hud().pauseButton->getOpacity(), 255);

    // The apple's outcome: no control for its walk and its pictures, and the indicators stay away.
    tapObject(0);
    EXPECT_FALSE(hud().indicsShown);
    int frames = 0;
    while (game->objects[0]->state != InteractiveObject::OBJECT_DONE && frames < 2000) {
        step();
        ++frames;
        ASSERT_FALSE(hud().indicsShown) << frames;
    }
    EXPECT_GT(frames, 150);
    // Five calm seconds with control bring them back.
    step(300);
    EXPECT_FALSE(hud().indicsShown);
    step(2);
    EXPECT_TRUE(hud().indicsShown);
}

TEST_F(HudTest, EveryTapRipplesWhereItFalls) {
    ASSERT_NE(freshGame(), nullptr);
    arrive(2, game->objects[0]->tapCentre());
    auto expectRippleAt = [&](Vec2 p) {
        EXPECT_EQ(hud().waveTimer, 0);
        const Vec2 at = corner(hud().wave);
        EXPECT_FLOAT_EQ(at.x + 20.f, p.x);
        EXPECT_FLOAT_EQ(at.y + 20.f, p.y);
    };
    // On nothing, on the pause button; a drag makes none; on an exit, then on an object as the hero
    // walks out.
    for (const Vec2 p : {Vec2{160.f, 60.f}, Vec2{10.f, 225.f}}) {
        step(50);
        tap(p.x, p.y);
        expectRippleAt(p);
    }
    step(10);
    touch(100.f, 100.f, 100.f, 160.f);
    EXPECT_EQ(hud().waveTimer, 11);
    tap(315.f, 165.f);
    expectRippleAt({315.f, 165.f});
    ASSERT_TRUE(walking());
    step(5);
    const Vec2 apple = game->objects[0]->tapCentre();
    tap(apple.x, apple.y);
    expectRippleAt(apple);
    EXPECT_TRUE(hud().bandsShown);
}

TEST_F(HudTest, TheBandsCloseForEveryOutcomeAndGuardWalkAndOpenAfter) {
    ASSERT_NE(freshGame(), nullptr);
    arrive(2, game->objects[0]->tapCentre());
    step(70);
    EXPECT_FALSE(hud().bandsShown);
    tapObject(0);  // the apple: a success
    EXPECT_TRUE(hud().bandsShown);
    while (game->objects[0]->state != InteractiveObject::OBJECT_DONE) {
        step();
        ASSERT_TRUE(hud().bandsShown || game->objects[0]->state == InteractiveObject::OBJECT_DONE);
    }
    EXPECT_FALSE(hud().bandsShown);
    step(61);
    EXPECT_FLOAT_EQ(scaledTop(hud().topBand), -48.f);  // open again

    // The blob guards screen 5's way down: the hero walks to it with the bands closed, its fatal
    // failure plays, and the bands open as the screen fades for the new start (the apple's tutorial
    // over, so that nothing darkens the screen).
    game->tutoScreen5Done = true;
    arrive(5);
    const ScreenExits& r = PathsLevels::exits(5);
    tap(r.bottomExit.x, r.bottomExit.y - 10.f);
    EXPECT_TRUE(game->objects[1]->failRequested);
    EXPECT_TRUE(hud().bandsShown);
    EXPECT_TRUE(walking());
    step(61);
    EXPECT_FLOAT_EQ(scaledTop(hud().topBand), 0.f);  // closed in
    ASSERT_TRUE(runUntil([&] { return game->objects[1]->state == InteractiveObject::OBJECT_FAILURE; }));
    EXPECT_TRUE(hud().bandsShown);
    ASSERT_TRUE(runUntil([&] { return game->fade->fadingIn; }));
    EXPECT_FALSE(hud().bandsShown);
    ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }));
    EXPECT_EQ(game->objects[1]->state, InteractiveObject::OBJECT_IDLE);
    EXPECT_FALSE(hud().bandsShown);

    // The cat's failure of screen 25 is not fatal: the bands open as control comes back.
    arrive(25, game->objects[13]->tapCentre());
    tapObject(13);
    EXPECT_TRUE(hud().bandsShown);
    ASSERT_TRUE(runUntil([&] { return game->objects[13]->state == InteractiveObject::OBJECT_FAILURE; }));
    ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }));
    EXPECT_EQ(game->objects[13]->state, InteractiveObject::OBJECT_IDLE);
    EXPECT_FALSE(hud().bandsShown);
}

TEST_F(HudTest, TheWayToTheNextWorldKeepsTheBandsClosedUntilItsFirstScreen) {
    ASSERT_NE(freshGame(), nullptr);
    InteractiveObject* lock = game->objects[10];
    arrive(17, lock->tapCentre());
    game->invotory->addItem(ITEM_MONSTER_GIFT);
    Invotory::selectedItem = ITEM_MONSTER_GIFT;
    tapObject(10);
    ASSERT_TRUE(lock->useRequested);
    ASSERT_TRUE(runUntil([&] { return game->fade->fadingIn; }));
    EXPECT_EQ(lock->state, InteractiveObject::OBJECT_SUCCESS);
    // Through the fade and the change of world the bands stay closed; world 2's door opens them.
    while (game->screen == 17) {
        ASSERT_TRUE(hud().bandsShown);
        step();
    }
    EXPECT_EQ(game->screen, Game::WORLD2_FIRST_SCREEN);
    EXPECT_FALSE(hud().bandsShown);
}

TEST_F(HudTest, ASwitchTurnedOffIsWrittenToTheDataFileAtOnce) {
    ASSERT_NE(freshGame(), nullptr);
    step(10);
    ASSERT_FALSE(saved("data.dat"));  // a new game saves nothing before its first save point
    openBar();
    tap(45.f, 225.f);  // music
    EXPECT_FALSE(SFX::bgmOn);
    EXPECT_TRUE(audio()->isPaused());
    std::vector<unsigned char> bytes = fileBytes(saveDir / "data.dat");
    ASSERT_EQ(bytes.size(), 220u);
    EXPECT_EQ(bytes[155], 1);  // effects
    EXPECT_EQ(bytes[156], 0);  // music
    // The whole record as it stands: the slot still empty, nothing of the game record.
    const DataArchive* data = DataArchive::sharedInstance();
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), data->image.begin()));
    EXPECT_EQ(bytes[23], 1);
    EXPECT_FALSE(saved("game.dat"));

    tap(12.f, 225.f);  // effects
    EXPECT_FALSE(SFX::sfxOn);
    bytes = fileBytes(saveDir / "data.dat");
    EXPECT_EQ(bytes[155], 0);
    EXPECT_EQ(bytes[156], 0);

    // A drag over a switch changes nothing and writes nothing.
    std::filesystem::remove(saveDir / "data.dat");
    touch(45.f, 170.f, 45.f, 225.f);
    EXPECT_FALSE(SFX::bgmOn);
    EXPECT_FALSE(saved("data.dat"));
    // Both on again, and so on disk.
    tap(45.f, 225.f);
    tap(12.f, 225.f);
    bytes = fileBytes(saveDir / "data.dat");
    EXPECT_EQ(bytes[155], 1);
    EXPECT_EQ(bytes[156], 1);
}

TEST_F(HudTest, TheQuitBoxTakesEveryTapUntilItIsClosedOrConfirmed) {
    ASSERT_NE(freshGame(), nullptr);
    step(10);
    openBar();
    tap(290.f, 225.f);
    ASSERT_TRUE(hud().quitPopupShown);
    // An exit's zone, nothing, the bar between its buttons: the box keeps them all.
    for (const Vec2 p : {Vec2{315.f, 160.f}, Vec2{20.f, 60.f}, Vec2{150.f, 225.f}}) {
        tap(p.x, p.y);
        step();
        EXPECT_FALSE(walking());
    }
    tap(200.f, 120.f);  // return
    EXPECT_FALSE(hud().quitPopupShown);
    EXPECT_FALSE(walking());  // the tap that closed the box was the box's
    step();
    EXPECT_FALSE(MainScene::quitScreen);

    tap(290.f, 225.f);
    tap(100.f, 120.f);  // OK
    EXPECT_TRUE(hud().quitConfirmed);
    EXPECT_FALSE(MainScene::quitScreen);
    step();
    EXPECT_TRUE(MainScene::quitScreen);
    // The play layer is on its way out: no touch reaches it.
    tap(315.f, 160.f);
    step();
    EXPECT_FALSE(walking());
}

// The snake of screen 27 lies under the pause button and the bar's switches: a tap that opens the
// bar or turns a switch is the HUD's, and the snake takes only the taps beside them.
TEST_F(HudTest, ATapThatOpensTheBarOrTurnsASwitchLeavesTheSnakeUnderItAlone) {
    ASSERT_NE(freshGame(), nullptr);
    InteractiveObject* snake = game->objects[15];
    arrive(27, snake->tapCentre());
    const platform::Rect area = snake->record(InteractiveObject::OBJECT_IDLE).hitArea;
    for (const Vec2 p : {Vec2{20.f, 220.f}, Vec2{45.f, 225.f}, Vec2{12.f, 225.f}}) {
        SCOPED_TRACE(p.x);
        ASSERT_TRUE(area.origin.x <= p.x && p.x <= area.origin.x + area.size.width && area.origin.y <= p.y &&
                    p.y <= area.origin.y + area.size.height);
        tap(p.x, p.y);
        step();
        EXPECT_FALSE(snake->failRequested || snake->useRequested);
        EXPECT_FALSE(walking());
        EXPECT_TRUE(hud().menuShown);
        step(60);
    }
    EXPECT_FALSE(SFX::bgmOn);
    EXPECT_FALSE(SFX::sfxOn);
    // On the bar between its buttons, and above it: the snake's.
    tap(150.f, 225.f);
    EXPECT_TRUE(snake->failRequested);
}

TEST_F(HudTest, ATapOnTheShownArtworkPopupWalksNobody) {
    ASSERT_NE(freshGame(), nullptr);
    game->tutoScreen5Done = true;
    arrive(5);
    game->unlockArtwork(3);
    step(60);
    // On the popup, inside the blob's tap area: the popup keeps it.
    const Vec2 onPopup{160.f, 13.f};
    tap(onPopup.x, onPopup.y);
    EXPECT_FALSE(game->objects[1]->failRequested);
    EXPECT_FALSE(walking());
    EXPECT_TRUE(game->inputEnabled);
    // Once it has slid away the same tap reaches the blob.
    step(Popup::SHOWN_FRAMES + Popup::SLIDE_FRAMES);
    EXPECT_EQ(game->artworkUnlockPopup->sprite->isVisible(), false);
    tap(onPopup.x, onPopup.y);
    EXPECT_TRUE(game->objects[1]->failRequested);
    EXPECT_FALSE(DataArchive::sharedInstance()->artworkLocked[3]);
}

TEST_F(HudTest, ASecondFireflyWhileThePopupSlidesShowsTheNewCountFromTheStart) {
    ASSERT_NE(freshGame(), nullptr);
    step(10);
    Popup& popup = *game->lucioleUnlockPopup;
    game->unlockLuciole(0);
    step(30);
    EXPECT_GT(popup.drawnPosition().x, Popup::LUCIOLE_REST.x);
    game->unlockLuciole(4);
    EXPECT_EQ(popup.frame, 1);
    EXPECT_EQ(popup.timer, 0);
    step();
    EXPECT_FLOAT_EQ(popup.drawnPosition().x, Popup::LUCIOLE_REST.x);  // back where it slides in from
    EXPECT_EQ(popup.sprite->getTextureRect().origin.y, 30.f);         // the count 2
    step(60);
    EXPECT_FLOAT_EQ(popup.drawnPosition().x, 0.f);
    // A firefly already caught is not counted or announced again.
    game->unlockLuciole(4);
    EXPECT_GT(popup.timer, 0);
    EXPECT_EQ(DataArchive::sharedInstance()->lucioleCount[0], 2);
}

}  // namespace
