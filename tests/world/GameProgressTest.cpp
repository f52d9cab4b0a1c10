#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "audio/SoundFiles.h"
#include "objects/AnimationsDatabase.h"
#include "world/GameFixture.h"
#include "world/SaveLayout.h"

using platform::Vec2;
namespace layout = save_layout;

namespace {

// The play layer with the firefly's 10 x 10 picture and the two popups' sheets.
class GameProgressTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        fakeImages({{Luciole::PICTURE, 10, 10},
                    {Popup::LUCIOLE_PICTURE, 174, 150},
                    {Popup::ARTWORK_PICTURE, 184, 26}});
    }
    Luciole& firefly(int i) const { return *game->lucioles[i]; }
    // The centre of firefly i's picture where it is now.
    Vec2 onFirefly(int i) const { return {firefly(i).position.x + 5, firefly(i).position.y + 5}; }
    // The hints played since the log was cleared.
    int hintsPlayed() const {
        int n = 0;
        for (const auto& call : audio()->log())
            if (call.op == "effect" && call.path == sound_files::effectPath(SFX::SFX_INDICE)) ++n;
        return n;
    }
    float lastEffectsVolume() const {
        float volume = -1.f;
        for (const auto& call : audio()->log())
            if (call.op == "effectsVolume") volume = call.value;
        return volume;
    }
    std::set<int> unlockedArtworks() const {
        std::set<int> unlocked;
        for (int i = 0; i < DataArchive::ARTWORK_COUNT; ++i)
            if (!DataArchive::sharedInstance()->artworkLocked[i]) unlocked.insert(i);
        return unlocked;
    }
    // The stored completion points of `slot` in the data file.
    int storedPourcent(int slot) const {
        return layout::int32At(layout::fileBytes(saveDir / "data.dat"), layout::POURCENT + 4 * slot);
    }
    // A fresh save directory and fresh records, as on a first launch.
    void freshLaunch() {
        endGame();
        ClassState::resetAll();
        MainScene::currentScene = scene;
        for (const auto& entry : std::filesystem::directory_iterator(saveDir))
            std::filesystem::remove_all(entry.path());
    }
};

}  // namespace

