/*
 * Starts a save slot or warps within a running game as a request that spans several frames.
 * startPlay and startWarp refuse while another request is pending, and afterFrame, run once per
 * frame, watches the request until it is done or has taken too many frames.
 */
#include "app/PlayShortcuts.h"

#include "app/MainScene.h"
#include "world/Game.h"

namespace {

Game* playLayer() {
    // A screen still being changed does not count as play, even if the active screen is already
    // the game.
    const MainScene* machine = MainScene::mainScene;
    if (!machine || machine->activeScreen != SCREEN_GAME || machine->changingScreen) return nullptr;
    return dynamic_cast<Game*>(MainScene::currentLayer);
}

}  // namespace

bool PlayShortcuts::inPlay() {
    return playLayer() != nullptr;
}

bool PlayShortcuts::startPlay(int slot) {
    if (busy() || !MainScene::mainScene || slot < 0 || slot > 2) return false;
    Game::currentSlot = slot;
    MainScene::mainScene->setScreen(SCREEN_GAME);
    kind_ = Kind::Play;
    frames_ = 0;
    gaveUp_ = false;
    return true;
}

bool PlayShortcuts::startWarp(int screen) {
    Game* game = playLayer();
    // warpTo comes last in the test, so a refused start leaves the game untouched.
    if (busy() || !game || !game->warpTo(screen)) return false;
    kind_ = Kind::Warp;
    frames_ = 0;
    gaveUp_ = false;
    return true;
}

void PlayShortcuts::afterFrame() {
    if (!busy()) return;
    // The request is dropped on the frame after kFrameLimit, and gaveUp_ tells this from success.
    if (++frames_ > kFrameLimit) {
        kind_ = Kind::None;
        gaveUp_ = true;
        return;
    }
    MainScene* machine = MainScene::mainScene;
    if (!machine) {
        kind_ = Kind::None;
        return;
    }
    if (kind_ == Kind::Play) {
        if (playLayer()) {
            kind_ = Kind::None;
            return;
        }
        // A splash or the title may time out during the fade and ask for its own successor: ask again.
        const bool elsewhere = machine->changingScreen ? machine->requestedScreen != SCREEN_GAME
                                                       : machine->activeScreen != SCREEN_GAME;
        if (elsewhere) machine->setScreen(SCREEN_GAME);
        return;
    }
    Game* game = playLayer();
    // Leaving play also ends a warp, without setting gaveUp_.
    if (!game || !game->exitFadeRunning()) kind_ = Kind::None;
}
