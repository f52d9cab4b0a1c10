// The Musicom's classes on the generated pack: every picture they open is there, and the pack's
// staff and notes have the sizes the staff's layout and its taps rely on.
#include <gtest/gtest.h>

#include <string>

#include "app/ClassState.h"
#include "app/MainScene.h"
#include "catalog/AssetCatalog.h"
#include "hero/Player.h"
#include "musicom/Ghost.h"
#include "musicom/GhostQuest.h"
#include "musicom/MusicalObject.h"
#include "musicom/Musicom.h"
#include "musicom/MusicomFixture.h"
#include "musicom/Tarant.h"
#include "platform/Layer.h"
#include "platform/Scene.h"
#include "support/EngineFixture.h"

namespace {

// Builds on MusicomStage rather than MusicomTest, so no fake pictures are registered and the sizes
// come from the pack itself.
class MusicomPackTest : public MusicomStage {
  protected:
    void SetUp() override {
        MusicomStage::SetUp();
        ClassState::resetAll();
        // The asset root and the pack's scale are set before makeStage(), because the Musicom and
        // the hero are built there from the pack's pictures.
        platform::FileUtils::getInstance().setAssetRoot(std::string(MUSICOM_BINARY_DIR) + "/assets");
        AssetCatalog::applyPackScale();
        makeStage();
        ASSERT_TRUE(musicom);
    }
    void TearDown() override {
        // The stage goes first. FileUtils is a singleton, so the root set in SetUp would otherwise
        // carry over into later tests.
        MusicomStage::TearDown();
        platform::FileUtils::getInstance().setAssetRoot("");
    }
    // A note's tap rectangle as the staff is out.
    platform::Rect rectOf(int i) const {
        // The size comes from the sprite the note holds now, so the rectangle changes when
        // unlocking swaps a dot for a letter.
        const Musicom::LetterSprite& n = musicom->notes[i];
        return {{n.x, n.y}, n.sprite->getContentSize()};
    }
};

bool overlap(const platform::Rect& a, const platform::Rect& b) {
    // Touching edges count as overlap, since a note's tap takes in its edges: spans 45..55 and
    // 55..65 share x = 55, where a tap would belong to both notes.
    return a.origin.x <= b.origin.x + b.size.width && b.origin.x <= a.origin.x + a.size.width &&
           a.origin.y <= b.origin.y + b.size.height && b.origin.y <= a.origin.y + a.size.height;
}

TEST_F(MusicomPackTest, TheStaffHoldsItsNotesAndEachTapHitsOneNote) {
    ASSERT_TRUE(musicom->staffSprite);
    ASSERT_TRUE(musicom->buttonSprite);
    musicom->owned = true;
    musicom->show();
    for (int i = 0; i < 61; ++i) musicom->updateMusicom();
    // Locked dots first, then the letters once unlocked: both must fit.
    for (bool unlocked : {false, true}) {
        // The dots have to be measured first, as nothing here locks a letter again.
        SCOPED_TRACE(unlocked ? "letters" : "dots");
        if (unlocked)
            for (int i = 0; i < Musicom::kLetterCount; ++i) musicom->unlockLetter(i);
        for (int i = 0; i < Musicom::kLetterCount; ++i) {
            ASSERT_TRUE(musicom->notes[i].sprite) << i;
            const platform::Rect r = rectOf(i);
            EXPECT_LE(r.origin.y + r.size.height, musicom->staffHeight()) << char('a' + i);
            EXPECT_LE(r.origin.x + r.size.width, placement::DESIGN_SIZE.width) << char('a' + i);
            for (int j = i + 1; j < Musicom::kLetterCount; ++j)
                EXPECT_FALSE(overlap(r, rectOf(j))) << char('a' + i) << char('a' + j);
        }
        // Without the reset, the ring would still spell the alphabet from the pass over the dots
        // and could hide a tap lost in the second pass.
        musicom->resetPlayedLetters();
        for (char c = 'a'; c <= 'z'; ++c) {
            musicom->touchBegan(musicom->noteCentre(c));
            EXPECT_TRUE(musicom->touchEnd(musicom->noteCentre(c), true));
        }
        // touchEnd() only tells that some note was hit; the ring tells which. Its 26 places are
        // filled exactly once by the 26 taps.
        EXPECT_EQ(musicom->playedRing(), "abcdefghijklmnopqrstuvwxyz");
    }
    // The upward drag that closes the staff starts below it.
    EXPECT_LT(musicom->staffHeight(), 80.f);
}

TEST_F(MusicomPackTest, EveryPictureOfTheSingersGhostsAndTarantulaIsThere) {
    platform::RefPtr<platform::Layer> play = platform::Layer::create();
    for (const MusicalObject::Singer& s : MusicalObject::kSingers) {
        auto singer =
            platform::RefPtr<MusicalObject>::adopt(MusicalObject::create(play, layer, s.name, s.screen));
        ASSERT_EQ(singer->sprites.size(), 1u) << s.name;
        EXPECT_GT(singer->frameWidth, 0.f);
    }
    // The temporary RefPtr lives until the end of the statement, so the sprite is checked before
    // the ghost is released.
    EXPECT_TRUE(platform::RefPtr<Ghost>::adopt(Ghost::create(play))->sprite);
    EXPECT_TRUE(platform::RefPtr<GhostQuest>::adopt(GhostQuest::create(play, layer, musicom, hero))->sprite);
    auto tarant = platform::RefPtr<Tarant>::adopt(Tarant::create(play, musicom));
    ASSERT_TRUE(tarant);
    for (const auto* frames : {&tarant->standFrames, &tarant->happyFrames}) {
        for (const auto& sprite : *frames) {
            ASSERT_TRUE(sprite);
            // Standing and happy pictures must fill the design area exactly; the attack and
            // closing ones below only have to exist.
            EXPECT_EQ(sprite->getContentSize().width, placement::DESIGN_SIZE.width);
            EXPECT_EQ(sprite->getContentSize().height, placement::DESIGN_SIZE.height);
        }
    }
    for (const auto& sprite : tarant->killFrames) EXPECT_TRUE(sprite);
    for (const auto& sprite : tarant->endFrames) EXPECT_TRUE(sprite);
}

}  // namespace
