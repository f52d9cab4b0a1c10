/*
 * Checks rain that comes in two forms: falling drops on screens such as 38 and 39, and cycling
 * full-screen pictures on 41. make() creates the rain and adds it to the layer, and each
 * updateRain() call then stands for one frame. Drops are split by index, even ones to the right
 * half and odd ones to the left. The random seed is fixed in SetUp, so a failing run can be
 * repeated.
 */
#include "actors/Rain.h"

#include <cstdlib>

#include "actors/ActorFixture.h"

namespace {

class RainTest : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        srand48(7);
        fakeImage(Rain::DROP_PICTURE, 4, 10);
        for (int s = 40; s <= 42; ++s)
            for (int i = 0; i < Rain::IMPACT_COUNT; ++i) fakeImage(Rain::impactPath(s, i), 320, 240);
        for (int i = 0; i < Rain::SHEET_COUNT; ++i) fakeImage(Rain::sheetPath(i), 320, 240);
    }
    // Returns null when create() refuses the screen; otherwise the rain is already on the layer.
    platform::RefPtr<Rain> make(int screen) {
        auto rain = platform::RefPtr<Rain>::adopt(Rain::create(layer, screen));
        if (rain) rain->addRainToLayer();
        return rain;
    }
};

}  // namespace

TEST_F(RainTest, DropsOfScreen38FallInBothHalves) {
    auto rain = make(38);
    ASSERT_TRUE(rain);
    ASSERT_EQ(rain->dropCount, 13);
    // Over many restarts the even drops stay in the right half and the odd ones in the left.
    for (int f = 0; f < 400; ++f) {
        // A fall covers at most 409 points, from -169 to past 240, or about 103 frames at 4 points
        // each. 400 frames thus take every drop through at least three restarts.
        rain->updateRain();
        int right = 0;
        for (int i = 0; i < rain->dropCount; ++i) {
            const Rain::Drop& d = rain->drops[i];
            EXPECT_EQ(d.sprite->getParent(), layer.get());
            EXPECT_EQ(d.sprite->getLocalZOrder(), 25);
            // The span is half the screen less half the drop's width: 160 - 4 / 2 = 158.
            const bool inRight = d.x >= 160.f && d.x < 160.f + 158.f;
            const bool inLeft = d.x >= 0.f && d.x < 158.f;
            EXPECT_TRUE(i % 2 == 0 ? inRight : inLeft) << "drop " << i << " at x " << d.x;
            if (inRight) ++right;
            EXPECT_LE(d.y, 240.f);
            EXPECT_FLOAT_EQ(corner(d.sprite).x, d.x);
            EXPECT_FLOAT_EQ(corner(d.sprite).y, d.y);
        }
        // Of the indexes 0 to 12, seven are even.
        EXPECT_EQ(right, 7);
    }
}

TEST_F(RainTest, ADropFallsFourPointsAFrameAndStartsAgainAboveTheTop) {
    auto rain = make(39);
    ASSERT_EQ(rain->dropCount, 25);
    Rain::Drop& d = rain->drops[3];
    EXPECT_LE(d.y, 0.f);
    EXPECT_GT(d.y, -160.f);
    // 236 + 4 lands exactly on 240, which must not restart the drop; only the update after that
    // does.
    d.y = 236.f;
    const float x = d.x;
    rain->updateRain();
    EXPECT_FLOAT_EQ(d.y, 240.f);  // at the bottom edge, not yet below it
    EXPECT_FLOAT_EQ(d.x, x);
    rain->updateRain();
    // Restarted: up to 159 points above the top, less its height.
    EXPECT_LE(d.y, -10.f);
    EXPECT_GE(d.y, -169.f);
}

