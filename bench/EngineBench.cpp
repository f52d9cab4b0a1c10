// Engine costs with the null backend: visiting and drawing scenes of 10 to 100000 sprites (the cost
// per sprite, items per second, stays flat), and creating sprites from picture files (header probe
// only).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/null/NullBackend.h"

using namespace platform;

namespace {

// Resets before fetching the instance, so that the null backend goes to a new director and not to
// the one an earlier benchmark used. Call it before making any scene or sprite.
void freshDirector() {
    Director::reset();
    Director::getInstance()->setBackend(null::makeBackend());
}

// A frame of N sprites in 20 layers of 7 z-orders, some of them scaled, mirrored or translucent:
// the time per sprite should not grow with N (the fit printed below is the check).
void BM_VisitAndDrawSprites(benchmark::State& state) {
    freshDirector();
    // No such file exists on disk: the name must be declared here before the sprites below ask for
    // it.
    null::FakeImageRegistry::instance().set("sheet.png", 512, 512);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    std::vector<Node*> layers;
    for (int i = 0; i < 20; ++i) {
        layers.push_back(Node::create());
        scene->addChild(layers.back(), i % 3);
    }
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        Sprite* s = Sprite::create("sheet.png");
        // Picks one of 8 x 8 cells: sprite 13 takes column 5, row 1, so its rectangle starts at
        // (320, 64). The furthest cell starts at 448 and ends at 512, the sheet's edge.
        s->setTextureRect(float(i % 8) * 64.f, float(i / 8 % 8) * 64.f, 64.f, 64.f);
        s->setPosition(float(i % 320), float(i % 240));
        if (i % 5 == 0) s->setScaleX(-1.f);
        if (i % 3 == 0) s->setOpacity(160);
        // Within one layer the z-orders arrive unsorted: layer 0 receives sprites 0, 20 and 40
        // with z-orders 0, 6 and 5.
        layers[std::size_t(i % 20)]->addChild(s, i % 7);
    }
    for (auto _ : state) Director::getInstance()->mainLoop();
    // One iteration draws n sprites, so multiplying by n turns the rate into sprites per second,
    // comparable between sizes.
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
    Director::reset();
    null::FakeImageRegistry::instance().clear();
}
// Runs with 10, 100, 1000, 10000 and 100000 sprites, then fits the times to a straight line in N.
BENCHMARK(BM_VisitAndDrawSprites)->RangeMultiplier(10)->Range(10, 100000)->Complexity(benchmark::oN);

// Writes just enough for a size probe: a header chunk and an end chunk, with no pixel data between
// them. Width and height keep their low 16 bits, high byte first, so 640 is stored as 2, 128.
void writePng(const std::string& file, unsigned w, unsigned h) {
    const unsigned char bytes[] = {0x89,
                                   'P',
                                   'N',
                                   'G',
                                   '\r',
                                   '\n',
                                   0x1a,
                                   '\n',
                                   0,
                                   0,
                                   0,
                                   13,
                                   'I',
                                   'H',
                                   'D',
                                   'R',
                                   0,
                                   0,
                                   (unsigned char)(w >> 8),
                                   (unsigned char)w,
                                   0,
                                   0,
                                   (unsigned char)(h >> 8),
                                   (unsigned char)h,
                                   8,
                                   6,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   'I',
                                   'E',
                                   'N',
                                   'D',
                                   0xAE,
                                   0x42,
                                   0x60,
                                   0x82};
    // Binary mode matters because the signature holds line-end bytes that a text mode may
    // translate.
    FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(bytes, 1, sizeof bytes, f);
    std::fclose(f);
}

// The files are written before the timed loop. Their 200 distinct names keep one sprite's texture
// from serving another within an iteration.
void BM_Create200SpritesFromFiles(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "musicom-bench-sprites";
    std::filesystem::create_directories(dir / "Images");
    for (int i = 0; i < 200; ++i)
        writePng((dir / ("Images/p" + std::to_string(i) + ".png")).string(), 640, 480);
    freshDirector();
    FileUtils::getInstance().setAssetRoot(dir.string());
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i)
            benchmark::DoNotOptimize(Sprite::create("Images/p" + std::to_string(i) + ".png"));
        // Without this, later iterations would find the textures cached and skip the header reads
        // being measured.
        Director::getInstance()->getTextureCache().removeAllTextures();
        // No main loop runs here, so the pool is drained by hand, or the sprites of every
        // iteration would pile up. This cleanup is part of the measured time.
        AutoreleasePool::drain();
    }
    FileUtils::getInstance().setAssetRoot("");
    Director::reset();
    std::filesystem::remove_all(dir);
}
// The reported time covers a whole batch of 200 sprites, not one.
BENCHMARK(BM_Create200SpritesFromFiles);

}  // namespace

BENCHMARK_MAIN();
