// The play layer's saves: what goes into the records at every save point, what a loaded slot gives
// back, and the repairs of a record that cannot be played as it stands.
#include <algorithm>
#include <array>
#include <cstdint>

#include "audio/SFX.h"
#include "menu/GameMenu.h"
#include "save/DataArchive.h"
#include "save/GameArchive.h"
#include "save/SaveData.h"
#include "shared/Placement.h"
#include "world/Game.h"

using platform::Vec2;

namespace {

// The game record's flags the play layer keeps as they are, each with the member that keeps it:
// saved from it and loaded back into it.
struct KeptFlag {
    bool GameArchive::*field;
    bool& (*kept)(Game&);
};

constexpr KeptFlag kKeptFlags[] = {
    {&GameArchive::replayAfterEnding, [](Game& g) -> bool& { return g.replayAfterEnding; }},
    {&GameArchive::caveLit, [](Game& g) -> bool& { return g.caveLit; }},
    {&GameArchive::froggsSolved, [](Game& g) -> bool& { return g.froggs->rewarded; }},
    {&GameArchive::froggsListening, [](Game& g) -> bool& { return g.froggs->heardQueen; }},
    {&GameArchive::trioSolved, [](Game& g) -> bool& { return g.trioCroco->stacked; }},
    {&GameArchive::coconsSolved, [](Game& g) -> bool& { return g.cocons->rewarded; }},
    {&GameArchive::musicomOwned, [](Game& g) -> bool& { return g.musicom->owned; }},
    {&GameArchive::bugJoined, [](Game& g) -> bool& { return g.fly->joined; }},
    {&GameArchive::catJoined, [](Game& g) -> bool& { return g.cat->joined; }},
};

// The data record's per-slot flags the play layer keeps for the slot in use.
struct KeptSlotFlag {
    std::array<bool, DataArchive::SLOT_COUNT> DataArchive::*field;
    bool& (*kept)(Game&);
};

constexpr KeptSlotFlag kKeptSlotFlags[] = {
    {&DataArchive::tutoScreen9Done, [](Game& g) -> bool& { return g.tutoScreen9Done; }},
    {&DataArchive::tutoScreen16Done, [](Game& g) -> bool& { return g.tutoScreen16Done; }},
    {&DataArchive::tutoScreen15Done, [](Game& g) -> bool& { return g.tutoScreen15Done; }},
    {&DataArchive::tutoScreen5Done, [](Game& g) -> bool& { return g.tutoScreen5Done; }},
};

}  // namespace

void Game::saveGame() {
    DataArchive* data = DataArchive::sharedInstance();
    GameArchive* game = GameArchive::sharedInstance();
    const int s = currentSlot;
    data->bgmOn = SFX::bgmOn;
    data->sfxOn = SFX::sfxOn;
    for (const KeptSlotFlag& f : kKeptSlotFlags) (data->*f.field)[s] = f.kept(*this);
    data->slotEmpty[s] = false;
    // Computed before the slot's completion and ghost quest are stored: it sees the previous save's.
    data->pourcent[s] = checkPourcent();
    data->gameCompleted[s] = gameCompleted;
    data->ghostQuestDone[s] = ghostQuest->done;
    // A letter once stored as unlocked stays unlocked.
    for (int i = 0; i < DataArchive::LETTER_COUNT; ++i) {
        bool& locked = data->letterLocked[DataArchive::LETTER_COUNT * s + i];
        if (locked) locked = musicom->letterLocked[i];
    }
    for (int i = 0; i < DataArchive::LUCIOLE_COUNT; ++i)
        data->lucioleCaught[DataArchive::LUCIOLE_COUNT * s + i] = lucioles[i]->caught;
    // Counted from the letters stored as unlocked, so the 26-letter progress can be reached.
    data->letterCount[s] = data->unlockedLetterCount(s);

    game->gameCompleted = gameCompleted;
    for (const KeptFlag& f : kKeptFlags) game->*f.field = f.kept(*this);
    game->introWorldPending = {introWorld1Pending, introWorld2Pending, introWorld3Pending,
                               introWorld4Pending};
    game->world = world;
    game->screen = screen;
    game->playerX = static_cast<std::int32_t>(player->position.x);
    game->playerY = static_cast<std::int32_t>(player->position.y);
    if (screen == Tarant::kScreen && tarant) game->tarantQuestion = tarant->question;
    for (int j = 0; j < GameArchive::OBJECT_COUNT; ++j)
        game->objectDone[j] = objects[j]->state == InteractiveObject::OBJECT_DONE;
    for (int k = 0; k < GameArchive::SLOT_ITEM_COUNT; ++k) game->slotItems[k] = invotory->slots[k].item;
    for (int k = 0; k < GameArchive::HIDDEN_ITEM_COUNT; ++k) game->hiddenItems[k] = invotory->hidden[k];

    SaveData::shareData()->saveDataAndGame(s);
}

