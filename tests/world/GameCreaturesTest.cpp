#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundFiles.h"
#include "world/PuzzleFixture.h"

using platform::Vec2;

namespace {

// The pond, the cocoons, the stack, the rain, the waterfall and the fall, with pictures of the sizes
// the generated pack gives them (the frogs' frames 16 points square).
class CreatureTest : public PuzzleTest {
  protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        fakeImages({{Froggs::SHEET_PICTURE, 80, 80},
                    {Froggs::BRANCH_PICTURE, 360, 26},
                    {Froggs::WATER0_PICTURE, 320, 80},
                    {Froggs::WATER1_PICTURE, 336, 70}});
        for (char c = 'a'; c <= 'z'; ++c) fakeImage(Froggs::letterPath(c), 16, 16);
        for (char c : Cocons::LETTERS) fakeImage(Cocons::cocoonPath(c), 24, 32);
        fakeImage(TrioCroco::POTATO_PICTURE, 22, 14);
        fakeImage(TrioCroco::FRUIT_PICTURE, 20, 16);
        fakeImage(TrioCroco::BUSH_PICTURE, 26, 18);
        fakeImage(Rain::DROP_PICTURE, 4, 10);
        for (int i = 0; i < Cascade::FRAME_COUNT; ++i) fakeImage(Cascade::framePath(i), 40, 200);
        for (int i = 0; i < IntroWorld::BEAM_COUNT; ++i) fakeImage(IntroWorld::beamPath(i), 28, 210);
    }

    // A touch down and up at a window point (design points, origin bottom-left), given to the
    // director as the device's pixels, as a finger on the drawn picture would.
    void touchWindow(Vec2 w) {
        const platform::View* view = director()->getOpenGLView();
        const float perPoint = view->pixelsPerPoint();
        const float px = w.x * perPoint, py = view->getFrameSize().height - w.y * perPoint;
        director()->handleTouchBegan(0, px, py);
        step();
        director()->handleTouchEnded(0, px, py);
    }
    // Where the centre of frog j is drawn now.
    Vec2 drawnFrog(int j) const {
        const platform::Sprite* s = game->froggs->frogs[j].sprite;
        const platform::Size c = s->getContentSize();
        return s->nodeToWorldTransform().apply({c.width * 0.5f, c.height * 0.5f});
    }
    // Zooms the pond in with a tap on frog 1 as it is drawn and waits for the zoom's end.
    void zoomIn() {
        touchWindow(drawnFrog(1));
        ASSERT_TRUE(game->zoomIn);
        ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }, 70));
        step();
        ASSERT_FLOAT_EQ(game->getScaleX(), game->baseScale.x + Game::POND_ZOOM_SCALE);
    }
    // Frog j tapped where it is drawn, then its song left to run out.
    void singFrog(int j) {
        touchWindow(drawnFrog(j));
        step(Froggs::SONG_FRAMES + 1);
    }
    std::string frogRing() const { return std::string(game->froggs->ring, Froggs::RING_LENGTH); }
    // Cocoon i tapped, then its pulse left to run out.
    void singCocoon(int i) {
        const Vec2 p = game->cocons->freeTapPoint(i);
        tap(p.x, p.y);
        step(Cocons::PULSE_FRAMES + 1);
    }
    void singCocoons(const std::string& word) {
        for (char c : word) singCocoon(int(std::string(Cocons::LETTERS, Cocons::COCOON_COUNT).find(c)));
    }
    // The effects played since the last call, by name.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> names;
        for (const auto& call : audio()->log())
            for (int e = 0; e < int(sound_files::EFFECT_NAMES.size()); ++e)
                if (call.op == "effect" && call.path == sound_files::effectPath(e))
                    names.push_back(sound_files::EFFECT_NAMES[e]);
        audio()->clearLog();
        return names;
    }
    static bool played(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The slot was completed: the next game replays it, with `unlocked` already unlocked.
    static void completedSlot(const std::string& unlocked) {
        DataArchive* data = DataArchive::sharedInstance();
        data->slotEmpty[0] = false;
        data->gameCompleted[0] = true;
        for (char c : unlocked) data->letterLocked[c - 'a'] = false;
    }
    bool inLayer(const platform::Node* node) const { return node && node->getParent() == game; }
};

}  // namespace

