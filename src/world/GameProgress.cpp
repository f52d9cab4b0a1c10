// Progress of the slot: the fireflies in the frame and the tap dispatch, a caught one recorded and
// announced, the completion points every save stores, and the gallery's artworks earned by play.
#include <algorithm>

#include "save/DataArchive.h"
#include "world/Game.h"

using platform::Vec2;

namespace {

// The artworks the state of play earns.
constexpr int kWorldArtworks[4] = {12, 16, 18, 20};
constexpr int kAllLettersArtwork = 21;
constexpr int kGhostQuestArtwork = 17;
constexpr int kReplayArtwork = 22;
// Completion points: a completed slot (or its replay) counts as this world.
constexpr int kCompletedBase = 5;
constexpr int kFireflySteps[4] = {0, 4, 9, 14};

}  // namespace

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
    const DataArchive* data = DataArchive::sharedInstance();
    const bool arrivalPending[4] = {introWorld1Pending, introWorld2Pending, introWorld3Pending,
                                    introWorld4Pending};
    if (world >= 1 && world <= 4 && !arrivalPending[world - 1]) unlockArtwork(kWorldArtworks[world - 1]);
    if (data->letterCount[currentSlot] == DataArchive::LETTER_COUNT) unlockArtwork(kAllLettersArtwork);
    if (ghostQuest->done) unlockArtwork(kGhostQuestArtwork);
    if (replayAfterEnding && screen > 1) unlockArtwork(kReplayArtwork);
}

// The world reached (or a completed slot), the fireflies, all the letters and the ghost quest.
int Game::checkPourcent() const {
    const DataArchive* data = DataArchive::sharedInstance();
    const int s = currentSlot;
    int points = data->gameCompleted[s] || replayAfterEnding ? kCompletedBase : world;
    for (int step : kFireflySteps)
        if (data->lucioleCount[s] > step) points += 1;
    if (data->letterCount[s] == DataArchive::LETTER_COUNT) points += 1;
    if (data->ghostQuestDone[s]) points += 1;
    return points;
}
