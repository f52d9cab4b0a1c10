#include <gtest/gtest.h>

#include "musicom/GUIword.h"
#include "musicom/GhostQuest.h"
#include "musicom/MusicomFixture.h"

namespace {

class GhostQuestTest : public MusicomTest {
  protected:
    void SetUp() override {
        MusicomTest::SetUp();
        fakeImage(GhostQuest::PICTURE, 50, 70);
        play = platform::Layer::create();
        quest = platform::RefPtr<GhostQuest>::adopt(GhostQuest::create(play, layer, musicom, hero));
        ASSERT_TRUE(quest);
        quest->addGhostToLayer();
    }
    // One frame as the play layer runs it: the Musicom first, the quest later.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            musicom->updateMusicom();
            quest->updateGhost();
        }
    }

    platform::RefPtr<platform::Layer> play;
    platform::RefPtr<GhostQuest> quest;
};

TEST_F(GhostQuestTest, SorryBringsTheGhostItsAnswerTheTeachingAndTheEnd) {
    ASSERT_EQ(quest->sprite->getParent(), play.get());
    EXPECT_EQ(quest->sprite->getLocalZOrder(), GhostQuest::kDepth);
    EXPECT_FALSE(quest->sprite->isVisible());
    openStaff();
    say("sorr");
    frame(100);
    EXPECT_FALSE(quest->heard);
    say("y");
    EXPECT_FALSE(quest->holdsControl());

    quest->updateGhost();  // the frame the last letter is tapped
    EXPECT_TRUE(quest->heard);
    EXPECT_TRUE(quest->holdsControl());
    EXPECT_FALSE(musicom->shown);
    EXPECT_EQ(played(sound_files::effectPath(SFX::SFX_ENIGMA)), 1);
    const GUIword::WordLetter& s = quest->display->letters[0];
    EXPECT_EQ(quest->display->word, "sorry");
    EXPECT_EQ(s.restX, hero->position.x - 30.f);
    EXPECT_GE(s.restY, hero->position.y - 40.f - 5.f);
    EXPECT_LE(s.restY, hero->position.y - 40.f + 6.f);

    // Frame numbers from the one the word was heard on (1).
    int visibleAt = 0, answerAt = 0, secondAnswerLetterAt = 0, teachingAt = 0, doneAt = 0;
    int releasedFrames = 0;
    for (int f = 2; f <= 1200; ++f) {
        frame();
        if (!visibleAt && quest->sprite->isVisible()) {
            visibleAt = f;
            EXPECT_EQ(quest->sprite->getOpacity(), 0);
        }
        if (!answerAt && quest->display->word == GhostQuest::ANSWER) answerAt = f;
        if (answerAt && !secondAnswerLetterAt && quest->display->nextLetter == 2) secondAnswerLetterAt = f;
        if (!teachingAt && musicom->playingWord) {
            teachingAt = f;
            EXPECT_TRUE(quest->vanishing);
            EXPECT_EQ(quest->sprite->getOpacity(), 255);
        }
        if (!doneAt && quest->done) doneAt = f;
        if (quest->givesControlBack()) ++releasedFrames;
        if (quest->done) {
            EXPECT_FALSE(quest->holdsControl());
        }
    }
    EXPECT_EQ(visibleAt, 440);  // "sorry" spelled, faded and over
    EXPECT_EQ(answerAt, 440 + 159);
    EXPECT_EQ(secondAnswerLetterAt, answerAt + 31);  // twice as fast
    EXPECT_EQ(teachingAt, answerAt + 340);
    EXPECT_EQ(doneAt, teachingAt + 159);
    EXPECT_EQ(quest->sprite->getOpacity(), 0);
    // Control is given back for 20 frames after the end, then the rule lets go.
    EXPECT_EQ(releasedFrames, GhostQuest::kReleaseFrames);
    EXPECT_TRUE(musicom->playingWord);  // "sorry" is still being taught
    frame(300);
    EXPECT_FALSE(musicom->isLocked('s'));
    EXPECT_FALSE(musicom->isLocked('y'));

    // A later visit: the ghost is not added again.
    play->removeAllChildren();
    quest->addGhostToLayer();
    EXPECT_EQ(quest->sprite->getParent(), nullptr);
}

TEST_F(GhostQuestTest, ARestoredQuestListensToNothing) {
    quest->done = true;
    openStaff();
    say("sorry");
    frame(10);
    EXPECT_FALSE(quest->heard);
    EXPECT_FALSE(quest->holdsControl());
    EXPECT_FALSE(quest->givesControlBack());
    EXPECT_EQ(played(sound_files::effectPath(SFX::SFX_ENIGMA)), 0);
}

}  // namespace
