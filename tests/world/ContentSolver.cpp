/*
 * Looks for an order in which the whole content can be played, and says in words why anything is
 * left over. In each world run() repeats reach(), available() and apply() until no action
 * succeeds, then reports what remains and takes the one-way exit; the last world ends with the
 * tarantula instead. The choice is greedy and never taken back, so a problem holds for the order
 * that was played, not for each possible one. solve() therefore tries a second order of preference
 * when the first leaves problems. The functions that explain read a Progress and the Reach made
 * from it, and the two must match.
 */
#include "world/ContentSolver.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "objects/InteractiveObject.h"
#include "objects/Invotory.h"
#include "world/ContentRules.h"
#include "world/Game.h"

namespace {

constexpr int kIdle = InteractiveObject::OBJECT_IDLE;
constexpr int kSuccess = InteractiveObject::OBJECT_SUCCESS;
constexpr int kUnreached = Reach::kUnreached;

// Plays the game by the rules, greedily, and tells why whatever is left cannot be done.
class Solver : private ContentRules {
  public:
    Solver(const GameContent& content, bool fewestItems)
        : ContentRules(content), c_(content), fewestItems_(fewestItems) {}
    SolveReport run();

  private:
    const GameContent& c_;
    const bool fewestItems_;
    // Grows during run() and is not cleared at its start, so a Solver serves for one run.
    SolveReport report_;

    // The screens walked to an action, its own screen last. The Reach must be the one from before
    // the action.
    std::vector<int> walkTo(const Action& a, const Reach& r) const;
    bool pickUpUsable(const Progress& next, int item) const;
    void checkWorld(int world, const Progress& p);
    void finishGame(const Progress& p);

