// Per-frame costs of the scenery actors with the null backend: the frog pond with every frog
// singing, and the heaviest rain (25 drops), each drawn into a running scene.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "NullSetup.h"
#include "actors/Froggs.h"
#include "actors/Rain.h"
#include "platform/Layer.h"
#include "platform/Scene.h"

namespace {

platform::Layer* freshLayer() {
    platform::Director* director = bench::freshNullDirector();
    platform::Scene* scene = platform::Scene::create();
    director->runWithScene(scene);
    platform::Layer* layer = platform::Layer::create();
    layer->setPosition(160, 120);
    scene->addChild(layer);
    return layer;
}

void BM_PondFrame(benchmark::State& state) {
    auto& images = platform::null::FakeImageRegistry::instance();
    images.set(Froggs::SHEET_PICTURE, 80, 80);
    images.set(Froggs::BRANCH_PICTURE, 160, 30);
    images.set(Froggs::WATER0_PICTURE, 320, 60);
    images.set(Froggs::WATER1_PICTURE, 336, 50);
    for (char c : std::string("helo")) images.set(Froggs::letterPath(c), 12, 12);
    platform::Layer* layer = freshLayer();
    auto pond = platform::RefPtr<Froggs>::adopt(Froggs::create(layer));
    pond->addFroggsToLayer();
    int frame = 0;
    for (auto _ : state) {
        // Every frog is tapped again as soon as its song ends.
        for (int j = 0; j < Froggs::FROG_COUNT; ++j) pond->handleTap(pond->freeTapPoint(j));
        pond->updateFroggs();
        if (++frame % 8 == 0) platform::Director::getInstance()->mainLoop();
    }
    pond.reset();
    platform::Director::reset();
    images.clear();
}
BENCHMARK(BM_PondFrame);

void BM_RainFrame(benchmark::State& state) {
    auto& images = platform::null::FakeImageRegistry::instance();
    images.set(Rain::DROP_PICTURE, 4, 10);
    platform::Layer* layer = freshLayer();
    srand48(1);
    auto rain = platform::RefPtr<Rain>::adopt(Rain::create(layer, 39));
    rain->addRainToLayer();
    for (auto _ : state) rain->updateRain();
    rain.reset();
    platform::Director::reset();
    images.clear();
}
BENCHMARK(BM_RainFrame);

}  // namespace

BENCHMARK_MAIN();
