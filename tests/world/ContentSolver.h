#pragma once

#include <string>
#include <vector>

#include "world/GameContent.h"

// One step of a working order: the screens walked through to get there, what the player does and
// where, and the shown items held after it.
struct SolveStep {
    int world = 0;
    int screen = 0;
    std::vector<int> walk;
    std::string what;
    std::vector<int> ring;
};

struct SolveReport {
    std::vector<SolveStep> order;
    // Empty when the whole game can be finished with every object solved and every firefly caught.
    std::vector<std::string> problems;
    // The most shown items and hidden possessions the order holds at once.
    int maxShown = 0;
    int maxHidden = 0;
    // The tarantula has been answered.
    bool finished = false;

    std::string orderText() const;
    std::string problemText() const;
};

// A static check of the game's content. From a new game on the first screen it plays the puzzles by
// the game's rules (exits and their guards, one-way changes of world, keys, results, hidden
// possessions, companions, words, the screen-bound puzzles) in an order of its own: every world
// completed before its one-way exit, the nearest thing first, or, where that would lose an item to a
// full ring, the emptiest ring first.
// It reports that order, or what can never be done and why.
class ContentSolver {
  public:
    static SolveReport solve(const GameContent& content);
    // The objects without which the game can still be finished: each one in turn made to never
    // succeed, the tarantula is still answered.
    static std::vector<int> optionalObjects(const GameContent& content);
};
