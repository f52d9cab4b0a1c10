#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/ClassState.h"
#include "app/MainScene.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "support/EngineFixture.h"

// A running root scene on the null backend (320 x 240 pixels: one pixel a point), with a fresh save
// directory and every class-wide value at its start.
class SceneTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saves are synced to disk: a memory file system keeps the many arrival saves quick.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        saveDir = base / ("musicom-scene-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(saveDir);
        std::filesystem::create_directories(saveDir);
        platform::FileUtils::getInstance().setWritablePath(saveDir.string() + "/");
        ClassState::resetAll();
        scene = platform::Scene::create();
        MainScene::currentScene = scene;
        director()->runWithScene(scene);
    }
    void TearDown() override {
        ClassState::resetAll();
        scene.reset();
        EngineTest::TearDown();
        std::filesystem::remove_all(saveDir);
    }

    static inline int counter = 0;
    std::filesystem::path saveDir;
    platform::RefPtr<platform::Scene> scene;
};