// Before screen 7 the pond takes no tap; after it a tap in the pond zooms in over 60 frames, during
// which the screen takes no touch.
TEST_F(CreatureTest, ThePondListensOnceTheQueenFrogHasBeenHeard) {
    ASSERT_NE(startGame(), nullptr);
    warp(3);
    ASSERT_FALSE(game->froggs->heardQueen);
    touchWindow(drawnFrog(0));
    step(5);
    EXPECT_FALSE(game->zoomIn);
    for (const auto& frog : game->froggs->frogs) EXPECT_FALSE(frog.singing);
    EXPECT_EQ(frogRing(), std::string(Froggs::RING_LENGTH, '0'));

    warp(7);
    EXPECT_TRUE(game->froggs->heardQueen);
    warp(3);
    EXPECT_FLOAT_EQ(game->zoomAmount, 0.f);
    touchWindow(drawnFrog(1));
    EXPECT_TRUE(game->zoomIn);
    EXPECT_FALSE(game->inputEnabled);
    EXPECT_FALSE(game->froggs->frogs[1].singing);  // the zooming tap is the pond's alone
    EXPECT_FALSE(game->invotory->open);
    step(30);
    touchWindow(drawnFrog(0));
    EXPECT_FALSE(game->froggs->frogs[0].singing);
    ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }, 40));
    EXPECT_EQ(game->zoomFrames, Game::POND_ZOOM_FRAMES + 1);
    step();
    EXPECT_FLOAT_EQ(game->zoomAmount, 1.f);
    EXPECT_FLOAT_EQ(game->getScaleX(), 1.2f);
    // The upper half of the zoomed view zooms back out.
    tap(160, 60);
    EXPECT_FALSE(game->zoomIn);
    EXPECT_FALSE(game->inputEnabled);
    ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }, 70));
    step();
    EXPECT_FLOAT_EQ(game->getScaleX(), 1.f);
}

// A tap in the pond while the hero walks out starts the zoom as he leaves: the next screens are
// shown and tapped at the layer's own scale, and the way back to the pond still answers.
TEST_F(CreatureTest, AZoomStartedOnTheWayOutStaysOnThePond) {
    ASSERT_NE(startGame(), nullptr);
    warp(7);
    warp(3);
    const Vec2 ownScale{game->getScaleX(), game->getScaleY()};
    const ScreenExits& pond = PathsLevels::exits(3);
    tap(pond.leftExit.x + 10, pond.leftExit.y);
    ASSERT_TRUE(game->player->moving);
    step(3);
    tap(160, 150);
    ASSERT_TRUE(game->zoomIn);
    runUntilScreenChanges();
    ASSERT_EQ(game->screen, 2);
    ASSERT_TRUE(runUntil([&] { return !game->player->moving && game->inputEnabled; }, 600));
    step(30);
    EXPECT_FLOAT_EQ(game->getScaleX(), ownScale.x);
    EXPECT_FLOAT_EQ(game->getScaleY(), ownScale.y);
    EXPECT_FALSE(game->zoomIn);
    EXPECT_FLOAT_EQ(game->zoomAmount, 0.f);
    // The right exit leads back to the pond, which starts zoomed out.
    const ScreenExits& before = PathsLevels::exits(2);
    tap(before.rightExit.x - 20, before.rightExit.y);
    EXPECT_TRUE(game->player->moving);
    EXPECT_FALSE(game->invotory->open);
    runUntilScreenChanges();
    EXPECT_EQ(game->screen, 3);
    step(Game::SCREEN_FADE_FRAMES + 1);
    EXPECT_FLOAT_EQ(game->getScaleX(), ownScale.x);
    EXPECT_FALSE(game->zoomIn);
}

