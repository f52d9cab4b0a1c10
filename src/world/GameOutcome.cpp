// The play layer's side of the puzzles: a tap on an object asks for its outcome, the hero walks over,
// the outcome plays with the hero and the companions shown as its record says, and its end hands
// out the reward; and the in-game cutscenes, started by the walking hero, on arrival or by a chain.
#include "audio/SFX.h"
#include "world/Game.h"

using platform::Vec2;
using State = InteractiveObject::State;

namespace {

// The snake's success hides the fly at this picture.
constexpr int kSnakeKey = ITEM_DIAMOND;
constexpr int kSnakeHidesFlyPicture = 78;
// The plant's failure with only the cat starts at this picture.
constexpr int kCatOnlyFirstPicture = 38;
// Where a companion joins or comes back, beside the hero.
constexpr float kBesideHero = 10.f;
constexpr float kCatJoinsRight = 15.f;
constexpr float kMiddleX = 160.f;
constexpr int kCaveLightZOrder = 8;

}  // namespace

// Part of the frame: every object of the screen in id order. The Musicom's word rule asks for a
// word-keyed object's outcome before its update.
void Game::updateObjects() {
    for (const auto& object : objects) {
        if (!objectOnScreen(object->id)) continue;
        if (object->keyItem() == ITEM_WORD) applyWordRule(object);
        object->updateObject();
        const Animation& success = object->record(State::OBJECT_SUCCESS);
        if (success.keyItem == kSnakeKey && object->state == State::OBJECT_SUCCESS &&
            object->counter / success.frameTicks == kSnakeHidesFlyPicture) {
            fly->hideBug();
        }
        if (object->failureDone) {
            endFailureCutscene(object);
        } else if (object->successDone && !fade->fadingIn && !fade->fadingOut) {
            endSuccessCutscene(object);
            // A word-keyed object's success has the Musicom teach its word; control comes back when
            // the teaching ends.
            if (object->keyItem() == ITEM_WORD) inputEnabled = !musicom->playWord(object->word());
        }
    }
}

// Every object of the screen is offered the tap: several may ask, the hero walks to the last.
void Game::tapObjects(Vec2 p) {
    for (const auto& object : objects) {
        if (!objectOnScreen(object->id)) continue;
        int answer = object->touchEnd(p, true, invotory, fly->selected, cat->selected);
        // Once the stack puzzle is stacked any tap there starts the crocodile's success.
        if (screen == TrioCroco::SCREEN && trioCroco->stacked && object->state == State::OBJECT_IDLE) {
            object->useRequested = true;
            answer = InteractiveObject::TAP_SUCCESS;
        }
        // A tutorial hint darkening the screen drops a failure request.
        if (object->failRequested && hintDarkens()) {
            object->failRequested = false;
            continue;
        }
        if (answer != InteractiveObject::TAP_NONE) requestOutcome(object, answer);
    }
}

// The item used goes at once; a bottle that held something comes back empty, only when it was used.
void Game::requestOutcome(InteractiveObject* object, int answer) {
    inputEnabled = false;
    interface->showCutscenesBands();
    exitTapped = false;
    const int used = Invotory::selectedItem;
    if (object->useRequested && used != ITEM_NONE && object->record(State::OBJECT_SUCCESS).keyItem == used) {
        invotory->removeItem(used);
        if (used == ITEM_FILLED_BOTTLE || used == ITEM_BOTTLED_ANT) invotory->addItem(ITEM_BOTTLE);
    }
    Invotory::selectedItem = ITEM_NONE;
    hideInterface();
    const State before =
        answer == InteractiveObject::TAP_SUCCESS ? State::OBJECT_SUCCESS : State::OBJECT_FAILURE;
    walkToSpot(object->record(before).heroSpot);
}

void Game::launchFailureCutscene(InteractiveObject* object) {
    object->changeState(State::OBJECT_FAILURE);
    const Animation& failure = object->record(State::OBJECT_FAILURE);
    player->visible = failure.heroShown;
    if (!failure.flyShown) fly->hideBug();
    if (!failure.catShown) cat->hideCat();
    if (object->keyItem() != ITEM_CAT_AND_FLY) return;
    // The plant shows the half of its failure that fits the one companion offered.
    if (cat->selected && !fly->selected)
        object->counter = kCatOnlyFirstPicture * object->record(State::OBJECT_IDLE).frameTicks;
    else if (fly->selected && !cat->selected)
        cat->showCat();
}

void Game::launchSuccessCutscene(InteractiveObject* object) {
    object->changeState(State::OBJECT_SUCCESS);
    const Animation& success = object->record(State::OBJECT_SUCCESS);
    player->visible = success.heroShown;
    if (!success.flyShown) fly->hideBug();
    if (!success.catShown) cat->hideCat();
    if (screen == TrioCroco::SCREEN) trioCroco->setTrioVisible(false);
    if (object->result() == ITEM_BEETLE_DONE) {
        for (const auto& other : objects)
            if (other->keyItem() == ITEM_SINGER_HELPED) other->changeState(State::OBJECT_DONE);
    }
    SFX::playSFX(SFX::SFX_ENIGMA);
}

// A fatal failure fades out and restarts the screen (GameChange.cpp); any other gives control back.
void Game::endFailureCutscene(InteractiveObject* object) {
    fly->selected = cat->selected = false;
    if (object->record(State::OBJECT_FAILURE).result == ITEM_FATAL) {
        fade->fadeIn(OUTCOME_FADE_FRAMES);
    } else {
        object->changeState(State::OBJECT_IDLE);
        inputEnabled = true;
        player->visible = true;
        cat->showCat();
        fly->showBug();
    }
    interface->hideCutscenesBands();
}

