/*
 * Plays words on the letter cocoons by tapping them and checks the ring of recent letters, the
 * pulse that blocks a second tap, and the fade that ends in solved. The fixture builds visible
 * cocoons with fake pictures; play spells a word at a pace the pulses allow, and run steps single
 * frames where a test needs the exact update on which something changes.
 */
#include "actors/Cocons.h"

#include <string>

#include "actors/ActorFixture.h"

namespace {

class CoconsTest : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        // These six letters are in cocoon order, which indexOf repeats: e is cocoon 0, t is 3, r
        // is 5. Both strings must stay the same.
        for (char c : std::string("enatgr")) fakeImage(Cocons::cocoonPath(c), 24, 32);
        cocons = platform::RefPtr<Cocons>::adopt(Cocons::create(layer));
        ASSERT_TRUE(cocons);
        cocons->addCoconsToLayer();
        cocons->setCoconsVisible(true);
        // Drops whatever was logged during setup, so lettersSung reports only the test's own taps.
        audio()->clearLog();
    }
    void TearDown() override {
        // The cocoons are let go before the base class releases the layer they were created on.
        cocons.reset();
        ActorTest::TearDown();
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) cocons->updateCocons();
    }
    int indexOf(char c) const { return static_cast<int>(std::string("enatgr").find(c)); }
    // Taps the cocoon of each letter in turn, each once the one before is free again.
    void play(const std::string& word) {
        // The extra update matters: after PULSE_FRAMES updates the cocoon is still busy, and a
        // repeated letter such as the tt in greattarant would be refused.
        for (char c : word) {
            EXPECT_TRUE(cocons->handleTap(cocons->freeTapPoint(indexOf(c)))) << c;
            run(Cocons::PULSE_FRAMES + 1);
        }
    }
    std::string ring() const { return std::string(cocons->ring, Cocons::RING_LENGTH); }

    platform::RefPtr<Cocons> cocons;
};

}  // namespace

TEST_F(CoconsTest, GreatTarantFadesTheCocoonsAndIsSolvedAfterTheFade) {
    play("greattaran");
    EXPECT_TRUE(cocons->listening);
    // The last letter is tapped by hand to catch the exact update: the word is judged when its
    // pulse ends, not when the letter sounds.
    cocons->handleTap(cocons->freeTapPoint(indexOf('t')));
    run(Cocons::PULSE_FRAMES);
    EXPECT_TRUE(cocons->listening);
    run(1);
    EXPECT_FALSE(cocons->listening);
    EXPECT_EQ(lettersSung(), "greattarant");

    // A tap during the fade is ignored.
    EXPECT_FALSE(cocons->handleTap(cocons->freeTapPoint(indexOf('g'))));
    EXPECT_FALSE(cocons->cocoons[indexOf('g')].pulsing);
    // 30 + 29 + 1 updates: the fade is half done at the first check, unfinished after 59 and
    // solved on the 60th.
    run(30);
    EXPECT_LT(cocons->cocoons[0].sprite->getOpacity(), 255);
    EXPECT_GT(cocons->cocoons[0].sprite->getOpacity(), 0);
    run(29);
    EXPECT_FALSE(cocons->solved);
    run(1);
    EXPECT_TRUE(cocons->solved);
    EXPECT_EQ(cocons->cocoons[5].sprite->getOpacity(), 0);

    cocons->rewarded = true;
    run(1);
    for (const auto& c : cocons->cocoons) EXPECT_FALSE(c.sprite->isVisible());
    // Once rewarded, showing the screen again must not bring the cocoons back.
    cocons->setCoconsVisible(true);
    EXPECT_FALSE(cocons->cocoons[0].sprite->isVisible());
    EXPECT_FALSE(cocons->handleTap(cocons->freeTapPoint(0)));
}

TEST_F(CoconsTest, OneWrongTapFailsAndTheWordThenWrapsAroundTheRing) {
    // The sixth letter is n instead of t, so these eleven letters hold no complete word.
    play("greatnarant");
    EXPECT_TRUE(cocons->listening);
    play("greattarant");
    EXPECT_FALSE(cocons->listening);
    // 22 letters: the word runs from 11 across the end to 5.
    EXPECT_EQ(ring(), "tarantarantgreat");
}

TEST_F(CoconsTest, ACocoonIsFreeAgainOnlyAfterItsPulse) {
    const platform::Vec2 t = cocons->freeTapPoint(indexOf('t'));
    EXPECT_TRUE(cocons->handleTap(t));
    // These updates cover pulse frames 0 to 19, so the slot still has its empty mark 0; the next
    // update is frame 20.
    run(20);
    // Largest and singing at frame 20: its letter joins the ring only then.
    EXPECT_EQ(ring()[0], '0');
    run(1);
    EXPECT_FLOAT_EQ(cocons->cocoons[indexOf('t')].sprite->getScale(), 1.5f);
    EXPECT_EQ(ring()[0], 't');
    EXPECT_EQ(lettersSung(), "t");
    // This makes 40 updates since the tap, the last on which the cocoon is busy; the 41st frees
    // it.
    run(19);
    EXPECT_FALSE(cocons->handleTap(t));
    run(1);
    EXPECT_FLOAT_EQ(cocons->cocoons[indexOf('t')].sprite->getScale(), 1.f);
    EXPECT_TRUE(cocons->handleTap(t));
}

TEST_F(CoconsTest, OffTheirScreenTheCocoonsTakeNoTap) {
    cocons->setCoconsVisible(false);
    EXPECT_FALSE(cocons->handleTap(cocons->freeTapPoint(0)));
    cocons->setCoconsVisible(true);
    EXPECT_TRUE(cocons->handleTap(cocons->freeTapPoint(0)));
    // Each cocoon's area is the first cocoon's size at its place; the gaps take nothing.
    EXPECT_FALSE(cocons->handleTap({100.f, 150.f}));
    EXPECT_EQ(cocons->cocoons[3].sprite->getLocalZOrder(), 20);
    EXPECT_FLOAT_EQ(corner(cocons->cocoons[3].sprite).x, 170.f);
    EXPECT_FLOAT_EQ(corner(cocons->cocoons[3].sprite).y, 141.f);
}

TEST_F(CoconsTest, WithoutTheirPicturesTheCocoonsStillListen) {
    platform::null::FakeImageRegistry::instance().clear();
    director()->getTextureCache().removeAllTextures();
    // Replaces the fixture's cocoons, whose pictures were already loaded, with ones created after
    // the pictures are gone.
    cocons = platform::RefPtr<Cocons>::adopt(Cocons::create(layer));
    cocons->addCoconsToLayer();
    cocons->setCoconsVisible(true);
    for (char c : std::string(Cocons::WORD)) {
        // Taps the cocoon's exact place, since there is no picture to give the tap area a size.
        EXPECT_TRUE(cocons->handleTap(Cocons::POSITIONS[indexOf(c)]));
        run(Cocons::PULSE_FRAMES + 1);
    }
    run(Cocons::FADE_FRAMES);
    EXPECT_TRUE(cocons->solved);
}
