#include "drive/PlayShortcuts.h"

#include "app/MainScene.h"
#include "drive/InputSink.h"
#include "drive/Script.h"
#include "world/Game.h"

namespace {

Game* playLayer() {
    const MainScene* machine = MainScene::mainScene;
    if (!machine || machine->activeScreen != SCREEN_GAME || machine->changingScreen) return nullptr;
    return dynamic_cast<Game*>(MainScene::currentLayer);
}

void noteTo(InputSink& sink, script::CommandKind kind, int n) {
    script::Command command;
    command.kind = kind;
    command.numbers = {double(n)};
    sink.noteShortcut(command);
}

}  // namespace

bool PlayShortcuts::play(InputSink& sink, int slot) {
    PlayShortcuts shortcut;
    if (!sink.runsFrames() || !shortcut.startPlay(slot)) return false;
    noteTo(sink, script::CommandKind::Play, slot);
    return shortcut.runOn(sink) && inPlay();
}

bool PlayShortcuts::warp(InputSink& sink, int screen) {
    PlayShortcuts shortcut;
    if (!sink.runsFrames() || !shortcut.startWarp(screen)) return false;
    noteTo(sink, script::CommandKind::Warp, screen);
    const Game* game = playLayer();
    return shortcut.runOn(sink) && inPlay() && game == MainScene::currentLayer && game->screen == screen;
}

bool PlayShortcuts::runOn(InputSink& sink) {
    while (busy()) {
        sink.runFrame(false);
        if (!sink.runsFrames() || !MainScene::mainScene) return false;
        afterFrame();
    }
    return !gaveUp();
}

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
    if (busy() || !game || !game->warpTo(screen)) return false;
    kind_ = Kind::Warp;
    frames_ = 0;
    gaveUp_ = false;
    return true;
}

void PlayShortcuts::afterFrame() {
    if (!busy()) return;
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
    if (!game || !game->exitFadeRunning()) kind_ = Kind::None;
}
