/*
 * Takes a headless game into play by shortcut, warps it between screens and leaves again, checking
 * the screen, slot and band picture on the way. The helpers read MainScene's static state afresh
 * at each call, so they follow whichever layer is current.
 */
#include <gtest/gtest.h>

#include "app/HeadlessGame.h"
#include "app/MainScene.h"
#include "platform/null/NullBackend.h"
#include "world/Game.h"

namespace {

// Null when the current layer is not a Game, hence the ASSERT_NE before the first dereference.
Game* playLayer() {
    return dynamic_cast<Game*>(MainScene::currentLayer);
}

std::string bandPath() {
    const MainScene* machine = MainScene::mainScene;
    return machine && machine->leftBand && machine->leftBand->getTexture()
               ? machine->leftBand->getTexture()->path()
               : "";
}

}  // namespace

TEST(PlayScreen, ShortcutsBandsAndLeaving) {
    auto& fakes = platform::null::FakeImageRegistry::instance();
    for (const char* band : MainScene::WORLD_BAND_PICTURES) fakes.set(band, 80, 240);
    HeadlessGame app;
    app.start();
    EXPECT_FALSE(app.warp(5));  // not in play
    EXPECT_FALSE(app.play(3));
    app.step(100);  // a splash's timer runs out during the play fade: the shortcut still lands
    ASSERT_TRUE(app.play(1));
    EXPECT_EQ(MainScene::mainScene->activeScreen, SCREEN_GAME);
    EXPECT_EQ(Game::currentSlot, 1);
    ASSERT_NE(playLayer(), nullptr);
    EXPECT_EQ(playLayer()->screen, 1);
    app.step();
    EXPECT_EQ(bandPath(), "Images/bande_m1.png");

    EXPECT_FALSE(app.warp(0));
    EXPECT_FALSE(app.warp(73));
    // Bands go m1, m3, m2, m3, so each warp must change the picture and a stale one fails.
    for (const auto& [screen, band] :
         {std::pair{43, "Images/bande_m3.png"}, std::pair{21, "Images/bande_m2.png"},
          std::pair{72, "Images/bande_m3.png"}}) {
        ASSERT_TRUE(app.warp(screen));
        EXPECT_EQ(playLayer()->screen, screen);
        app.step();
        EXPECT_EQ(bandPath(), band) << screen;
    }

    // Leaving play tears the play layer down, its HUD layers and overlay with it.
    const platform::RefPtr<platform::Layer> hud = playLayer()->hudLayer;
    // These counted references keep both layers alive after the teardown, so getParent() can still
    // be called.
    const platform::RefPtr<FadeInOut> fade = playLayer()->fade;
    MainScene::quitScreen = true;
    app.step(181);
    EXPECT_EQ(MainScene::mainScene->activeScreen, SCREEN_MENU);
    EXPECT_EQ(hud->getParent(), nullptr);
    EXPECT_EQ(fade->getParent(), nullptr);
    // The registry is a shared instance, so fakes left here would reach later tests.
    fakes.clear();
}
