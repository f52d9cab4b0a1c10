#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "audio/SoundFiles.h"
#include "world/PuzzleFixture.h"

using platform::Vec2;

namespace {

// Offsets of the data file and of a game file.
constexpr int kLetterLockedOffset = 74;
constexpr int kGhostQuestDoneOffset = 152;
constexpr int kMusicomOwnedOffset = 48;

// The play fixture with the Musicom's pictures at known sizes: the staff 70 high, a locked note's
// dot 10 x 10, a letter 16 x 18.
class GameMusicomTest : public PuzzleTest {
  protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        fakeImages({{Musicom::STAFF_PICTURE, 320, 70}, {Musicom::POINT_PICTURE, 10, 10}});
        for (char c = 'a'; c <= '{'; ++c) fakeImage(Musicom::letterPicturePath(c), 16, 18);
        fakeImage(Ghost::PICTURE, 60, 80);
        fakeImage(GhostQuest::PICTURE, 60, 80);
    }

    // A new game in slot 0 where the hero owns the Musicom, arrived on `screen`.
    void arriveOwning(int screen) {
        ASSERT_NE(freshGame(), nullptr);
        game->musicom->owned = true;
        arrive(screen);
    }
    // The opening tap at the top centre, and the staff's slide.
    void openStaff() {
        tap(160, 20);
        step(Musicom::kSlideFrames);
    }
    // Each letter's note tapped at the centre of its picture, ten frames apart; a space is a pause.
    void say(const std::string& word) {
        for (char c : word) {
            if (c != ' ') {
                const Vec2 p = game->musicom->noteCentre(c);
                tap(p.x, p.y);
            } else {
                step();
            }
            step(9);
        }
    }
    void unlockAll() {
        for (int i = 0; i < Musicom::kLetterCount; ++i) game->musicom->unlockLetter(i);
    }
    // The letters whose sounds were played since the log was last cleared, in order.
    static std::string lettersHeard() {
        std::string heard;
        for (const auto& call : audio()->log()) {
            if (call.op != "effect") continue;
            for (char c = 'a'; c <= '{'; ++c)
                if (call.path == sound_files::letterPath(c)) heard += c;
        }
        return heard;
    }
    bool anyRequest(int id) { return object(id)->useRequested || object(id)->failRequested; }
};

struct WordCase {
    int id;
    const char* word;
};

}  // namespace

