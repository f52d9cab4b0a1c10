/*
 * Checks a group of ten drifting fireflies against the faked engine. Each test builds the group
 * through make(), which leaves it in deco for TearDown to release. Position, speed and glow live
 * in the group's own records, so the sprites can leave the layer and come back without the drift
 * starting over.
 */
#include "actors/LuciolesDeco.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/EngineFixture.h"

namespace {

class LuciolesDecoTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        fakeImage(LuciolesDeco::PICTURE, 6, 6);
        layer = platform::Layer::create();
    }
    void TearDown() override {
        if (deco) deco->releaseDatas();
        deco.reset();
        layer.reset();
        EngineTest::TearDown();
    }
    LuciolesDeco* make() {
        deco = platform::RefPtr<LuciolesDeco>::adopt(LuciolesDeco::create(layer));
        return deco;
    }

    platform::RefPtr<platform::Layer> layer;
    platform::RefPtr<LuciolesDeco> deco;
};

TEST_F(LuciolesDecoTest, TenFirefliesScatteredOverTheirArea) {
    float lowX = 1000.f, highX = 0.f, lowY = 1000.f, highY = 0.f;
    // The bounds below are compared exactly, so both ends of each range must be drawn at least
    // once. 200 seeds of ten fireflies give 2000 samples, and fixed seeds give the same samples on
    // each run.
    for (long seed = 0; seed < 200; ++seed) {
        srand48(seed);
        make();
        for (const LuciolesDeco::Record& r : deco->lucioles) {
            ASSERT_TRUE(r.sprite);
            lowX = std::min(lowX, r.position.x);
            highX = std::max(highX, r.position.x);
            lowY = std::min(lowY, r.position.y);
            highY = std::max(highY, r.position.y);
            ASSERT_GE(r.glowHalf, 60);
            ASSERT_LE(r.driftLimit, 179);
        }
    }
    EXPECT_EQ(lowX, 30.f);
    EXPECT_EQ(highX, 242.f);
    EXPECT_EQ(lowY, 30.f);
    EXPECT_EQ(highY, 189.f);
}

TEST_F(LuciolesDecoTest, AddedToEachOfTheirScreensTheyDriftOnFromWhereTheyWere) {
    srand48(9);
    make();
    EXPECT_TRUE(layer->getChildren().empty());
    deco->addLuciolesToLayer();
    deco->addLuciolesToLayer();  // no second copy
    ASSERT_EQ(layer->getChildren().size(), 10u);
    for (const auto* child : layer->getChildren()) EXPECT_EQ(child->getLocalZOrder(), LuciolesDeco::DEPTH);

    for (int i = 0; i < 120; ++i) deco->updateLuciolesDeco();
    const platform::Vec2 at = deco->lucioles[3].position;
    const platform::Sprite* s = deco->lucioles[3].sprite;
    // A record holds the top-left corner with y downward; the sprite holds its centre, measured
    // from the middle of a 320 x 240 screen with y upward. A 6 x 6 picture at (100, 50) therefore
    // sits at (-57, 67).
    EXPECT_FLOAT_EQ(s->getPositionX(), at.x + 3.f - 160.f);
    EXPECT_FLOAT_EQ(s->getPositionY(), 120.f - at.y - 3.f);
    EXPECT_EQ(s->getOpacity(),
              FireflyDrift::glowOpacity(deco->lucioles[3].glowFrames, deco->lucioles[3].glowHalf));

    layer->removeAllChildren();  // a change of screen
    deco->addLuciolesToLayer();
    EXPECT_EQ(layer->getChildren().size(), 10u);
    // No update has run since the copy in at was taken, so the match is exact.
    EXPECT_EQ(deco->lucioles[3].position.x, at.x);
}

TEST_F(LuciolesDecoTest, WithoutTheirPictureTheyStillDrift) {
    // Has to precede make(), which builds the sprites.
    platform::null::FakeImageRegistry::instance().clear();
    make();
    deco->addLuciolesToLayer();
    EXPECT_TRUE(layer->getChildren().empty());
    const platform::Vec2 start = deco->lucioles[0].position;
    deco->lucioles[0].vx = 1.f;
    deco->lucioles[0].driftLimit = 500;
    deco->updateLuciolesDeco();
    EXPECT_EQ(deco->lucioles[0].position.x, start.x + 1.f);
    EXPECT_EQ(LuciolesDeco::create(nullptr), nullptr);
}

}  // namespace
