/*
 * Plays cutscenes by hand on a bare layer and checks which pictures hang in it, when the run ends
 * and whether a chain is left pending. A test gets a loaded cutscene from the fixture, launches it
 * directly or through the hero's trigger, then steps it one update at a time. Nothing is in the
 * layer before the launch. The fixture keeps references to the cutscenes, so the raw pointers the
 * tests hold last until teardown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hero/Player.h"
#include "objects/CutsceneInGame.h"
#include "platform/Layer.h"
#include "support/EngineFixture.h"
#include "support/HeroFixture.h"

namespace {

class CutsceneInGameTest : public HeroOnLayerTest {
  protected:
    void TearDown() override {
        // They are let go first, before the base fixture takes down what they were made on.
        cutscenes.clear();
        HeroOnLayerTest::TearDown();
    }
    CutsceneInGame* make(int id, bool pictures = true) {
        const Cutscene& c = AnimationsDatabase::cutscenes[id];
        // Picture files are numbered from 1 up to frameCount inclusive. With pictures false none
        // is faked, which is how a test gets a cutscene whose files are missing.
        if (pictures)
            for (int n = 1; n <= c.frameCount; ++n)
                fakeImage(AnimationsDatabase::cutsceneFramePath(c.path, n), 40, 40);
        CutsceneInGame* cutscene = CutsceneInGame::create(layer, id);
        cutscenes.emplace_back(cutscene);
        cutscene->loadCutscene();
        return cutscene;
    }
    // The pictures of the cutscene in the layer, by index.
    std::vector<int> shown(const CutsceneInGame* c) const {
        std::vector<int> on;
        for (int i = 0; i < static_cast<int>(c->frames.size()); ++i)
            if (c->frames[i] && c->frames[i]->getParent() == layer.get()) on.push_back(i);
        return on;
    }

    std::vector<platform::RefPtr<CutsceneInGame>> cutscenes;
};

}  // namespace

TEST_F(CutsceneInGameTest, PicturesStepEverySixUpdatesAndTheCutsceneEndsAtSixN) {
    CutsceneInGame* gap = make(0);  // 29 pictures, stays on its screen
    EXPECT_TRUE(shown(gap).empty());
    gap->launchCutscene();
    int endedAt = -1;
    // Update u shows picture u / 6: updates 0 to 5 show picture 0, update 173 shows picture 28,
    // and update 174 ends the run. The 20 turns from there on leave room to see that nothing comes
    // back.
    for (int u = 0; u < 29 * 6 + 20; ++u) {
        gap->updateCutscene();
        if (gap->running) {
            ASSERT_EQ(shown(gap), std::vector<int>{u / 6}) << "update " << u;
            EXPECT_EQ(gap->frames[u / 6]->getLocalZOrder(), CutsceneInGame::kZOrder);
        } else if (endedAt < 0) {
            endedAt = u;
        }
    }
    EXPECT_EQ(endedAt, 29 * 6);
    EXPECT_TRUE(shown(gap).empty());
    EXPECT_FALSE(gap->chainPending);
}

TEST_F(CutsceneInGameTest, ACutsceneToAnotherScreenLeavesItsLastPictureAndItsChain) {
    CutsceneInGame* rope = make(3);  // 25 pictures, leads to 29, chains 5
    rope->launchCutscene();
    for (int u = 0; u < 24 * 6; ++u) rope->updateCutscene();
    // The 144 updates above end on picture 23; this one adds picture 24.
    rope->updateCutscene();
    EXPECT_EQ(shown(rope), (std::vector<int>{23, 24}));  // the last picture comes over the one before
    while (rope->running) rope->updateCutscene();
    EXPECT_EQ(shown(rope), std::vector<int>{24});
    EXPECT_TRUE(rope->chainPending);
    rope->launchCutscene();
    EXPECT_FALSE(rope->chainPending);
}

TEST_F(CutsceneInGameTest, MissingPicturesKeepTheTimings) {
    CutsceneInGame* gap = make(1, false);
    ASSERT_EQ(gap->frames.size(), 29u);
    gap->launchCutscene();
    int updates = 0;
    while (gap->running && updates < 1000) {
        gap->updateCutscene();
        ++updates;
    }
    // 174 updates run through the 29 empty slots and the 175th ends the cutscene, as it does with
    // pictures.
    EXPECT_EQ(updates, 29 * 6 + 1);
}

TEST_F(CutsceneInGameTest, OnlyAWalkingHeroExactlyOnTheTriggerStartsItWhenAllowed) {
    CutsceneInGame* gap = make(0);  // trigger (115, 145)
    hero->position = {115, 145};
    EXPECT_FALSE(gap->checkCutscene(hero, true));  // standing
    hero->moveTo(300, 145);
    EXPECT_FALSE(gap->checkCutscene(hero, false));
    EXPECT_FALSE(gap->running);
    // Half a point off is refused, so the position is compared without a tolerance.
    hero->position = {115.5f, 145};
    EXPECT_FALSE(gap->checkCutscene(hero, true));
    hero->position = {115, 145};
    EXPECT_TRUE(gap->checkCutscene(hero, true));
    EXPECT_TRUE(gap->running);
    EXPECT_FALSE(gap->checkCutscene(hero, true));  // already running
}

TEST_F(CutsceneInGameTest, AStoppedCutsceneShowsNothingAndKeepsAnEndedOnesChain) {
    CutsceneInGame* passage = make(10);
    passage->launchCutscene();
    for (int u = 0; u < 20; ++u) passage->updateCutscene();
    passage->stopCutscene();
    EXPECT_FALSE(passage->running);
    EXPECT_FALSE(passage->chainPending);
    EXPECT_TRUE(shown(passage).empty());
    passage->launchCutscene();
    while (passage->running) passage->updateCutscene();
    passage->stopCutscene();
    EXPECT_TRUE(passage->chainPending);
}
