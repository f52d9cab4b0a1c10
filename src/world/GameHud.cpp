// The play layer's side of the HUD and the unlock popups: their place in the frame and in the tap
// dispatch, the sound switches kept on disk, the exit arrows of a screen, and leaving the play
// screen once quitting is confirmed.
#include "app/MainScene.h"
#include "audio/SFX.h"
#include "save/DataArchive.h"
#include "save/SaveData.h"
#include "shared/Placement.h"
#include "world/Game.h"

using platform::Sprite;
using platform::Vec2;

namespace {

// An exit arrow stands this far inside its exit point.
constexpr float kArrowInset = 5.f;

platform::Size sizeOf(const Sprite* sprite) {
    return sprite ? sprite->getContentSize() : platform::Size{};
}

}  // namespace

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

// A tap on a switch of the option bar changes the sound at once; the new setting is written to the
// data file there and then, so that it holds whatever happens before the next save. A tap that
// opens or closes the bar or turns a switch is the HUD's: it goes no further.
void Game::tapHud(Vec2 p) {
    tapReport_.quitShownBefore = interface->quitPopupShown;
    const bool effects = SFX::sfxOn;
    const bool music = SFX::bgmOn;
    const bool bar = interface->menuShown;
    interface->touchEnd(p, true);
    const bool switched = SFX::sfxOn != effects || SFX::bgmOn != music;
    if (switched) saveSoundSwitches();
    tapReport_.hudTook = switched || interface->menuShown != bar;
}

void Game::saveSoundSwitches() {
    DataArchive* data = DataArchive::sharedInstance();
    data->sfxOn = SFX::sfxOn;
    data->bgmOn = SFX::bgmOn;
    SaveData::shareData()->saveDataArchive();
}

bool Game::tapArtworkPopup(Vec2 p) {
    return artworkUnlockPopup->handleTap(p);
}

// An arrow for each exit the screen has, pointing the way out just inside its exit point; the
// corners come from the right arrow's size, and the HUD's pulse scales each arrow about its centre.
// A link to the next world shows its arrow too, though a tap cannot take it.
void Game::placeExitArrows() {
    const ScreenExits& r = PathsLevels::exits(screen);
    const platform::Size arrow = sizeOf(interface->arrowRight);
    struct Placed {
        Sprite* sprite;
        int target;
        Vec2 corner;
    };
    const Placed arrows[] = {
        {interface->arrowLeft, r.leftScreen, {r.leftExit.x + kArrowInset, r.leftExit.y + kArrowInset}},
        {interface->arrowRight,
         r.rightScreen,
         {r.rightExit.x - kArrowInset - arrow.width, r.rightExit.y + kArrowInset}},
        {interface->arrowUp,
         r.topScreen,
         {r.topExit.x + kArrowInset, r.topExit.y + kArrowInset - arrow.height}},
        {interface->arrowDown,
         r.bottomScreen,
         {r.bottomExit.x + kArrowInset, r.bottomExit.y - kArrowInset - arrow.height}},
    };
    for (const Placed& a : arrows) {
        if (!a.sprite) continue;
        a.sprite->setVisible(a.target != 0);
        placement::setAtPoint(a.sprite, a.corner.x, a.corner.y, layoutSize);
    }
}
