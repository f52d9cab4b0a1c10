#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/ClassState.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "shared/Placement.h"
#include "support/EngineFixture.h"

// A layer placed as the play layer places its own (scaled to the layout, its origin at the window
// centre) on the null backend, with every class-wide value fresh, for actors that draw into it.
class ActorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ClassState::resetAll();
        makeLayer();
    }
    void TearDown() override {
        layer.reset();
        EngineTest::TearDown();
        ClassState::resetAll();
    }
    void makeLayer() {
        layer = platform::Layer::create();
        layout = placement::layoutSize();
        placement::fitToDesignArea(layer, layout);
    }

    // The design point of a sprite's top-left corner, undoing setAtPoint.
    platform::Vec2 corner(const platform::Sprite* s) const {
        const platform::Size c = s->getContentSize();
        const platform::Vec2 p = s->getPosition();
        return {p.x - (layout.width * 0.5f - 320.f) - c.width * 0.5f,
                layout.height * 0.5f - c.height * 0.5f - p.y};
    }
    // The window point (design points, origin bottom-left) where a sprite's centre is drawn.
    static platform::Vec2 drawnCentre(const platform::Sprite* s) {
        const platform::Size c = s->getContentSize();
        return s->nodeToWorldTransform().apply({c.width * 0.5f, c.height * 0.5f});
    }

    // The letters whose sounds were played since the last call, in order.
    static std::string lettersSung() {
        std::string letters;
        const std::string folder = "Sounds/MISC/lettres/";
        for (const auto& call : audio()->log()) {
            if (call.op == "effect" && call.path.rfind(folder, 0) == 0) letters += call.path[folder.size()];
        }
        audio()->clearLog();
        return letters;
    }

    platform::RefPtr<platform::Layer> layer;
    platform::Size layout;
};
