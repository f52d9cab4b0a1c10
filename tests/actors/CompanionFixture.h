#pragma once

#include <gtest/gtest.h>

#include "hero/Player.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "support/EngineFixture.h"

// A hero with frames 24 x 40 points on a plain layer and a companion `T` following her, stepped by
// its `Update` once per frame after the hero. The test fakes the companion's pictures after
// CompanionTest::SetUp and then calls makeCompanion().
template <class T, void (T::*Update)()>
class CompanionTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (int i = 0; i < Player::kSheetCount; ++i)
            fakeImage(Player::sheetPath(i), 24 * Player::kSheetFrames[i], 40);
    }
    void makeCompanion() {
        layer = platform::Layer::create();
        hero = platform::RefPtr<Player>::adopt(Player::create(layer));
        companion = platform::RefPtr<T>::adopt(T::create(layer, hero));
        ASSERT_TRUE(companion);
    }
    void TearDown() override {
        companion->releaseDatas();
        hero->releaseDatas();
        companion.reset();
        hero.reset();
        layer.reset();
        EngineTest::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            hero->updatePlayer();
            (companion.get()->*Update)();
        }
    }

    platform::RefPtr<platform::Layer> layer;
    platform::RefPtr<Player> hero;
    platform::RefPtr<T> companion;
};