void Game::loadGame() {
    DataArchive* data = DataArchive::sharedInstance();
    GameArchive* game = GameArchive::sharedInstance();
    const int s = currentSlot;
    for (int i = 0; i < DataArchive::LETTER_COUNT; ++i)
        if (!data->letterLocked[DataArchive::LETTER_COUNT * s + i]) musicom->unlockLetter(i);
    for (int i = 0; i < DataArchive::LUCIOLE_COUNT; ++i)
        lucioles[i]->caught = data->lucioleCaught[DataArchive::LUCIOLE_COUNT * s + i];
    ghostQuest->done = ghost->done = data->ghostQuestDone[s];
    for (const KeptSlotFlag& f : kKeptSlotFlags) f.kept(*this) = (data->*f.field)[s];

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

    // The tarantula asks one of its four questions, or none once all are answered.
    game->tarantQuestion = std::clamp(game->tarantQuestion, 0, Tarant::kQuestionCount);
    for (const KeptFlag& f : kKeptFlags) f.kept(*this) = game->*f.field;
    introWorld1Pending = game->introWorldPending[0];
    introWorld2Pending = game->introWorldPending[1];
    introWorld3Pending = game->introWorldPending[2];
    introWorld4Pending = game->introWorldPending[3];
    restoreScreen();
    restoreCompanions();
    restoreInventory();
    restoreObjects();
    nextScreen = screen;
}

// A stored screen out of range starts the slot on a new game's screen, with its fall; the world always
// follows the screen; a stored hero outside the design area stands at the world's start. A hero stored on an
// exit's threshold was saved on arrival, in the walk-in: he stands where that walk-in ends, so that
// he does not leave again at once.
void Game::restoreScreen() {
    const GameArchive* game = GameArchive::sharedInstance();
    if (!PathsLevels::isScreen(game->screen)) {
        introWorld1Pending = true;
        return;
    }
    screen = game->screen;
    world = PathsLevels::worldOfScreen(screen);
    const Vec2 stored{static_cast<float>(game->playerX), static_cast<float>(game->playerY)};
    const platform::Size area = placement::DESIGN_SIZE;
    const bool inside =
        stored.x >= 0.f && stored.x <= area.width && stored.y >= 0.f && stored.y <= area.height;
    player->position = inside ? stored : PathsLevels::startPositions[world - 1];
    const int crossed = PathsLevels::exitCrossed(PathsLevels::exits(screen), player->position);
    if (crossed >= 0) player->position = PathsLevels::entryWalkEnd(screen, PathsLevels::opposite(crossed));
}

// The companions that have joined stand on the hero and show.
void Game::restoreCompanions() {
    fly->position = cat->position = player->position;
    if (cat->joined) cat->showCat();
    if (fly->joined) fly->showBug();
}

// The six slots, then the hidden possessions; the outcome codes that play never stores (the
// companions, the word, the guard, ...) are ignored, the lantern used on screen 37 is kept.
void Game::restoreInventory() {
    const GameArchive* game = GameArchive::sharedInstance();
    for (std::int32_t item : game->slotItems) invotory->addItem(item);
    for (std::int32_t item : game->hiddenItems) {
        const bool outcomeCode = item >= ITEM_FLY && item <= ITEM_FATAL && item != ITEM_LANTERN_USED;
        if (!outcomeCode) invotory->addItem(item);
    }
}

// Done objects rest in their done state (the ways to the next world are never stored as done), the
// statue done has given the Musicom, and the beetle and the insect wake as their keys say. Then the repairs:
// a beetle done before the singer was helped goes back to waiting, and a claw still needed but no longer held
// is given back.
void Game::restoreObjects() {
    GameArchive* game = GameArchive::sharedInstance();
    for (int j = 0; j < GameArchive::OBJECT_COUNT; ++j) {
        InteractiveObject* object = objects[j];
        if (game->objectDone[j] && object->result() != ITEM_NEXT_WORLD)
            object->state = InteractiveObject::OBJECT_DONE;
        // The statue's success gives the Musicom: done, it has been given (its tutorial waits for
        // the staff).
        if (object->state == InteractiveObject::OBJECT_DONE && givesMusicom(*object))
            musicom->owned = game->musicomOwned = true;
        if (invotory->holds(ITEM_SINGER_HELPED) && object->result() == ITEM_BEETLE_DONE)
            object->active = true;
        if (invotory->holds(ITEM_BEETLE_DONE) && object->keyItem() == ITEM_BEETLE_DONE) object->active = true;
    }
    auto done = [&](int j) { return objects[j]->state == InteractiveObject::OBJECT_DONE; };
    auto anyUndone = [&](auto matches) {
        for (int j = 0; j < GameArchive::OBJECT_COUNT; ++j)
            if (matches(*objects[j]) && !done(j)) return true;
        return false;
    };
    for (int j = 0; j < GameArchive::OBJECT_COUNT; ++j) {
        InteractiveObject* object = objects[j];
        if (done(j) && object->result() == ITEM_BEETLE_DONE &&
            anyUndone([](const InteractiveObject& o) { return o.result() == ITEM_SINGER_HELPED; })) {
            object->state = InteractiveObject::OBJECT_IDLE;
            game->objectDone[j] = false;
            for (const auto& other : objects)
                if (other->keyItem() == ITEM_BEETLE_DONE) other->active = false;
        }
        if (done(j) && object->result() == ITEM_CLAW &&
            anyUndone([](const InteractiveObject& o) { return o.keyItem() == ITEM_CLAW; }) &&
            invotory->searchItem(ITEM_CLAW) < 0) {
            invotory->addItem(ITEM_CLAW);
        }
    }
}