// The zoomed view is the play layer scaled about the window centre: a tap on each frog where it is
// drawn reaches that frog, at 4:3 and on a 16:9 frame, through the device's touches.
TEST_F(CreatureTest, EachDrawnFrogTappedWhileZoomedSings) {
    for (const platform::Size frame : {platform::Size{320, 240}, platform::Size{1280, 720}}) {
        SCOPED_TRACE(frame.width);
        endGame();
        setFrame(frame.width, frame.height);
        ASSERT_NE(startGame(), nullptr);
        warp(7);
        warp(3);
        zoomIn();
        for (int j = 0; j < Froggs::FROG_COUNT; ++j) {
            touchWindow(drawnFrog(j));
            for (int k = 0; k < Froggs::FROG_COUNT; ++k)
                EXPECT_EQ(game->froggs->frogs[k].singing, k == j) << j;
            EXPECT_TRUE(game->zoomIn);
            step(Froggs::SONG_FRAMES + 1);
        }
        EXPECT_EQ(frogRing().substr(0, 5), "hello");
        EXPECT_FALSE(game->froggs->listening);
    }
}

// "hello" sung on the zoomed pond: the final song, frog by frog, then the reward (the pond zooms out,
// "enigma", the Musicom teaches the word), the way to screen 4 open and the slot saved. Letters sung
// on an earlier visit do not count.
TEST_F(CreatureTest, HelloOnThePondSolvesItZoomsOutTeachesTheWordAndOpensTheWay) {
    ASSERT_NE(startGame(), nullptr);
    warp(7);
    warp(3);
    zoomIn();
    singFrog(0);
    singFrog(1);
    tap(160, 60);
    ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }, 70));
    warp(2);
    warp(3);
    EXPECT_EQ(frogRing(), std::string(Froggs::RING_LENGTH, '0'));
    zoomIn();
    for (int j : {2, 3, 4}) singFrog(j);
    EXPECT_TRUE(game->froggs->listening);
    EXPECT_TRUE(game->checkBlockedPath());

    for (int j = 0; j < Froggs::FROG_COUNT; ++j) singFrog(j);
    ASSERT_FALSE(game->froggs->listening);
    // Frog 4 leaves its rest 120 frames after frog 0; solved on the update that finds 240 frames.
    step();
    int frog0Starts = -1, frog4Starts = -1;
    ASSERT_TRUE(runUntil(
        [&] {
            const Froggs& f = *game->froggs;
            if (frog0Starts < 0 && f.frogs[0].songFrames > 0) frog0Starts = f.finaleFrames;
            if (frog4Starts < 0 && f.frogs[4].songFrames > 0) frog4Starts = f.finaleFrames;
            return f.solved;
        },
        300));
    EXPECT_EQ(frog4Starts - frog0Starts, 4 * Froggs::FINALE_SPACING);
    EXPECT_EQ(game->froggs->finaleFrames, Froggs::FINALE_FRAMES + 1);
    EXPECT_TRUE(game->froggs->rewarded);
    EXPECT_FALSE(game->zoomIn);
    EXPECT_EQ(game->zoomFrames, 0);
    EXPECT_TRUE(played(effectsPlayed(), "enigma"));
    EXPECT_TRUE(game->musicom->playingWord);
    EXPECT_EQ(game->musicom->wordToPlay, "hello");
    step();
    EXPECT_FALSE(game->inputEnabled);
    for (const auto& frog : game->froggs->frogs) EXPECT_FALSE(frog.sprite->isVisible());
    EXPECT_FALSE(game->checkBlockedPath());

    ASSERT_TRUE(runUntil([&] { return !game->musicom->playingWord; }, 600));
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_FLOAT_EQ(game->getScaleX(), 1.f);
    for (char c : std::string("helo")) EXPECT_FALSE(game->musicom->isLocked(c)) << c;
    EXPECT_EQ(fileBytes(saveDir / "game.dat").at(37), 1);  // froggsSolved
    // A tap in the pond no longer zooms; the right exit leads on.
    standAt({40, 145});
    tap(165, 180);
    EXPECT_FALSE(game->zoomIn);
    tap(310, 150);
    EXPECT_TRUE(game->player->moving);
    EXPECT_EQ(game->exitTarget, 4);
}

