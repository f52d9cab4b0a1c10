/*
 * Checks where the cascade's pictures sit, the rhythm in which they take turns, and that the cycle
 * keeps counting without any pictures. The fixture registers fake pictures, builds a cascade on
 * the test layer and adds it; each test then drives it only through updateCascade.
 */
#include "actors/Cascade.h"

#include <vector>

#include "actors/ActorFixture.h"

namespace {

class CascadeTest : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        // The fakes must exist before create, which would otherwise find no pictures.
        for (int i = 0; i < Cascade::FRAME_COUNT; ++i) fakeImage(Cascade::framePath(i), 60, 240);
        cascade = platform::RefPtr<Cascade>::adopt(Cascade::create(layer));
        ASSERT_TRUE(cascade);
        cascade->addCascadeToLayer();
    }
    // Which pictures are visible now.
    std::vector<int> visible() const {
        std::vector<int> shown;
        for (int i = 0; i < Cascade::FRAME_COUNT; ++i)
            if (cascade->frames[i]->isVisible()) shown.push_back(i);
        return shown;
    }
    platform::RefPtr<Cascade> cascade;
};

}  // namespace

TEST_F(CascadeTest, PicturesSitAtTheFallInFrontOfTheHero) {
    for (const auto& f : cascade->frames) {
        EXPECT_EQ(f->getParent(), layer.get());
        EXPECT_EQ(f->getLocalZOrder(), 20);
        EXPECT_FLOAT_EQ(corner(f).x, 222.f);
        EXPECT_FLOAT_EQ(corner(f).y, 0.f);
    }
}

TEST_F(CascadeTest, CyclesItsThreePicturesEverySixFrames) {
    // Once each picture has had its turn, exactly one shows, for six frames, in the order 0, 1, 2.
    for (int f = 0; f < 18; ++f) cascade->updateCascade();
    // The 18 warm-up updates are one full round of 3 x 6, so the next six must show picture 0
    // again.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int k = 0; k < 3; ++k) {
            for (int f = 0; f < 6; ++f) {
                cascade->updateCascade();
                EXPECT_EQ(visible(), std::vector<int>{k}) << "cycle " << cycle << " frame " << f;
            }
        }
    }
}

TEST_F(CascadeTest, MissingPicturesLeaveTheCycleRunning) {
    platform::null::FakeImageRegistry::instance().clear();
    // Clearing the registry is not enough, as textures loaded in SetUp could still come from the
    // cache.
    director()->getTextureCache().removeAllTextures();
    auto bare = platform::RefPtr<Cascade>::adopt(Cascade::create(layer));
    ASSERT_TRUE(bare);
    bare->addCascadeToLayer();
    for (int f = 0; f < 40; ++f) bare->updateCascade();
    // Updates count from 0, so the fortieth shows the picture for frame 39.
    EXPECT_EQ(bare->shownFrame, PictureCycle::shownFor(39));
}
