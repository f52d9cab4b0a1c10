#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/ClassState.h"
#include "app/MainScene.h"
#include "audio/SFX.h"
#include "audio/SoundFiles.h"
#include "hero/Player.h"
#include "musicom/Musicom.h"
#include "platform/Layer.h"
#include "platform/Scene.h"
#include "support/EngineFixture.h"

// A running root scene on the null backend holding a layer, a hero on it and the hero's Musicom.
class MusicomStage : public EngineTest {
  protected:
    // The scene, the layer, the hero (at `heroAt` when given) and the Musicom, made in that order.
    void makeStage(std::optional<platform::Vec2> heroAt = std::nullopt) {
        scene = platform::Scene::create();
        MainScene::currentScene = scene;
        director()->runWithScene(scene);
        layer = platform::Layer::create();
        scene->addChild(layer);
        hero = platform::RefPtr<Player>::adopt(Player::create(layer));
        if (heroAt) hero->position = *heroAt;
        musicom = platform::RefPtr<Musicom>::adopt(Musicom::create(layer, hero));
    }
    void TearDown() override {
        musicom.reset();
        hero.reset();
        layer.reset();
        scene.reset();
        ClassState::resetAll();
        EngineTest::TearDown();
    }

    platform::RefPtr<platform::Scene> scene;
    platform::RefPtr<platform::Layer> layer;
    platform::RefPtr<Player> hero;
    platform::RefPtr<Musicom> musicom;
};

// A layer in a running root scene on the null backend, a hero on it and pictures of known sizes:
// the staff 70 high, a locked note's dot 10 x 10, a letter 16 x 18, the hint button 40 x 20.
class MusicomTest : public MusicomStage {
  protected:
    static constexpr float kStaffHeight = 70.f;

    void SetUp() override {
        MusicomStage::SetUp();
        ClassState::resetAll();
        fakeImage(Musicom::STAFF_PICTURE, 320, int(kStaffHeight));
        fakeImage(Musicom::POINT_PICTURE, 10, 10);
        fakeImage(Musicom::BUTTON_PICTURE, 40, 20);
        for (char c = 'a'; c <= '{'; ++c) fakeImage(Musicom::letterPicturePath(c), 16, 18);
        for (int i = 0; i < Player::kSheetCount; ++i)
            fakeImage(Player::sheetPath(i), 24 * Player::kSheetFrames[i], 40);
        makeStage(platform::Vec2{100.f, 150.f});
        ASSERT_TRUE(musicom);
        audio()->clearLog();
    }

    // Runs the Musicom's frame `n` times.
    void update(int n = 1) {
        for (int i = 0; i < n; ++i) musicom->updateMusicom();
    }
    // The hero owns the Musicom and its staff is all the way out.
    void openStaff() {
        musicom->owned = true;
        musicom->show();
        update(Musicom::kSlideFrames + 1);
        audio()->clearLog();
    }
    // A tap as the play layer passes it: touch began, then the end as a tap at the same point.
    bool tap(platform::Vec2 p) {
        musicom->touchBegan(p);
        return musicom->touchEnd(p, true);
    }
    bool drag(platform::Vec2 from, platform::Vec2 to) {
        musicom->touchBegan(from);
        musicom->touchMove(to);
        return musicom->touchEnd(to, false);
    }
    // Taps each character's note (a space taps nothing), one frame apart.
    void say(const std::string& word) {
        for (char c : word) {
            if (c != ' ') tap(musicom->noteCentre(c));
            update();
        }
    }

    static std::vector<std::string> effects() {
        std::vector<std::string> paths;
        for (const auto& call : audio()->log())
            if (call.op == "effect") paths.push_back(call.path);
        return paths;
    }
    static int played(const std::string& path) {
        const std::vector<std::string> all = effects();
        return int(std::count(all.begin(), all.end(), path));
    }
    static std::string letterSound(char c) { return sound_files::letterPath(c); }
    bool inLayer(const platform::Node* node) const { return node && node->getParent() == layer.get(); }
};
