// The play layer's side of the HUD and the unlock popups: their place in the frame and in the tap
// dispatch, the exit arrows of a screen, and leaving the play screen once quitting is confirmed.
#include "app/MainScene.h"
#include "world/Game.h"

using platform::Vec2;

// The HUD waits for calm: its idle count stays at 0 while the player has no control or the hero walks.
void Game::updateHud() {
    if (!inputEnabled || player->moving) interface->idleFrames = 0;
    interface->updateInterface();
}

void Game::updatePopups() {
    lucioleUnlockPopup->updatePopup();
    artworkUnlockPopup->updatePopup();
}

void Game::leaveOnQuitConfirmed() {
    if (interface->quitConfirmed) MainScene::quitScreen = true;
}

void Game::tapHud(Vec2 p) {
    tapReport_.quitShownBefore = interface->quitPopupShown;
    interface->touchEnd(p, true);
}

bool Game::tapArtworkPopup(Vec2 p) {
    return artworkUnlockPopup->handleTap(p);
}

// The arrows of the exits the screen has are shown where the hero would leave.
void Game::placeExitArrows() {}