bool Game::givesMusicom(const InteractiveObject& object) {
    const int result = object.result();
    return result != ITEM_FLY && result != ITEM_CAT && object.keyItem() == ITEM_FEATHER;
}

// The way to the next world fades out and keeps the bands and control off (GameChange.cpp); any
// other success hands out its reward, puts the hero at the object's done spot and saves.
void Game::endSuccessCutscene(InteractiveObject* object) {
    fly->selected = cat->selected = false;
    const int result = object->result();
    const int key = object->keyItem();
    if (result == ITEM_NEXT_WORLD) {
        fade->fadeIn(OUTCOME_FADE_FRAMES);
        if (world < PathsLevels::kWorldCount) prefetchScreen(PathsLevels::firstScreenOfWorld(world + 1));
        return;
    }
    const Vec2 hero = player->position;
    if (result == ITEM_FLY) {
        fly->joined = true;
        fly->position = {hero.x - kBesideHero, hero.y};
    } else if (result == ITEM_CAT) {
        cat->joined = true;
        cat->position = {hero.x + kCatJoinsRight, hero.y};
    } else if (givesMusicom(*object)) {
        musicom->owned = true;
    } else if (result == ITEM_SINGER_HELPED) {
        invotory->addItem(ITEM_SINGER_HELPED);
        for (const auto& other : objects)
            if (other->result() == ITEM_BEETLE_DONE) other->active = true;
    } else if (result == ITEM_BEETLE_DONE) {
        for (const auto& other : objects)
            if (other->keyItem() == ITEM_BEETLE_DONE) other->active = true;
        invotory->addItem(ITEM_BEETLE_DONE);
    } else if (result <= Invotory::kLastShown) {
        invotory->addItem(result);
    } else if (key == ITEM_INSECT) {
        invotory->addItem(ITEM_MOTHER_FRIEND);
    }
    inputEnabled = true;
    player->moving = false;
    player->changeState(Player::STAND);
    player->visible = true;
    player->position = object->record(State::OBJECT_DONE).heroSpot;
    cat->showCat();
    fly->showBug();
    interface->hideCutscenesBands();
    saveGame();
}

// Part of the frame: the loop stops at the first cutscene that runs before or after its update.
void Game::updateCutscenes() {
    for (const auto& cutscene : cutscenes) {
        if (cutscene->record.screen != screen) continue;
        if (triggerCutscene(cutscene)) {
            inputEnabled = false;
            showForCutscene(cutscene->record);
            if (cutscene->record.nextScreen != 0) {
                player->moving = false;
                player->changeState(Player::STAND);
            } else {
                player->changeState(Player::WALK);  // the walk goes on unseen
            }
        }
        const bool wasRunning = cutscene->running;
        cutscene->updateCutscene();
        if (wasRunning && !cutscene->running) endOfCutscene(cutscene);
        if (wasRunning || cutscene->running) break;
    }
}

// Only while the hero walks to an exit the player tapped, one that leads where the cutscene goes;
// never on the first screen of world 2, nor while the screen fades to black.
bool Game::triggerCutscene(CutsceneInGame* cutscene) {
    if (!inputEnabled || screen == WORLD2_FIRST_SCREEN || exitFadeRunning()) return false;
    const Cutscene& r = cutscene->record;
    const bool allowed = exitTapped && (r.nextScreen == 0 || r.nextScreen == exitTarget);
    if (cutscene->checkCutscene(player, allowed)) return true;
    if (cutscene->running || player->state != Player::RUN) return false;
    // A running hero moves two points a step: he may have passed the trigger by one.
    const Vec2 at = player->position;
    switch (player->direction) {
        case Player::LEFT:
            player->position.x += 1.f;
            break;
        case Player::RIGHT:
            player->position.x -= 1.f;
            break;
        case Player::DOWN:
            player->position.y -= 1.f;
            break;
        case Player::UP:
            player->position.y += 1.f;
            break;
    }
    const bool launched = cutscene->checkCutscene(player, allowed);
    player->position = at;
    return launched;
}

void Game::endOfCutscene(const CutsceneInGame* cutscene) {
    const Cutscene& r = cutscene->record;
    if (r.nextScreen != 0) {
        // On to the other end of the passage, where the chained cutscene starts on arrival.
        nextScreen = r.nextScreen;
        cutsceneTransition = true;
        fade->fadeIn(SCREEN_FADE_FRAMES);
        prefetchScreen(nextScreen);
        return;
    }
    if (screen == CAVE_SCREEN) {
        // Without the lantern the hero stays hidden on the exit line and goes back to screen 36.
        if (caveLitByLantern()) {
            inputEnabled = true;
            caveLit = true;
            player->visible = true;
            if (caveLight && !caveLight->getParent()) addChild(caveLight, kCaveLightZOrder);
            fly->showBug();
            cat->showCat();
        }
        player->position = r.endPoint;
        return;
    }
    inputEnabled = true;
    player->visible = true;
    player->position = r.endPoint;
    const float side = player->position.x < kMiddleX ? -kBesideHero : kBesideHero;
    const Vec2 beside{player->position.x + side, player->position.y};
    if (screen != WORLD2_FIRST_SCREEN && screen != PASSAGE_SCREEN) fly->position = beside;
    if (screen != PASSAGE_SCREEN) cat->position = beside;
    fly->showBug();
    cat->showCat();
    saveGame();
}