TEST_F(GameProgressTest, AHiddenFireflyIsFoundWithinSixPointsOfItsPlace) {
    ASSERT_NE(startGame(), nullptr);
    warp(26);  // firefly 6 hides at (10, 10)
    struct Case {
        float x, y;
        bool found;
    };
    const Case cases[] = {{3, 10, false}, {4, 4, true}, {26, 26, true}, {27, 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        firefly(6).setLucioleVisible(false);
        audio()->clearLog();
        tap(c.x, c.y);
        EXPECT_EQ(firefly(6).shown, c.found);
        // A miss is a hint, a find is not; either way the hero stays.
        EXPECT_EQ(hintsPlayed(), c.found ? 0 : 1);
        EXPECT_FALSE(game->player->moving);
        if (c.found) {
            EXPECT_EQ(firefly(6).sprite->getParent(), game);
        }
    }
    EXPECT_FALSE(firefly(6).caught);
}

TEST_F(GameProgressTest, OnlyTheScreensHiddenFireflyPlaysTheHint) {
    ASSERT_NE(startGame(), nullptr);
    warp(27);  // no firefly
    audio()->clearLog();
    tap(200, 60);
    EXPECT_EQ(hintsPlayed(), 0);
    warp(26);
    audio()->clearLog();
    tap(310, 230);  // the far corner from (10, 10)
    EXPECT_EQ(hintsPlayed(), 1);
    EXPECT_EQ(lastEffectsVolume(), 0.25f);
    tap(40, 10);  // 30 points off, beside its picture
    EXPECT_EQ(hintsPlayed(), 2);
    EXPECT_EQ(lastEffectsVolume(), 1.f);
    // Revealed, it gives no more hints.
    tap(15, 15);
    audio()->clearLog();
    tap(200, 60);
    EXPECT_EQ(hintsPlayed(), 0);
}

TEST_F(GameProgressTest, ARevealedFireflyHidesAgainWhenTheHeroLeaves) {
    ASSERT_NE(startGame(), nullptr);
    warp(26);
    tap(15, 15);
    ASSERT_TRUE(firefly(6).shown);
    step(90);
    EXPECT_FALSE(same(firefly(6).position, {10, 10}));
    warp(25);
    const Vec2 at = firefly(6).position;
    EXPECT_FALSE(firefly(6).shown);
    EXPECT_FALSE(firefly(6).sprite->isVisible());
    step(30);  // not updated off its screen
    EXPECT_TRUE(same(firefly(6).position, at));
    warp(26);
    EXPECT_FALSE(firefly(6).shown);
    // Found anew where it stopped: the first tap reveals it again, it does not catch it.
    tap(at.x + 5, at.y + 5);
    EXPECT_TRUE(firefly(6).shown);
    EXPECT_FALSE(firefly(6).caught);
    EXPECT_EQ(DataArchive::sharedInstance()->lucioleCount[0], 0);
}

TEST_F(GameProgressTest, ACatchIsRecordedForTheSlotAndAnnouncedOnce) {
    Game::currentSlot = 1;
    ASSERT_NE(startGame(), nullptr);
    warp(26);
    DataArchive* data = DataArchive::sharedInstance();
    tap(15, 15);
    step(20);
    tap(onFirefly(6).x, onFirefly(6).y);
    EXPECT_TRUE(firefly(6).caught);
    EXPECT_FALSE(firefly(6).shown);
    EXPECT_TRUE(data->lucioleCaught[15 * 1 + 6]);
    EXPECT_FALSE(data->lucioleCaught[6]);
    EXPECT_EQ(data->lucioleCount[1], 1);
    EXPECT_EQ(data->lucioleCount[0], 0);
    // The counter popup shows the count, the artwork popup the firefly's artwork (7).
    EXPECT_TRUE(game->lucioleUnlockPopup->shown);
    EXPECT_EQ(game->lucioleUnlockPopup->frame, 0);
    EXPECT_FALSE(data->artworkLocked[7]);
    EXPECT_TRUE(game->artworkUnlockPopup->shown);

    // Recorded already: neither the count nor the popups move again.
    step(10);
    game->unlockLuciole(6);
    game->unlockArtwork(7);
    EXPECT_EQ(data->lucioleCount[1], 1);
    EXPECT_EQ(game->lucioleUnlockPopup->timer, 10);
    EXPECT_EQ(game->artworkUnlockPopup->timer, 10);

    // Another firefly: the popup slides in anew with the new count.
    game->unlockLuciole(0);
    EXPECT_EQ(data->lucioleCount[1], 2);
    EXPECT_EQ(game->lucioleUnlockPopup->frame, 1);
    EXPECT_EQ(game->lucioleUnlockPopup->timer, 0);

    // A count no play makes (from a damaged file) shows the sheet's last or first frame.
    data->lucioleCount[1] = 40;
    game->unlockLuciole(1);
    EXPECT_EQ(game->lucioleUnlockPopup->frame, 14);
    data->lucioleCount[1] = -5;
    game->unlockLuciole(2);
    EXPECT_EQ(game->lucioleUnlockPopup->frame, 0);
    step(5);
}

TEST_F(GameProgressTest, ACaughtFireflyNeverComesBackAfterAReload) {
    ASSERT_NE(startGame(), nullptr);
    warp(26);
    tap(15, 15);
    tap(onFirefly(6).x, onFirefly(6).y);
    ASSERT_TRUE(firefly(6).caught);
    warp(25);  // the arrival saves
    relaunch(0);
    ASSERT_NE(startGame(), nullptr);
    EXPECT_TRUE(firefly(6).caught);
    EXPECT_EQ(DataArchive::sharedInstance()->lucioleCount[0], 1);
    warp(26);
    audio()->clearLog();
    for (Vec2 p : {Vec2{15, 15}, Vec2{15, 15}, Vec2{200, 60}}) tap(p.x, p.y);
    EXPECT_FALSE(firefly(6).shown);
    EXPECT_FALSE(firefly(6).sprite->isVisible());
    EXPECT_EQ(hintsPlayed(), 0);
    EXPECT_EQ(DataArchive::sharedInstance()->lucioleCount[0], 1);
    // The others are where their table puts them, still to be found.
    for (int i = 0; i < 15; ++i)
        if (i != 6) {
            EXPECT_FALSE(firefly(i).caught) << i;
        }
}

TEST_F(GameProgressTest, AFireflyLeftOfXThirtyTwoDriftsBackRight) {
    srand48(21);
    ASSERT_NE(startGame(), nullptr);
    warp(18);  // firefly 3 hides at (15, 115)
    tap(20, 120);
    ASSERT_TRUE(firefly(3).shown);
    for (int i = 0; i < 40; ++i) {
        Luciole& f = firefly(3);
        f.position.x = 20;
        f.driftFrames = f.driftLimit;  // the next frame chooses a velocity
        step();
        ASSERT_EQ(f.driftFrames, 0);
        EXPECT_GE(f.vx, 0.f);
        EXPECT_LE(f.vx, 0.495f);
        EXPECT_FLOAT_EQ(f.position.x, 20 + f.vx);
    }
    // Only the firefly of the screen moves.
    EXPECT_TRUE(same(firefly(2).position, AnimationsDatabase::luciolesStarter[2].position));
}

TEST_F(GameProgressTest, CompletionPointsStoredByEachSave) {
    struct Case {
        const char* what;
        int screen;  // 0: stay on screen 1
        int fireflies;
        bool ghostDone, completedBefore, completedNow, allLetters;
        int firstSave, secondSave;
    };
    // The flags of the slot are read as the previous save stored them.
    const Case cases[] = {
        {"a first save in world 1 without a firefly", 0, 0, false, false, false, false, 1, 1},
        {"world 3 with 10 fireflies, the ghost quest done: 3 + 3, then + 1 once stored", 50, 10, true, false,
         false, false, 6, 7},
        {"the final save of a first playthrough counts its world, a later one 5", 72, 15, true, false, true,
         false, 4 + 4, 5 + 4 + 1},
        {"a completed slot replayed, 15 fireflies, the ghost quest: 5 + 4 + 1", 0, 15, true, true, false,
         false, 10, 10},
        {"and all 26 letters stored unlocked: their point once their count is stored", 0, 15, true, true,
         false, true, 10, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshLaunch();
        DataArchive* data = DataArchive::sharedInstance();
        if (c.completedBefore) {
            data->slotEmpty[0] = false;
            data->gameCompleted[0] = true;
            data->ghostQuestDone[0] = c.ghostDone;
        }
        if (c.allLetters)
            for (int i = 0; i < 26; ++i) data->letterLocked[i] = false;
        ASSERT_NE(startGame(), nullptr);
        if (c.screen) warp(c.screen);
        for (int i = 0; i < c.fireflies; ++i) {
            firefly(i).caught = true;
            game->unlockLuciole(i);
        }
        game->ghostQuest->done = c.ghostDone;
        game->gameCompleted = c.completedNow;
        EXPECT_EQ(game->checkPourcent(), c.firstSave);
        game->saveGame();
        EXPECT_EQ(storedPourcent(0), c.firstSave);
        EXPECT_EQ(data->pourcent[0], c.firstSave);
        game->saveGame();
        EXPECT_EQ(storedPourcent(0), c.secondSave);
        EXPECT_EQ(storedPourcent(1), 0);
        if (c.allLetters) {
            // The 26 letters also unlock artwork 21 on the next frame.
            EXPECT_EQ(data->letterCount[0], 26);
            EXPECT_TRUE(data->artworkLocked[21]);
            step();
            EXPECT_FALSE(data->artworkLocked[21]);
        }
    }
}

TEST_F(GameProgressTest, EachRuleOfPlayUnlocksItsArtworkOnce) {
    DataArchive* data = DataArchive::sharedInstance();
    data->letterLocked[23] = false;  // 'x': a replay does not stop to teach it
    ASSERT_NE(startGame(), nullptr);
    std::set<int> expected;
    // Each change earns one more artwork on the next frame, with its popup.
    auto earns = [&](int artwork) {
        EXPECT_TRUE(data->artworkLocked[artwork]) << artwork;
        step();
        expected.insert(artwork);
        EXPECT_EQ(unlockedArtworks(), expected) << artwork;
        EXPECT_TRUE(game->artworkUnlockPopup->shown);
        EXPECT_EQ(game->artworkUnlockPopup->timer, 1);
        step(5);
    };
    earns(12);  // world 1, its arrival played
    data->letterCount[0] = 26;
    earns(21);
    game->ghostQuest->done = true;
    earns(17);
    game->replayAfterEnding = true;  // on screen 1 nothing yet
    step();
    EXPECT_TRUE(data->artworkLocked[22]);
    game->replayAfterEnding = false;
    warp(2);
    game->replayAfterEnding = true;
    earns(22);
    warp(30);
    EXPECT_TRUE(data->artworkLocked[16]);  // world 2 before its arrival
    game->introWorld2Pending = false;
    earns(16);
    warp(50);
    game->introWorld3Pending = false;
    earns(18);
    // World 4's arrival plays a cutscene: handled before, the artwork comes with control.
    game->introWorld4Pending = false;
    warp(71);
    expected.insert(20);
    EXPECT_EQ(unlockedArtworks(), expected);
    // Every rule still holds on every frame: nothing is announced again, and 9 has no rule.
    step(Popup::SHOWN_FRAMES + Popup::SLIDE_FRAMES);
    EXPECT_FALSE(game->artworkUnlockPopup->shown);
    step(100);
    EXPECT_FALSE(game->artworkUnlockPopup->shown);
    EXPECT_EQ(unlockedArtworks(), expected);
    EXPECT_TRUE(data->artworkLocked[9]);
}

TEST_F(GameProgressTest, NoArtworkWhileControlIsOffAndTheUnlockOnTheFirstFrameItReturns) {
    ASSERT_NE(startGame(true), nullptr);  // the fall into world 1 takes control
    DataArchive* data = DataArchive::sharedInstance();
    ASSERT_FALSE(game->introWorld1Pending);
    int frames = 0;
    while (!game->inputEnabled && frames < 2000) {
        EXPECT_TRUE(data->artworkLocked[12]);
        step();
        ++frames;
    }
    ASSERT_TRUE(game->inputEnabled);
    EXPECT_TRUE(data->artworkLocked[12]);
    step();
    EXPECT_FALSE(data->artworkLocked[12]);

    // The same for a rule met while a cutscene or an outcome holds control.
    game->inputEnabled = false;
    game->ghostQuest->done = true;
    step(30);
    EXPECT_TRUE(data->artworkLocked[17]);
    game->inputEnabled = true;
    step();
    EXPECT_FALSE(data->artworkLocked[17]);
}

TEST_F(GameProgressTest, AReplayKeepsTheCollectionAndEarnsTheReplayArtwork) {
    DataArchive* data = DataArchive::sharedInstance();
    data->slotEmpty[0] = false;
    data->gameCompleted[0] = true;
    data->lucioleCaught[2] = data->lucioleCaught[9] = true;
    data->lucioleCount[0] = 2;
    data->ghostQuestDone[0] = true;
    data->letterLocked[0] = data->letterLocked[24] = false;  // 'a' and 'y'
    ASSERT_NE(startGame(), nullptr);
    EXPECT_TRUE(game->replayAfterEnding);
    EXPECT_EQ(game->screen, 1);
    EXPECT_TRUE(firefly(2).caught && firefly(9).caught);
    EXPECT_FALSE(firefly(0).caught);
    EXPECT_FALSE(game->musicom->isLocked('a'));
    EXPECT_FALSE(game->musicom->isLocked('y'));
    EXPECT_TRUE(game->musicom->isLocked('b'));
    EXPECT_TRUE(game->ghostQuest->done);
    // A completed slot counts as world 5: 5 + 1 for the fireflies + 1 for the ghost quest.
    EXPECT_EQ(game->checkPourcent(), 7);
    step(3);
    EXPECT_TRUE(data->artworkLocked[22]);
    warp(2);
    step();
    EXPECT_FALSE(data->artworkLocked[22]);
    // The replay's saves store it in progress and still count it as completed.
    EXPECT_FALSE(data->gameCompleted[0]);
    EXPECT_EQ(storedPourcent(0), 7);
    game->saveGame();
    EXPECT_EQ(storedPourcent(0), 7);
}