// The last letters played spell the object's word: the staff goes, the hero walks to the object and
// says the word letter by letter with its sounds, the object succeeds, and the Musicom teaches the
// word (when it still holds a locked letter) before control comes back and the game is saved. The
// word may be the end of a ring that has gone round.
TEST_F(GameMusicomTest, AWordOnTheStaffSetsItsObjectOffThroughTheHeroAndIsTaught) {
    for (const WordCase& c :
         {WordCase{9, "happy"}, WordCase{16, "dig"}, WordCase{23, "death"}, WordCase{25, "help"}}) {
        for (bool lockedLeft : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.word << (lockedLeft ? "" : ", every letter known"));
            arriveOwning(AnimationsDatabase::idToScreen[c.id]);
            object(c.id)->active = true;  // the beetle wakes with the singer's help
            if (!lockedLeft) unlockAll();
            const std::string word = c.word;
            openStaff();
            say("kqkqkqkqkqkqkqkqkqkqkqk");  // 23 letters: the word wraps round the ring's end
            EXPECT_FALSE(anyRequest(c.id));
            say(word);
            EXPECT_EQ(game->musicom->playedRing().substr(26 - word.size()), word);
            EXPECT_TRUE(object(c.id)->useRequested);
            EXPECT_FALSE(game->inputEnabled);
            EXPECT_FALSE(game->musicom->shown);

            ASSERT_TRUE(runUntil([&] { return !game->player->moving; }));
            const Vec2 spot = object(c.id)->record(InteractiveObject::OBJECT_IDLE).heroSpot;
            EXPECT_EQ(game->player->position.x, spot.x);
            EXPECT_EQ(game->player->position.y, spot.y);
            EXPECT_TRUE(game->guiWord->busy);
            EXPECT_EQ(game->guiWord->word, word);
            EXPECT_EQ(game->guiWord->baseX, spot.x);
            EXPECT_EQ(game->guiWord->baseY, spot.y - 20.f);
            audio()->clearLog();
            step(GUIword::kLetterFrames * (int(word.size()) - 1) + 1);
            EXPECT_EQ(game->guiWord->nextLetter, int(word.size()));
            EXPECT_EQ(lettersHeard(), word);
            EXPECT_EQ(object(c.id)->state, InteractiveObject::OBJECT_IDLE);

            // The success starts on the frame the hero's word has faded away.
            ASSERT_TRUE(runUntil([&] { return !game->guiWord->busy; }));
            EXPECT_EQ(object(c.id)->state, InteractiveObject::OBJECT_SUCCESS);
            ASSERT_TRUE(runUntil([&] { return object(c.id)->state == InteractiveObject::OBJECT_DONE; }));
            ASSERT_TRUE(runUntil([&] { return game->musicom->playingWord || game->inputEnabled; }, 200));
            if (!lockedLeft) {
                EXPECT_TRUE(game->inputEnabled);
                EXPECT_FALSE(game->musicom->playingWord);
                continue;
            }
            EXPECT_EQ(game->musicom->wordToPlay, word);
            EXPECT_FALSE(game->inputEnabled);
            for (char l : word) EXPECT_TRUE(game->musicom->isLocked(l)) << l;
            ASSERT_TRUE(runUntil([&] { return !game->musicom->playingWord; }, 1000));
            EXPECT_TRUE(game->inputEnabled);
            EXPECT_EQ(game->musicom->unlockedCount(), int(std::set<char>(word.begin(), word.end()).size()));
            const std::vector<unsigned char> data = fileBytes(saveDir / "data.dat");
            for (char l : word) EXPECT_EQ(data.at(kLetterLockedOffset + (l - 'a')), 0) << l;
            EXPECT_EQ(data.at(kLetterLockedOffset + ('k' - 'a')), 1);
        }
    }
}

// The ring holds only what was tapped on the screen shown: a word played on another screen counts
// for nothing here.
TEST_F(GameMusicomTest, EveryScreenStartsWithAFreshRing) {
    arriveOwning(29);
    openStaff();
    say("di");
    warp(30);
    EXPECT_EQ(game->musicom->playedRing(), std::string(26, '0'));
    openStaff();
    say("g");
    step(5);
    EXPECT_FALSE(object(16)->useRequested);
    EXPECT_TRUE(game->inputEnabled);
}

// A tap the Musicom takes (the opening tap, a note, the closing tap) goes on to the HUD, the
// companions, the inventory and the fireflies, and stops before the objects and the exits: on the
// screens where a deadly object lies under the staff's tap zone or its notes, nothing else happens.
TEST_F(GameMusicomTest, TheStaffsTapsNeverReachTheObjectsBehindIt) {
    struct Case {
        int screen, id;
        char note;  // a note lying over the object's tap area
    };
    for (const Case& c : {Case{5, 1, 'f'}, Case{10, 4, 'o'}, Case{32, 17, 'h'}, Case{49, 28, 'm'}}) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen);
        arriveOwning(c.screen);
        const Vec2 hero = game->player->position;
        tap(160, 20);
        EXPECT_TRUE(game->musicom->shown);
        step(Musicom::kSlideFrames);
        const Vec2 n = game->musicom->noteCentre(c.note);
        const platform::Rect area = object(c.id)->record(InteractiveObject::OBJECT_IDLE).hitArea;
        ASSERT_TRUE(n.x >= area.origin.x && n.x <= area.origin.x + area.size.width && n.y >= area.origin.y &&
                    n.y <= area.origin.y + area.size.height);
        audio()->clearLog();
        tap(n.x, n.y);
        step(20);
        EXPECT_EQ(game->musicom->playedRing().back(), c.note);
        EXPECT_EQ(lettersHeard(), std::string(1, c.note));
        // Below the middle of the screen a tap closes the staff, and goes no further either.
        tap(area.origin.x + area.size.width - 1, 200);
        EXPECT_FALSE(game->musicom->shown);
        step(5);
        EXPECT_FALSE(anyRequest(c.id));
        EXPECT_EQ(object(c.id)->state, InteractiveObject::OBJECT_IDLE);
        EXPECT_TRUE(game->inputEnabled);
        EXPECT_FALSE(game->player->moving);
        EXPECT_EQ(game->player->position.x, hero.x);
        EXPECT_FALSE(game->fade->fadingIn);
    }
    // Without the Musicom the same tap is the object's.
    ASSERT_NE(freshGame(), nullptr);
    arrive(5);
    tap(160, 20);
    EXPECT_TRUE(object(1)->failRequested);
}

