// The last screen: the tarantula made on arrival with the slot's question, run in the frame, and the
// end of its quest leaving the play screen for the endings.
#include "app/MainScene.h"
#include "save/GameArchive.h"
#include "world/Game.h"

using platform::Vec2;

// It asks the question the slot stored (kept within the quest's four by loading).
void Game::makeTarantula() {
    tarant = platform::RefPtr<Tarant>::adopt(Tarant::create(this, musicom));
    if (tarant) tarant->question = GameArchive::sharedInstance()->tarantQuestion;
}

// The hero is hidden while the tarantula acts, control is off while it is happy and closes the
// scene, and once its quest is finished the slot is saved as completed, once, and the play screen
// leaves for the endings.
void Game::updateTarantStep() {
    if (screen != Tarant::kScreen || !tarant) return;
    tarant->updateTarant();
    const int phase = tarant->phase;
    if (phase == Tarant::PHASE_ATTACK || phase == Tarant::PHASE_HAPPY || phase == Tarant::PHASE_CLOSING)
        player->hidePlayer();
    else
        player->showPlayer();
    if (phase == Tarant::PHASE_CLOSING) cat->hideCat();
    if (phase == Tarant::PHASE_HAPPY || phase == Tarant::PHASE_CLOSING) inputEnabled = false;
    if (tarant->finished && !gameCompleted) {
        MainScene::quitScreen = true;
        gameCompleted = true;
        saveGame();
    }
}

bool Game::leavesForEndings() const {
    return screen == Tarant::kScreen && tarant && tarant->phase == Tarant::PHASE_CLOSING;
}

// Its screen left, the tarantula goes.
void Game::dropTarantula() {
    if (!tarant) return;
    tarant->unloadTarant();
    tarant.reset();
}

void Game::tapTarant(Vec2 p) {
    if (tarant) tarant->handleTap(p);
}
