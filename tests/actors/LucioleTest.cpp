#include "actors/Luciole.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/ClassState.h"
#include "audio/SFX.h"
#include "audio/SoundFiles.h"
#include "objects/AnimationsDatabase.h"
#include "support/EngineFixture.h"

namespace {

using platform::Vec2;

// Firefly 6 (at (10, 10) on screen 26) on a play layer, with an 8 x 8 picture.
class LucioleTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ClassState::resetAll();
        srand48(5);
        fakeImage(Luciole::PICTURE, 8, 8);
        layer = platform::Layer::create();
        const LucioleStarter& six = AnimationsDatabase::luciolesStarter[6];
        luciole =
            platform::RefPtr<Luciole>::adopt(Luciole::create(layer, six.position, six.screen, six.artwork));
        ASSERT_TRUE(luciole);
        audio()->clearLog();
    }
    void TearDown() override {
        luciole->releaseDatas();
        luciole.reset();
        layer.reset();
        ClassState::resetAll();
        EngineTest::TearDown();
    }
    // The effect volume and the file of the last hint played; volume -1 when none was.
    std::pair<float, std::string> lastHint() const {
        float volume = -1.f;
        std::string played;
        for (const auto& call : audio()->log()) {
            if (call.op == "effectsVolume") volume = call.value;
            if (call.op == "effect") played = call.path;
        }
        return {played.empty() ? -1.f : volume, played};
    }

    platform::RefPtr<platform::Layer> layer;
    platform::RefPtr<Luciole> luciole;
};

TEST_F(LucioleTest, StartsHiddenWhereItsTableEntryPutsIt) {
    EXPECT_EQ(luciole->screen, 26);
    EXPECT_EQ(luciole->artwork, 7);
    EXPECT_FALSE(luciole->shown);
    EXPECT_FALSE(luciole->sprite->isVisible());
    EXPECT_EQ(luciole->sprite->getParent(), nullptr);
    // A hidden firefly is not updated: it stays on its start position.
    for (int i = 0; i < 200; ++i) luciole->updateLuciole();
    EXPECT_EQ(luciole->position.x, 10.f);
    EXPECT_EQ(luciole->position.y, 10.f);
}

