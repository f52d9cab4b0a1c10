/*
 * Turns a slot's record and its state of play into completion points and a list of earned artwork
 * numbers, changing neither; both methods index the record by play.slot, which must be a valid
 * slot.
 */
#include "save/SlotProgress.h"

namespace {

constexpr int kWorldArtworks[4] = {12, 16, 18, 20};
constexpr int kAllLettersArtwork = 21;
constexpr int kGhostQuestArtwork = 17;
constexpr int kReplayArtwork = 22;
// Completion points: a completed slot (or its replay) counts as this world.
constexpr int kCompletedBase = 5;
constexpr int kFireflySteps[4] = {0, 4, 9, 14};

}  // namespace

int SlotProgress::pourcent(const DataArchive& data, const Play& play) {
    const int s = play.slot;
    int points = data.gameCompleted[s] || play.replayAfterEnding ? kCompletedBase : play.world;
    // The steps are strict lower bounds, so points come at 1, 5, 10 and 15 fireflies: an
    // uncompleted slot in world 3 with 10 of them has 3 + 3 = 6 before the letters and the ghost
    // quest.
    for (int step : kFireflySteps)
        if (data.lucioleCount[s] > step) points += 1;
    if (data.letterCount[s] == DataArchive::LETTER_COUNT) points += 1;
    if (data.ghostQuestDone[s]) points += 1;
    return points;
}

std::vector<int> SlotProgress::earnedArtworks(const DataArchive& data, const Play& play) {
    std::vector<int> earned;
    if (play.world >= 1 && play.world <= 4 && !play.arrivalPending[play.world - 1])
        earned.push_back(kWorldArtworks[play.world - 1]);
    if (data.letterCount[play.slot] == DataArchive::LETTER_COUNT) earned.push_back(kAllLettersArtwork);
    if (play.ghostQuestDone) earned.push_back(kGhostQuestArtwork);
    if (play.replayAfterEnding && play.screen > 1) earned.push_back(kReplayArtwork);
    return earned;
}
