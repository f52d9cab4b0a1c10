/*
 * Plays the tarantula's scene frame by frame: questions, answers tapped on the staff, the attack,
 * the happy ending and the release of its pictures. A tapped word goes into the Musicom's ring,
 * and the tarantula finds it there on its next update, so the two share one Musicom. Most checks
 * sit on both sides of a frame boundary, which makes the order of updates inside a frame part of
 * what is tested. A case calls make() before frame(), and openStaff() before its first answer().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "musicom/GUIword.h"
#include "musicom/MusicomFixture.h"
#include "musicom/Tarant.h"
#include "shared/FadeInOut.h"
#include "shared/Placement.h"
#include "support/DecodeOnDraw.h"

namespace {

class TarantTest : public MusicomTest {
  protected:
    void SetUp() override {
        MusicomTest::SetUp();
        // Registered ahead of make(), since the tarantula takes its pictures when it is created.
        fakeImage(placement::BLACK_PICTURE, 16, 16);
        for (int n = 0; n < Tarant::kStandFrames; ++n) fakeImage(Tarant::standPicture(n), 320, 240);
        for (int n = 0; n < Tarant::kHappyFrames; ++n) fakeImage(Tarant::happyPicture(n), 320, 240);
        for (int n = 0; n < Tarant::kKillFrames; ++n) fakeImage(Tarant::killPicture(n), 320, 240);
        for (int n = 0; n < Tarant::kEndFrames; ++n) fakeImage(Tarant::endPicture(n), 320, 240);
        play = platform::Layer::create();
        scene->addChild(play);
    }
    void TearDown() override {
        // Released while the Musicom and the scene that holds its overlay are still there.
        tarant.reset();
        MusicomTest::TearDown();
    }
    Tarant* make(int question = 0) {
        // create() may give null, so cases assert on the result. The question is set afterwards,
        // as for a restored game. The returned pointer is borrowed; the fixture keeps the
        // tarantula.
        tarant = platform::RefPtr<Tarant>::adopt(Tarant::create(play, musicom));
        if (tarant) tarant->question = question;
        return tarant;
    }
    // One frame in the play layer's order: the Musicom, the tarantula, then the overlay (made after
    // the play layer, it updates after it).
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            musicom->updateMusicom();
            tarant->updateTarant();
            director()->mainLoop();
        }
    }
    // Taps the word on the open staff, then runs the frame that hears it.
    void answer(const std::string& word) {
        // say() steps the Musicom alone, so the tarantula gets no update until the whole word is
        // in the ring.
        say(word);
        frame();
    }
    void waitForQuestion(const std::string& text, int limit = 3000) {
        // The limit ends the wait when the question never comes. The ASSERT below then leaves only
        // this helper, not the calling test.
        for (int i = 0; i < limit && tarant->display->word != text; ++i) frame();
        ASSERT_EQ(tarant->display->word, text);
    }

    platform::RefPtr<platform::Layer> play;
    platform::RefPtr<Tarant> tarant;
};

TEST_F(TarantTest, ARestoredQuestionIsAskedAndOnlyItsAnswerCounts) {
    ASSERT_TRUE(make(2));
    // Counting from 0, the 101st frame sees 100: picture 100 / 10 = 10, and not yet above 100, so
    // nothing is asked.
    frame(101);
    EXPECT_TRUE(tarant->display->word.empty());
    EXPECT_EQ(tarant->shown, tarant->standFrames[10].get());
    frame();  // frames is now above 100
    EXPECT_EQ(tarant->display->word, "i have no friend");
    EXPECT_EQ(tarant->shown->getParent(), play.get());
    // One child means that each standing picture replaced the one before. The overlay hangs on the
    // scene and the question's letters on the Musicom's layer, so neither counts here.
    EXPECT_EQ(play->getChildren().size(), 1u);

    openStaff();
    answer("happy");
    answer("hello");
    EXPECT_EQ(tarant->question, 2);
    EXPECT_FALSE(musicom->playingWord);
    // The answer has no spaces although the question on display does; a space has no note to tap.
    answer("iamyourfriend");
    EXPECT_EQ(tarant->question, 3);
    EXPECT_EQ(played(sound_files::effectPath(SFX::SFX_ENIGMA)), 1);
    EXPECT_TRUE(tarant->display->letters[0].fading);
    // 16 is the full length of "i have no friend", spaces included, so no further letter will be
    // written while the text fades.
    EXPECT_EQ(tarant->display->nextLetter, 16);
    EXPECT_TRUE(musicom->playingWord);
    EXPECT_EQ(musicom->wordToPlay, "iamyourfriend");
    // The next question once the display is free and the teaching over.
    waitForQuestion("what do you want");
    EXPECT_FALSE(musicom->playingWord);
}

TEST_F(TarantTest, TheFirstQuestionWantsHelloNotHappy) {
    ASSERT_TRUE(make());
    frame(102);
    EXPECT_EQ(tarant->display->word, "hello");
    openStaff();
    answer("happy");
    EXPECT_EQ(tarant->question, 0);
    // The ring still ends in "happy", so asking directly, outside a frame, gives the same refusal.
    EXPECT_FALSE(tarant->checkWord());
    answer("hello");
    EXPECT_EQ(tarant->question, 1);
    waitForQuestion("i am sad");
}

TEST_F(TarantTest, AnAttackDarkensTheScreenAndLeavesTheQuestion) {
    ASSERT_TRUE(make(1));
    frame(150);
    ASSERT_EQ(tarant->display->word, "i am sad");
    // y grows downwards and the tarantula takes taps from y = 100 on: 99 is refused, 100 starts
    // the attack.
    EXPECT_FALSE(tarant->handleTap({160, 99}));
    EXPECT_EQ(tarant->phase, Tarant::PHASE_IDLE);
    EXPECT_TRUE(tarant->handleTap({160, 100}));
    EXPECT_EQ(tarant->phase, Tarant::PHASE_ATTACK);
    // Ten frames a picture: the 170th frame shows 169 / 10 = 16, the 171st 170 / 10 = 17.
    frame(170);
    EXPECT_EQ(tarant->shown, tarant->killFrames[16].get());
    EXPECT_FALSE(tarant->fade->fadingIn);
    frame();  // the last picture: the fade to black begins
    EXPECT_EQ(tarant->shown, tarant->killFrames[17].get());
    EXPECT_TRUE(tarant->fade->fadingIn);
    // The overlay steps after the tarantula within a frame. It has now had 1 + 119 = 120 steps and
    // is black, but the tarantula notices only on its next update.
    frame(119);
    EXPECT_EQ(tarant->fade->opacity(), 255);
    EXPECT_EQ(tarant->phase, Tarant::PHASE_ATTACK);
    frame();
    EXPECT_EQ(tarant->phase, Tarant::PHASE_IDLE);
    EXPECT_TRUE(tarant->fade->fadingOut);
    frame(60);
    EXPECT_EQ(tarant->fade->opacity(), 0);
    EXPECT_EQ(tarant->question, 1);
    EXPECT_EQ(tarant->display->word, "i am sad");
    EXPECT_TRUE(tarant->display->busy);
}

TEST_F(TarantTest, TheFourthAnswerMakesItHappyThenTheClosingAndTheTeaser) {
    ASSERT_TRUE(make(3));
    frame(102);
    openStaff();
    answer("teddy");
    EXPECT_EQ(tarant->question, 4);
    int happyAt = 0, closingAt = 0, finishedAt = 0;
    // The frame of each step is recorded because the start of the happy phase depends on how long
    // the teaching and the fading text take; only the gaps after it are fixed. The cap of 2000
    // turns a step that never comes into a failure instead of an endless loop.
    for (int f = 1; f <= 2000 && !finishedAt; ++f) {
        frame();
        if (!happyAt && tarant->phase == Tarant::PHASE_HAPPY) {
            happyAt = f;
            // The happy phase waits until the answer has been taught and the display is free.
            EXPECT_FALSE(musicom->playingWord);
            EXPECT_FALSE(tarant->display->busy);
        }
        if (!closingAt && tarant->phase == Tarant::PHASE_CLOSING) {
            closingAt = f;
            EXPECT_TRUE(SFX::downVolume);
        }
        if (!finishedAt && tarant->finished) finishedAt = f;
    }
    ASSERT_GT(happyAt, 0);
    EXPECT_EQ(closingAt, happyAt + 150);
    // 552 = 69 * 8, which fits eight frames a picture: the last one, endFrames[69], is up when the
    // closing finishes.
    EXPECT_EQ(finishedAt, closingAt + 552);
    EXPECT_EQ(tarant->shown, tarant->endFrames[69].get());
    EXPECT_EQ(SFX::bgmPlaying, SFX::BGM_TEASER);
    EXPECT_TRUE(SFX::upVolume);
    EXPECT_TRUE(tarant->questionsDone);

    // Nothing is asked or heard any more.
    answer("teddy");
    answer("hello");
    EXPECT_FALSE(tarant->checkWord());
    EXPECT_EQ(tarant->question, 4);
    EXPECT_EQ(tarant->phase, Tarant::PHASE_CLOSING);
}

TEST_F(TarantTest, LeavingOrReleasingItTakesItsOverlayAndPicturesAway) {
    ASSERT_TRUE(make());
    frame(150);
    FadeInOut* fade = tarant->fade;
    // The overlay is a child of the scene, not of the play layer, so emptying the play layer would
    // leave it behind.
    ASSERT_EQ(fade->getParent(), scene.get());
    tarant->handleTap({160, 200});
    frame(171 + 60);  // half way to black
    tarant->unloadTarant();
    EXPECT_EQ(fade->getParent(), nullptr);
    EXPECT_TRUE(play->getChildren().empty());
    for (const auto& record : tarant->display->letters) EXPECT_FALSE(inLayer(record.sprite));

    // Released in the middle of an attack without being unloaded, e.g. on quitting to the menu.
    make();
    // This is a new tarantula with its own overlay, so the pointer has to be fetched again.
    fade = tarant->fade;
    tarant->handleTap({160, 200});
    // Past frame 171, where the fade begins, so the overlay is partly dark when its owner goes.
    frame(200);
    ASSERT_EQ(fade->getParent(), scene.get());
    tarant.reset();
    // Searched by type, because the overlay may be gone together with the tarantula and the old
    // pointer must not be read.
    for (platform::Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<FadeInOut*>(child), nullptr);
}

TEST_F(TarantTest, MissingPicturesKeepTheTimings) {
    // Drops what SetUp registered too, and comes before make() so that the tarantula finds none of
    // its own pictures. Only the overlay's is put back.
    platform::null::FakeImageRegistry::instance().clear();
    fakeImage(placement::BLACK_PICTURE, 16, 16);
    ASSERT_TRUE(make());
    tarant->handleTap({160, 200});
    // The same boundary as with pictures, 170 against 171: the attack runs on counted frames, not
    // on the sprites it has.
    frame(170);
    EXPECT_FALSE(tarant->fade->fadingIn);
    frame();
    EXPECT_TRUE(tarant->fade->fadingIn);
    EXPECT_EQ(tarant->shown, nullptr);
}

}  // namespace

// Drawn as a drawing backend draws it, the happy tarantula holds no more than the pictures it shows:
// standing and attacking are over, and its happy and closing animations let go of what they passed.
TEST_F(TarantTest, OnceHappyItLetsGoOfThePicturesItWillNotShowAgain) {
    ASSERT_TRUE(make(3));
    frame(102);
    openStaff();
    answer("teddy");
    std::size_t mostHappy = 0;
    for (int f = 0; f < 2000 && !tarant->finished; ++f) {
        frame();
        decode_on_draw::lastFrame();
        // Only the happy and closing phases are measured, since the standing pictures are still
        // needed while it is idle.
        if (tarant->phase != Tarant::PHASE_IDLE)
            mostHappy = std::max(mostHappy, director()->getTextureCache().decodedBytes());
    }
    ASSERT_TRUE(tarant->finished);
    for (const auto& picture : tarant->standFrames) EXPECT_EQ(picture, nullptr);
    for (const auto& picture : tarant->happyFrames) EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(tarant->shown, tarant->endFrames[Tarant::kEndFrames - 1].get());
    // Two full-screen pictures at most, besides the small ones of the Musicom and the overlay.
    const std::size_t picture = decode_on_draw::bytesOf(320, 240);
    // The third picture's worth is room for the small pictures.
    EXPECT_LE(mostHappy, 3 * picture);
    // Guards the upper limit: if nothing had been decoded, a peak of 0 would pass it.
    EXPECT_GE(mostHappy, picture);
}
