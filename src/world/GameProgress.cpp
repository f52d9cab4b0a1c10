// Progress of the slot: the fireflies in the frame and the tap dispatch, a caught one recorded and
// announced, and the play layer's side of the progress rules (save/SlotProgress.h): the completion points
// every save stores and the gallery's artworks earned by play, unlocked and announced.
#include "save/DataArchive.h"
#include "save/SlotProgress.h"
#include "world/Game.h"

using platform::Vec2;

void Game::updateFireflies() {
    for (const auto& luciole : lucioles)
        if (luciole->screen == screen) luciole->updateLuciole();
    if (PathsLevels::exits(screen).music == DECO_FIREFLY_MUSIC) luciolesDeco->updateLuciolesDeco();
}

// A firefly of the screen that takes the tap; caught, it is recorded and its artwork unlocked.
bool Game::tapFireflies(Vec2 p) {
    bool took = false;
    for (int i = 0; i < static_cast<int>(lucioles.size()); ++i) {
        Luciole* luciole = lucioles[i];
        if (luciole->screen != screen || !luciole->handleTap(p)) continue;
        took = true;
        if (luciole->caught) {
            unlockLuciole(i);
            unlockArtwork(luciole->artwork);
        }
    }
    return took;
}

// Recorded once per slot: the count grows and the popup shows it.
void Game::unlockLuciole(int index) {
    if (index < 0 || index >= DataArchive::LUCIOLE_COUNT) return;
    DataArchive* data = DataArchive::sharedInstance();
    bool& caught = data->lucioleCaught[DataArchive::LUCIOLE_COUNT * currentSlot + index];
    if (caught) return;
    caught = true;
    data->lucioleCount[currentSlot] += 1;
    lucioleUnlockPopup->showPopup(data->lucioleCount[currentSlot] - 1);
}

// The change reaches the disk with the next save of the data record.
void Game::unlockArtwork(int index) {
    if (index < 0 || index >= DataArchive::ARTWORK_COUNT) return;
    DataArchive* data = DataArchive::sharedInstance();
    if (!data->artworkLocked[index]) return;
    data->artworkLocked[index] = false;
    artworkUnlockPopup->showPopup(index);
}

// Only while the player has control, so an unlock waits for the end of a cutscene or a walk.
void Game::checkArtworksToUnlock() {
    if (!inputEnabled) return;
    for (int artwork : SlotProgress::earnedArtworks(*DataArchive::sharedInstance(), progressPlay()))
        unlockArtwork(artwork);
}

int Game::checkPourcent() const {
    return SlotProgress::pourcent(*DataArchive::sharedInstance(), progressPlay());
}

SlotProgress::Play Game::progressPlay() const {
    return {currentSlot,
            world,
            screen,
            replayAfterEnding,
            {introWorld1Pending, introWorld2Pending, introWorld3Pending, introWorld4Pending},
            ghostQuest->done};
}
