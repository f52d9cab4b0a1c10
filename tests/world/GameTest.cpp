#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/Director.h"
#include "shared/Placement.h"
#include "world/GameFixture.h"

using platform::Vec2;

namespace {

// A point inside the tap zone of an exit, away from the hero at `hero` (a tap within 15 points of
// his centre opens the inventory; with no pictures his centre is his corner).
Vec2 zonePoint(const ScreenExits& r, int direction, Vec2 hero = {-100, -100}) {
    const Vec2 e = PathsLevels::exitPoint(r, direction);
    Vec2 p;
    switch (direction) {
        case EXIT_RIGHT:
            p = {e.x - 10, e.y + 10};
            break;
        case EXIT_LEFT:
            p = {e.x + 10, e.y + 10};
            break;
        case EXIT_BOTTOM:
            p = {e.x, e.y - 10};
            break;
        default:
            p = {e.x, e.y + 10};
            break;
    }
    if (std::abs(p.x - hero.x) < 15 && std::abs(p.y - hero.y) < 15) {
        if (direction == EXIT_TOP || direction == EXIT_BOTTOM)
            p.x += p.x > hero.x ? 10 : -20;
        else
            p.y += 20;
    }
    return p;
}

std::int32_t storedInt(const std::filesystem::path& file, int offset) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::int32_t v = 0;
    if (bytes.size() >= static_cast<std::size_t>(offset + 4)) std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

constexpr int kScreenOffset = 136;

}  // namespace

TEST_F(GameTest, NewGameStartsOnScreenOneWithoutSaving) {
    ASSERT_NE(startGame(true), nullptr);
    EXPECT_EQ(game->world, 1);
    EXPECT_EQ(game->screen, 1);
    // The hero falls into world 1 from the top of the screen.
    EXPECT_TRUE(same(game->player->position, IntroWorld::HERO_START));
    EXPECT_FALSE(game->inputEnabled);
    EXPECT_FALSE(game->player->moving);
    EXPECT_EQ(SFX::bgmPlaying, 2);
    step(10);
    EXPECT_FALSE(saved("data.dat"));
    EXPECT_FALSE(saved("game.dat"));
}

TEST_F(GameTest, EveryTappableExitLeadsWhereTheTableSays) {
    ASSERT_NE(startGame(), nullptr);
    // Every guard done, the worlds' arrival cutscenes seen: the way is open everywhere.
    for (const auto& object : game->objects)
        if (object->result() == ITEM_GUARD) object->state = InteractiveObject::OBJECT_DONE;
    game->froggs->rewarded = game->cocons->rewarded = game->trioCroco->stacked = true;
    game->introWorld2Pending = game->introWorld4Pending = false;
    int links = 0;
    for (int s = 1; s <= PathsLevels::kScreenCount; ++s) {
        const ScreenExits& r = PathsLevels::exits(s);
        for (int d = 0; d < 4; ++d) {
            const int n = PathsLevels::exitScreen(r, d);
            // World links cannot be tapped; the top exits of 33 and 61 are left through their cutscene;
            // the dark cave sends the hero back by itself.
            if (n == 0 || PathsLevels::isWorldLink(s, n) || (d == EXIT_TOP && (s == 33 || s == 61)) ||
                s == 37)
                continue;
            SCOPED_TRACE(testing::Message() << s << " -> " << n);
            warp(s);
            const Vec2 p = zonePoint(r, d, game->player->position);
            tap(p.x, p.y);
            ASSERT_TRUE(game->player->moving);
            ASSERT_LT(runUntilScreenChanges(), 2000);
            EXPECT_EQ(game->screen, n);
            EXPECT_EQ(game->world, PathsLevels::worldOfScreen(n));
            EXPECT_EQ(game->previousScreen, s);
            EXPECT_EQ(SFX::bgmPlaying, PathsLevels::exits(n).music);
            EXPECT_TRUE(same(game->player->position, PathsLevels::entryPoint(n, d)));
            EXPECT_EQ(storedInt(saveDir / "game.dat", kScreenOffset), n);  // every arrival is saved
            step(100);
            EXPECT_FALSE(game->player->moving);
            EXPECT_TRUE(same(game->player->position, PathsLevels::entryWalkEnd(n, d)));
            EXPECT_EQ(game->screen, n);
            ++links;
        }
    }
    EXPECT_GT(links, 120);
}

