#include "objects/Tutos.h"

#include <gtest/gtest.h>

#include "app/ClassState.h"
#include "support/EngineFixture.h"

namespace {

using platform::RefPtr;
using platform::Sprite;

// The tutorials handed bare layers and actors, no play screen around them: the fly's tutorial of
// screen 9 with no objects, the fly a sprite of the play layer.
class TutosTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        fakeImages(
            {{Interface::BLACK_PICTURE, 16, 16}, {Interface::ARROW_UP_PICTURE, 18, 18}, {"fly.png", 10, 10}});
        ClassState::resetAll();
        playLayer = platform::Layer::create();
        hintLayer = platform::Layer::create();
        hudLayer = platform::Layer::create();
        hud = RefPtr<Interface>::adopt(Interface::create(hudLayer, 0));
        hero = RefPtr<Player>::adopt(Player::create(playLayer));
        musicom = RefPtr<Musicom>::adopt(Musicom::create(hudLayer, hero));
        ASSERT_TRUE(hud && hero && musicom);
        hud->dimmer->setOpacity(0);  // as the play layer starts it
        fly = Sprite::create("fly.png");
        playLayer->addChild(fly, 15);
    }
    void TearDown() override {
        musicom->releaseDatas();
        hero->releaseDatas();
        hud->releaseDatas();
        musicom.reset();
        hero.reset();
        hud.reset();
        ClassState::resetAll();
        EngineTest::TearDown();
    }
    // The play screen of one frame on screen 9, the fly joined and showing `picture`.
    Tutos::Play frame(Sprite* picture) {
        return {.playLayer = playLayer,
                .hintLayer = hintLayer,
                .hud = hud.get(),
                .hero = hero.get(),
                .musicom = musicom.get(),
                .inventory = nullptr,
                .objects = {},
                .fly = {.joined = true,
                        .selected = false,
                        .picture = picture,
                        .zOrder = 15,
                        .position = {},
                        .frameWidth = 0.f},
                .done = {&done[0], &done[1], &done[2], &done[3]},
                .screen = Tutos::kFeatherScreen,
                .frameCount = 0,
                .layoutSize = {320.f, 240.f}};
    }
    RefPtr<platform::Layer> playLayer, hintLayer, hudLayer;
    RefPtr<Interface> hud;
    RefPtr<Player> hero;
    RefPtr<Musicom> musicom;
    RefPtr<Sprite> fly;
    bool done[4] = {};
};

}  // namespace

// A lifted sprite is drawn above the dimmer for one frame and goes back to the play layer it came
// from at its own order; one its owner took elsewhere meanwhile stays where the owner put it.
TEST_F(TutosTest, ALiftedSpriteGoesBackToThePlayLayerItCameFrom) {
    Tutos tutos;
    tutos.update(frame(fly));
    EXPECT_EQ(fly->getParent(), hintLayer.get());
    EXPECT_EQ(fly->getLocalZOrder(), 15);
    EXPECT_TRUE(hintLayer->isVisible());
    EXPECT_EQ(hud->dimmer->getOpacity(), 2);  // darkening while the hero stands
    EXPECT_FALSE(done[1]);

    fly->setLocalZOrder(3);
    tutos.update(frame(nullptr));
    EXPECT_EQ(fly->getParent(), playLayer.get());
    EXPECT_EQ(fly->getLocalZOrder(), 15);

    tutos.update(frame(fly));
    RefPtr<platform::Layer> elsewhere = platform::Layer::create();
    fly->removeFromParent();
    elsewhere->addChild(fly, 7);
    tutos.update(frame(nullptr));
    EXPECT_EQ(fly->getParent(), elsewhere.get());
    EXPECT_EQ(fly->getLocalZOrder(), 7);
}
