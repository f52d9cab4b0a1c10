/*
 * Copies the game's static tables and puzzle constants into plain vectors, strings and integers,
 * so that changing a copy leaves the game's own data alone. The lookup and the setters work on
 * that copy and depend on its layout: ascending screen bounds per world, and a run of consecutive
 * state records per object.
 */
#include "world/GameContent.h"

#include <iterator>

#include "actors/Cocons.h"
#include "actors/Froggs.h"
#include "actors/TrioCroco.h"
#include "musicom/GhostQuest.h"
#include "musicom/MusicalObject.h"
#include "musicom/Musicom.h"
#include "musicom/Tarant.h"
#include "objects/InteractiveObject.h"
#include "objects/Invotory.h"
#include "world/Game.h"

GameContent GameContent::fromGame() {
    GameContent c;
    c.screensByWorld.assign(std::begin(PathsLevels::screensByWorld), std::end(PathsLevels::screensByWorld));
    c.screens.assign(std::begin(PathsLevels::pathsExits), std::end(PathsLevels::pathsExits));
    c.animations.assign(std::begin(AnimationsDatabase::animationsDatabase),
                        std::end(AnimationsDatabase::animationsDatabase));
    c.idToScreen.assign(std::begin(AnimationsDatabase::idToScreen), std::end(AnimationsDatabase::idToScreen));
    c.fireflies.assign(std::begin(AnimationsDatabase::luciolesStarter),
                       std::end(AnimationsDatabase::luciolesStarter));

    // The range copy takes each element of LETTERS and looks for no terminating zero.
    c.frogs = {Froggs::SCREEN, Froggs::WORD,
               std::string(std::begin(Froggs::LETTERS), std::end(Froggs::LETTERS)), Froggs::RING_LENGTH};
    // The result is dereferenced at once, so a singer of this name must exist.
    c.queenScreen = MusicalObject::singerNamed(MusicalObject::QUEEN_FROG)->screen;
    c.cocoons = {Cocons::SCREEN, Cocons::WORD,
                 std::string(std::begin(Cocons::LETTERS), std::end(Cocons::LETTERS)), Cocons::RING_LENGTH};
    c.cocoonsReward = ITEM_COCOONS_DONE;
    c.stack = {TrioCroco::SCREEN, {ITEM_BUSH, ITEM_WEIRD_FRUIT, ITEM_STAR_POTATO}, ITEM_TRIO_STACKED};
    c.tarantula = {Tarant::kScreen, {Tarant::ANSWERS.begin(), Tarant::ANSWERS.end()}};
    c.ghost = {GhostQuest::kScreen, {GhostQuest::HEARD_WORD}};
    c.caveScreen = Game::CAVE_SCREEN;
    c.lantern = ITEM_LANTERN;
    c.lanternUsed = ITEM_LANTERN_USED;
    c.moleScreen = Game::MOLE_SCREEN;
    c.ringSlots = Invotory::kSlotCount;
    c.hiddenSlots = Invotory::kHiddenCount;
    c.musicomRing = Musicom::kRingLength;
    return c;
}

// Lower bounds are exclusive and upper ones inclusive: with bounds 0, 6, 14, screen 6 gives world
// 1 and screen 7 world 2.
int GameContent::worldOfScreen(int screen) const {
    for (int w = 1; w <= worldCount(); ++w)
        if (screen > screensByWorld[w - 1] && screen <= screensByWorld[w]) return w;
    // Reached by a screen at or below the first bound or above the last.
    return 0;
}

// With four states, object 3 covers entries 12 to 15. The index is unchecked, so the object must
// have records.
void GameContent::setKey(int object, int key) {
    for (int s = 0; s < AnimationsDatabase::kStateCount; ++s)
        animations[AnimationsDatabase::kStateCount * object + s].keyItem = key;
}

// Passing ITEM_FATAL marks the failure record too, and later calls then leave that record as it
// is.
void GameContent::setResult(int object, int result) {
    for (int s = 0; s < AnimationsDatabase::kStateCount; ++s) {
        Animation& a = animations[AnimationsDatabase::kStateCount * object + s];
        // The failure record's fatal mark is not the object's result.
        if (s != InteractiveObject::OBJECT_FAILURE || a.result != ITEM_FATAL) a.result = result;
    }
}
