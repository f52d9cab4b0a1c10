/*
 * Moves the game to a chosen screen for a script: into play on a slot, to another play screen, or
 * to the endings. The static calls start a shortcut, note the command to the sink and then run
 * frames through runOn until the shortcut is over. Between frames, afterFrame looks at the screen
 * machine and clears the kind when the goal is met. A shortcut that starts but does not arrive
 * ends through the frame limit or the loss of the machine.
 */
#include "drive/PlayShortcuts.h"

#include "app/MainScene.h"
#include "audio/SFX.h"
#include "drive/InputSink.h"
#include "drive/Script.h"
#include "story/Endings.h"
#include "world/Game.h"

namespace {

// Null during a screen change, so a caller that gets a layer knows the fade has finished too.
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
    // Noted after a successful start but before any of its frames run, so a refused shortcut
    // leaves no note.
    noteTo(sink, script::CommandKind::Play, slot);
    return shortcut.runOn(sink) && inPlay();
}

bool PlayShortcuts::warp(InputSink& sink, int screen) {
    PlayShortcuts shortcut;
    if (!sink.runsFrames() || !shortcut.startWarp(screen)) return false;
    noteTo(sink, script::CommandKind::Warp, screen);
    // Taken before the frames run: a warp has to stay within this same layer, so the check below
    // fails if another one has replaced it.
    const Game* game = playLayer();
    return shortcut.runOn(sink) && inPlay() && game == MainScene::currentLayer && game->screen == screen;
}

bool PlayShortcuts::endings(InputSink& sink) {
    PlayShortcuts shortcut;
    if (!sink.runsFrames() || !shortcut.startEndings()) return false;
    script::Command command;
    command.kind = script::CommandKind::Endings;
    sink.noteShortcut(command);
    return shortcut.runOn(sink) && MainScene::mainScene->activeScreen == SCREEN_ENDINGS &&
           dynamic_cast<const Endings*>(MainScene::currentLayer) != nullptr;
}

bool PlayShortcuts::runOn(InputSink& sink) {
    while (busy()) {
        sink.runFrame(false);
        // Checked after each frame and before afterFrame, because that frame may have ended the
        // run or removed the machine.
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
    // warpTo comes last in the test, so it is not called while a shortcut is busy or play is not
    // ready.
    if (busy() || !game || !game->warpTo(screen)) return false;
    kind_ = Kind::Warp;
    frames_ = 0;
    gaveUp_ = false;
    return true;
}

bool PlayShortcuts::startEndings() {
    if (busy() || !MainScene::mainScene) return false;
    // What the last quest leaves playing when play hands over to the endings.
    SFX::volumeUp();
    SFX::playBGM(SFX::BGM_TEASER);
    MainScene::mainScene->setScreen(SCREEN_ENDINGS);
    kind_ = Kind::Endings;
    frames_ = 0;
    gaveUp_ = false;
    return true;
}

// Until the machine shows `screen`; a splash or the title may time out during the fade and ask for
// its own successor, so the shortcut asks again.
bool PlayShortcuts::reached(Screen screen) {
    MainScene* machine = MainScene::mainScene;
    if (!machine->changingScreen && machine->activeScreen == screen) return true;
    // During a change the requested screen counts, otherwise the active one, so a fade already
    // heading for the right screen is not asked for twice.
    const bool elsewhere =
        machine->changingScreen ? machine->requestedScreen != screen : machine->activeScreen != screen;
    if (elsewhere) machine->setScreen(screen);
    return false;
}

void PlayShortcuts::afterFrame() {
    if (!busy()) return;
    // Frames 1 to 3000 may still succeed; the 3001st call gives up.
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
    if (kind_ == Kind::Endings) {
        if (reached(SCREEN_ENDINGS)) kind_ = Kind::None;
        return;
    }
    if (kind_ == Kind::Play) {
        if (playLayer())
            kind_ = Kind::None;
        else
            reached(SCREEN_GAME);
        return;
    }
    // A warp changes no layer, so its end is read from the layer's own exit fade.
    Game* game = playLayer();
    if (!game || !game->exitFadeRunning()) kind_ = Kind::None;
}
