// The closing sequence with the null backend and every picture of the asset catalogue declared in the
// fake registry (so every sprite exists, at the catalogue's stand-in sizes): one frame of a phase
// (every child removed and the phase's pictures added again), and the loading and release of a
// phase's pictures. The counter "decodedMB" is what a drawing backend holds once every picture of the
// phase has been drawn, as RGBA at the generated pack's scale of 2.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "NullSetup.h"
#include "app/ClassState.h"
#include "app/MainScene.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "story/Endings.h"

namespace {

class EndingsWorld {
  public:
    EndingsWorld() {
        platform::Director* director = bench::freshNullDirector();
        bench::fakeCataloguePictures();
        saveDir_ = std::filesystem::temp_directory_path() / ("endings-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(saveDir_);
        platform::FileUtils::getInstance().setWritablePath(saveDir_.string() + "/");
        scene_ = platform::Scene::create();
        MainScene::currentScene = scene_;
        director->runWithScene(scene_);
        endings = Endings::create();
        scene_->addChild(endings);
    }
    ~EndingsWorld() {
        endings->removeFromParent();
        ClassState::resetAll();
        scene_.reset();
        platform::Director::reset();
        platform::null::FakeImageRegistry::instance().clear();
        std::filesystem::remove_all(saveDir_);
    }
    // The layer as a phase change leaves it.
    void goToPhase(int phase) {
        endings->unloadEnding();
        endings->phase = phase;
        endings->loadEnding();
    }
    // Megabytes of RGBA at scale 2 of the pictures the phase has loaded.
    double decodedMegabytes() const {
        double bytes = 0;
        auto add = [&](const platform::Sprite* s) {
            if (!s || !s->getTexture()) return;
            const platform::Size size = s->getTexture()->getContentSize();
            bytes += size.width * 2 * size.height * 2 * 4;
        };
        for (const Endings::Pictures* list : {&endings->hillsA, &endings->tarantWalk, &endings->texts,
                                              &endings->tarantDiag, &endings->homecoming, &endings->flyFrames,
                                              &endings->roomEnd, &endings->trapdoor, &endings->furniture})
            for (const auto& s : *list) add(s);
        for (const platform::Sprite* s :
             {endings->laterText.get(), endings->diagBack.get(), endings->diagFront.get(),
              endings->moon.get(), endings->roomBackground.get(), endings->backPlane.get(),
              endings->frontPlane.get(), endings->attic.get(), endings->atticOpen.get(),
              endings->girlWalk.get(), endings->girlStand.get(), endings->finPicture.get()})
            add(s);
        return bytes / (1024.0 * 1024.0);
    }

    Endings* endings = nullptr;

  private:
    std::filesystem::path saveDir_;
    platform::RefPtr<platform::Scene> scene_;
};

void BM_EndingsFrame(benchmark::State& state) {
    const int phase = static_cast<int>(state.range(0));
    EndingsWorld world;
    world.goToPhase(phase);
    platform::Director* director = platform::Director::getInstance();
    for (auto _ : state) {
        director->mainLoop();
        if (world.endings->phase != phase) {
            state.PauseTiming();
            world.goToPhase(phase);
            state.ResumeTiming();
        }
    }
    state.counters["decodedMB"] = world.decodedMegabytes();
}
BENCHMARK(BM_EndingsFrame)->Arg(1)->Arg(4)->Arg(5)->Arg(7)->Arg(8);

void BM_EndingsPhaseLoad(benchmark::State& state) {
    const int phase = static_cast<int>(state.range(0));
    EndingsWorld world;
    world.goToPhase(phase);
    for (auto _ : state) {
        world.endings->unloadEnding();
        world.endings->loadEnding();
    }
}
BENCHMARK(BM_EndingsPhaseLoad)->Arg(1)->Arg(4)->Arg(5)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