// Firefly 5 of screen 25 lies in the staff's tap zone: the tap that opens the staff reveals it, and
// the next opening tap, before it has drifted away, catches it.
TEST_F(GameMusicomTest, TheOpeningTapStillFindsTheFireflyInTheTapZone) {
    arriveOwning(25);
    Luciole* firefly = game->lucioles[5];
    ASSERT_EQ(firefly->screen, 25);
    tap(160, 20);
    EXPECT_TRUE(game->musicom->shown);
    EXPECT_TRUE(firefly->shown);
    EXPECT_FALSE(firefly->caught);
    tap(160, 200);  // a tap below the middle puts the staff away
    EXPECT_FALSE(game->musicom->shown);
    tap(160, 20);
    EXPECT_TRUE(game->musicom->shown);
    EXPECT_TRUE(firefly->caught);
    EXPECT_EQ(DataArchive::sharedInstance()->lucioleCount[0], 1);
}

// "sorry" on screen 42: the staff goes at once, the hero's word floats 30 points left of and 40
// above him, the ghost fades in and answers, the Musicom teaches the word while the ghost fades
// away; control stays off from the word to the end of the teaching. Done, the quest is saved and
// stays done after a reload: neither ghost comes back.
TEST_F(GameMusicomTest, SorryOnTheLastRainyScreenBringsTheGhostAndEndsTheQuestForGood) {
    arriveOwning(41);
    openStaff();
    say("sorry");
    step(5);
    EXPECT_FALSE(game->ghostQuest->heard);
    warp(42);
    openStaff();
    EXPECT_FALSE(game->ghostQuest->heard);
    say("sorr");
    const Vec2 hero = game->player->position;
    const Vec2 y = game->musicom->noteCentre('y');
    tap(y.x, y.y);
    EXPECT_FALSE(game->ghostQuest->heard);
    step();
    EXPECT_TRUE(game->ghostQuest->heard);
    EXPECT_FALSE(game->musicom->shown);
    step();  // the quest's rule takes control from the next frame on
    EXPECT_FALSE(game->inputEnabled);
    EXPECT_EQ(game->ghostQuest->display->word, "sorry");
    EXPECT_EQ(game->ghostQuest->display->baseX, hero.x - 30.f);
    EXPECT_EQ(game->ghostQuest->display->baseY, hero.y - 40.f);

    ASSERT_TRUE(runUntil([&] { return game->ghostQuest->appearing; }));
    EXPECT_FALSE(game->inputEnabled);
    ASSERT_TRUE(runUntil([&] { return game->ghostQuest->display->word == "thank you"; }));
    ASSERT_TRUE(runUntil([&] { return game->ghostQuest->vanishing; }));
    EXPECT_EQ(game->musicom->wordToPlay, "sorry");
    EXPECT_TRUE(game->musicom->playingWord);
    ASSERT_TRUE(runUntil([&] { return game->ghostQuest->done; }));
    EXPECT_FALSE(game->inputEnabled);  // the teaching goes on
    ASSERT_TRUE(runUntil([&] { return !game->musicom->playingWord; }));
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_FALSE(game->musicom->isLocked('s'));
    EXPECT_EQ(fileBytes(saveDir / "data.dat").at(kGhostQuestDoneOffset), 1);

    endGame();
    ASSERT_NE(startGame(), nullptr);
    EXPECT_TRUE(game->ghostQuest->done);
    EXPECT_TRUE(game->ghost->done);
    EXPECT_EQ(game->screen, 42);
    EXPECT_EQ(game->ghostQuest->sprite->getParent(), nullptr);
    warp(13);
    EXPECT_EQ(game->ghost->sprite->getParent(), nullptr);
}

