#pragma once

#include "hero/Player.h"
#include "platform/Layer.h"
#include "support/EngineFixture.h"

// A hero on a bare layer, no scene around them; the hero lets its pictures go at the end.
class HeroOnLayerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        layer = platform::Layer::create();
        hero = platform::RefPtr<Player>::adopt(Player::create(layer));
    }
    void TearDown() override {
        hero->releaseDatas();
        hero.reset();
        layer.reset();
        EngineTest::TearDown();
    }

    platform::RefPtr<platform::Layer> layer;
    platform::RefPtr<Player> hero;
};
