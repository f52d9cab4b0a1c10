// Play-screen costs with the null backend and every picture of the asset catalogue declared in the fake
// registry (so every sprite exists): one frame of the play layer with the hero walking, and one screen
// change (unload, load, arrival save; the saves go to a memory file system when there is one).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "NullSetup.h"
#include "app/ClassState.h"
#include "app/MainScene.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "world/Game.h"

namespace {

class PlayWorld {
  public:
    PlayWorld() {
        platform::Director* director = bench::freshNullDirector();
        bench::fakeCataloguePictures();
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        saveDir_ = base / ("play-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(saveDir_);
        platform::FileUtils::getInstance().setWritablePath(saveDir_.string() + "/");
        scene_ = platform::Scene::create();
        MainScene::currentScene = scene_;
        director->runWithScene(scene_);
        game = Game::create();
        scene_->addChild(game);
    }
    ~PlayWorld() {
        game->releaseDatas();
        game->removeFromParent();
        ClassState::resetAll();
        scene_.reset();
        platform::Director::reset();
        platform::null::FakeImageRegistry::instance().clear();
        std::filesystem::remove_all(saveDir_);
    }
    void warp(int screen) {
        game->warpTo(screen);
        for (int i = 0; i < 121; ++i) platform::Director::getInstance()->mainLoop();
    }

    Game* game = nullptr;

  private:
    std::filesystem::path saveDir_;
    platform::RefPtr<platform::Scene> scene_;
};

void BM_PlayFrame(benchmark::State& state) {
    PlayWorld world;
    world.warp(13);  // a background with its overlay
    Player* hero = world.game->player;
    platform::Director* director = platform::Director::getInstance();
    bool right = true;
    for (auto _ : state) {
        if (!hero->moving) {
            hero->moveTo(right ? 250.f : 60.f, 165.f);
            right = !right;
        }
        director->mainLoop();
    }
}
BENCHMARK(BM_PlayFrame);

// A frame of a puzzle screen: screen 47's three objects, the companions following, the inventory's
// ring open over the hero with six items.
void BM_PuzzleFrame(benchmark::State& state) {
    PlayWorld world;
    Game* game = world.game;
    for (int item = ITEM_STICK; item <= 6; ++item) game->invotory->addItem(item);
    game->invotory->addItem(ITEM_SINGER_HELPED);
    world.warp(47);
    game->fly->joined = game->cat->joined = true;
    game->fly->showBug();
    game->cat->showCat();
    game->invotory->showInvotory();
    platform::Director* director = platform::Director::getInstance();
    for (auto _ : state) director->mainLoop();
}
BENCHMARK(BM_PuzzleFrame);

// Changes of screen back and forth: from `from` to `to` through the exit `out`, and back through the
// opposite one.
void changeBackAndForth(benchmark::State& state, int from, int to, int out, int back) {
    PlayWorld world;
    world.warp(from);
    Game* game = world.game;
    for (auto _ : state) {
        const bool onward = game->screen == from;
        game->previousScreen = game->screen;
        game->screen = onward ? to : from;
        game->exitDirection = onward ? out : back;
        game->setScreen(false);
    }
}

// The same screen entered again: its three objects' pictures loaded (and the last ones unloaded).
void BM_PuzzleScreenChange(benchmark::State& state) {
    changeBackAndForth(state, 46, 47, EXIT_LEFT, EXIT_RIGHT);
}
BENCHMARK(BM_PuzzleScreenChange);

void BM_ScreenChange(benchmark::State& state) {
    changeBackAndForth(state, 12, 13, EXIT_RIGHT, EXIT_LEFT);
}
BENCHMARK(BM_ScreenChange);

}  // namespace

BENCHMARK_MAIN();