// On a replay the frogs' word teaches nothing: a zoom-out tap in the last 60 frames of their final
// song used to leave control off for good; the end of the zoom gives it back.
TEST_F(CreatureTest, AReplaysZoomOutDuringTheLastSongGivesControlBack) {
    completedSlot("helox");
    ASSERT_NE(startGame(), nullptr);
    ASSERT_TRUE(game->replayAfterEnding);
    warp(7);
    warp(3);
    zoomIn();
    for (int j = 0; j < Froggs::FROG_COUNT; ++j) singFrog(j);
    ASSERT_TRUE(runUntil([&] { return game->froggs->finaleFrames == 215; }, 300));
    ASSERT_TRUE(game->inputEnabled);
    tap(160, 60);
    ASSERT_FALSE(game->zoomIn);
    ASSERT_FALSE(game->inputEnabled);
    ASSERT_TRUE(runUntil([&] { return game->froggs->rewarded; }, 100));
    EXPECT_FALSE(game->musicom->playingWord);
    EXPECT_FALSE(game->inputEnabled);
    ASSERT_TRUE(runUntil([&] { return game->inputEnabled; }, Game::POND_ZOOM_FRAMES + 2));
    step(200);
    EXPECT_TRUE(game->inputEnabled);
}

// "greattarant" on the cocoons, each tap after the last pulse: one wrong letter in the middle fails;
// the word found across the end of the ring fades them out (taps then ignored), gives possession 25
// with "enigma", teaches the word, and the claw can then be taken.
TEST_F(CreatureTest, GreatTarantOnTheCocoonsGivesTheirPossessionAndTheClaw) {
    ASSERT_NE(startGame(), nullptr);
    arrive(57);
    standAt({270, 163});
    singCocoons("greatnarant");
    EXPECT_TRUE(game->cocons->listening);
    EXPECT_FALSE(game->invotory->holds(ITEM_COCOONS_DONE));
    singCocoons("greattarant");
    ASSERT_FALSE(game->cocons->listening);
    EXPECT_LT(game->cocons->ringPos, 11);  // the word went round the end of the ring
    // During the fade a tap starts no pulse.
    const Vec2 r = game->cocons->freeTapPoint(5);
    tap(r.x, r.y);
    EXPECT_FALSE(game->cocons->cocoons[5].pulsing);
    effectsPlayed();
    ASSERT_TRUE(runUntil([&] { return game->cocons->rewarded; }, Cocons::FADE_FRAMES + 2));
    EXPECT_TRUE(game->invotory->holds(ITEM_COCOONS_DONE));
    EXPECT_TRUE(played(effectsPlayed(), "enigma"));
    EXPECT_EQ(game->musicom->wordToPlay, "greattarant");
    step();
    for (const auto& c : game->cocons->cocoons) EXPECT_FALSE(c.sprite->isVisible());
    ASSERT_TRUE(runUntil([&] { return !game->musicom->playingWord; }, 1000));
    ASSERT_TRUE(game->inputEnabled);
    EXPECT_EQ(fileBytes(saveDir / "game.dat").at(40), 1);  // coconsSolved
    tapObject(30);
    ASSERT_TRUE(runUntil([&] { return object(30)->state == State::OBJECT_DONE; }, 600));
    EXPECT_TRUE(game->invotory->holds(ITEM_CLAW));
}