TEST_F(RainTest, StartXKeepsItsModulusAboveZero) {
    struct Case {
        long random;
        int index;
        float width;
        float x;
    };
    // The modulus is 160 less half the width, truncated and held at 1 or more; even indexes add
    // 160. For width 4, 1000 % 158 = 52, so index 0 starts at 212 and index 1 at 52. Width 400
    // would give -40, hence the lower limit.
    const Case cases[] = {
        {1000, 0, 4.f, 1000 % 158 + 160.f},
        {1000, 1, 4.f, 1000 % 158},
        {1000, 2, 5.f, 1000 % 157 + 160.f},  // 157.5 -> 157
        {1000, 1, 318.f, 1000 % 1},          // one point left: every drop starts at the edge
        {1000, 0, 400.f, 160.f},             // wider than the screen: modulus 1, not 0 or below
        {1000, 3, 320.f, 0.f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Rain::startX(c.random, c.index, c.width), c.x) << c.width;
}

TEST_F(RainTest, ADropWiderThanTheScreenStillFalls) {
    // Drops any cached narrow picture, so that the 700-point one is loaded.
    director()->getTextureCache().removeAllTextures();
    fakeImage(Rain::DROP_PICTURE, 700, 10);
    auto rain = make(38);
    for (int f = 0; f < 200; ++f) rain->updateRain();
    for (int i = 0; i < rain->dropCount; ++i) EXPECT_EQ(rain->drops[i].x, i % 2 == 0 ? 160.f : 0.f);
}

TEST_F(RainTest, SheetScreensCycleImpactsAndShowOneRainPictureAtATime) {
    auto rain = make(41);
    ASSERT_TRUE(rain);
    EXPECT_EQ(rain->dropCount, 0);
    for (const auto& p : rain->impacts) EXPECT_EQ(p->getLocalZOrder(), 25);
    for (const auto& p : rain->sheets) EXPECT_EQ(p->getLocalZOrder(), 0);
    for (int f = 0; f < 18; ++f) rain->updateRain();
    // Impacts repeat every 18 frames and sheets every 27, so 54 frames cover their joint pattern
    // once. At frame 30, impact 30 / 6 % 3 = 2 and sheet 30 / 3 % 9 = 1 are the visible ones.
    for (int f = 18; f < 18 + 54; ++f) {
        rain->updateRain();
        for (int i = 0; i < Rain::IMPACT_COUNT; ++i)
            EXPECT_EQ(rain->impacts[i]->isVisible(), i == f / 6 % 3) << "frame " << f;
        for (int i = 0; i < Rain::SHEET_COUNT; ++i)
            EXPECT_EQ(rain->sheets[i]->isVisible(), i == f / 3 % 9) << "frame " << f;
    }
    EXPECT_EQ(Rain::impactPath(41, 2), "Images/decors/m2_21_impact2.png");
}

TEST_F(RainTest, MusicIsCappedMoreTheHeavierTheRain) {
    EXPECT_FLOAT_EQ(Rain::musicCap(38), 1.f / 5.f);
    EXPECT_FLOAT_EQ(Rain::musicCap(39), 1.f / 4.f);
    EXPECT_FLOAT_EQ(Rain::musicCap(40), 1.f / 3.f);
    EXPECT_FLOAT_EQ(Rain::musicCap(41), 1.f / 2.f);
    EXPECT_FLOAT_EQ(Rain::musicCap(42), 1.f);
    // A screen with no rain of its own leaves the music uncapped.
    EXPECT_FLOAT_EQ(Rain::musicCap(26), 1.f);
    EXPECT_FALSE(Rain::create(layer, 37));
}

TEST_F(RainTest, WithoutItsPicturesTheRainStillFalls) {
    platform::null::FakeImageRegistry::instance().clear();
    // The cache goes too, since a texture loaded earlier would outlast the cleared registry.
    director()->getTextureCache().removeAllTextures();
    for (int s = Rain::FIRST_SCREEN; s <= Rain::LAST_SCREEN; ++s) {
        auto rain = make(s);
        ASSERT_TRUE(rain);
        for (int f = 0; f < 100; ++f) rain->updateRain();
        // The number of drops depends on the screen alone, not on whether a picture was loaded.
        EXPECT_EQ(rain->dropCount, Rain::dropCountFor(s));
    }
}
