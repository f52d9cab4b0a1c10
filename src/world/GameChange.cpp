// The play layer's changes of screen: leaving through an exit behind the 60-frame fade, changing
// world, the reset after a fatal failure, and the tester's warp.
#include "audio/SFX.h"
#include "world/Game.h"

void Game::checkChangeScreen() {
    if (fade->fadingIn || fade->fadingOut) {
        runFadeChange();
    } else {
        detectExit();
    }
}

void Game::runFadeChange() {
    // The loading picture shows on the last frame before black only (not during the reveal).
    if (fade->fadingIn && fade->fadeFrames == fade->fadeLength - 1 && loadingSprite) {
        loadingSprite->setVisible(true);
    }
    if (!fade->fadeDone) return;
    if (nextScreen != screen) {
        previousScreen = screen;
        screen = nextScreen;
        setScreen(false);
        fade->fadeOut(SCREEN_FADE_FRAMES);
    } else if (warpTarget_ != 0) {
        const int target = warpTarget_;
        warpTarget_ = 0;
        changeWorld(target);
        inputEnabled = true;
    } else {
        resetAfterFatalFailure();
    }
    if (loadingSprite) loadingSprite->setVisible(false);
}

void Game::detectExit() {
    const ScreenExits& record = PathsLevels::exits(screen);
    const int direction = PathsLevels::exitCrossed(record, player->position);
    if (direction < 0) return;
    const int target = PathsLevels::exitScreen(record, direction);
    if (target == screen) return;
    exitDirection = direction;
    nextScreen = target;
    fade->fadeIn(SCREEN_FADE_FRAMES);
    if (SFX::bgmPlaying != PathsLevels::exits(target).music) SFX::volumeDown();
}

void Game::changeWorld(int target) {
    previousScreen = NO_PREVIOUS_SCREEN;
    world = PathsLevels::worldOfScreen(target);
    screen = target;
    nextScreen = screen;
    setScreen(false);
    fade->fadeOut(SCREEN_FADE_FRAMES);
    fade->fadeDone = false;
    player->moving = false;
    player->changeState(Player::STAND);
    player->position = player->walkStart = PathsLevels::startPositions[world - 1];
}

void Game::resetAfterFatalFailure() {
    player->position = player->walkStart;
    if (screen == LEDGE_SCREEN) player->position.x = player->walkStart.x = LEDGE_RESET_X;
    player->visible = true;
    fade->fadeOut(SCREEN_FADE_FRAMES);
    fade->fadeDone = false;
    inputEnabled = true;
}

bool Game::warpTo(int target) {
    if (!PathsLevels::isScreen(target) || warpTarget_ != 0 || fade->fadingIn) return false;
    warpTarget_ = target;
    nextScreen = screen;
    fade->fadeIn(SCREEN_FADE_FRAMES);
    return true;
}