TEST_F(LucioleTest, ATapWithinSixPointsOfItsPictureRevealsIt) {
    struct Case {
        float x, y;
        bool found;
    };
    const Case cases[] = {{4.f, 4.f, true},     {3.f, 10.f, false},  {24.f, 24.f, true},
                          {24.5f, 10.f, false}, {14.f, 3.5f, false}, {12.f, 12.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        luciole->setLucioleVisible(false);
        EXPECT_EQ(luciole->handleTap({c.x, c.y}), c.found);
        EXPECT_EQ(luciole->shown, c.found);
        EXPECT_FALSE(luciole->caught);
    }
    luciole->setLucioleVisible(false);
    luciole->handleTap({4.f, 4.f});
    EXPECT_TRUE(luciole->sprite->isVisible());
    EXPECT_EQ(luciole->sprite->getParent(), layer.get());
    EXPECT_EQ(luciole->sprite->getLocalZOrder(), Luciole::DEPTH);
}

TEST_F(LucioleTest, ASecondTapOnItCatchesItForGood) {
    ASSERT_TRUE(luciole->handleTap({10.f, 10.f}));
    for (int i = 0; i < 100; ++i) luciole->updateLuciole();
    const Vec2 at = luciole->position;
    EXPECT_TRUE(at.x != 10.f || at.y != 10.f);

    EXPECT_TRUE(luciole->handleTap({at.x + 4.f, at.y + 4.f}));  // where it has drifted to
    EXPECT_TRUE(luciole->caught);
    EXPECT_FALSE(luciole->shown);
    EXPECT_FALSE(luciole->sprite->isVisible());
    // Caught: it never shows again and takes no tap, not even as a hint.
    luciole->setLucioleVisible(true);
    EXPECT_FALSE(luciole->shown);
    audio()->clearLog();
    EXPECT_FALSE(luciole->handleTap({at.x + 4.f, at.y + 4.f}));
    EXPECT_FALSE(luciole->handleTap({300.f, 200.f}));
    EXPECT_TRUE(audio()->log().empty());
}

TEST_F(LucioleTest, OneCaughtInTheSaveIgnoresEverything) {
    luciole->caught = true;  // as the play layer restores it from the slot
    luciole->setLucioleVisible(true);
    EXPECT_FALSE(luciole->sprite->isVisible());
    EXPECT_FALSE(luciole->handleTap({10.f, 10.f}));
    EXPECT_FALSE(luciole->shown);
}

TEST_F(LucioleTest, HiddenAgainWhenTheHeroLeavesItMustBeFoundAnew) {
    luciole->handleTap({10.f, 10.f});
    for (int i = 0; i < 60; ++i) luciole->updateLuciole();
    const Vec2 at = luciole->position;
    luciole->setLucioleVisible(false);  // another screen is shown
    layer->removeAllChildren();
    for (int i = 0; i < 60; ++i) luciole->updateLuciole();
    EXPECT_EQ(luciole->position.x, at.x);

    // Back on its screen: a tap where it stopped reveals it again rather than catching it.
    EXPECT_TRUE(luciole->handleTap({at.x, at.y}));
    EXPECT_TRUE(luciole->shown);
    EXPECT_FALSE(luciole->caught);
    EXPECT_EQ(luciole->sprite->getParent(), layer.get());
}

TEST_F(LucioleTest, TheHintGrowsLouderTheNearerTheTap) {
    // From the far corner: the quietest hint, on the effect channel, as the hint sound.
    EXPECT_FALSE(luciole->handleTap({320.f, 240.f}));
    EXPECT_EQ(lastHint().first, 0.25f);
    EXPECT_EQ(lastHint().second, sound_files::effectPath(SFX::SFX_INDICE));
    EXPECT_FALSE(luciole->handleTap({30.f, 30.f}));
    EXPECT_EQ(lastHint().first, 1.f);

    // A firefly at (140, 0): its far corner lies 300 points away.
    struct Case {
        float distance, volume;
    };
    const Case cases[] = {{10.f, 1.f},   {30.f, 1.f},   {31.f, 0.75f},  {120.f, 0.75f},
                          {121.f, 0.5f}, {210.f, 0.5f}, {211.f, 0.25f}, {300.f, 0.25f}};
    for (const Case& c : cases)
        EXPECT_EQ(Luciole::hintVolume({140.f, 0.f}, {140.f, c.distance}), c.volume) << c.distance;

    // Revealed, it plays no hint.
    luciole->handleTap({10.f, 10.f});
    audio()->clearLog();
    EXPECT_FALSE(luciole->handleTap({300.f, 200.f}));
    EXPECT_TRUE(audio()->log().empty());
}

TEST_F(LucioleTest, ShownItGlowsAndIsDrawnWhereItDrifts) {
    luciole->handleTap({10.f, 10.f});
    luciole->glowHalf = 100;
    luciole->glowFrames = 49;
    luciole->driftLimit = 1000;
    luciole->vx = 0.5f;
    luciole->vy = 0.25f;
    luciole->updateLuciole();
    EXPECT_EQ(luciole->sprite->getOpacity(), 127);
    // Its top-left corner on (10.5, 10.25): an 8 x 8 picture centred 4 points further.
    EXPECT_FLOAT_EQ(luciole->sprite->getPositionX(), 10.5f + 4.f - 160.f);
    EXPECT_FLOAT_EQ(luciole->sprite->getPositionY(), 120.f - 10.25f - 4.f);
}

TEST_F(LucioleTest, WithoutItsPictureItIsStillFoundAndCaught) {
    platform::RefPtr<Luciole> bare =
        platform::RefPtr<Luciole>::adopt(Luciole::create(layer, {100.f, 100.f}, 1, 0));
    bare->sprite.reset();
    EXPECT_FALSE(bare->handleTap({107.f, 100.f}));
    EXPECT_TRUE(bare->handleTap({106.f, 94.f}));
    bare->updateLuciole();
    EXPECT_TRUE(bare->handleTap({bare->position.x, bare->position.y}));
    EXPECT_TRUE(bare->caught);
    EXPECT_EQ(Luciole::create(nullptr, {}, 1, 0), nullptr);
}

}  // namespace
