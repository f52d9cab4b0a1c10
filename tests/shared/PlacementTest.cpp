#include <gtest/gtest.h>

#include "platform/Layer.h"
#include "platform/Sprite.h"
#include "shared/Placement.h"
#include "support/EngineFixture.h"

namespace {

TEST(SmoothStep, EasedAndLinearFormsGiveTheirCurveAndClamp) {
    struct Case {
        float t, eased, linear;
    };
    for (const Case& c :
         {Case{-1.f, 0.f, 0.f}, Case{0.f, 0.f, 0.f}, Case{0.25f, 0.15625f, 0.25f}, Case{0.5f, 0.5f, 0.5f},
          Case{0.75f, 0.84375f, 0.75f}, Case{1.f, 1.f, 1.f}, Case{2.f, 1.f, 1.f}}) {
        EXPECT_FLOAT_EQ(placement::smoothStepEased(0.f, 1.f, c.t), c.eased) << c.t;
        EXPECT_FLOAT_EQ(placement::smoothStepLinear(0.f, 1.f, c.t), c.linear) << c.t;
    }
    // The eased form works on the fraction of (a, b); the linear one divides t by the span only.
    EXPECT_FLOAT_EQ(placement::smoothStepEased(10.f, 20.f, 15.f), 0.5f);
}

class PlacementTest : public EngineTest {};

TEST_F(PlacementTest, SetAtPointPutsTheTopLeftCornerOnTheDesignPoint) {
    fakeImage("Images/full.png", 320, 240);
    fakeImage("Images/small.png", 20, 10);
    platform::Sprite* full = platform::Sprite::create("Images/full.png");
    placement::setAtPoint(full, 0.f, 0.f, placement::layoutSize());
    EXPECT_FLOAT_EQ(full->getPositionX(), 0.f);  // centred on the local origin: exactly over the design area
    EXPECT_FLOAT_EQ(full->getPositionY(), 0.f);

    platform::Sprite* small = platform::Sprite::create("Images/small.png");
    placement::setAtPoint(small, 5.f, 7.f, placement::layoutSize());
    EXPECT_FLOAT_EQ(small->getPositionX(), 5.f + 10.f - 160.f);
    EXPECT_FLOAT_EQ(small->getPositionY(), 120.f - 7.f - 5.f);

    // A window 640 design points wide holds two design widths; the area's left edge is at -320 + 320.
    placement::setAtPoint(small, 5.f, 7.f, platform::Size{640.f, 240.f});
    EXPECT_FLOAT_EQ(small->getPositionX(), 5.f + 10.f);
}

TEST_F(PlacementTest, OnlyTheScaledFormAccountsForTheSpriteScale) {
    fakeImage("Images/small.png", 20, 10);
    platform::Sprite* sprite = platform::Sprite::create("Images/small.png");
    sprite->setScale(2.f);
    const platform::Size layout = placement::layoutSize();

    placement::setAtPointScaled(sprite, 30.f, 40.f, layout);
    EXPECT_FLOAT_EQ(sprite->getPositionX() - 20.f + 160.f, 30.f);  // half the scaled width left of centre
    EXPECT_FLOAT_EQ(120.f - sprite->getPositionY() - 10.f, 40.f);

    placement::setAtPoint(sprite, 30.f, 40.f, layout);  // off by half the extra size
    EXPECT_FLOAT_EQ(sprite->getPositionX() - 20.f + 160.f, 20.f);
    EXPECT_FLOAT_EQ(120.f - sprite->getPositionY() - 10.f, 35.f);
}

// The layout width is the window width rounded down to a multiple of 320, never below 320, and the
// design area keeps its 240-point height on every frame.
TEST_F(PlacementTest, TheLayoutHoldsOneDesignAreaAtLeastOnEveryFrame) {
    struct Case {
        float frameW, frameH, width;
    };
    for (const Case& c :
         {Case{320, 240, 320}, Case{1280, 720, 320.6667f}, Case{2560, 720, 640.3333f}, Case{1280, 1024, 320},
          Case{480, 800, 320}, Case{319, 240, 320}, Case{1, 16384, 320}, Case{16384, 1, 3932160}}) {
        setFrame(c.frameW, c.frameH);
        const platform::Size layout = placement::layoutSize();
        EXPECT_NEAR(layout.width, c.width, 1e-3 * c.width) << c.frameW << "x" << c.frameH;
        EXPECT_FLOAT_EQ(layout.height, 240.f) << c.frameW << "x" << c.frameH;
    }
}

TEST_F(PlacementTest, TouchesMapToDesignPointsOfTheCentredArea) {
    struct Case {
        float frameW, frameH;
        platform::Vec2 window, design;
    };
    // 320 x 240; 1280 x 720 (426.7 points wide: the layout keeps the fraction, 320.7); 2560 x 720 (853.3
    // points, two design widths); 480 x 800 (320 x 533.3 points: the area is centred between bands
    // of 146.7 points above and below).
    for (const Case& c :
         {Case{320, 240, {160, 120}, {160, 120}}, Case{1280, 720, {213.3333f, 120}, {160, 120}},
          Case{1280, 720, {53.f, 240}, {0, 0}}, Case{2560, 720, {426.6667f, 0}, {160, 240}},
          Case{480, 800, {160, 266.6667f}, {160, 120}}, Case{480, 800, {0, 386.6667f}, {0, 0}},
          Case{480, 800, {320, 146.6667f}, {320, 240}}, Case{1280, 1024, {10, 8}, {10, 240}}}) {
        setFrame(c.frameW, c.frameH);
        const platform::Size layout = placement::layoutSize();
        platform::Layer* layer = platform::Layer::create();
        layer->setScaleX(layout.width / 320.f);
        layer->setScaleY(layout.height / 240.f);
        const platform::Vec2 p = placement::touchToDesign(c.window, layer, layout);
        EXPECT_NEAR(p.x, c.design.x, 1e-3) << c.frameW << "x" << c.frameH;
        EXPECT_NEAR(p.y, c.design.y, 1e-3) << c.frameW << "x" << c.frameH;
    }
}

}  // namespace