// The three items picked and dropped on the zone pile up; the tap that completes the stack trades
// them for possession 22 and starts the crocodile's success, which hides the stack; with the cat
// joined the crossing that follows carries it. An item placed twice leaves the stack unfinished,
// and the bush alone lies on the ground.
TEST_F(CreatureTest, TheStackTakesItsThreeItemsAndTheCompletingTapStartsTheCrocodile) {
    ASSERT_NE(startGame(), nullptr);
    for (int item : {ITEM_BUSH, ITEM_STAR_POTATO, ITEM_WEIRD_FRUIT}) game->invotory->addItem(item);
    arrive(39);
    standAt({20, 162});
    auto drop = [&](int item) {
        Invotory::selectedItem = item;
        tap(160, 150);
        EXPECT_EQ(Invotory::selectedItem, ITEM_NONE);
    };
    drop(ITEM_STAR_POTATO);
    drop(ITEM_STAR_POTATO);
    drop(ITEM_WEIRD_FRUIT);
    EXPECT_EQ(game->trioCroco->placedItems(), (std::vector<int>{ITEM_STAR_POTATO, ITEM_WEIRD_FRUIT}));
    EXPECT_FALSE(game->trioCroco->stacked);
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_EQ(object(21)->state, State::OBJECT_IDLE);
    // A new visit undoes the partial stack; the bush alone rests on the ground. The cat has joined
    // meanwhile.
    game->cat->joined = true;
    warp(38);
    warp(39);
    standAt({20, 162});
    EXPECT_TRUE(game->trioCroco->placedItems().empty());
    drop(ITEM_BUSH);
    step();
    EXPECT_TRUE(game->trioCroco->bush->isVisible());
    const Vec2 bush = game->trioCroco->bush->getPosition();
    EXPECT_FLOAT_EQ(bush.x, 149 + 13 - 160);
    EXPECT_FLOAT_EQ(bush.y, 120 - 182 - 9);

    drop(ITEM_STAR_POTATO);
    EXPECT_FALSE(game->trioCroco->stacked);
    drop(ITEM_WEIRD_FRUIT);
    EXPECT_TRUE(game->trioCroco->stacked);
    for (int item : {ITEM_BUSH, ITEM_STAR_POTATO, ITEM_WEIRD_FRUIT})
        EXPECT_FALSE(game->invotory->holds(item));
    EXPECT_TRUE(game->invotory->holds(ITEM_TRIO_STACKED));
    EXPECT_TRUE(object(21)->useRequested);
    EXPECT_FALSE(game->inputEnabled);
    EXPECT_TRUE(game->player->moving);
    ASSERT_TRUE(runUntil([&] { return object(21)->state == State::OBJECT_SUCCESS; }, 300));
    for (const platform::Sprite* s :
         {game->trioCroco->potato.get(), game->trioCroco->fruit.get(), game->trioCroco->bush.get()})
        EXPECT_FALSE(s->isVisible());
    ASSERT_TRUE(runUntil([&] { return object(21)->state == State::OBJECT_DONE; }, 600));
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_EQ(fileBytes(saveDir / "game.dat").at(39), 1);  // trioSolved
    EXPECT_FALSE(game->checkBlockedPath());
    // Now the crossing, with the cat on the crocodile's back.
    tap(310, 165);
    ASSERT_TRUE(runUntil([&] { return game->runningCutscene() >= 0; }, 300));
    EXPECT_EQ(game->runningCutscene(), 6);
    EXPECT_EQ(game->cutscenes[6]->record.path, Game::CROSSING_PATHS_WITH_CAT[0]);
}

// 13 drops on screen 38, the even ones in the right half, falling 4 points a frame; the music capped
// from a fifth on 38 to the full volume on 42; the waterfall of 19 cycling its three pictures.
TEST_F(CreatureTest, TheRainOfItsScreensTheMusicCapsAndTheWaterfall) {
    ASSERT_NE(startGame(), nullptr);
    warp(38);
    const Rain& rain = *game->rains[0];
    ASSERT_EQ(rain.dropCount, 13);
    int right = 0;
    for (int i = 0; i < rain.dropCount; ++i) {
        EXPECT_TRUE(inLayer(rain.drops[i].sprite)) << i;
        EXPECT_EQ(rain.drops[i].x >= 160.f, i % 2 == 0) << i;
        right += rain.drops[i].x >= 160.f ? 1 : 0;
    }
    EXPECT_EQ(right, 7);
    const float y = rain.drops[0].y;
    step();
    EXPECT_TRUE(rain.drops[0].y == y + Rain::DROP_SPEED || rain.drops[0].y < 0.f);
    const float caps[] = {1 / 5.f, 1 / 4.f, 1 / 3.f, 1 / 2.f, 1.f};
    for (int s = 38; s <= 42; ++s) {
        warp(s);
        EXPECT_FLOAT_EQ(SFX::maxVolume, caps[s - 38]) << s;
        EXPECT_FLOAT_EQ(director()->getAudioEngine().getBackgroundMusicVolume(), caps[s - 38]) << s;
    }
    warp(26);
    EXPECT_FLOAT_EQ(SFX::maxVolume, 1.f);

    // One picture at a time, the next one every 6 frames.
    warp(19);
    std::vector<int> shown;
    for (int f = 0; f < 24; ++f) {
        int visible = 0;
        for (int i = 0; i < Cascade::FRAME_COUNT; ++i) {
            EXPECT_TRUE(inLayer(game->cascade->frames[i]));
            if (!game->cascade->frames[i]->isVisible()) continue;
            ++visible;
            shown.push_back(i);
        }
        EXPECT_EQ(visible, 1);
        step();
    }
    std::vector<int> runs = {1};
    for (std::size_t k = 1; k < shown.size(); ++k) {
        if (shown[k] == shown[k - 1]) {
            ++runs.back();
            continue;
        }
        EXPECT_EQ(shown[k], (shown[k - 1] + 1) % Cascade::FRAME_COUNT);
        runs.push_back(1);
    }
    ASSERT_GE(runs.size(), 4u);
    for (std::size_t k = 1; k + 1 < runs.size(); ++k) EXPECT_EQ(runs[k], 6);
}