    std::string why(int o, const Progress& p, const Reach& r) const;
    bool leadsTo(int start, int screen, const Progress& p, const Reach& r) const;
    std::string source(int o, const Progress& p) const;
    static std::string joined(const std::vector<std::string>& from);
    static std::string sources(const std::vector<std::string>& from);
    std::string whyScreen(int screen, const Progress& p, const Reach& r) const;
    std::string whyItem(int item, const Progress& p) const;
    std::string whyCompanion(Reward::Type type, const Progress& p) const;
    std::string whySinging(const GameContent::SingingPuzzle& puzzle, const char* who, const Progress& p,
                           const Reach& r) const;
    std::string whyStack(const Progress& p, const Reach& r) const;
    std::string whyWords(const GameContent::WordQuest& quest, const Progress& p, const Reach& r) const;
};

// The dark screen is walked into from its door.
std::vector<int> Solver::walkTo(const Action& a, const Reach& r) const {
    // The dark screen has no parent in the Reach, so route() cannot lead to it. It is added after
    // the route to the door: from screen 4 with the door at 6, this may give 5, 6 and then the
    // dark screen.
    if (a.kind != Kind::Lantern) return r.route(a.screen);
    std::vector<int> walk = r.route(r.caveDoor);
    walk.push_back(c_.caveScreen);
    return walk;
}

// A pick-up is worth making first when something waiting for it can take it at once.
bool Solver::pickUpUsable(const Progress& next, int item) const {
    // Walked anew from the state after the pick-up, because the hero then stands on another screen
    // and may come from another side.
    const Reach r = reach(next);
    for (int o = 0; o < c_.objectCount(); ++o)
        if (key(o) == item && ready(o, next, r)) return true;
    // An item of the stack is useful at once only when it completes the set. Whether the stack's
    // screen can be reached is not asked.
    return std::find(c_.stack.items.begin(), c_.stack.items.end(), item) != c_.stack.items.end() &&
           std::all_of(c_.stack.items.begin(), c_.stack.items.end(), [&](int i) { return next.holds(i); });
}

SolveReport Solver::run() {
    Progress p = newGame();

    // The sizes are measured after a whole action. A slot freed and filled again within one action
    // does not show in the maxima.
    auto record = [&](const Progress& next, const std::vector<int>& walk, const std::string& text) {
        report_.order.push_back({next.world, next.screen, walk, text, next.shown});
        report_.maxShown = std::max(report_.maxShown, static_cast<int>(next.shown.size()));
        report_.maxHidden = std::max(report_.maxHidden, static_cast<int>(next.hidden.size()));
    };

    for (int world = 1; world <= c_.worldCount(); ++world) {
        // This ends because each action that succeeds sets a mark, such as done, caught or a
        // possession, that keeps available() from offering it again.
        for (;;) {
            const Reach r = reach(p);
            // The nearest first, then the smallest ring, then a pick-up that is used at once; or the
            // smallest ring first when the nearest way loses something.
            std::tuple<int, int, int, int, int> bestScore{};
            Progress best;
            Action bestAction;
            std::string bestText;
            bool found = false;
            for (const Action& a : available(p, r, false)) {
                // Each candidate is played on its own copy, since apply() changes the Progress
                // even when it fails.
                Progress next = p;
                std::string text;
                // An action that would lose something is only put off. It is offered again in the
                // next round, when the ring may have room.
                if (!apply(a, next, text)) continue;
                const int shownAfter = static_cast<int>(next.shown.size());
                int idlePickUp = 0;
                // Only a ring that grew is looked at, and its new item is the last one, because
                // addShown() appends. An exchange of one item for another leaves the size as it
                // was and counts as no idle pick-up.
                if (shownAfter > static_cast<int>(p.shown.size()))
                    idlePickUp = pickUpUsable(next, next.shown.back()) ? 0 : 1;
                // Tuples compare from left to right and the smallest wins. Between distance 2 with
                // a ring of 3 and distance 3 with a ring of 1, nearest first takes the former and
                // fewest items the latter. Kind and index come last, so a tie is settled the same
                // way in each run.
                const std::tuple<int, int, int, int, int> score =
                    fewestItems_ ? std::make_tuple(shownAfter, idlePickUp, a.distance,
                                                   static_cast<int>(a.kind), a.index)
                                 : std::make_tuple(a.distance, shownAfter, idlePickUp,
                                                   static_cast<int>(a.kind), a.index);
                if (!found || score < bestScore) {
                    found = true;
                    bestScore = score;
                    best = std::move(next);
                    bestAction = a;
                    bestText = std::move(text);
                }
            }
            if (!found) break;
            p = std::move(best);
            // The Reach is still the one from before the move, so the walk starts where the hero
            // stood.
            record(p, walkTo(bestAction, r), bestText);
        }
        // Checked before the exit is taken, because what is left behind in this world can no
        // longer be done afterwards.
        checkWorld(world, p);
        if (world == c_.worldCount()) {
            finishGame(p);
            break;
        }
        const Reach r = reach(p);
        const std::vector<Action> exits = available(p, r, true);
        // Without an exit the later worlds are not played, and the run ends with one problem that
        // names each object that should have led on.
        if (exits.empty()) {
            std::string text = "world " + std::to_string(world) + " has no way on to world " +
                               std::to_string(world + 1) + ":";
            bool any = false;
            for (int o = 0; o < c_.objectCount(); ++o) {
                if (worldOfObject(o) != world || rewardOf(o).type != Reward::NEXT_WORLD) continue;
                text += " " + label(o) + " (screen " + std::to_string(screenOf(o)) +
                        ") is never solved: " + why(o, p, r) + ";";
                any = true;
            }
            if (!any) text += " no object of it opens the way on;";
            // Drops the last semicolon.
            text.pop_back();
            report_.problems.push_back(text);
            break;
        }
        std::string text;
        // When there are several exits, the one with the lowest object index is taken. The result
        // needs no check, as a next-world reward takes no slot and cannot fail.
        apply(exits.front(), p, text);
        // Recorded before the world changes, so the step is listed under the world the hero
        // leaves.
        record(p, walkTo(exits.front(), r), text);
        p.world = world + 1;
        // Indexed by the number of the world just left, this gives the first screen of the next:
        // with screensByWorld[1] at 10, world 2 starts on screen 11.
        p.screen = c_.screensByWorld[world] + 1;
        p.previous = Game::NO_PREVIOUS_SCREEN;
    }
    return report_;
}

// What is left of a world when its way on is the only thing left to do.
void Solver::checkWorld(int world, const Progress& p) {
    const Reach r = reach(p);
    const std::string before =
        world < c_.worldCount() ? " before world " + std::to_string(world) + "'s one-way exit: " : ": ";
    // A second way on that can never be taken is reported too, once there is a first.
    const bool wayOn = !available(p, r, true).empty();
    for (int o = 0; o < c_.objectCount(); ++o) {
        if (worldOfObject(o) != world || p.done[o]) continue;
        // Without any way on, these objects are left to run(), which puts them all in one problem.
        // With one, an exit that is ready but not taken is no problem either.
        if (rewardOf(o).type == Reward::NEXT_WORLD && (!wayOn || ready(o, p, r))) continue;
        report_.problems.push_back(label(o) + " (screen " + std::to_string(screenOf(o)) + ", world " +
                                   std::to_string(world) + ") is never solved" + before + why(o, p, r));
    }
    for (int i = 0; i < static_cast<int>(c_.fireflies.size()); ++i) {
        const int screen = c_.fireflies[i].screen;
        if (c_.worldOfScreen(screen) != world || p.caught[i]) continue;
        report_.problems.push_back("firefly " + std::to_string(i) + " (screen " + std::to_string(screen) +
                                   ", world " + std::to_string(world) + ") is never caught" + before +
                                   whyScreen(screen, p, r));
    }
    // The reason is worked out before the call, even for a puzzle that is solved or in another
    // world, and is then thrown away. The functions that give reasons must therefore cope with a
    // solved puzzle.
    auto puzzle = [&](bool solved, int screen, const std::string& what, const std::string& reason) {
        if (!solved && c_.worldOfScreen(screen) == world)
            report_.problems.push_back(what + " (screen " + std::to_string(screen) + ", world " +
                                       std::to_string(world) + ")" + before + reason);
    };
    puzzle(p.frogs, c_.frogs.screen, "the frogs never sing \"" + c_.frogs.word + "\"",
           whySinging(c_.frogs, "the frogs", p, r));
    puzzle(p.cocoons, c_.cocoons.screen, "the cocoons never sing \"" + c_.cocoons.word + "\"",
           whySinging(c_.cocoons, "the cocoons", p, r));
    puzzle(p.stacked, c_.stack.screen, "the stack puzzle is never stacked", whyStack(p, r));
    puzzle(p.ghost, c_.ghost.screen, "the ghost never hears \"" + c_.ghost.words.front() + "\"",
           whyWords(c_.ghost, p, r));
}

void Solver::finishGame(const Progress& p) {
    const Reach r = reach(p);
    const std::string reason = whyWords(c_.tarantula, p, r);
    // An empty reason means that nothing stands in the way. It also means that the tarantula's
    // screen is reached, which the use of r.from below relies on.
    if (!reason.empty()) {
        report_.problems.push_back("the game cannot be finished: the tarantula (screen " +
                                   std::to_string(c_.tarantula.screen) + ") is never answered: " + reason);
        return;
    }
    Progress end = p;
    std::string text;
    apply({Kind::Tarantula, 0, c_.tarantula.screen, r.from[c_.tarantula.screen], 0}, end, text);
    report_.order.push_back({end.world, end.screen, r.route(c_.tarantula.screen), text, end.shown});
    report_.finished = true;
}

// Why an object is not solved, in one step: what it needs and where that comes from. Every unsolved
// object of the world gets a line of its own, so a chain of needs reads line by line.
std::string Solver::why(int o, const Progress& p, const Reach& r) const {
    // The tests follow those of ready(), and the first that fails gives the answer. The function
    // expects an object that is not done and could not be solved.
    if (!succeeds(o)) {
        const std::string text = "it never succeeds (its success has no pictures)";
        // An object that waits for the singer's help may have no success of its own: apply()
        // closes it when the beetle's object succeeds. What is missing is then that object, so its
        // source is named.
        if (key(o) != ITEM_SINGER_HELPED) return text;
        // It goes when the beetle starts its rush.
        std::vector<std::string> from;
        for (int other = 0; other < c_.objectCount(); ++other)
            if (result(other) == ITEM_BEETLE_DONE) from.push_back(source(other, p));
        if (from.empty()) return text + ", and nothing that would put it away gives possession 24";
        return text + ", and it is put away only by the start of the success of " + joined(from);
    }
    if (!p.active[o]) {
        // Mirrors the waking in apply(): the singer's help wakes the object that gives the
        // beetle's possession, and that possession wakes the objects keyed on it.
        const int waker = result(o) == ITEM_BEETLE_DONE ? ITEM_SINGER_HELPED
                          : key(o) == ITEM_BEETLE_DONE  ? ITEM_BEETLE_DONE
                                                        : ITEM_NONE;
        if (waker == ITEM_NONE) return "it never wakes";
        return "it sleeps until " + itemLabel(waker) + " is gained, " + whyItem(waker, p);
    }
    const int screen = screenOf(o);
    if (!r.reached(screen)) return whyScreen(screen, p, r);
    // Awake, reached and with its key met, the object can only have failed in apply(), for want of
    // room for what it gives.
    if (keyMet(o, p)) {
        const Reward reward = rewardOf(o);
        if (reward.type == Reward::SHOWN && static_cast<int>(p.shown.size()) >= c_.ringSlots)
            return "its " + itemLabel(reward.value) + " would be lost: the ring is full (" +
                   ringText(p.shown) + ")";
        return "what it gives would be lost: the possessions are full";
    }
    const int k = key(o);
    if (screen == c_.stack.screen && k == ITEM_TRIO_STACKED)
        return "it waits for the stack: " + whyStack(p, r);
    if (k != ITEM_WORD && !tappable(o)) {
        const platform::Rect& a = c_.record(o, kIdle).hitArea;
        char area[96];
        // %g prints a float in 12 characters at most, so four of them with brackets, commas and
        // the closing zero take 57 of the 96.
        std::snprintf(area, sizeof area, "(%g, %g, %g, %g)", a.origin.x, a.origin.y, a.size.width,
                      a.size.height);
        return std::string("no tap reaches it: its tap area ") + area + " is empty or off the screen";
    }
    if (Invotory::isShown(k)) return "it needs " + itemLabel(k) + ", " + whyItem(k, p);
    switch (k) {
        // The stack's own screen was dealt with above, so this object stands elsewhere, where
        // keyMet() always refuses the key.
        case ITEM_TRIO_STACKED:
            return "its key (" + itemLabel(k) + ") is never offered by a tap off the stack's screen";
        case ITEM_FLY:
            return "it needs the fly, " + whyCompanion(Reward::FLY, p);
        case ITEM_CAT:
            return "it needs the cat, " + whyCompanion(Reward::CAT, p);
        case ITEM_CAT_AND_FLY:
            // At least one of the two is missing here. With the fly present it must be the cat;
            // otherwise the fly is named, and the cat as well if it is missing too.
            if (p.fly) return "it needs the cat beside the fly, " + whyCompanion(Reward::CAT, p);
            return "it needs the fly beside the cat, " + whyCompanion(Reward::FLY, p) +
                   (p.cat ? "" : "; and the cat, " + whyCompanion(Reward::CAT, p));
        case ITEM_WORD: {
            const std::string word = c_.record(o, kIdle).word;
            if (!playable(word)) return "its word \"" + word + "\" cannot be played on the Musicom";
            return "it needs the Musicom, " + whyCompanion(Reward::MUSICOM, p);
        }
        default:
            return "it needs " + itemLabel(k) + ", " + whyItem(k, p);
    }
}

std::string Solver::whyScreen(int screen, const Progress& p, const Reach& r) const {
    // Empty for a reached screen, which callers may take to mean that the screen is not the
    // obstacle.
    if (r.reached(screen)) return "";
    if (screen == c_.caveScreen && r.caveDoor != kUnreached)
        return "screen " + std::to_string(screen) + " stays dark: it needs " + itemLabel(c_.lantern) + ", " +
               whyItem(c_.lantern, p);
    // Only what holds a way that leads on to the screen, through screens not reached, is named.
    std::set<std::string> holders;
    for (const auto& [from, to] : r.refused) {
        // A way refused on one arrival is no obstacle if its screen was reached by another, and a
        // way that leads elsewhere does not explain this screen.
        if (r.reached(to) || !leadsTo(to, screen, p, r)) continue;
        for (int o = 0; o < c_.objectCount(); ++o)
            if (screenOf(o) == from && result(o) == ITEM_GUARD && !p.done[o])
                holders.insert(label(o) + " (screen " + std::to_string(from) + ")");
        if (from == c_.frogs.screen && !p.frogs)
            holders.insert("the frogs (screen " + std::to_string(from) + ")");
        if (from == c_.cocoons.screen && !p.cocoons)
            holders.insert("the cocoons (screen " + std::to_string(from) + ")");
        if (from == c_.stack.screen && !p.stacked)
            holders.insert("the stack puzzle (screen " + std::to_string(from) + ")");
    }
    // The dark screen is not in the refused list, as reach() notes it through caveDoor alone, so
    // it is added here as a holder.
    if (r.caveDoor != kUnreached && leadsTo(c_.caveScreen, screen, p, r))
        holders.insert("the dark screen " + std::to_string(c_.caveScreen));
    std::string text = "screen " + std::to_string(screen) + " is never reached";
    if (holders.empty()) return text + " (no way leads there in world " + std::to_string(p.world) + ")";
    text += " (the way is held by";
    for (const std::string& h : holders) text += " " + h + ",";
    // Each holder ends in a comma, and the last comma becomes the closing bracket: "held by a, b,"
    // turns into "held by a, b)".
    text.back() = ')';
    return text;
}

// Whether `screen` can be walked to from `start` through screens not reached, whatever holds the ways.
bool Solver::leadsTo(int start, int screen, const Progress& p, const Reach& r) const {
    // Guards are ignored here so that a holder is found even when another stands behind it. If
    // screen 3 refuses the way to 4 and a guard on 5 holds the way to 6, the question about 6
    // still leads from 4 through 5, and the guard on 3 is named.
    std::vector<char> seen(c_.screens.size() + 1, 0);
    std::vector<int> queue{start};
    seen[start] = 1;
    // The list serves as the queue and grows while the index runs through it, so its size must be
    // read anew on each turn.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i] == screen) return true;
        for (int d = EXIT_TOP; d <= EXIT_LEFT; ++d) {
            const int t = PathsLevels::exitScreen(c_.exits(queue[i]), d);
            if (t < 1 || t > static_cast<int>(c_.screens.size()) || seen[t] || r.reached(t)) continue;
            if (worldLink(queue[i], t) || c_.worldOfScreen(t) != p.world) continue;
            seen[t] = 1;
            queue.push_back(t);
        }
    }
    return false;
}

