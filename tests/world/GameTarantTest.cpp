#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/ShellFixture.h"
#include "audio/SoundFiles.h"
#include "menu/GameMenu.h"
#include "platform/null/NullBackend.h"
#include "story/Endings.h"
#include "world/GameFixture.h"

namespace {

std::int32_t int32At(const std::vector<unsigned char>& bytes, int offset) {
    std::int32_t v = 0;
    if (bytes.size() >= static_cast<std::size_t>(offset + 4)) std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// Where the files keep the tarantula's question and the slot's completion.
constexpr int kTarantQuestionAt = 140;
constexpr int kGameCompletedAt = 26;

int enigmasPlayed() {
    int n = 0;
    for (const auto& call : platform::null::currentAudio()->log())
        n += call.op == "effect" && call.path == sound_files::effectPath(SFX::SFX_ENIGMA);
    return n;
}

// Slot 0 holds a game in progress on `screen` of world 4, the Musicom owned, the companions joined,
// the hero standing on the path, the tarantula's question stored as `question`.
void storeInWorld4(std::int32_t question, int screen) {
    GameArchive* g = GameArchive::sharedInstance();
    g->reInit();
    g->world = 4;
    g->screen = screen;
    g->playerX = 100;
    g->playerY = 165;
    g->introWorldPending = {false, false, false, false};
    g->musicomOwned = true;
    g->catJoined = true;
    g->bugJoined = true;
    g->tarantQuestion = question;
    ASSERT_EQ(SaveData::shareData()->saveGameArchive(0), 1);
    DataArchive::sharedInstance()->slotEmpty[0] = false;
    g->reInit();
}

class GameTarantTest : public GameTest {
  protected:
    void storeOnLastScreen(std::int32_t question) { storeInWorld4(question, Tarant::kScreen); }
    Tarant* tarant() const { return game->tarant; }
    // Opens the staff with its tap when it is away, then taps each letter's note, a frame apart.
    void say(const std::string& word) {
        if (!game->musicom->shown) {
            tap(160, 20);
            step(Musicom::kSlideFrames + 1);
        }
        for (char c : word) {
            if (c != ' ') {
                const platform::Vec2 p = game->musicom->noteCentre(c);
                tap(p.x, p.y);
            }
            step();
        }
    }
    void waitForQuestion(const std::string& text, int limit = 3000) {
        for (int i = 0; i < limit && tarant()->display->word != text; ++i) step();
        ASSERT_EQ(tarant()->display->word, text);
    }
    std::int32_t storedQuestion() const {
        return int32At(fileBytes(saveDir / "game.dat"), kTarantQuestionAt);
    }
};

}  // namespace

// A slot stored on the last screen asks the question it stored; other words do nothing, its answer
// is taught and the next question follows, and the save at the end of the teaching stores it.
TEST_F(GameTarantTest, ARestoredQuestionIsAskedAndOnlyItsAnswerCounts) {
    const struct {
        int stored;
        const char* asked;
        std::vector<std::string> wrong;
        const char* answer;
        const char* next;
    } cases[] = {
        {0, "hello", {"happy"}, "hello", "i am sad"},
        {2, "i have no friend", {"happy", "hello", "teddy"}, "iamyourfriend", "what do you want"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        storeOnLastScreen(c.stored);
        ASSERT_NE(startGame(), nullptr);
        ASSERT_NE(tarant(), nullptr);
        EXPECT_EQ(tarant()->question, c.stored);
        step(Tarant::kFirstQuestionFrames + 2);
        EXPECT_EQ(tarant()->display->word, c.asked);
        platform::null::currentAudio()->clearLog();
        for (const std::string& word : c.wrong) {
            say(word);
            EXPECT_EQ(tarant()->question, c.stored) << word;
        }
        EXPECT_EQ(enigmasPlayed(), 0);
        EXPECT_TRUE(game->inputEnabled);
        say(c.answer);
        EXPECT_EQ(tarant()->question, c.stored + 1);
        EXPECT_EQ(enigmasPlayed(), 1);
        // The answer's locked letters are taught from the next frame; control comes back and the slot
        // is saved after it.
        EXPECT_TRUE(game->musicom->playingWord);
        step();
        EXPECT_FALSE(game->inputEnabled);
        while (game->musicom->playingWord) step();
        EXPECT_TRUE(game->inputEnabled);
        EXPECT_EQ(storedQuestion(), c.stored + 1);
        waitForQuestion(c.next);
        EXPECT_EQ(tarant()->phase, Tarant::PHASE_IDLE);
        endGame();
    }
}

// Only the lower part of the screen sets the tarantula on the hero: the hero is hidden while it
// attacks, the screen goes black and back, and the question is still the one asked.
TEST_F(GameTarantTest, ATapFromY100AttacksAndTheQuestionStays) {
    storeOnLastScreen(1);
    ASSERT_NE(startGame(), nullptr);
    step(Tarant::kFirstQuestionFrames + 2);
    ASSERT_EQ(tarant()->display->word, "i am sad");
    tap(160, 99);
    step();
    EXPECT_EQ(tarant()->phase, Tarant::PHASE_IDLE);
    EXPECT_TRUE(game->player->visible);
    tap(160, 100);
    step();
    EXPECT_EQ(tarant()->phase, Tarant::PHASE_ATTACK);
    EXPECT_FALSE(game->player->visible);
    // The attack does not take control away.
    EXPECT_TRUE(game->inputEnabled);
    int idleAgain = 0;
    for (int f = 1; f <= 1000 && !idleAgain; ++f) {
        step();
        if (tarant()->phase == Tarant::PHASE_IDLE) idleAgain = f;
    }
    // The last picture after 170 frames, then 120 frames to black.
    EXPECT_GE(idleAgain, 170 + 120 - 2);
    EXPECT_LE(idleAgain, 170 + 120 + 2);
    EXPECT_TRUE(game->player->visible);
    EXPECT_EQ(tarant()->question, 1);
    EXPECT_EQ(tarant()->display->word, "i am sad");
    EXPECT_TRUE(tarant()->display->busy);
    step(Tarant::kClearFrames + 1);
    EXPECT_EQ(tarant()->fade->opacity(), 0);
}

// A slot saved after the fourth answer: no word does anything any more; the tarantula is happy, then
// closes the scene with the hero and the cat hidden and control off, and once it has finished the
// slot is saved as completed, once, and the play screen asks to leave.
TEST_F(GameTarantTest, AfterTheFourthAnswerTheQuestEndsWithOneSaveAsCompleted) {
    storeOnLastScreen(Tarant::kQuestionCount);
    ASSERT_NE(startGame(), nullptr);
    step(10);
    ASSERT_TRUE(game->inputEnabled);
    platform::null::currentAudio()->clearLog();
    for (const char* word : {"teddy", "hello", "iamyourfriend"}) say(word);
    EXPECT_EQ(enigmasPlayed(), 0);
    EXPECT_EQ(tarant()->question, Tarant::kQuestionCount);
    EXPECT_FALSE(game->musicom->playingWord);
    while (tarant()->phase == Tarant::PHASE_IDLE) step();
    EXPECT_EQ(tarant()->phase, Tarant::PHASE_HAPPY);
    step();
    EXPECT_FALSE(game->inputEnabled);
    EXPECT_FALSE(game->player->visible);
    EXPECT_TRUE(game->cat->visible);
    while (tarant()->phase == Tarant::PHASE_HAPPY) step();
    step();
    EXPECT_EQ(tarant()->phase, Tarant::PHASE_CLOSING);
    EXPECT_FALSE(game->cat->visible);
    EXPECT_TRUE(game->leavesForEndings());
    while (!tarant()->finished) {
        EXPECT_FALSE(MainScene::quitScreen);
        step();
    }
    EXPECT_TRUE(MainScene::quitScreen);
    EXPECT_TRUE(game->gameCompleted);
    EXPECT_EQ(fileBytes(saveDir / "data.dat")[kGameCompletedAt], 1);
    EXPECT_EQ(storedQuestion(), Tarant::kQuestionCount);
    // The screen machine takes 180 frames to leave: no further save in them.
    std::filesystem::remove(saveDir / "data.dat");
    std::filesystem::remove(saveDir / "game.dat");
    step(200);
    EXPECT_FALSE(saved("data.dat"));
    EXPECT_FALSE(saved("game.dat"));
    EXPECT_FALSE(game->inputEnabled);
    EXPECT_TRUE(game->leavesForEndings());
}

// The question is stored by the saves made on the last screen only, and a stored one beyond the
// quest's four counts as all answered, below it as the first.
TEST_F(GameTarantTest, TheQuestionIsStoredOnTheLastScreenOnlyAndKeptWithinTheQuest) {
    storeInWorld4(3, Game::WORLD4_FIRST_SCREEN);
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(tarant(), nullptr);
    game->saveGame();
    EXPECT_EQ(storedQuestion(), 3);
    // The arrival on the last screen saves the question it restored.
    tap(300, 170);
    runUntilScreenChanges();
    ASSERT_EQ(game->screen, Tarant::kScreen);
    EXPECT_EQ(tarant()->question, 3);
    EXPECT_EQ(storedQuestion(), 3);
    endGame();

    for (const auto& [stored, expected] : {std::pair{9, 4}, std::pair{-3, 0}, std::pair{4, 4}}) {
        SCOPED_TRACE(stored);
        storeOnLastScreen(stored);
        ASSERT_NE(startGame(), nullptr);
        ASSERT_NE(tarant(), nullptr);
        EXPECT_EQ(tarant()->question, expected);
        game->saveGame();
        EXPECT_EQ(storedQuestion(), expected);
        endGame();
    }
}

namespace {

// The whole game through the screen machine, slot 0 stored in play on the last screen.
class TarantFlowTest : public ShellTest {
  protected:
    void startOnLastScreen(int question) {
        start();
        storeInWorld4(question, Tarant::kScreen);
        ASSERT_TRUE(game->play(0));
        ASSERT_NE(play(), nullptr);
        ASSERT_NE(play()->tarant, nullptr);
    }
    static Game* play() {
        return machine()->activeScreen == SCREEN_GAME ? dynamic_cast<Game*>(MainScene::currentLayer)
                                                      : nullptr;
    }
    void say(const std::string& word) {
        Musicom* musicom = play()->musicom;
        if (!musicom->shown) {
            game->tap(160, 20);
            game->step(Musicom::kSlideFrames + 1);
        }
        for (char c : word) {
            const platform::Vec2 p = musicom->noteCentre(c);
            game->tap(p.x, p.y);
            game->step();
        }
    }
};

}  // namespace

// Leaving play on the last screen in the middle of the attack, the way the quit confirmation does:
// the menu follows, and the tarantula's black overlay goes with the play screen.
TEST_F(TarantFlowTest, QuittingDuringTheAttackLeavesNoBlackOverlay) {
    startOnLastScreen(1);
    game->step(Tarant::kFirstQuestionFrames + 2);
    game->tap(160, 150);
    game->step(171 + 60);
    FadeInOut* black = play()->tarant->fade;
    ASSERT_EQ(play()->tarant->phase, Tarant::PHASE_ATTACK);
    ASSERT_GT(black->opacity(), 0);
    ASSERT_EQ(black->getParent(), MainScene::currentScene);
    play()->interface->quitConfirmed = true;
    ASSERT_TRUE(runUntil(SCREEN_MENU, 400));
    EXPECT_EQ(overlaysInRootScene(), 1);  // only the screen machine's
    game->step(MainScene::CHANGE_FADE_FRAMES + 1);
    EXPECT_EQ(machine()->fade->opacity(), 0);
}

// The fourth answer: the tarantula is happy, closes the scene and the play screen hands over to the
// endings with the teaser playing on; the completed slot is stored.
TEST_F(TarantFlowTest, TheFinishedQuestLeadsToTheEndingsWithTheTeaser) {
    startOnLastScreen(3);
    game->step(Tarant::kFirstQuestionFrames + 2);
    say("teddy");
    for (int i = 0; i < 2000 && !(play() && play()->tarant->finished); ++i) game->step();
    ASSERT_TRUE(play() && play()->tarant->finished);
    game->step();
    EXPECT_TRUE(machine()->changingScreen);
    EXPECT_EQ(machine()->requestedScreen, SCREEN_ENDINGS);
    EXPECT_FALSE(SFX::downVolume);
    ASSERT_TRUE(runUntil(SCREEN_ENDINGS, 200));
    EXPECT_NE(dynamic_cast<Endings*>(MainScene::currentLayer), nullptr);
    EXPECT_EQ(SFX::bgmPlaying, SFX::BGM_TEASER);
    EXPECT_TRUE(DataArchive::sharedInstance()->gameCompleted[0]);
    EXPECT_EQ(overlaysInRootScene(), 2);  // the machine's and the endings'
}