TEST_F(GameTest, ChangesOfWorldPlaceTheHeroAtTheStart) {
    ASSERT_NE(startGame(), nullptr);
    for (int w = 1; w <= PathsLevels::kWorldCount; ++w) {
        const int first = PathsLevels::firstScreenOfWorld(w);
        warp(first);
        // The first arrivals in worlds 2 and 4 play a cutscene; control comes at its end.
        for (int n = 0; n < 200 && game->runningCutscene() >= 0; ++n) {
            EXPECT_FALSE(game->inputEnabled);
            step();
        }
        EXPECT_EQ(game->world, w);
        EXPECT_EQ(game->previousScreen, Game::NO_PREVIOUS_SCREEN);
        EXPECT_EQ(game->nextScreen, first);
        EXPECT_TRUE(same(game->player->position, PathsLevels::startPositions[w - 1]));
        EXPECT_TRUE(same(game->player->walkStart, PathsLevels::startPositions[w - 1]));
        EXPECT_FALSE(game->player->moving);
        EXPECT_TRUE(game->inputEnabled);
    }
    // From world 1 straight to world 3's first screen, whatever screen he came from.
    warp(7);
    warp(43);
    EXPECT_TRUE(same(game->player->position, {200, 167}));
    EXPECT_FALSE(game->warpTo(0));
    EXPECT_FALSE(game->warpTo(73));
}

TEST_F(GameTest, WarpsToAnyScreenLeaveTheHeroOnIt) {
    ASSERT_NE(startGame(), nullptr);
    for (int s = 1; s <= PathsLevels::kScreenCount; ++s) {
        warp(s);
        step(30);
        EXPECT_EQ(game->screen, s);
    }
}

TEST_F(GameTest, TapZones) {
    ASSERT_NE(startGame(), nullptr);
    warp(1);
    // A touch that moves 29 points is a tap where it began; 30 points is a drag.
    touch(315, 160, 315 - 30, 160);
    EXPECT_FALSE(game->player->moving);
    touch(315, 160, 315 - 29, 189);
    EXPECT_TRUE(game->player->moving);
    EXPECT_TRUE(same(game->player->target, {320, 157}));
    EXPECT_TRUE(game->exitTapped);
    EXPECT_EQ(game->exitTarget, 2);

    // 50 points above the path, or in the middle of the screen: nothing.
    warp(1);
    for (Vec2 p : {Vec2{315, 107}, Vec2{160, 60}, Vec2{160, 160}}) {
        tap(p.x, p.y);
        EXPECT_FALSE(game->player->moving) << p.x << "," << p.y;
    }
    // The side band runs from 30 above the exit's y to 40 below.
    tap(315, 157 + 41);
    EXPECT_FALSE(game->player->moving);
    tap(315, 157 - 30);
    EXPECT_TRUE(game->player->moving);
    // The same exit again while he walks there: he runs.
    step(3);
    EXPECT_EQ(game->player->state, Player::WALK);
    tap(315, 160);
    EXPECT_EQ(game->player->state, Player::RUN);

    // Screen 17's top exit leads to world 2: it cannot be tapped.
    warp(17);
    tap(70, 130);
    EXPECT_FALSE(game->player->moving);
    tap(315, 185);
    EXPECT_TRUE(game->player->moving);
}

TEST_F(GameTest, ExtraZonesWalkAlongThePath) {
    ASSERT_NE(startGame(), nullptr);
    warp(29);
    // Below the path but above the bottom exit's own zone: walks along the path past the rope.
    tap(149, 185);
    EXPECT_TRUE(game->exitTapped);
    EXPECT_EQ(game->exitTarget, 33);
    EXPECT_TRUE(same(game->player->target, {164, 159}));
    // Once an exit zone has matched, the extra zones stay off on this screen.
    warp(33);
    tap(315, 160);
    tap(140, 100);
    EXPECT_TRUE(same(game->player->target, {320, 150}));
}