// Where an object that gives something stands, seen from the player's world.
std::string Solver::source(int o, const Progress& p) const {
    const int w = worldOfObject(o);
    const std::string text = label(o) + " (screen " + std::to_string(screenOf(o));
    // An object in a later world is out of reach until the exit is taken. From world 2 the text
    // ends in "world 3, past world 2's one-way exit)".
    if (w > p.world)
        return text + ", world " + std::to_string(w) + ", past world " + std::to_string(p.world) +
               "'s one-way exit)";
    if (w < p.world) return text + ", world " + std::to_string(w) + ", left unsolved)";
    return text + (p.done[o] ? ")" : ", never solved)");
}

std::string Solver::joined(const std::vector<std::string>& from) {
    std::string text;
    for (size_t i = 0; i < from.size(); ++i) text += (i ? ", or " : "") + from[i];
    return text;
}

std::string Solver::sources(const std::vector<std::string>& from) {
    return from.empty() ? "which nothing gives" : "which only " + joined(from) + " gives";
}

// Where an item or a possession comes from, and why it never came.
std::string Solver::whyItem(int item, const Progress& p) const {
    // Meant for an item that is not held now: if it was gained once, it has been spent, and where
    // it came from no longer explains anything.
    if (p.everHeld.count(item)) return "which was used up before";
    std::vector<std::string> from;
    for (int o = 0; o < c_.objectCount(); ++o) {
        const Reward reward = rewardOf(o);
        if ((reward.type == Reward::SHOWN || reward.type == Reward::POSSESSION) && reward.value == item)
            from.push_back(source(o, p));
    }
    // The stack, the cocoons and the dark screen give their possessions without an object, so the
    // loop over the objects does not find them.
    if (item == c_.stack.reward)
        from.push_back("the stack puzzle (screen " + std::to_string(c_.stack.screen) + ", never stacked)");
    if (item == c_.cocoonsReward)
        from.push_back("the cocoons (screen " + std::to_string(c_.cocoons.screen) + ", never sung)");
    if (item == c_.lanternUsed)
        from.push_back("entering screen " + std::to_string(c_.caveScreen) + " with " + itemLabel(c_.lantern));
    return sources(from);
}

