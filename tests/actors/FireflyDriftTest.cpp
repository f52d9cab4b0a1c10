#include "actors/FireflyDrift.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(FireflyDrift, AVelocityIsSteeredBackInsideItsArea) {
    srand48(7);
    struct Case {
        float x, y, minVx, maxVx, minVy, maxVy;
    };
    // Left of x 32 it drifts right by 0 up to 99/200 points a frame; right of 288 left; inside
    // anything from -0.5 to 0.49. The same with 24 and 216 for y.
    const Case cases[] = {{20.f, 100.f, 0.f, 0.495f, -0.5f, 0.49f},
                          {300.f, 10.f, -0.495f, 0.f, 0.f, 0.495f},
                          {160.f, 230.f, -0.5f, 0.49f, -0.495f, 0.f},
                          {32.f, 216.f, -0.5f, 0.49f, -0.5f, 0.49f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        float lowVx = 1.f, highVx = -1.f;
        for (int i = 0; i < 2000; ++i) {
            FireflyDrift f;
            f.startDrift({c.x, c.y});
            f.driftFrames = f.driftLimit;  // its next frame chooses a new velocity
            f.stepDrift();
            ASSERT_EQ(f.driftFrames, 0);
            ASSERT_GE(f.vx, c.minVx);
            ASSERT_LE(f.vx, c.maxVx);
            ASSERT_GE(f.vy, c.minVy);
            ASSERT_LE(f.vy, c.maxVy);
            lowVx = std::min(lowVx, f.vx);
            highVx = std::max(highVx, f.vx);
        }
        // The whole range is reached, both ends.
        EXPECT_FLOAT_EQ(lowVx, c.minVx);
        EXPECT_FLOAT_EQ(highVx, c.maxVx);
    }
}

TEST(FireflyDrift, TheGlowRisesAndFallsOverTwoHalves) {
    const std::pair<int, int> glow[] = {{0, 0},     {25, 63}, {50, 127}, {100, 255},
                                        {150, 127}, {200, 0}, {250, 0}};
    for (const auto& [n, opacity] : glow) EXPECT_EQ(FireflyDrift::glowOpacity(n, 100), opacity) << n;

    srand48(3);
    FireflyDrift f;
    f.startDrift({100.f, 100.f});
    f.glowHalf = 60;
    f.glowFrames = 119;
    f.driftLimit = 1000;
    f.vx = 0.25f;
    f.vy = -0.5f;
    EXPECT_EQ(f.stepDrift(), 0);  // frame 120 of a 120-frame cycle
    EXPECT_EQ(f.glowFrames, 120);
    f.stepDrift();  // past the cycle: a new one of a new length
    EXPECT_EQ(f.glowFrames, 0);
    EXPECT_GE(f.glowHalf, 60);
    EXPECT_LE(f.glowHalf, 239);
    EXPECT_FLOAT_EQ(f.position.x, 100.5f);
    EXPECT_FLOAT_EQ(f.position.y, 99.f);
}

TEST(FireflyDrift, RandomLimitsCoverTheirRanges) {
    srand48(11);
    int lowDrift = 1000, highDrift = -1, lowGlow = 1000, highGlow = -1;
    for (int i = 0; i < 5000; ++i) {
        const int d = FireflyDrift::randomDriftLimit(), g = FireflyDrift::randomGlowHalf();
        lowDrift = std::min(lowDrift, d);
        highDrift = std::max(highDrift, d);
        lowGlow = std::min(lowGlow, g);
        highGlow = std::max(highGlow, g);
    }
    EXPECT_EQ(lowDrift, 0);
    EXPECT_EQ(highDrift, 179);
    EXPECT_EQ(lowGlow, 60);
    EXPECT_EQ(highGlow, 239);
}

}  // namespace
