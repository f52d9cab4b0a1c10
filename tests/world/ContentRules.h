#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/GameContent.h"

// Where the player stands in the game and what he has done so far.
struct Progress {
    int world = 1;
    int screen = 1;
    int previous = 0;
    std::vector<int> shown;
    std::vector<int> hidden;
    bool fly = false;
    bool cat = false;
    bool musicom = false;
    std::vector<char> done;
    std::vector<char> active;
    std::vector<char> caught;
    bool heardQueen = false;
    bool frogs = false;
    bool cocoons = false;
    bool stacked = false;
    bool ghost = false;
    bool tarantula = false;
    // Every shown item and possession gained once.
    std::set<int> everHeld;

    bool holds(int item) const { return std::find(shown.begin(), shown.end(), item) != shown.end(); }
    bool has(int possession) const {
        return std::find(hidden.begin(), hidden.end(), possession) != hidden.end();
    }
};

// The screens of the hero's world he can walk to from where he stands, each with a screen he may
// arrive from, and the ways that were refused on the way.
struct Reach {
    static constexpr int kUnreached = -1;

    std::vector<int> from;
    std::vector<int> distance;
    int caveDoor = kUnreached;  // a screen from which the dark screen would be entered
    std::vector<std::pair<int, int>> refused;
    // (screen, previous) -> the (screen, previous) walked from.
    std::map<std::pair<int, int>, std::pair<int, int>> parent;

    bool reached(int screen) const {
        return screen >= 1 && screen < static_cast<int>(from.size()) && from[screen] != kUnreached;
    }
    // The screens walked through to a reached screen, the screen itself last (empty when already there).
    std::vector<int> route(int screen) const;
};

// One thing the player can do: what, where, the screen he arrives from and how far he walks.
enum class Kind { Queen, Firefly, Object, Frogs, Cocoons, Stack, Lantern, Ghost, Tarantula };

struct Action {
    Kind kind = Kind::Object;
    int index = 0;
    int screen = 0;
    int previous = 0;
    int distance = 0;
};

// What an object's success hands out, by the first rule that matches.
struct Reward {
    enum Type { NOTHING, SHOWN, POSSESSION, FLY, CAT, MUSICOM, NEXT_WORLD } type = NOTHING;
    int value = 0;
};

// The game's rules over its content: where the hero may walk (exits, guards, the worlds' one-way
// changes, the dark screen), what an object needs, and what an outcome gives and takes.
class ContentRules {
  public:
    explicit ContentRules(const GameContent& content) : c_(content) {}
    const GameContent& content() const { return c_; }
    // A new game on the first screen: nothing held, the objects keyed on or giving possession 24 asleep.
    Progress newGame() const;

    int key(int o) const;
    int result(int o) const;
    int screenOf(int o) const { return c_.idToScreen[o]; }
    int worldOfObject(int o) const { return c_.worldOfScreen(screenOf(o)); }
    bool succeeds(int o) const;
    Reward rewardOf(int o) const;

    bool playable(const std::string& word) const;
    static bool spellable(const GameContent::SingingPuzzle& puzzle);
    bool blocked(const Progress& p, int screen) const;
    bool mayLeave(const Progress& p, int screen, int previous, int direction, int target) const;
    bool worldLink(int from, int to) const;
    Reach reach(const Progress& p) const;

    bool tappable(int o) const;
    bool keyMet(int o, const Progress& p) const;
    bool ready(int o, const Progress& p, const Reach& r) const;
    // What can be done now: the ways to the next world alone, or everything else.
    std::vector<Action> available(const Progress& p, const Reach& r, bool exits) const;
    // Plays the action and tells what it did; false when it would lose something for good (a shown
    // item on a full ring, a possession on a full list).
    bool apply(const Action& a, Progress& p, std::string& text) const;

    std::string label(int o) const;
    std::string itemLabel(int item) const;
    std::string keyText(int o) const;
    std::string rewardText(int o) const;
    static std::string ringText(const std::vector<int>& ring);

  private:
    const GameContent& c_;
    bool addShown(Progress& p, int item) const;
    bool addHidden(Progress& p, int possession) const;
};