std::string Solver::whyCompanion(Reward::Type type, const Progress& p) const {
    std::vector<std::string> from;
    for (int o = 0; o < c_.objectCount(); ++o)
        if (rewardOf(o).type == type) from.push_back(source(o, p));
    return sources(from);
}

std::string Solver::whySinging(const GameContent::SingingPuzzle& puzzle, const char* who, const Progress& p,
                               const Reach& r) const {
    // Asked first, because letters that cannot spell the word are at fault whatever the hero has
    // done.
    if (!spellable(puzzle))
        return std::string(who) + "' letters \"" + puzzle.letters + "\" (a ring of " +
               std::to_string(puzzle.ringLength) + ") cannot spell \"" + puzzle.word + "\"";
    if (!r.reached(puzzle.screen)) return whyScreen(puzzle.screen, p, r);
    // The frogs are told apart by address, so the caller must pass c_.frogs itself. A copy would
    // skip this test.
    if (&puzzle == &c_.frogs && !p.heardQueen) {
        return std::string(who) +
               " listen only once the queen frog has been heard: " + whyScreen(c_.queenScreen, p, r);
    }
    return "";
}

std::string Solver::whyStack(const Progress& p, const Reach& r) const {
    if (!r.reached(c_.stack.screen)) return whyScreen(c_.stack.screen, p, r);
    // Names the first missing item only. The others come to light once that one can be had.
    for (int item : c_.stack.items)
        if (!p.holds(item)) return "it needs " + itemLabel(item) + ", " + whyItem(item, p);
    return "";
}

