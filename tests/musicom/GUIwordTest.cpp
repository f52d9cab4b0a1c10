/*
 * Steps a word display update by update and checks when its letters appear, sound, fade and end. A
 * text is set with changeWord, and run() then counts updates from there, 60 of them to a second,
 * so the numbers within a test add up to a position on one timeline. The checks read the display's
 * own fields, the sprites on the fixture's layer and the log of played sounds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "musicom/GUIword.h"
#include "musicom/MusicomFixture.h"

namespace {

class GUIwordTest : public MusicomTest {
  protected:
    void SetUp() override {
        MusicomTest::SetUp();
        // Fixes the drand48 sequence so that runs repeat. The resting heights are still checked as
        // ranges and not as exact values.
        srand48(1);
        display = platform::RefPtr<GUIword>::adopt(GUIword::create(layer));
        ASSERT_TRUE(display);
    }
    void TearDown() override {
        // Released before the base class lets go of the layer the display was created on.
        display.reset();
        MusicomTest::TearDown();
    }
    void run(int n = 1) {
        for (int i = 0; i < n; ++i) display->updateGUIword();
    }
    // Counts the sprites that are on the layer. A space has a null sprite, which inLayer() answers
    // with false.
    int letterSprites() const {
        int n = 0;
        for (const auto& record : display->letters) n += inLayer(record.sprite) ? 1 : 0;
        return n;
    }

    platform::RefPtr<GUIword> display;
};

// The timeline in updates: 'h' at 1, 'i' at 61, the fade of both letters at 121, which is 60 after
// the last one, and the end at 260.
TEST_F(GUIwordTest, ATwoLetterTextShowsOnePerSecondFadesAndEnds) {
    display->changeWord(40, 100, "hi", true);
    EXPECT_TRUE(display->busy);
    EXPECT_EQ(letterSprites(), 2);
    run();
    EXPECT_EQ(display->nextLetter, 1);
    EXPECT_EQ(effects(), std::vector<std::string>{letterSound('h')});
    run(59);
    EXPECT_EQ(display->nextLetter, 1);
    run();
    EXPECT_EQ(display->nextLetter, 2);
    EXPECT_EQ(played(letterSound('i')), 1);
    // Fully in after 40 frames, at its resting place give or take its bobbing.
    run(40);
    const GUIword::WordLetter& h = display->letters[0];
    EXPECT_EQ(h.sprite->getOpacity(), 255);
    EXPECT_EQ(h.sprite->getScale(), 1.f);
    EXPECT_EQ(h.restX, 40.f);
    EXPECT_GE(h.restY, 95.f);
    EXPECT_LE(h.restY, 106.f);
    EXPECT_EQ(display->letters[1].restX, 58.f);
    // The sideways bobbing reaches at most 1.76 * 0.5 = 0.88 from the resting place; the extra
    // 0.001 absorbs float rounding.
    EXPECT_LE(std::abs(h.x - h.restX), 1.76f * 0.5f + 0.001f);
    run(19);
    EXPECT_FALSE(h.fading);
    run();  // the 121st update
    EXPECT_TRUE(h.fading);
    EXPECT_TRUE(display->letters[1].fading);
    // This reaches update 241. The letters are invisible by now, yet the display stays busy for 19
    // more updates, so opacity 0 does not mean the text is over.
    run(120);
    EXPECT_EQ(h.sprite->getOpacity(), 0);
    EXPECT_TRUE(display->busy);
    run(18);
    EXPECT_TRUE(display->busy);
    run();  // the 260th
    EXPECT_FALSE(display->busy);
    EXPECT_EQ(played(letterSound('h')), 1);
}

TEST_F(GUIwordTest, SpacesAreSilentGapsAndAKeptTextStays) {
    // 16 characters with three spaces, hence 13 sprites and 13 sounds. A space still takes its
    // second and its 18 points of width: the last letter rests at 25 + 18 * 15 = 295.
    display->changeWord(25, 80, "what do you want", false);
    EXPECT_EQ(letterSprites(), 13);
    EXPECT_EQ(display->letters[4].sprite.get(), nullptr);
    EXPECT_EQ(display->letters[4].letter, '0');
    run(60 * 16 + 600);
    EXPECT_EQ(display->nextLetter, 16);
    EXPECT_TRUE(display->busy);
    EXPECT_FALSE(display->letters[0].fading);
    EXPECT_EQ(display->letters[15].sprite->getOpacity(), 255);
    EXPECT_EQ(display->letters[15].restX, 25.f + 18 * 15);
    EXPECT_EQ(int(effects().size()), 13);
}

TEST_F(GUIwordTest, ShownAllAtOnceAndHiddenAtOnce) {
    display->changeWord(25, 80, "i am sad", false);
    display->showAllNow();
    // With all letters already out, the fade starts on the first update instead of 60 updates
    // after the last letter. The end then comes 139 updates later, at update 140.
    display->hideLetters();
    EXPECT_EQ(display->nextLetter, 8);
    run();
    EXPECT_TRUE(effects().empty());
    // The positions of the letters in "i am sad"; 1 and 4 are spaces and have no sprite to check.
    for (int p : {0, 2, 3, 5, 6, 7}) {
        EXPECT_TRUE(display->letters[p].fading) << p;
        EXPECT_EQ(display->letters[p].restX, 25.f + 18 * p) << p;
    }
    run(138);
    EXPECT_TRUE(display->busy);
    run();
    EXPECT_FALSE(display->busy);
}

TEST_F(GUIwordTest, ANewTextReplacesTheOldOneAtOnce) {
    display->changeWord(25, 80, "hello", true);
    // Update 330: the last letter came at 241 and the fade began at 301, so the text is replaced
    // in the middle of its fade.
    run(60 * 5 + 30);
    ASSERT_TRUE(display->letters[0].fading);
    display->changeWord(10, 10, "no", true);
    EXPECT_EQ(letterSprites(), 2);
    EXPECT_EQ(display->nextLetter, 0);
    run();
    EXPECT_EQ(display->nextLetter, 1);
    EXPECT_EQ(display->letters[0].restX, 10.f);
    EXPECT_FALSE(display->letters[0].fading);

    display->cleanLetters();
    EXPECT_EQ(letterSprites(), 0);
    EXPECT_FALSE(display->busy);
    EXPECT_TRUE(display->word.empty());
}

TEST_F(GUIwordTest, LongTextsTakeTwoLinesAndAreCutAtThirtyCharacters) {
    // 37 characters, of which the first 30 are kept. The first line takes 12 and the second 18, so
    // the letter at index 12 is back at x 20 and index 29 is the 18th of its line.
    const std::string text = "abcdefghijklmnopqrstuvwxyz{abcdefghij";
    display->changeWord(20, 100, text, true);
    EXPECT_EQ(display->word, text.substr(0, 30));
    EXPECT_EQ(letterSprites(), 30);
    // The 30th character comes at update 60 * 29 + 1 = 1741.
    run(60 * 29 + 1);
    EXPECT_EQ(display->nextLetter, 30);
    const GUIword::WordLetter& first = display->letters[0];
    const GUIword::WordLetter& thirteenth = display->letters[12];
    EXPECT_EQ(first.restX, 20.f);
    // The two height ranges do not meet: 77 to 88 for the first line, 89 to 100 for the second.
    EXPECT_GE(first.restY, 100.f - 23.f);
    EXPECT_LE(first.restY, 100.f - 12.f);
    EXPECT_EQ(thirteenth.restX, 20.f);
    EXPECT_GE(thirteenth.restY, 100.f - 11.f);
    EXPECT_LE(thirteenth.restY, 100.f);
    EXPECT_EQ(display->letters[29].restX, 20.f + 18 * 17);
    run(60 + 139);
    EXPECT_FALSE(display->busy);
}

TEST_F(GUIwordTest, ATextThatDoesNotStartWithALetterStillEnds) {
    display->changeWord(20, 100, " ok", true);
    run(60 * 3 + 1);  // the fade-out starts 60 frames after the last character
    EXPECT_TRUE(display->letters[1].fading);
    run(139);
    EXPECT_FALSE(display->busy);

    // With spaces alone there is no sprite whose fade could mark the end, yet the timing is that
    // of any two characters: 1 and 61, the fade at 121, the end at 260.
    display->changeWord(20, 100, "  ", true);
    run(60 * 2 + 1 + 139);
    EXPECT_FALSE(display->busy);
}

}  // namespace