// A drop picture wider than the screen: the start x's modulus stays at 1, so drops still start (at
// the left edge of their half) and fall.
TEST_F(CreatureTest, DropsWiderThanTheScreenStillFall) {
    fakeImage(Rain::DROP_PICTURE, 400, 10);
    ASSERT_NE(startGame(), nullptr);
    warp(38);
    step(100);
    const Rain& rain = *game->rains[0];
    for (int i = 0; i < rain.dropCount; ++i) EXPECT_FLOAT_EQ(rain.drops[i].x, i % 2 == 0 ? 160.f : 0.f) << i;
}

// A new game: the hero falls through the beams, lands at exactly y 121, lies, gets up, looks round
// and walks down to the start line at x 148, where the player gets control and artwork 12.
TEST_F(CreatureTest, TheFallIntoWorldOne) {
    ASSERT_NE(startGame(true), nullptr);
    for (const auto& beam : game->introWorld->beams) {
        EXPECT_TRUE(inLayer(beam));
        EXPECT_EQ(beam->getLocalZOrder(), IntroWorld::BEAM_Z_ORDER);
    }
    EXPECT_FALSE(game->introWorld1Pending);
    int frames = 0, lowestShift = 0;
    bool driftFlipped = false;
    while (game->introWorld->landedAt == 0 && frames < 400) {
        EXPECT_LE(game->player->position.y, IntroWorld::LANDING_Y);
        EXPECT_FALSE(game->inputEnabled);
        step();
        ++frames;
    }
    EXPECT_FLOAT_EQ(game->player->position.y, IntroWorld::LANDING_Y);
    EXPECT_EQ(frames, 242);  // two frames a point, and the landing seen on the next
    step(IntroWorld::LIE_FRAMES - 1);
    EXPECT_EQ(game->player->state, Player::GET_UP);
    EXPECT_EQ(game->player->frame, 0);
    while (!game->introWorld->done && frames < 2000) {
        lowestShift = std::min(lowestShift, game->introWorld->shift0);
        driftFlipped = driftFlipped || game->introWorld->shift0 > lowestShift;
        EXPECT_FALSE(game->inputEnabled);
        step();
        ++frames;
    }
    ASSERT_TRUE(game->introWorld->done);
    EXPECT_TRUE(driftFlipped);
    EXPECT_FLOAT_EQ(game->player->position.x, 148.f);
    EXPECT_FLOAT_EQ(game->player->position.y, 157.f);
    EXPECT_EQ(game->player->state, Player::STAND);
    EXPECT_TRUE(game->inputEnabled);
    step();
    EXPECT_FALSE(DataArchive::sharedInstance()->artworkLocked[12]);
    // Later arrivals on screen 1 have no fall.
    warp(2);
    game->introWorld->done = false;
    warp(1);
    EXPECT_TRUE(game->introWorld->done);
    EXPECT_TRUE(game->inputEnabled);
}

// On a replay whose slot still has 'z' locked, the end of the fall teaches the ten letters no other
// word holds before the player gets control.
TEST_F(CreatureTest, OnAReplayTheFallEndsByTeachingTheLettersNoOtherWordHolds) {
    completedSlot("");
    ASSERT_NE(startGame(true), nullptr);
    ASSERT_TRUE(game->replayAfterEnding);
    ASSERT_TRUE(runUntil([&] { return game->introWorld->done; }, 2000));
    EXPECT_TRUE(game->musicom->playingWord);
    EXPECT_EQ(game->musicom->wordToPlay, "wbzjvcxkuq");
    step();
    EXPECT_FALSE(game->inputEnabled);
    ASSERT_TRUE(runUntil([&] { return !game->musicom->playingWord; }, 1000));
    EXPECT_TRUE(game->inputEnabled);
    for (char c : std::string("wbzjvcxkuq")) EXPECT_FALSE(game->musicom->isLocked(c)) << c;
}

