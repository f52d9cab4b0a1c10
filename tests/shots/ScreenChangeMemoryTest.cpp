// Decoded pictures across screen changes: what a screen holds decoded is the same each time it is
// shown, whatever came before, and nothing the last screen decoded is left behind.
#include <gtest/gtest.h>

#ifdef MUSICOM_HAVE_SDL
#include <filesystem>
#include <string>

#include "app/HeadlessGame.h"
#include "platform/Director.h"
#include "shots/ShotSupport.h"

namespace {

TEST(ScreenChangeMemory, DecodedBytesReturnToEachScreensOwnFigureAfterEveryChange) {
    const std::string pack = shots::generatedPack();
    ASSERT_TRUE(std::filesystem::exists(pack + "/pack.txt")) << "no generated pack in " << pack;
    shots::drawInMemory();
    const HeadlessOptions options = shots::drawingOptions(640, 480, pack);
    HeadlessGame game(options);
    game.start();
    ASSERT_TRUE(game.play(0));
    const auto decodedOn = [&](int screen) {
        EXPECT_TRUE(game.warp(screen)) << screen;
        game.step(120);
        return platform::Director::getInstance()->getTextureCache().decodedBytes();
    };
    // Two first rounds: the HUD's indicators fade in after five calm seconds and stay, the hero's
    // fidget sheets are drawn once he has stood long enough; what the screens hold decoded settles
    // once all that has been seen.
    for (int round = 0; round < 2; ++round)
        for (int screen : {12, 37, 50}) decodedOn(screen);
    const std::size_t forest = decodedOn(12);
    const std::size_t cave = decodedOn(37);
    const std::size_t lake = decodedOn(50);
    EXPECT_GT(forest, 0u);
    EXPECT_NE(forest, cave);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(decodedOn(12), forest);
        EXPECT_EQ(decodedOn(37), cave);
        EXPECT_EQ(decodedOn(50), lake);
    }
    platform::sdl::SdlRenderer* renderer = platform::sdl::currentRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->retiredBytes(), 0u);
}

}  // namespace
#endif
