#pragma once

#include <string>
#include <vector>

#include "objects/AnimationsDatabase.h"
#include "world/PathsLevels.h"

// Everything a player needs to know to finish the game, as plain values: copies of the game's own
// level and content tables and of the constants of its screen-bound puzzles. A test breaks a copy in
// memory and hands it to ContentSolver.
struct GameContent {
    // A creature puzzle solved by tapping singers of one letter each until their ring holds a word.
    struct SingingPuzzle {
        int screen = 0;
        std::string word;
        std::string letters;
        int ringLength = 0;
    };
    // The puzzle that takes shown items from the ring and gives a possession back.
    struct StackPuzzle {
        int screen = 0;
        std::vector<int> items;
        int reward = 0;
    };
    // Words said on the Musicom on one screen, in order.
    struct WordQuest {
        int screen = 0;
        std::vector<std::string> words;
    };

    std::vector<int> screensByWorld;    // world w: screens screensByWorld[w - 1] + 1 .. screensByWorld[w]
    std::vector<ScreenExits> screens;   // screen n: entry n - 1
    std::vector<Animation> animations;  // object k, state s: entry 4k + s
    std::vector<int> idToScreen;
    std::vector<LucioleStarter> fireflies;

    SingingPuzzle frogs;  // they listen only once the queen frog's screen has been visited
    int queenScreen = 0;
    SingingPuzzle cocoons;
    int cocoonsReward = 0;
    StackPuzzle stack;
    WordQuest tarantula;  // answering it finishes the game
    WordQuest ghost;
    // Dark until entered with the lantern, which is exchanged for the possession that lights it.
    int caveScreen = 0;
    int lantern = 0;
    int lanternUsed = 0;
    // Its way back down (left) is guarded although it leads to a lower screen; its way on never is.
    int moleScreen = 0;

    int ringSlots = 0;    // shown items held at once
    int hiddenSlots = 0;  // hidden possessions held at once
    int musicomRing = 0;  // letters the Musicom remembers

    // The game's own tables and constants.
    static GameContent fromGame();

    int worldCount() const { return static_cast<int>(screensByWorld.size()) - 1; }
    int objectCount() const { return static_cast<int>(idToScreen.size()); }
    int worldOfScreen(int screen) const;
    const ScreenExits& exits(int screen) const { return screens[screen - 1]; }
    const Animation& record(int object, int state) const {
        return animations[AnimationsDatabase::kStateCount * object + state];
    }
    // Every record of an object carries its key, result and word; tests change all four at once.
    void setKey(int object, int key);
    void setResult(int object, int result);
};
