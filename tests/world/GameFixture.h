#pragma once

#include <filesystem>
#include <string>

#include "app/ClassState.h"
#include "app/MainScene.h"
#include "audio/SFX.h"
#include "platform/Scene.h"
#include "save/DataArchive.h"
#include "save/GameArchive.h"
#include "save/SaveData.h"
#include "support/SceneFixture.h"
#include "world/Game.h"
#include "world/SaveLayout.h"

// Exact equality of two points.
inline bool same(platform::Vec2 a, platform::Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

// The bytes of a save file, empty while it is missing.
using save_layout::fileBytes;

// A play layer in a running root scene on the null backend (320 x 240 pixels: one pixel a point),
// with a fresh save directory and fresh records. Frames run the director's loop; the music fade is
// stepped as the screen machine does.
class GameTest : public SceneTest {
  protected:
    void TearDown() override {
        endGame();
        SceneTest::TearDown();
    }

    // A new game starts with the fall into world 1; unless `withFall`, the hero has landed at once
    // and the player has control, as on any later arrival on screen 1.
    Game* startGame(bool withFall = false) {
        game = Game::create();
        if (!game) return nullptr;
        scene->addChild(game, 0);
        if (!withFall && game->screen == IntroWorld::SCREEN && !game->introWorld->done) {
            game->introWorld->done = true;
            game->inputEnabled = true;
            game->player->position = game->player->walkStart = landed();
            game->player->changeState(Player::STAND);
        }
        return game;
    }
    // Where the fall into world 1 leaves the hero.
    static platform::Vec2 landed() { return {IntroWorld::HERO_START.x, PathsLevels::startPositions[0].y}; }
    void endGame() {
        if (!game) return;
        game->releaseDatas();
        game->removeFromParent();
        game = nullptr;
        platform::AutoreleasePool::drain();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            director()->mainLoop();
            SFX::updateVolume();
        }
    }
    // Design points of the 320 x 240 window are its pixels.
    void touch(float x0, float y0, float x1, float y1) {
        director()->handleTouchBegan(0, x0, y0);
        step();
        if (x1 != x0 || y1 != y0) director()->handleTouchMoved(0, x1, y1);
        director()->handleTouchEnded(0, x1, y1);
    }
    void tap(float x, float y) { touch(x, y, x, y); }
    // Warps to `screen` and runs until the reveal is over.
    void warp(int target) {
        ASSERT_TRUE(game->warpTo(target));
        step(Game::SCREEN_FADE_FRAMES * 2 + 1);
        ASSERT_EQ(game->screen, target);
    }
    // Runs frames until the play layer shows another screen (at most `limit`); the frames run.
    int runUntilScreenChanges(int limit = 2000) {
        const int from = game->screen;
        int n = 0;
        while (game->screen == from && n < limit) {
            step();
            ++n;
        }
        return n;
    }
    // What a new process has, playing `slot`: every class-wide value at its start, the data file read
    // again from disk.
    void relaunch(int slot) {
        endGame();
        ClassState::resetAll();
        MainScene::currentScene = scene;
        Game::currentSlot = slot;
        SaveData::shareData()->readDataArchive();
    }
    bool saved(const std::string& name) const { return std::filesystem::exists(saveDir / name); }

    Game* game = nullptr;
};
