/*
 * Finds the play layer behind the screen machine and hands it out only once its hero exists, in a
 * read-only form and a form that also refuses while the screen changes.
 */
#include "drive/PlayLayer.h"

#include "app/MainScene.h"
#include "world/Game.h"

const Game* playLayer() {
    const MainScene* machine = MainScene::mainScene;
    if (!machine || machine->activeScreen != SCREEN_GAME) return nullptr;
    const auto* game = dynamic_cast<const Game*>(MainScene::currentLayer);
    return game && game->player ? game : nullptr;
}

Game* steadyPlayLayer() {
    const MainScene* machine = MainScene::mainScene;
    if (!machine || machine->activeScreen != SCREEN_GAME || machine->changingScreen) return nullptr;
    auto* game = dynamic_cast<Game*>(MainScene::currentLayer);
    return game && game->player ? game : nullptr;
}
