#pragma once

#include <cmath>
#include <filesystem>
#include <functional>

#include "save/DataArchive.h"
#include "save/GameArchive.h"
#include "save/SaveData.h"

#include "world/GameFixture.h"

// The play fixture with a hero and companions of the pack's sizes (the hero 24 x 40 points a frame,
// so that taps near him open the inventory as they do in play) and a fresh slot for every game.
class PuzzleTest : public GameTest {
  protected:
    using State = InteractiveObject::State;

    void SetUp() override {
        GameTest::SetUp();
        for (int i = 0; i < Player::kSheetCount; ++i)
            fakeImage(Player::sheetPath(i), 24 * Player::kSheetFrames[i], 40);
        for (int pose = 0; pose < MrCat::kPoseCount; ++pose)
            fakeImage(MrCat::kPosePictures[pose], pose < 2 ? 24 : 72, 18);
        for (int n = 1; n <= MrBug::kFlapFrames; ++n) {
            fakeImage(MrBug::picturePath(MrBug::LEFT, n), 16, 12);
            fakeImage(MrBug::picturePath(MrBug::RIGHT, n), 16, 12);
        }
    }

    // A new game in an empty slot 0.
    Game* freshGame() {
        endGame();
        for (const auto& entry : std::filesystem::directory_iterator(saveDir)) std::filesystem::remove(entry);
        SaveData::deleteShareData();
        DataArchive::deleteInstance();
        GameArchive::releaseInstance();
        Invotory::resetState();
        return startGame();
    }

    // Runs frames until `done` holds (at most `limit`); whether it held.
    bool runUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return true;
            step();
        }
        return done();
    }

    // Warps to `target`, lets an arrival cutscene end, and stands the hero where a walk-in onto the
    // screen ends, away from `awayFrom` (so that a tap there does not land on him).
    void arrive(int target, platform::Vec2 awayFrom = {-100, -100}) {
        warp(target);
        ASSERT_TRUE(runUntil([&] { return game->runningCutscene() < 0; }, 400));
        step();
        for (int d = 0; d < 4; ++d) {
            if (PathsLevels::exitScreen(PathsLevels::exits(target), d) == 0) continue;
            const platform::Vec2 end = PathsLevels::entryWalkEnd(target, PathsLevels::opposite(d));
            if (std::abs(end.x + 12 - awayFrom.x) >= 20 || std::abs(end.y + 20 - awayFrom.y) >= 20) {
                standAt(end);
                return;
            }
        }
    }
    void standAt(platform::Vec2 p) {
        game->player->position = game->player->walkStart = p;
        game->fly->position = game->cat->position = p;
        step();
    }
    // Both companions with the hero, shown.
    void joinCompanions() {
        game->fly->joined = game->cat->joined = true;
        game->fly->showBug();
        game->cat->showCat();
    }
    InteractiveObject* object(int id) { return game->objects[id]; }
    void tapObject(int id) {
        const platform::Vec2 p = object(id)->tapCentre();
        tap(p.x, p.y);
    }
};
