// The SDL backend's software renderer: visiting and drawing scenes of sprites into a memory surface,
// the way the headless runner draws when it takes screenshots: 500 sprites at two frame sizes, and
// 10 to 10000 sprites at 960 x 720 (the cost per sprite stays flat).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlBackend.h"

using namespace platform;

namespace {

// A 512 x 512 sheet of 64 x 64 cells with see-through corners, written once into a temp folder.
std::string sheetFolder() {
    static std::string folder;
    if (!folder.empty()) return folder;
    std::string pattern = (std::filesystem::temp_directory_path() / "musicom-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return folder;
    std::filesystem::create_directories(pattern + "/Images");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const bool corner = (x % 64 < 8 || x % 64 >= 56) && (y % 64 < 8 || y % 64 >= 56);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, Uint8(x / 2), Uint8(y / 2), Uint8((x + y) / 4), corner ? 0 : 255);
        }
    IMG_SavePNG(s, (pattern + "/Images/sheet.png").c_str());
    SDL_FreeSurface(s);
    folder = pattern;
    return folder;
}

void drawSprites(benchmark::State& state, int w, int count) {
    const int h = w * 3 / 4;
    Director::reset();
    FileUtils::getInstance().setAssetRoot(sheetFolder());
    Director* director = Director::getInstance();
    director->setBackend(sdl::makeOffscreenBackend(w, h));
    auto view = std::make_unique<View>();
    view->setFrameSize(float(w), float(h));
    view->setDesignResolutionSize(320, 240, ResolutionPolicy::FixedHeight);
    director->setOpenGLView(std::move(view));
    director->setContentScaleFactor(2.f);

    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < count; ++i) {
        Sprite* s = Sprite::create("Images/sheet.png");
        if (!s) {
            state.SkipWithError("the sheet could not be made");
            return;
        }
        s->setTextureRect(float(i % 8) * 32.f, float(i / 8 % 8) * 32.f, 32.f, 32.f);
        s->setPosition(float(i * 37 % 320), float(i * 53 % 240));
        if (i % 5 == 0) s->setScaleX(-1.f);
        if (i % 3 == 0) s->setOpacity(160);
        scene->addChild(s, i % 7);
    }
    director->mainLoop();  // decodes the sheet once
    for (auto _ : state) director->mainLoop();
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
    Director::reset();
    FileUtils::getInstance().setAssetRoot("");
}

void BM_SoftwareDraw500Sprites(benchmark::State& state) {
    drawSprites(state, int(state.range(0)), 500);
}
BENCHMARK(BM_SoftwareDraw500Sprites)->Arg(320)->Arg(960)->Unit(benchmark::kMillisecond);

// The cost per sprite as the count grows, at 960 x 720: flat.
void BM_SoftwareDrawSprites(benchmark::State& state) {
    drawSprites(state, 960, int(state.range(0)));
}
BENCHMARK(BM_SoftwareDrawSprites)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