// Once the quest is done, control is given back on the quest's screen during 20 frames only: after
// them an outcome or a cutscene that takes control there keeps it.
TEST_F(GameMusicomTest, TheDoneQuestGivesControlBackForTwentyFramesOnly) {
    arriveOwning(42);
    unlockAll();  // nothing to teach: the quest alone decides
    openStaff();
    say("sorry");
    ASSERT_TRUE(game->ghostQuest->heard);
    ASSERT_TRUE(runUntil([&] { return game->ghostQuest->done; }));
    for (int k = 1; k <= 30; ++k) {
        game->inputEnabled = false;
        step();
        EXPECT_EQ(game->inputEnabled, k <= 20) << "frame " << k << " after the end";
    }
    // A touch applies the rule too, and finds it closed.
    game->inputEnabled = false;
    director()->handleTouchBegan(0, 160, 200);
    EXPECT_FALSE(game->inputEnabled);
    director()->handleTouchEnded(0, 160, 200);
}

// The ghost of screen 13 rises and sings its song from its 420th frame, a character a second with
// silent spaces; a done quest keeps it away.
TEST_F(GameMusicomTest, TheGhostOfTheGallerySingsFromFrame420) {
    arriveOwning(13);
    EXPECT_EQ(game->ghost->sprite->getParent(), game);
    EXPECT_TRUE(game->ghost->sprite->isVisible());
    ASSERT_TRUE(runUntil([&] { return game->ghost->frames == 420; }));
    audio()->clearLog();
    step();
    EXPECT_EQ(lettersHeard(), "t");
    step(60 * 4);
    EXPECT_EQ(lettersHeard(), "tell");
    step(60);
    EXPECT_EQ(lettersHeard(), "tellh");  // the space is silent
    warp(12);
    EXPECT_FALSE(game->ghost->sprite->isVisible());
}

// The queen frog and the mole spell their words above them from the frame their screen is shown,
// and take them away when it is left.
TEST_F(GameMusicomTest, TheQueenFrogAndTheMoleSingTheirWordsOnTheirScreens) {
    struct Case {
        int screen;
        const char* word;
    };
    ASSERT_NE(freshGame(), nullptr);
    for (const Case& c : {Case{7, "hello"}, Case{28, "dig"}}) {
        SCOPED_TRACE(c.word);
        ASSERT_TRUE(game->warpTo(c.screen));
        ASSERT_TRUE(runUntil([&] { return game->screen == c.screen; }));
        const MusicalObject* singer = nullptr;
        for (const auto& s : game->musicalObjects)
            if (s->screen == c.screen) singer = s;
        ASSERT_NE(singer, nullptr);
        EXPECT_EQ(singer->display->word, c.word);
        EXPECT_TRUE(singer->display->busy);
        EXPECT_EQ(singer->display->nextLetter, 0);
        audio()->clearLog();
        step();  // its first update: the first letter, with its sound
        EXPECT_EQ(singer->display->nextLetter, 1);
        EXPECT_EQ(lettersHeard(), std::string(1, c.word[0]));
        step(Game::SCREEN_FADE_FRAMES);
        warp(c.screen == 7 ? 6 : 27);
        EXPECT_FALSE(singer->display->busy);
        EXPECT_EQ(singer->display->word, "");
    }
}

