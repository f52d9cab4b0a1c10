// The whole game under random input for many frames: taps, drags, the back key, going to the
// background and back, a lost graphics context. Nothing may crash (the sanitizer build checks every
// access), the screen machine stays on a known screen, and after the back key ends the app a new
// start on the same save directory carries on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "app/HeadlessGame.h"
#include "app/MainScene.h"

namespace {

class RandomInputTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomInputTest, TheGameSurvivesAnyInput) {
    char pattern[] = "/tmp/random-input-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string pack = std::string(MUSICOM_BINARY_DIR) + "/assets";
    HeadlessOptions options;
    options.writableDir = dir;
    options.seed = GetParam();
    if (std::filesystem::exists(pack + "/pack.txt")) options.assetRoot = pack;

    std::mt19937 random(GetParam());
    std::uniform_real_distribution<float> x(-10.f, 330.f);
    std::uniform_real_distribution<float> y(-10.f, 250.f);
    int starts = 0;
    int frames = 0;
    while (frames < 30000) {
        HeadlessGame game(options);
        game.start();
        ++starts;
        while (frames < 30000 && !game.hasEnded()) {
            const unsigned roll = random() % 1000;
            if (roll < 60) {
                game.tap(x(random), y(random));
            } else if (roll < 80) {
                game.touchDown(x(random), y(random));
                for (int i = random() % 40; i > 0; --i) {
                    game.step();
                    game.touchMove(x(random), y(random));
                }
                game.touchUp(x(random), y(random));
            } else if (roll < 82) {
                game.backKey();
            } else if (roll < 84) {
                game.enterBackground();
                game.step(random() % 10);
                game.enterForeground();
            } else if (roll < 85) {
                game.loseGraphicsContext();
            }
            game.step();
            ++frames;
            if (game.hasEnded()) break;
            ASSERT_NE(MainScene::mainScene, nullptr);
            const int screen = MainScene::mainScene->activeScreen;
            ASSERT_TRUE(screen >= SCREEN_MAKER_SPLASH && screen <= SCREEN_ENDINGS) << screen;
        }
    }
    EXPECT_GE(starts, 1);
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, ::testing::Range(1u, 5u));

}  // namespace