// What loaded slots show: rewarded frogs are gone and the pond takes no tap; a stack that stood
// whole, with the crocodile's success done, shows as its end left it (no stack, no crocodile) and
// the way across is open; rewarded cocoons are gone and deaf.
TEST_F(CreatureTest, LoadedCreaturesShowWhatTheirPuzzlesLeft) {
    auto load = [&](int screen, auto&& prepare) {
        endGame();
        GameArchive* g = GameArchive::sharedInstance();
        g->reInit();
        g->world = PathsLevels::worldOfScreen(screen);
        g->screen = screen;
        g->playerX = 60;
        g->playerY = 150;
        g->introWorldPending = {false, false, false, true};
        prepare(*g);
        ASSERT_EQ(SaveData::shareData()->saveGameArchive(0), 1);
        DataArchive::sharedInstance()->slotEmpty[0] = false;
        g->reInit();
        Invotory::resetState();
        ASSERT_NE(startGame(), nullptr);
        ASSERT_EQ(game->screen, screen);
        step();
    };
    load(3, [](GameArchive& g) { g.froggsSolved = g.froggsListening = true; });
    for (const auto& frog : game->froggs->frogs) EXPECT_FALSE(frog.sprite->isVisible());
    EXPECT_TRUE(game->froggs->water0->isVisible());
    tap(160, 170);
    EXPECT_FALSE(game->zoomIn);
    EXPECT_FALSE(game->checkBlockedPath());

    load(39, [](GameArchive& g) {
        g.trioSolved = true;
        g.objectDone[21] = true;
        g.hiddenItems[0] = ITEM_TRIO_STACKED;
    });
    for (const platform::Sprite* s :
         {game->trioCroco->potato.get(), game->trioCroco->fruit.get(), game->trioCroco->bush.get()})
        EXPECT_FALSE(inLayer(s));
    EXPECT_EQ(object(21)->state, State::OBJECT_DONE);
    for (const auto& pictures : object(21)->frames) EXPECT_TRUE(pictures.empty());
    EXPECT_FALSE(game->checkBlockedPath());
    tap(160, 150);
    EXPECT_TRUE(game->inputEnabled);  // no tap sets the crocodile off again

    load(57, [](GameArchive& g) {
        g.coconsSolved = true;
        g.hiddenItems[0] = ITEM_COCOONS_DONE;
    });
    for (const auto& c : game->cocons->cocoons) EXPECT_FALSE(c.sprite->isVisible());
    const Vec2 p = game->cocons->freeTapPoint(4);
    tap(p.x, p.y);
    EXPECT_FALSE(game->cocons->cocoons[4].pulsing);
}

// A game file that stores the fall as pending with the hero anywhere, on screen 1 or on a screen
// he walks in from: the fall starts from the top of the screen, so that it lands and ends at x 148.
TEST_F(CreatureTest, AStoredPendingFallStartsFromTheTop) {
    for (const int screen : {1, 2}) {
        SCOPED_TRACE(screen);
        endGame();
        GameArchive* g = GameArchive::sharedInstance();
        g->reInit();
        g->screen = screen;
        g->playerX = 60;
        g->playerY = 170;
        ASSERT_EQ(SaveData::shareData()->saveGameArchive(0), 1);
        DataArchive::sharedInstance()->slotEmpty[0] = false;
        g->reInit();
        ASSERT_NE(startGame(true), nullptr);
        if (screen == 2) {
            tap(5, 170);
            ASSERT_TRUE(runUntil([&] { return game->screen == 1; }, 400));
        }
        EXPECT_FLOAT_EQ(game->player->position.y, 0.f);
        ASSERT_TRUE(runUntil([&] { return game->introWorld->done; }, 2000));
        EXPECT_FLOAT_EQ(game->player->position.x, 148.f);
        EXPECT_FLOAT_EQ(game->player->position.y, 157.f);
        EXPECT_TRUE(game->inputEnabled);
    }
}