TEST_F(GameTest, ScreenChangeRunsOver120Frames) {
    fakeImage(Game::LOADING_PICTURE, 40, 20);
    ASSERT_NE(startGame(), nullptr);
    ASSERT_NE(game->loadingSprite, nullptr);
    game->player->position = {300, 157};
    tap(315, 160);
    while (!game->exitFadeRunning()) step();
    EXPECT_EQ(game->nextScreen, 2);
    EXPECT_EQ(game->exitDirection, EXIT_RIGHT);
    step(58);
    EXPECT_EQ(game->screen, 1);
    EXPECT_FALSE(game->loadingSprite->isVisible());
    step();  // the 59th frame of the fade to black
    EXPECT_EQ(game->screen, 1);
    EXPECT_TRUE(game->loadingSprite->isVisible());
    step();  // the 60th: the old screen goes, the new one comes
    EXPECT_EQ(game->screen, 2);
    EXPECT_FALSE(game->loadingSprite->isVisible());
    EXPECT_TRUE(game->fade->fadingOut);
    EXPECT_TRUE(same(game->player->position, {0, 160}));
    // The reveal clears once the eased opacity rounds to 0, a few frames before its 60th.
    step(50);
    EXPECT_TRUE(game->fade->fadingOut);
    EXPECT_FALSE(game->loadingSprite->isVisible());
    step(10);
    EXPECT_FALSE(game->fade->fadingOut);
    EXPECT_FALSE(game->loadingSprite->isVisible());
    EXPECT_TRUE(same(game->player->position, {50, 160}));
}

TEST_F(GameTest, TouchesDuringTheExitFadeAreIgnored) {
    ASSERT_NE(startGame(), nullptr);
    game->player->position = {300, 157};
    tap(315, 160);
    while (!game->exitFadeRunning()) step();
    tap(10, 160);  // the left exit
    EXPECT_TRUE(same(game->player->target, {320, 157}));
    EXPECT_EQ(game->exitTarget, 2);
    runUntilScreenChanges();
    EXPECT_EQ(game->screen, 2);
}

TEST_F(GameTest, MusicPlaysOnAcrossScreensThatShareIt) {
    ASSERT_NE(startGame(), nullptr);
    platform::AudioEngine& audio = director()->getAudioEngine();
    step(100);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.f);
    // 1 -> 2: both play music 2, at full volume all the way.
    game->player->position = {300, 157};
    tap(315, 160);
    for (int i = 0; i < 200; ++i) {
        step();
        ASSERT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.f) << i;
    }
    EXPECT_EQ(game->screen, 2);

    // 6 -> 11 (music 2 to 5): fades out over the fade to black, in after arrival.
    warp(6);
    step(100);
    tap(15, 170);
    runUntilScreenChanges();
    EXPECT_EQ(game->screen, 11);
    EXPECT_EQ(SFX::bgmPlaying, 5);
    EXPECT_LT(audio.getBackgroundMusicVolume(), 0.2f);
    step(90);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.f);
}

TEST_F(GameTest, RainScreensCapTheMusic) {
    ASSERT_NE(startGame(), nullptr);
    const struct {
        int screen;
        float cap;
    } cases[] = {{38, 0.2f}, {39, 0.25f}, {40, 1.f / 3.f}, {41, 0.5f}, {42, 1.f}, {26, 1.f}};
    for (const auto& c : cases) {
        warp(c.screen);
        EXPECT_FLOAT_EQ(SFX::maxVolume, c.cap) << c.screen;
    }
    // Back from the rain of 38 to 26: full volume again.
    warp(38);
    tap(110, 230);
    runUntilScreenChanges();
    ASSERT_EQ(game->screen, 26);
    step(100);
    EXPECT_FLOAT_EQ(director()->getAudioEngine().getBackgroundMusicVolume(), 1.f);
}

TEST_F(GameTest, FatalFailurePutsTheHeroBackWhereHisWalkBegan) {
    ASSERT_NE(startGame(), nullptr);
    for (int s : {2, 49}) {
        warp(s);
        const Vec2 from = game->player->position;
        tap(315, PathsLevels::exits(s).rightExit.y);  // a walk starts from here
        step(20);
        game->inputEnabled = false;
        game->nextScreen = game->screen;  // as an outcome's fade does
        game->fade->fadeIn(100);
        step(100);
        EXPECT_EQ(game->screen, s);
        EXPECT_EQ(game->player->position.y, from.y);
        EXPECT_EQ(game->player->position.x, s == 49 ? 250 : from.x);
        EXPECT_TRUE(game->inputEnabled);
        EXPECT_TRUE(game->fade->fadingOut);
    }
}