// Shared by the ghost and the tarantula. Empty when the words can be played, the screen is reached
// and the Musicom is there.
std::string Solver::whyWords(const GameContent::WordQuest& quest, const Progress& p, const Reach& r) const {
    for (const std::string& w : quest.words)
        if (!playable(w)) return "\"" + w + "\" cannot be played on the Musicom";
    if (!r.reached(quest.screen)) return whyScreen(quest.screen, p, r);
    if (!p.musicom) return "it needs the Musicom, " + whyCompanion(Reward::MUSICOM, p);
    return "";
}

}  // namespace

SolveReport ContentSolver::solve(const GameContent& content) {
    SolveReport nearest = Solver(content, false).run();
    if (nearest.problems.empty()) return nearest;
    SolveReport fewest = Solver(content, true).run();
    // The second order must be strictly better: with 2 problems against 3 it is returned, with 3
    // against 3 the nearest-first one stays.
    return fewest.problems.size() < nearest.problems.size() ? fewest : nearest;
}

// Switches off one object at a time and solves the game again. An object is optional when the
// tarantula is still answered without it, whatever other problems that run reports. This costs one
// or two full runs for each object.
std::vector<int> ContentSolver::optionalObjects(const GameContent& content) {
    std::vector<int> optional;
    GameContent copy = content;
    for (int o = 0; o < content.objectCount(); ++o) {
        // The records lie object by object, kStateCount to each, so this is the object's success
        // record in the copy. The count is put back below, so the next object is tried with all
        // the others working.
        int& frames = copy.animations[AnimationsDatabase::kStateCount * o + kSuccess].frameCount;
        const int kept = frames;
        frames = 0;
        if (solve(copy).finished) optional.push_back(o);
        frames = kept;
    }
    return optional;
}

