#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "app/HeadlessGame.h"
#include "app/MainScene.h"
#include "app/OrskSplash.h"
#include "app/QuorrinSplash.h"
#include "app/Title.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/null/NullBackend.h"
#include "shared/FadeInOut.h"

// A screen layer that does nothing: stands for the screens whose own layer a test does not need.
class StandInLayer : public platform::Layer {
  public:
    static StandInLayer* create(Screen screen) {
        StandInLayer* layer = platform::Factory::autoreleased<StandInLayer>(&StandInLayer::init);
        layer->screen = screen;
        return layer;
    }
    Screen screen = SCREEN_MAKER_SPLASH;
};

// A headless game whose screen layers come from the test: the screens listed in `standIns` get a
// stand-in layer, those in `missing` none (as when a layer cannot be made), the others their own.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::null::FakeImageRegistry::instance().clear();
        savedFactory = MainScene::layerFactory;
        MainScene::layerFactory = [this](Screen screen) -> platform::Layer* {
            created.push_back(screen);
            madeOnClearedStage.push_back(MainScene::currentLayer == nullptr &&
                                         platform::Director::getInstance()->getTextureCache().size() == 0);
            if (standIns.count(screen)) return StandInLayer::create(screen);
            if (missing.count(screen)) return nullptr;
            return MainScene::createScreenLayer(screen);
        };
    }
    void TearDown() override {
        game.reset();
        MainScene::layerFactory = savedFactory;
        platform::null::FakeImageRegistry::instance().clear();
    }

    static HeadlessOptions frameOptions(int widthPixels, int heightPixels) {
        HeadlessOptions options;
        options.frameWidth = widthPixels;
        options.frameHeight = heightPixels;
        return options;
    }
    void start(HeadlessOptions options = {}) {
        game = std::make_unique<HeadlessGame>(options);
        game->start();
    }
    static void fakeImage(const std::string& path, int w, int h) {
        platform::null::FakeImageRegistry::instance().set(path, w, h);
    }
    // The three logo families at every width, 4:3.
    static void fakeLogos() {
        for (const auto* pictures : {&QuorrinSplash::PICTURES, &OrskSplash::PICTURES, &Title::PICTURES})
            for (std::size_t i = 0; i < pictures->size(); ++i)
                fakeImage((*pictures)[i], LogoLayer::PICTURE_PIXEL_WIDTHS[i],
                          LogoLayer::PICTURE_PIXEL_WIDTHS[i] * 3 / 4);
    }
    static MainScene* machine() { return MainScene::mainScene; }
    static platform::null::NullAudioDevice* audio() { return platform::null::currentAudio(); }
    // Runs frames until the machine shows `screen` (at most `limit` frames); false if it never does.
    bool runUntil(Screen screen, int limit = 5000) {
        for (int i = 0; i < limit; ++i) {
            if (machine()->activeScreen == screen) return true;
            game->step();
        }
        return machine()->activeScreen == screen;
    }
    // The fade overlays standing in the root scene.
    static int overlaysInRootScene() {
        int n = 0;
        for (const platform::Node* child : MainScene::currentScene->getChildren())
            n += dynamic_cast<const FadeInOut*>(child) ? 1 : 0;
        return n;
    }

    std::unique_ptr<HeadlessGame> game;
    std::set<Screen> standIns;
    std::set<Screen> missing;
    std::vector<Screen> created;
    // For each layer made: whether the previous screen's layer and every texture were gone by then.
    std::vector<bool> madeOnClearedStage;

  private:
    std::function<platform::Layer*(Screen)> savedFactory;
};
