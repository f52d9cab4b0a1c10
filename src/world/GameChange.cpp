// The play layer's changes of screen: leaving through an exit behind the 60-frame fade, changing
// world, the reset after a fatal failure, the guards of forward exits, and the tester's warp.
#include "audio/SFX.h"
#include "world/Game.h"

namespace {
// After a fatal failure the companions come back beside the hero, on the side of the screen's middle.
constexpr float kMiddleX = 160.f;
}  // namespace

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
        // Control on arrival, unless an arrival cutscene takes it until its end.
        if (runningCutscene() < 0) inputEnabled = true;
    } else if (settleOutcomeObjects() && world < PathsLevels::kWorldCount) {
        changeWorld(PathsLevels::firstScreenOfWorld(world + 1));
        if (!inputEnabled && runningCutscene() < 0) giveControlOnArrival();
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
    prefetchScreen(target);
    if (SFX::bgmPlaying != PathsLevels::exits(target).music) SFX::volumeDown();
}

bool Game::settleOutcomeObjects() {
    for (const auto& object : objects) {
        if (!objectOnScreen(object->id)) continue;
        if (object->state == InteractiveObject::OBJECT_FAILURE)
            object->changeState(InteractiveObject::OBJECT_IDLE);
        else if (object->state == InteractiveObject::OBJECT_SUCCESS)
            return true;
    }
    return false;
}

// The screen left is unloaded before the new world's first screen is shown, which then has none.
void Game::changeWorld(int target) {
    previousScreen = screen;
    deleteScreen();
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

// A world whose arrival has been played before (a record that says so) has no arrival sequence to
// end the outcome that led there: control, the companions and the bands come back on arrival.
void Game::giveControlOnArrival() {
    inputEnabled = true;
    fly->showBug();
    cat->showCat();
    interface->hideCutscenesBands();
}

// The companions a failure hid come back with the hero.
void Game::resetAfterFatalFailure() {
    player->position = player->walkStart;
    if (screen == LEDGE_SCREEN) player->position.x = player->walkStart.x = LEDGE_RESET_X;
    player->visible = true;
    const platform::Vec2 hero = player->position;
    const bool leftHalf = hero.x < kMiddleX;
    fly->position = {hero.x + (leftHalf ? -10.f : 10.f), hero.y};
    cat->position = {hero.x + (leftHalf ? -20.f : 10.f), hero.y};
    fly->selected = cat->selected = false;
    fly->showBug();
    cat->showCat();
    fade->fadeOut(SCREEN_FADE_FRAMES);
    fade->fadeDone = false;
    inputEnabled = true;
}

// The first guard of the screen that is not done blocks the way; one with a failure walks the hero
// to it, and the failure plays when he arrives. Then the guards of the screen's creatures decide.
bool Game::checkBlockedPath() {
    InteractiveObject* guard = nullptr;
    for (const auto& object : objects) {
        if (objectOnScreen(object->id) && object->result() == ITEM_GUARD &&
            object->state != InteractiveObject::OBJECT_DONE) {
            guard = object;
            break;
        }
    }
    ExitGuard decided{guard, guard != nullptr,
                      guard && guard->record(InteractiveObject::OBJECT_FAILURE).frameCount > 0};
    for (const ScreenCreature& creature : screenCreatures())
        if (creature.guard && creature.on(screen)) creature.guard(*this, decided);
    if (decided.blocked && decided.walksToGuard) {
        inputEnabled = false;
        decided.object->failRequested = true;
        interface->showCutscenesBands();
        hideInterface();
        walkToSpot(decided.object->record(InteractiveObject::OBJECT_IDLE).heroSpot);
    }
    return decided.blocked;
}

bool Game::warpTo(int target) {
    if (!PathsLevels::isScreen(target) || warpTarget_ != 0 || fade->fadingIn) return false;
    warpTarget_ = target;
    nextScreen = screen;
    fade->fadeIn(SCREEN_FADE_FRAMES);
    prefetchScreen(target);
    return true;
}
