/*
 * Feeds touches and updates to the in-game HUD and checks where its sprites end up, how opaque
 * they are and which flags change. Touches take effect on the flags at once, while slides, fades
 * and pulses only advance in updateInterface. The first update after a start draws step 0, so a
 * movement of 60 steps is complete after 61 updates, which explains the odd counts in many tests.
 * Positions are compared as top-left corners in a 320 x 240 window with y running down. The sound
 * switches and the firefly counts live outside the HUD and are reset around each test.
 */
#include "objects/Interface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/ClassState.h"
#include "audio/SFX.h"
#include "save/DataArchive.h"
#include "support/EngineFixture.h"

namespace {

using platform::Sprite;
using platform::Vec2;

// A HUD on its own layer (320 x 240 window) with pictures of known sizes, counting slot 1's fireflies.
class InterfaceTest : public EngineTest {
  protected:
    // The pictures have to be registered before create, which builds the sprites from them. Their
    // sizes are chosen so that expected positions can be worked out by hand.
    void SetUp() override {
        EngineTest::SetUp();
        fakeImage(Interface::BLACK_PICTURE, 16, 16);
        for (const char* arrow : {Interface::ARROW_LEFT_PICTURE, Interface::ARROW_RIGHT_PICTURE,
                                  Interface::ARROW_UP_PICTURE, Interface::ARROW_DOWN_PICTURE})
            fakeImage(arrow, 20, 20);
        // Strips of equal pictures side by side: seven of 20 points for the slide hint and twelve
        // glyphs of 8 points for the counter.
        fakeImage(Interface::SLIDE_ARROW_PICTURE, 7 * 20, 30);
        fakeImage(Interface::COUNTER_PICTURE, 12 * 8, 10);
        fakeImage(Interface::PAUSE_PICTURE, 24, 24);
        fakeImage(Interface::MENU_BAR_PICTURE, 320, 30);
        fakeImage(Interface::SOUND_PICTURE, 22, 22);
        fakeImage(Interface::MUSIC_PICTURE, 22, 22);
        fakeImage(Interface::QUIT_PICTURE, 50, 22);
        fakeImage(Interface::WAVE_PICTURE, 40, 40);
        fakeImage(Interface::QUIT_POPUP_PICTURE, 200, 80);
        fakeImage(Interface::RETURN_PICTURE, 60, 24);
        fakeImage(Interface::OK_PICTURE, 60, 24);
        // Clears the shared state before the HUD is built, so that switches or counts changed by
        // another test do not reach this one.
        ClassState::resetAll();
        layer = platform::Layer::create();
        hud = platform::RefPtr<Interface>::adopt(Interface::create(layer, 1));
        ASSERT_TRUE(hud);
    }
    // The HUD lets go of its sprites while the layer still exists, and the shared state is reset
    // only after both are gone.
    void TearDown() override {
        hud->releaseDatas();
        hud.reset();
        layer.reset();
        ClassState::resetAll();
        EngineTest::TearDown();
    }

    void updates(int n) {
        for (int i = 0; i < n; ++i) hud->updateInterface();
    }
    // A press and a release on the same point. The second argument of touchEnd says that the touch
    // was a tap; drag passes false there.
    void tap(float x, float y) {
        hud->touchBegan({x, y});
        hud->touchEnd({x, y}, true);
    }
    void drag(Vec2 from, Vec2 to) {
        hud->touchBegan(from);
        hud->touchMove(to);
        hud->touchEnd(to, false);
    }
    // The point lies on the pause button, which covers (5, 211) to (29, 235). A failed ASSERT only
    // leaves this helper, not the test that called it.
    void openBar() {
        tap(10.f, 225.f);
        updates(60);
        ASSERT_TRUE(hud->menuShown);
    }
    // The design point of a sprite's top-left corner, from its position and scaled size.
    static Vec2 topLeft(const Sprite* s) {
        const platform::Size size = s->getContentSize();
        // Sprites are placed by their centre, relative to the middle of the window and with y up.
        // The 200 x 80 quit box at (0, 0) gives (160 - 100, 120 - 40) = (60, 80).
        return {s->getPositionX() + 160.f - size.width * s->getScaleX() / 2.f,
                120.f - size.height * s->getScaleY() / 2.f - s->getPositionY()};
    }
    static void expectAt(const Sprite* s, float x, float y) {
        const Vec2 p = topLeft(s);
        EXPECT_FLOAT_EQ(p.x, x);
        EXPECT_FLOAT_EQ(p.y, y);
    }
    int glyphShown(int i) const {
        // The glyph shown is read from where its texture rectangle starts in the strip: an origin
        // of 40 is glyph 5.
        return static_cast<int>(hud->counterGlyphs[i]->getTextureRect().origin.x / 8.f);
    }