TEST_F(GameTest, ScreenPictures) {
    fakeImage(Game::decorPath(1, 13, ""), 320, 240);
    fakeImage(Game::decorPath(1, 13, "_b"), 320, 240);
    fakeImage(Game::decorPath(2, 1, ""), 320, 240);
    fakeImage(Game::decorPath(1, 6, "_c"), 320, 240);
    fakeImage(placement::BLACK_PICTURE, 4, 4);
    EXPECT_EQ(Game::decorPath(2, 1, ""), "Images/decors/m2_01.png");
    EXPECT_EQ(Game::decorPathForScreen(13, "_b"), "Images/decors/m1_13_b.png");
    EXPECT_EQ(Game::decorPathForScreen(64, "_c"), "Images/decors/m3_22_c.png");
    ASSERT_NE(startGame(), nullptr);
    warp(13);
    ASSERT_TRUE(game->decor && game->decorB);
    EXPECT_EQ(game->decor->getLocalZOrder(), 0);
    EXPECT_EQ(game->decorB->getLocalZOrder(), 5);
    EXPECT_EQ(game->decor->getParent(), game);
    // Placed over the design area; the cache lets the sprite own its texture.
    EXPECT_FLOAT_EQ(game->decor->getPositionX(), 0);
    EXPECT_FLOAT_EQ(game->decor->getPositionY(), 0);
    EXPECT_EQ(director()->getTextureCache().textureForPath(Game::decorPath(1, 13, "")), nullptr);
    warp(6);
    ASSERT_TRUE(game->decorC);
    EXPECT_EQ(game->decorC->getLocalZOrder(), 20);
    EXPECT_EQ(game->decorB, nullptr);
    EXPECT_EQ(game->decor, nullptr);  // no picture for it: no sprite
    warp(21);
    ASSERT_TRUE(game->decor);
    // Screen 37 is dark until lit.
    warp(37);
    EXPECT_EQ(game->darkness->getParent(), game);
}

TEST_F(GameTest, ScreenThirtySevenIsDarkUntilLit) {
    fakeImage(placement::BLACK_PICTURE, 4, 4);
    fakeImage(Game::CAVE_LIGHT_PICTURE, 24, 24);
    ASSERT_NE(startGame(), nullptr);
    game->invotory->addItem(ITEM_LANTERN);
    warp(37);
    ASSERT_EQ(game->darkness->getParent(), game);
    EXPECT_EQ(game->darkness->getLocalZOrder(), 8);
    EXPECT_EQ(game->darkness->getOpacity(), 255);
    EXPECT_EQ(game->caveLight->getParent(), nullptr);
    step(10);
    EXPECT_EQ(game->darkness->getOpacity(), 255);
    // Once the lantern's cutscene has lit it, the darkness clears by one step a frame, to nothing.
    while (game->runningCutscene() >= 0) step();
    ASSERT_TRUE(game->caveLit);
    EXPECT_EQ(game->caveLight->getParent(), game);
    step(5);
    EXPECT_EQ(game->darkness->getOpacity(), 249);  // from the frame the cutscene ended
    step(300);
    EXPECT_EQ(game->darkness->getOpacity(), 0);
    // Entered again: no darkness, the light where the lantern hangs.
    warp(36);
    warp(37);
    EXPECT_EQ(game->darkness->getParent(), nullptr);
    ASSERT_EQ(game->caveLight->getParent(), game);
    EXPECT_EQ(game->caveLight->getLocalZOrder(), 8);
    EXPECT_FLOAT_EQ(game->caveLight->getPositionX(), 50 + 12 - 160);
    EXPECT_FLOAT_EQ(game->caveLight->getPositionY(), 120 - 142 - 12);
}

TEST_F(GameTest, PondZoomScalesThePlayLayer) {
    ASSERT_NE(startGame(), nullptr);
    warp(3);
    game->zoomIn = true;
    game->zoomFrames = 0;
    // Each frame applies the amount eased on the frame before, which starts from 0.
    step(2);
    EXPECT_FLOAT_EQ(game->getScaleX(), 1.f);
    step();
    EXPECT_FLOAT_EQ(game->getScaleX(), 1.f + placement::smoothStepEased(0, 1, 1.f / 60) * 0.2f);
    step(59);
    EXPECT_FLOAT_EQ(game->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(game->getScaleY(), 1.2f);
    game->zoomIn = false;
    game->zoomFrames = 0;
    step(62);
    EXPECT_FLOAT_EQ(game->getScaleX(), 1.f);
}

TEST_F(GameTest, TeardownLeavesNothingInTheRootScene) {
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(scene->getChildren().size(), 4u);  // play, hint, HUD layers and the fade
    endGame();
    EXPECT_EQ(scene->getChildren().size(), 0u);
}
