// The play layer's saves: what goes into the records at every save point, what a loaded slot gives
// back, and the repairs of a record that cannot be played as it stands.
#include <cstdint>

#include "app/Placement.h"
#include "audio/SFX.h"
#include "menu/GameMenu.h"
#include "save/DataArchive.h"
#include "save/GameArchive.h"
#include "save/SaveData.h"
#include "world/Game.h"

using platform::Vec2;

void Game::saveGame() {
    DataArchive* data = DataArchive::sharedInstance();
    GameArchive* game = GameArchive::sharedInstance();
    const int s = currentSlot;
    data->bgmOn = SFX::bgmOn;
    data->sfxOn = SFX::sfxOn;
    data->tutoScreen9Done[s] = tutoScreen9Done;
    data->tutoScreen16Done[s] = tutoScreen16Done;
    data->tutoScreen15Done[s] = tutoScreen15Done;
    data->tutoScreen5Done[s] = tutoScreen5Done;
    data->slotEmpty[s] = false;
    data->gameCompleted[s] = gameCompleted;
    // Counted from the letters stored as unlocked, so the 26-letter progress can be reached.
    data->letterCount[s] = data->unlockedLetterCount(s);

    game->gameCompleted = gameCompleted;
    game->replayAfterEnding = replayAfterEnding;
    game->introWorldPending = {introWorld1Pending, introWorld2Pending, introWorld3Pending,
                               introWorld4Pending};
    game->world = world;
    game->screen = screen;
    game->caveLit = caveLit;
    game->playerX = static_cast<std::int32_t>(player->position.x);
    game->playerY = static_cast<std::int32_t>(player->position.y);

    SaveData* files = SaveData::shareData();
    files->saveDataArchive();
    files->saveGameArchive(s);
}

void Game::loadGame() {
    DataArchive* data = DataArchive::sharedInstance();
    GameArchive* game = GameArchive::sharedInstance();
    const int s = currentSlot;
    tutoScreen9Done = data->tutoScreen9Done[s];
    tutoScreen16Done = data->tutoScreen16Done[s];
    tutoScreen15Done = data->tutoScreen15Done[s];
    tutoScreen5Done = data->tutoScreen5Done[s];

    gameCompleted = data->gameCompleted[s];
    if (gameCompleted) {
        // A completed slot is played again from the start.
        game->reInit();
        game->colorOn = GameMenu::colorOn;
        game->maskOn = GameMenu::maskOn;
        game->replayAfterEnding = true;
        gameCompleted = false;
        replayAfterEnding = true;
        return;
    }
    // A new game starts from a clean record, whatever slot was played before in this run; so does a
    // slot whose file cannot be read whole.
    if (data->slotEmpty[s]) {
        game->reInit();
        return;
    }
    SaveData* files = SaveData::shareData();
    files->readGameArchive(s);
    if (!files->gameReadWhole()) {
        game->reInit();
        return;
    }

    replayAfterEnding = game->replayAfterEnding;
    introWorld1Pending = game->introWorldPending[0];
    introWorld2Pending = game->introWorldPending[1];
    introWorld3Pending = game->introWorldPending[2];
    introWorld4Pending = game->introWorldPending[3];
    caveLit = game->caveLit;
    restoreScreen();
    nextScreen = screen;
}

// A stored screen out of range starts the slot on a new game's screen; the world always follows the
// screen; a stored hero outside the design area stands at the world's start.
void Game::restoreScreen() {
    const GameArchive* game = GameArchive::sharedInstance();
    if (!PathsLevels::isScreen(game->screen)) return;
    screen = game->screen;
    world = PathsLevels::worldOfScreen(screen);
    const Vec2 stored{static_cast<float>(game->playerX), static_cast<float>(game->playerY)};
    const platform::Size area = placement::DESIGN_SIZE;
    const bool inside =
        stored.x >= 0.f && stored.x <= area.width && stored.y >= 0.f && stored.y <= area.height;
    player->position = inside ? stored : PathsLevels::startPositions[world - 1];
}
