// The placeholder pack paints every kind of screen: a splash, the menu, the intro room and a play
// screen, each drawn headless into memory, show more than one flat colour.
#include <gtest/gtest.h>

#ifdef MUSICOM_HAVE_SDL
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/HeadlessGame.h"
#include "app/MainScene.h"
#include "shots/ShotSupport.h"

namespace {

// Distinct colours of a PNG, counted over a coarse grid; 0 when it cannot be read.
std::size_t distinctColours(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return 0;
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < rgba->h; y += 4)
        for (int x = 0; x < rgba->w; x += 4)
            colours.insert(*reinterpret_cast<const Uint32*>(pixels + y * rgba->pitch + x * 4));
    SDL_FreeSurface(rgba);
    return colours.size();
}

TEST(ScreensPainted, SplashMenuRoomAndPlayScreenAreDrawnFromThePack) {
    const std::string pack = shots::generatedPack();
    ASSERT_TRUE(std::filesystem::exists(pack + "/pack.txt")) << "no generated pack in " << pack;
    shots::drawInMemory();
    // One folder per process: other builds of the tree may run this test at the same time.
    const auto dir =
        std::filesystem::temp_directory_path() / ("musicom-screens-painted-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    const HeadlessOptions options = shots::drawingOptions(480, 320, pack);
    HeadlessGame game(options);
    game.start();
    const auto shoot = [&](const std::string& name, int expectedScreen) {
        EXPECT_EQ(MainScene::mainScene ? int(MainScene::mainScene->activeScreen) : -1, expectedScreen)
            << name;
        const std::string file = (dir / (name + ".png")).string();
        ASSERT_TRUE(game.screenshot(file)) << name;
        EXPECT_GT(distinctColours(file), 8u) << name << " is flat";
    };
    game.step(300);
    shoot("splash", 0);
    game.step(800);
    shoot("menu", 2);
    game.tap(140, 228);  // new game
    game.step(500);
    shoot("room", 3);
    game.step(800);
    game.tap(300, 150);  // into the wardrobe
    game.step(1520);
    shoot("play", 5);
    std::filesystem::remove_all(dir);
}

}  // namespace
#endif