// Saved at the data record's offsets for slot 1: a letter the Musicom taught is stored unlocked and
// never stored locked again; the Musicom owned goes into the slot's game file; the quest done into
// the data file's byte of the slot.
TEST_F(GameMusicomTest, LettersTheMusicomAndTheQuestAreSavedForTheirSlot) {
    Game::currentSlot = 1;
    ASSERT_NE(freshGame(), nullptr);
    game->musicom->playWord("dig");
    ASSERT_TRUE(runUntil([&] { return !game->musicom->playingWord; }));
    std::vector<unsigned char> data = fileBytes(saveDir / "data.dat");
    ASSERT_EQ(data.size(), 220u);
    for (int i = 0; i < 26; ++i) {
        const bool taught = i == 'd' - 'a' || i == 'i' - 'a' || i == 'g' - 'a';
        EXPECT_EQ(data[kLetterLockedOffset + 26 + i], taught ? 0 : 1) << char('a' + i);
        EXPECT_EQ(data[kLetterLockedOffset + i], 1) << "slot 0, " << char('a' + i);
    }
    EXPECT_EQ(fileBytes(saveDir / "ame.dat").at(kMusicomOwnedOffset), 0);

    game->musicom->letterLocked['d' - 'a'] = true;
    game->musicom->owned = true;
    game->ghostQuest->done = true;
    game->saveGame();
    data = fileBytes(saveDir / "data.dat");
    EXPECT_EQ(data[kLetterLockedOffset + 26 + ('d' - 'a')], 0);
    EXPECT_EQ(data[kGhostQuestDoneOffset + 1], 1);
    EXPECT_EQ(data[kGhostQuestDoneOffset], 0);
    EXPECT_EQ(data[kGhostQuestDoneOffset + 2], 0);
    EXPECT_EQ(fileBytes(saveDir / "ame.dat").at(kMusicomOwnedOffset), 1);

    endGame();
    ASSERT_NE(startGame(), nullptr);
    EXPECT_TRUE(game->musicom->owned);
    EXPECT_FALSE(game->musicom->isLocked('d'));
    EXPECT_FALSE(game->musicom->isLocked('g'));
    EXPECT_TRUE(game->musicom->isLocked('a'));
    EXPECT_EQ(game->musicom->unlockedCount(), 3);
    EXPECT_TRUE(game->ghostQuest->done);
    Game::currentSlot = 0;
}

// A completed slot played again: at the end of the fall into world 1 the Musicom teaches the ten
// letters no other word teaches while the slot stores 'z' locked; on any later screen it teaches
// 'x' while the slot stores 'x' locked and the hero is free. Once stored unlocked, neither comes back.
TEST_F(GameMusicomTest, AReplayTeachesTheLettersTheSlotStillLacks) {
    struct Case {
        bool zLocked;
        const char* taughtAtTheFall;  // "" for none
    };
    for (const Case& c : {Case{true, "wbzjvcxkuq"}, Case{false, ""}}) {
        SCOPED_TRACE(c.taughtAtTheFall);
        endGame();
        for (const auto& entry : std::filesystem::directory_iterator(saveDir)) std::filesystem::remove(entry);
        DataArchive::deleteInstance();
        DataArchive* data = DataArchive::sharedInstance();
        data->slotEmpty[0] = false;
        data->gameCompleted[0] = true;
        data->letterLocked['z' - 'a'] = c.zLocked;
        ASSERT_NE(startGame(true), nullptr);
        ASSERT_TRUE(game->replayAfterEnding);
        ASSERT_TRUE(runUntil([&] { return game->introWorld->done; }, 2000));
        EXPECT_EQ(game->musicom->playingWord ? game->musicom->wordToPlay : "", c.taughtAtTheFall);
        EXPECT_EQ(game->inputEnabled, !c.zLocked);
        ASSERT_TRUE(runUntil([&] { return !game->musicom->playingWord; }, 1000));
        EXPECT_TRUE(game->inputEnabled);
        step(30);
        EXPECT_FALSE(game->musicom->playingWord);  // nothing on the first screen
        EXPECT_EQ(data->letterLocked['x' - 'a'], !c.zLocked);

        warp(2);
        // Not while the popup of an artwork the replay earned is shown.
        ASSERT_TRUE(game->artworkUnlockPopup->shown);
        step();
        EXPECT_FALSE(game->musicom->playingWord);
        ASSERT_TRUE(runUntil([&] { return !game->artworkUnlockPopup->shown; }));
        step();
        if (c.zLocked) {
            EXPECT_FALSE(game->musicom->playingWord);
            continue;
        }
        EXPECT_TRUE(game->musicom->playingWord);
        EXPECT_EQ(game->musicom->wordToPlay, "x");
        EXPECT_FALSE(game->inputEnabled);
        ASSERT_TRUE(runUntil([&] { return !game->musicom->playingWord; }, 1000));
        EXPECT_TRUE(game->inputEnabled);
        EXPECT_FALSE(data->letterLocked['x' - 'a']);
        step(30);
        EXPECT_FALSE(game->musicom->playingWord);
    }
}
