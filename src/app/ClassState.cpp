#include "app/ClassState.h"

#include "app/AppDelegate.h"
#include "app/MainScene.h"
#include "audio/SFX.h"
#include "menu/GameMenu.h"
#include "objects/Invotory.h"
#include "save/DataArchive.h"
#include "save/GameArchive.h"
#include "save/SaveData.h"
#include "world/Game.h"

namespace {

// Each class's own reset. The records are freed, not re-initialised, so that nothing of a previous
// run (the game record's image included) reaches the next.
constexpr void (*kResets[])() = {
    &MainScene::resetState,
    &AppDelegate::resetState,
    &SFX::resetState,
    &Game::resetState,
    &GameMenu::resetState,
    &Invotory::resetState,
    &DataArchive::deleteInstance,
    &GameArchive::releaseInstance,
    &SaveData::deleteShareData,
};

}  // namespace

void ClassState::resetAll() {
    for (void (*reset)() : kResets) reset();
}