std::string SolveReport::orderText() const {
    std::string text;
    // No step has world 0, so the first step prints its world's heading.
    int world = 0;
    char line[160];
    for (size_t i = 0; i < order.size(); ++i) {
        const SolveStep& s = order[i];
        if (s.world != world) {
            world = s.world;
            text += "world " + std::to_string(world) + "\n";
        }
        // Short texts are padded to 72 characters so that the rings line up. Longer ones are cut
        // by the buffer: the number and the screen take 16 of its 159 usable characters, which
        // leaves 143 for the text.
        std::snprintf(line, sizeof line, "%3zu. screen %2d  %-72s", i + 1, s.screen, s.what.c_str());
        text += line;
        text += " ring " + std::to_string(s.ring.size());
        for (size_t k = 0; k < s.ring.size(); ++k)
            text += (k ? ", " : ": ") + std::string(Invotory::itemName(s.ring[k]));
        // The walk is empty when the hero acts on the screen where he already stands, and then
        // neither bracket is printed.
        if (!s.walk.empty()) text += "  (walk";
        for (int screen : s.walk) text += " " + std::to_string(screen);
        text += s.walk.empty() ? "\n" : ")\n";
    }
    return text;
}

std::string SolveReport::problemText() const {
    std::string text;
    for (const std::string& p : problems) text += "- " + p + "\n";
    return text;
}
