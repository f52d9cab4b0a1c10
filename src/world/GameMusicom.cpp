// The play layer's side of the Musicom: the staff and its teaching in the frame, the word rules of
// the objects, the hero saying a word, the singing creatures, the ghosts, and the letters a replay
// still has to teach.
#include "save/DataArchive.h"
#include "world/Game.h"

using platform::Vec2;
using State = InteractiveObject::State;

namespace {

bool storedLocked(char letter) {
    const DataArchive* data = DataArchive::sharedInstance();
    return data->letterLocked[DataArchive::LETTER_COUNT * Game::currentSlot + (letter - 'a')];
}

}  // namespace

// While the ghost of the last rainy screen is heard and not done, the player has no control; once it
// is done, control comes back during the ghost's last frames only.
void Game::applyGhostQuestInputRule() {
    if (!ghostQuest || screen != GhostQuest::kScreen) return;
    if (ghostQuest->holdsControl()) {
        inputEnabled = false;
    } else if (ghostQuest->givesControlBack()) {
        inputEnabled = true;
    }
}

// The hint button waits for calm; the end of a taught word gives control back and saves.
void Game::updateMusicomStep() {
    if (!inputEnabled || player->moving) musicom->idleFrames = 0;
    const bool wasTeaching = musicom->playingWord;
    musicom->updateMusicom();
    if (wasTeaching && !musicom->playingWord) {
        inputEnabled = true;
        saveGame();
    }
    if (musicom->playingWord) inputEnabled = false;
    if (!inputEnabled || player->moving) musicom->idleFrames = 0;
}

// When the hero has said a word, the object of the screen that waited for it succeeds.
void Game::updateWordDisplay() {
    const bool wasBusy = guiWord->busy;
    guiWord->updateGUIword();
    if (!wasBusy || guiWord->busy) return;
    for (const auto& object : objects) {
        if (!objectOnScreen(object->id) || object->keyItem() != ITEM_WORD) continue;
        if (guiWord->word == object->word()) {
            launchSuccessCutscene(object);
            return;
        }
    }
}

// The last letters played spell the object's word: the hero walks over to say it.
void Game::applyWordRule(InteractiveObject* object) {
    if (!musicom->checkValidity(object->word()) || object->state != State::OBJECT_IDLE || player->moving ||
        object->useRequested || (!object->active && object->result() == ITEM_BEETLE_DONE))
        return;
    interface->showCutscenesBands();
    object->useRequested = true;
    inputEnabled = false;
    hideInterface();
    walkToSpot(object->record(State::OBJECT_IDLE).heroSpot);
}

void Game::updateMusicalObjects() {
    for (const auto& singer : musicalObjects)
        if (singer->screen == screen) singer->updateMusicalObject();
}

void Game::updateGhostStep() {
    ghost->updateGhost();
}

void Game::updateGhostQuestStep() {
    ghostQuest->updateGhost();
}

void Game::offerReplayLetter() {
    if (!replayAfterEnding || !storedLocked('x') || !inputEnabled || player->moving || screen <= 1 ||
        artworkUnlockPopup->shown || musicom->playingWord)
        return;
    inputEnabled = !musicom->playWord(REPLAY_LETTER_X);
}

// The fall into world 1 has ended: on a replay the letters no other word teaches, else control.
void Game::endOfWorld1Intro() {
    if (replayAfterEnding && storedLocked('z')) {
        inputEnabled = !musicom->playWord(REPLAY_LETTERS);
    } else {
        inputEnabled = true;
    }
}

bool Game::tapMusicom(Vec2 p) {
    return musicom->touchEnd(p, true);
}