    platform::RefPtr<platform::Layer> layer;
    platform::RefPtr<Interface> hud;
};

TEST_F(InterfaceTest, BuildsEverythingHiddenWithTheBandsDrawnOnTop) {
    // What the layer draws, in order: the counter, then the bar and its buttons under the arrows,
    // the pause button, the quit box and last the bands.
    const std::vector<platform::Node*> expected = {hud->counterGlyphs[0],
                                                   hud->counterGlyphs[1],
                                                   hud->counterGlyphs[2],
                                                   hud->counterGlyphs[3],
                                                   hud->counterGlyphs[4],
                                                   hud->menuBar,
                                                   hud->wave,
                                                   hud->quitButton,
                                                   hud->musicButton,
                                                   hud->soundButton,
                                                   hud->arrowDown,
                                                   hud->arrowUp,
                                                   hud->arrowRight,
                                                   hud->arrowLeft,
                                                   hud->pauseButton,
                                                   hud->quitPopup,
                                                   hud->okButton,
                                                   hud->returnButton,
                                                   hud->topBand,
                                                   hud->bottomBand};
    // Compares the nodes themselves in drawing order, so an extra, absent or swapped sprite fails.
    // The hint arrows and the dimmer are built but stay off the layer, as checked next.
    EXPECT_EQ(layer->sortedChildren(), expected);
    for (const auto& arrow : hud->hintArrows) EXPECT_EQ(arrow->getParent(), nullptr);
    EXPECT_EQ(hud->dimmer->getParent(), nullptr);
    EXPECT_EQ(hud->dimmer->getOpacity(), 155);
    EXPECT_EQ(hud->dimmer->getScale(), 20.f);

    for (const Sprite* s : {hud->quitPopup.get(), hud->okButton.get(), hud->returnButton.get()})
        EXPECT_FALSE(s->isVisible());
    expectAt(hud->quitPopup, 60.f, 80.f);
    expectAt(hud->okButton, 95.f, 120.f);
    expectAt(hud->returnButton, 165.f, 120.f);
    expectAt(hud->pauseButton, 5.f, 211.f);
    // The slide hint shows the first of its seven pictures, centred at y 80.
    EXPECT_EQ(hud->hintArrows[1]->getTextureRect().size.width, 20.f);
    expectAt(hud->hintArrows[1], 150.f, 80.f);
    // The counter's glyphs one point apart, invisible until the player idles.
    for (int i = 0; i < 5; ++i) {
        expectAt(hud->counterGlyphs[i], 5.f + 9.f * i, 5.f);
        EXPECT_EQ(hud->counterGlyphs[i]->getOpacity(), 0);
    }

    // The bands, the bar and the ripple get their places in the update, so one has to run before
    // they are measured.
    updates(1);
    // The bands wait beyond the edges, 320 wide and three pictures high; the bar below the bottom.
    expectAt(hud->topBand, 0.f, -48.f);
    // The window's lower edge is y = 240, so a top edge there is just out of sight. Likewise the
    // upper band, 3 x 16 = 48 points high, starts at -48.
    expectAt(hud->bottomBand, 0.f, 240.f);
    EXPECT_EQ(hud->topBand->getContentSize().width * hud->topBand->getScaleX(), 320.f);
    expectAt(hud->menuBar, 0.f, 240.f);
    EXPECT_EQ(hud->wave->getOpacity(), 0);
    EXPECT_EQ(hud->arrowLeft->getOpacity(), 0);
}

TEST_F(InterfaceTest, TheCounterReadsTheSlotsCountOverFifteen) {
    struct Case {
        int caught, tens, units;
    };
    // A damaged save may hold any count: the counter never shows more than 15 or less than 0.
    const Case cases[] = {{0, 0, 0}, {9, 0, 9}, {10, 1, 0}, {15, 1, 5}, {16, 1, 5}, {-3, 0, 0}, {1000, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caught);
        // The count is changed behind the HUD's back, which shows that it is read again on each
        // update and not only at creation.
        DataArchive::sharedInstance()->lucioleCount[1] = c.caught;
        DataArchive::sharedInstance()->lucioleCount[0] = 7;  // another slot's count is not shown
        updates(1);
        EXPECT_EQ(glyphShown(0), c.tens);
        EXPECT_EQ(glyphShown(1), c.units);
        // After the two digits of the count come the sign and the fixed total, whose digits 1 and
        // 5 are the same in every case.
        EXPECT_EQ(glyphShown(2), Interface::COUNTER_SIGN_GLYPH);
        EXPECT_EQ(glyphShown(3), 1);
        EXPECT_EQ(glyphShown(4), 5);
    }
}

TEST_F(InterfaceTest, FiveIdleSecondsFadeTheIndicatorsInAndATouchFadesThemOut) {
    // The flag goes up on update 302, not 301, and the fade then needs 60 more updates to reach
    // full opacity.
    updates(301);
    EXPECT_FALSE(hud->indicsShown);
    updates(1);
    EXPECT_TRUE(hud->indicsShown);
    updates(59);
    EXPECT_LT(hud->arrowUp->getOpacity(), 255);
    updates(1);  // 60 updates of fading in
    for (const Sprite* s :
         {hud->arrowLeft.get(), hud->arrowRight.get(), hud->arrowUp.get(), hud->arrowDown.get(),
          hud->pauseButton.get(), hud->counterGlyphs[0].get(), hud->counterGlyphs[4].get()})
        EXPECT_EQ(s->getOpacity(), 255);
    EXPECT_EQ(hud->wave->getOpacity(), 0);

    // A touch anywhere counts, even in the middle of the window where there is no button, and it
    // acts on press, before any release.
    hud->touchBegan({160.f, 120.f});
    EXPECT_FALSE(hud->indicsShown);
    EXPECT_EQ(hud->idleFrames, 0);
    // The first update of the fade is step 0, so 31 updates reach step 30 of 60: half of 255, cut
    // to 127. The next 30 finish it.
    updates(31);
    EXPECT_EQ(hud->pauseButton->getOpacity(), 127);
    updates(30);
    EXPECT_EQ(hud->pauseButton->getOpacity(), 0);

    // Kept at 0 idle frames (the play layer does so while the player has no control): never shown.
    for (int i = 0; i < 600; ++i) {
        hud->idleFrames = 0;
        updates(1);
    }
    EXPECT_FALSE(hud->indicsShown);
}

TEST_F(InterfaceTest, TheExitArrowsPulseBetweenOneAndTwoEveryTwoSeconds) {
    // Pairs of pulse step and expected scale. The pulse is eased and not linear: a straight line
    // would give 1.983 at step 59, outside the tolerance around 1.999.
    const std::pair<int, float> scales[] = {{0, 1.f},   {30, 1.5f}, {59, 1.999f}, {60, 2.f},
                                            {90, 1.5f}, {120, 1.f}, {150, 1.5f}};
    int done = 0;
    for (const auto& [counter, scale] : scales) {
        // Step n is drawn by update n + 1, and only the updates not yet run are added. Going from
        // step 0 to step 30 runs 31 - 1 = 30.
        updates(counter + 1 - done);
        done = counter + 1;
        EXPECT_NEAR(hud->arrowLeft->getScale(), scale, 0.001f) << counter;
        EXPECT_EQ(hud->arrowDown->getScale(), hud->arrowLeft->getScale());
    }
}

TEST_F(InterfaceTest, ThePauseButtonSlidesTheBarUpAndASecondShowDoesNotRestartIt) {
    tap(33.f, 207.f);  // within 10 points right of the button, 4 above it
    EXPECT_TRUE(hud->menuShown);
    updates(30);
    // Asked for again halfway, the slide must carry on. A restart would put menuTimer back to 0
    // and leave the bar short of its place after the 31 updates that follow.
    hud->showMenu();
    EXPECT_EQ(hud->menuTimer, 30);
    updates(31);
    // Fully up, the 30 point bar rests on the window's lower edge: 240 - 30 = 210. The quit button
    // ends 5 points from the right: 320 - 50 - 5 = 265.
    expectAt(hud->menuBar, 0.f, 210.f);
    expectAt(hud->soundButton, 5.f, 217.f);
    expectAt(hud->musicButton, 37.f, 217.f);
    expectAt(hud->quitButton, 265.f, 217.f);
    EXPECT_EQ(hud->pauseButton->getOpacity(), 0);

    hud->hideMenu();
    updates(61);
    expectAt(hud->menuBar, 0.f, 240.f);

    tap(35.f, 220.f);  // beside the button's zone: nothing opens
    // Both taps miss by a little: x = 35 is 6 points right of the picture and y = 205 is 6 above
    // it, while the opening tap was 4 points off each way.
    tap(20.f, 205.f);
    EXPECT_FALSE(hud->menuShown);
}

TEST_F(InterfaceTest, AStraightDragUpFromTheBottomOpensTheBarAndOneDownClosesIt) {
    // 30 points sideways are still accepted, here and in the drag that closes the bar; 31 are not.
    drag({100.f, 230.f}, {130.f, 150.f});
    EXPECT_TRUE(hud->menuShown);
    drag({100.f, 150.f}, {100.f, 199.f});  // not far enough down
    EXPECT_TRUE(hud->menuShown);
    drag({100.f, 150.f}, {131.f, 230.f});  // 31 points sideways
    EXPECT_TRUE(hud->menuShown);
    // What counts for closing is where the drag ends, not its length: this one runs 40 points down
    // to y = 200 and closes, while the 49 points down to y = 199 did not.
    drag({100.f, 160.f}, {70.f, 200.f});
    EXPECT_FALSE(hud->menuShown);
    drag({100.f, 199.f}, {100.f, 100.f});  // started above the bottom band
    EXPECT_FALSE(hud->menuShown);
}

TEST_F(InterfaceTest, OnlyTapsOnTheOpenBarToggleTheSwitches) {
    // A closed bar: its buttons' places belong to the pause button.
    tap(10.f, 225.f);
    EXPECT_TRUE(SFX::sfxOn);
    updates(60);

    // A tap on the open bar and which switches it should flip.
    struct Case {
        float x, y;
        bool effects, music;  // toggled
    };
    // The zones meet without a gap: x = 30 still belongs to the sound switch, 31 to 60 to the
    // music switch and 61 to neither. y = 209 is just above the bar.
    const Case cases[] = {{5.f, 220.f, true, false},   {30.f, 239.f, true, false},
                          {31.f, 210.f, false, true},  {60.f, 230.f, false, true},
                          {61.f, 230.f, false, false}, {45.f, 209.f, false, false},
                          {200.f, 230.f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // Reads the switches before each tap, because the cases build on one another and a toggle
        // is only visible as a change.
        const bool effects = SFX::sfxOn, music = SFX::bgmOn;
        tap(c.x, c.y);
        EXPECT_EQ(SFX::sfxOn, c.effects ? !effects : effects);
        EXPECT_EQ(SFX::bgmOn, c.music ? !music : music);
        EXPECT_EQ(hud->soundButton->getOpacity(), SFX::sfxOn ? 255 : 155);
        EXPECT_EQ(hud->musicButton->getOpacity(), SFX::bgmOn ? 255 : 155);
    }
    // Both switches were toggled twice: on again. Music off pauses the channel at once.
    ASSERT_TRUE(SFX::sfxOn && SFX::bgmOn);
    tap(45.f, 225.f);
    EXPECT_FALSE(SFX::bgmOn);
    ASSERT_FALSE(audio()->log().empty());
    EXPECT_EQ(audio()->log().back().op, "pause");

    // A drag that ends on a switch toggles nothing.
    drag({12.f, 180.f}, {12.f, 225.f});
    // Starts on the music switch and ends on the sound switch, so neither the start nor the end of
    // a drag may toggle.
    drag({45.f, 225.f}, {12.f, 225.f});
    EXPECT_TRUE(SFX::sfxOn);
    EXPECT_FALSE(SFX::bgmOn);
}

TEST_F(InterfaceTest, TheQuitBoxClosesOnReturnAndConfirmsOnOk) {
    openBar();
    tap(280.f, 225.f);
    ASSERT_TRUE(hud->quitPopupShown);
    for (const Sprite* s : {hud->quitPopup.get(), hud->okButton.get(), hud->returnButton.get()}) {
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->getOpacity(), 255);
    }

    // Pressing shows on OK only; sliding off releases it.
    hud->touchBegan({100.f, 120.f});
    EXPECT_EQ(hud->okButton->getOpacity(), 155);
    hud->touchMove({200.f, 120.f});
    EXPECT_EQ(hud->okButton->getOpacity(), 155);
    EXPECT_EQ(hud->returnButton->getOpacity(), 255);
    hud->touchMove({160.f, 170.f});
    EXPECT_EQ(hud->okButton->getOpacity(), 255);
    hud->touchEnd({160.f, 170.f}, false);

    // Inside the box but outside both buttons (their shared edge included), and the bar still works.
    tap(160.f, 120.f);
    tap(100.f, 80.f);
    // This lands on the sound switch in the bar, outside the box, and turns the sound effects off.
    // The checks near the end of the test rely on that.
    tap(10.f, 225.f);
    EXPECT_TRUE(hud->quitPopupShown);
    EXPECT_FALSE(SFX::sfxOn);

    // The tap zones are larger than the pictures: this point is 20 above the return button's
    // picture, and (61, 159) below is near the box's corner, yet both count.
    tap(200.f, 100.f);
    EXPECT_FALSE(hud->quitPopupShown);
    for (const Sprite* s : {hud->quitPopup.get(), hud->okButton.get(), hud->returnButton.get()})
        EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(hud->quitConfirmed);

    tap(300.f, 215.f);
    tap(61.f, 159.f);
    EXPECT_TRUE(hud->quitConfirmed);
    EXPECT_TRUE(hud->quitPopup->isVisible());
    EXPECT_EQ(hud->okButton->getOpacity(), 155);

    // Confirmed: every later touch is ignored.
    updates(60);
    // A tap that got through would set the ripple's timer back to 0, so an unchanged value shows
    // that the touches were dropped before anything else.
    const int ripple = hud->waveTimer;
    tap(10.f, 225.f);
    tap(200.f, 100.f);
    drag({100.f, 150.f}, {100.f, 230.f});
    EXPECT_FALSE(SFX::sfxOn);
    EXPECT_TRUE(hud->quitPopupShown);
    EXPECT_TRUE(hud->menuShown);
    EXPECT_EQ(hud->waveTimer, ripple);
}

TEST_F(InterfaceTest, EveryTapStartsARippleOnItsPoint) {
    tap(100.f, 50.f);
    EXPECT_EQ(hud->waveTimer, 0);
    expectAt(hud->wave, 80.f, 30.f);
    std::vector<int> opacity;
    float scaleAt30 = 0.f;
    // Entry i is step i of the ripple, 41 in all. It fades in up to step 20, with 127 at the
    // halfway step 10, and is gone again at step 40.
    for (int i = 0; i <= 40; ++i) {
        updates(1);
        opacity.push_back(hud->wave->getOpacity());
        if (i == 30) scaleAt30 = hud->wave->getScale();
    }
    EXPECT_EQ(opacity[0], 0);
    EXPECT_EQ(opacity[10], 127);
    EXPECT_EQ(*std::max_element(opacity.begin(), opacity.end()), 255);
    EXPECT_EQ(opacity[20], 255);
    EXPECT_EQ(opacity[40], 0);
    EXPECT_EQ(scaleAt30, 1.f);
    EXPECT_EQ(topLeft(hud->wave).x + 20.f, 100.f);  // it grows about the tap point

    // Also on the bar and on the quit box; a drag makes none.
    drag({10.f, 10.f}, {20.f, 100.f});
    EXPECT_EQ(hud->waveTimer, 41);
    tap(10.f, 225.f);
    EXPECT_EQ(hud->waveTimer, 0);
}

TEST_F(InterfaceTest, TheBandsCloseInOverSixtyUpdatesAndOpenAgain) {
    updates(1);
    hud->showCutscenesBands();
    // Stops halfway for the second call. With a restart, the next 31 updates would only bring the
    // bands half in, to -24, and not to 0.
    updates(30);
    hud->showCutscenesBands();  // already closing: no restart
    updates(31);
    expectAt(hud->topBand, 0.f, 0.f);
    // The lower band is also 48 points high, so closed in it starts at 240 - 48 = 192.
    expectAt(hud->bottomBand, 0.f, 192.f);
    hud->hideCutscenesBands();
    updates(31);
    expectAt(hud->topBand, 0.f, -24.f);
    expectAt(hud->bottomBand, 0.f, 216.f);
    updates(30);
    expectAt(hud->topBand, 0.f, -48.f);
    expectAt(hud->bottomBand, 0.f, 240.f);
}

TEST_F(InterfaceTest, WithoutAnyPictureTheHudStillRunsAndTakesTouches) {
    // The fixture's HUD has already loaded the pictures, so the texture cache must be emptied as
    // well as the registry; otherwise the second HUD would still find them.
    platform::Director::getInstance()->getTextureCache().removeAllTextures();
    platform::null::FakeImageRegistry::instance().clear();
    // A layer of its own, since the fixture's layer is already full of sprites and could not show
    // that this HUD adds none.
    platform::RefPtr<platform::Layer> bare = platform::Layer::create();
    platform::RefPtr<Interface> empty = platform::RefPtr<Interface>::adopt(Interface::create(bare, 0));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(bare->getChildren().empty());
    // Runs past the idle limit and the whole fade-in, 302 + 60 updates, so that the indicators are
    // animated without sprites too.
    for (int i = 0; i < 400; ++i) empty->updateInterface();
    empty->touchBegan({5.f, 235.f});  // the pause button's zone without its picture
    empty->touchEnd({5.f, 235.f}, true);
    // The quit button and then OK, with no update in between: the zones and flags work without the
    // sprites and without waiting for the bar to slide.
    empty->touchEnd({280.f, 225.f}, true);
    empty->touchEnd({100.f, 120.f}, true);
    empty->updateInterface();
    EXPECT_TRUE(empty->quitConfirmed);
    empty->releaseDatas();
    EXPECT_EQ(Interface::create(nullptr, 0), nullptr);
}

}  // namespace
