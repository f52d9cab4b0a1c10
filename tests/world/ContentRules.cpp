/*
 * Plays the puzzles as plain data: the content tables are only read, and all that changes sits in
 * the Progress the caller passes in. A turn runs in a fixed order: reach walks the screens open to
 * that Progress, available turns the walk and the object records into actions, and apply carries
 * one action out on the Progress. Actions copy their arrival screen and distance from the Reach,
 * so both are stale after apply and must be worked out again. The text methods only describe
 * objects and items for the report and decide nothing.
 */
#include "world/ContentRules.h"

#include <algorithm>
#include <deque>

#include "objects/InteractiveObject.h"
#include "objects/Invotory.h"
#include "shared/Placement.h"

namespace {
// Key, result, word and tap area are read from the idle record; the success record supplies the
// frame count and the name.
constexpr int kIdle = InteractiveObject::OBJECT_IDLE;
constexpr int kSuccess = InteractiveObject::OBJECT_SUCCESS;
constexpr int kUnreached = Reach::kUnreached;
}  // namespace

// Follows the parent links back from the first arrival at the screen and puts each one in front,
// so the list comes out in walking order. The starting pair has no parent, which ends the loop.
// Started on 3 from 2, with 5 reached through 4: (5,4) leads to (4,3), then to (3,2), giving 4, 5.
// An unreached screen gives an empty list too, so ask reached first.
std::vector<int> Reach::route(int screen) const {
    std::vector<int> screens;
    std::pair<int, int> node{screen, from[screen]};
    for (auto step = parent.find(node); step != parent.end(); step = parent.find(node)) {
        screens.insert(screens.begin(), node.first);
        node = step->second;
    }
    return screens;
}

Progress ContentRules::newGame() const {
    Progress p;
    p.screen = c_.screensByWorld[0] + 1;
    p.done.assign(c_.objectCount(), 0);
    p.active.assign(c_.objectCount(), 1);
    p.caught.assign(c_.fireflies.size(), 0);
    // These objects sleep until apply hands out the possession that wakes them; ready refuses them
    // while active is 0.
    for (int o = 0; o < c_.objectCount(); ++o)
        if (key(o) == ITEM_BEETLE_DONE || result(o) == ITEM_BEETLE_DONE) p.active[o] = 0;
    return p;
}

int ContentRules::key(int o) const {
    return c_.record(o, kIdle).keyItem;
}
int ContentRules::result(int o) const {
    return c_.record(o, kIdle).result;
}
// An object without a success frame cannot be completed, whatever its key.
bool ContentRules::succeeds(int o) const {
    return c_.record(o, kSuccess).frameCount >= 1;
}

// The order of the tests matters. An object keyed on the feather gives the Musicom even if its
// result is a shown item, but a companion or world result comes before that. Any result up to
// kLastShown ends at the shown test, so the insect rule is reached only by higher results.
Reward ContentRules::rewardOf(int o) const {
    const int r = result(o);
    const int k = key(o);
    if (r == ITEM_NEXT_WORLD) return {Reward::NEXT_WORLD, 0};
    if (r == ITEM_FLY) return {Reward::FLY, 0};
    if (r == ITEM_CAT) return {Reward::CAT, 0};
    if (k == ITEM_FEATHER) return {Reward::MUSICOM, 0};
    if (r == ITEM_SINGER_HELPED || r == ITEM_BEETLE_DONE) return {Reward::POSSESSION, r};
    if (r <= Invotory::kLastShown) return Invotory::isShown(r) ? Reward{Reward::SHOWN, r} : Reward{};
    if (k == ITEM_INSECT) return {Reward::POSSESSION, ITEM_MOTHER_FRIEND};
    return {};
}

// A letter of the word is one of the Musicom's notes, or a free place that any tap fills; '{' counts
// as a letter in the word check but has no note.
bool ContentRules::playable(const std::string& word) const {
    // The Musicom remembers musicomRing letters, so a longer word could not stand in it whole:
    // with room for 5, a word of 6 is refused.
    if (word.empty() || static_cast<int>(word.size()) > c_.musicomRing) return false;
    return std::none_of(word.begin(), word.end(), [](char ch) { return ch == '{'; });
}

// One singer is enough for a repeated letter, since he can be tapped again: "hello" needs only h,
// e, l and o among the letters.
bool ContentRules::spellable(const GameContent::SingingPuzzle& puzzle) {
    if (puzzle.word.empty() || static_cast<int>(puzzle.word.size()) > puzzle.ringLength) return false;
    return std::all_of(puzzle.word.begin(), puzzle.word.end(),
                       [&](char ch) { return puzzle.letters.find(ch) != std::string::npos; });
}

// A guard of the screen that is not done, or a screen-bound puzzle not yet solved, holds its forward exits.
bool ContentRules::blocked(const Progress& p, int screen) const {
    // A guard is known by its result, not its key, and one guard not done is enough to hold the
    // screen.
    for (int o = 0; o < c_.objectCount(); ++o)
        if (screenOf(o) == screen && result(o) == ITEM_GUARD && !p.done[o]) return true;
    if (screen == c_.frogs.screen && !p.frogs) return true;
    if (screen == c_.cocoons.screen && !p.cocoons) return true;
    return screen == c_.stack.screen && !p.stacked;
}

// Back where he came from or to a lower screen the way is open; forward the guards decide. The mole's
// screen guards its way back (left) and never its way on (right).
bool ContentRules::mayLeave(const Progress& p, int screen, int previous, int direction, int target) const {
    // This test comes first, so even a held screen lets him turn back. On a held screen 5 entered
    // from 4, the way to 4 is open and 6 is refused; entered from 6, both are open. The answer
    // thus depends on how he came in, which is why reach tracks pairs.
    if (target == previous) return true;
    const bool moleScreen = screen == c_.moleScreen;
    if (target <= screen && !(moleScreen && direction == EXIT_LEFT)) return true;
    if (!blocked(p, screen)) return true;
    return moleScreen && direction == EXIT_RIGHT;
}

// True for a step from any screen of a world to the first screen of the next. If world 1 ends at
// screen 20, a step from it to 21 is a link. The last world has none.
bool ContentRules::worldLink(int from, int to) const {
    const int w = c_.worldOfScreen(from);
    return w < c_.worldCount() && to == c_.screensByWorld[w] + 1;
}

// A breadth-first walk over (screen, previous) pairs. Screens alone would not do, since a second
// arrival from another side can open an exit the first one found shut. The lists have count + 1
// entries because screens are numbered from 1.
Reach ContentRules::reach(const Progress& p) const {
    const int count = static_cast<int>(c_.screens.size());
    Reach r;
    r.from.assign(count + 1, kUnreached);
    r.distance.assign(count + 1, 0);
    std::set<std::pair<int, int>> seen{{p.screen, p.previous}};
    std::deque<std::pair<int, int>> queue{{p.screen, p.previous}};
    // The start counts as reached at distance 0; a previous of 0 is fine because only kUnreached
    // marks a screen as not reached.
    r.from[p.screen] = p.previous;
    const bool lit = p.has(c_.lanternUsed);
    while (!queue.empty()) {
        const auto [screen, previous] = queue.front();
        queue.pop_front();
        for (int d = EXIT_TOP; d <= EXIT_LEFT; ++d) {
            const int target = PathsLevels::exitScreen(c_.exits(screen), d);
            // Steps into another world are dropped without being noted as refused; the way there
            // is an object whose reward is NEXT_WORLD.
            if (target < 1 || target > count || worldLink(screen, target)) continue;
            if (c_.worldOfScreen(target) != p.world) continue;
            if (!mayLeave(p, screen, previous, d, target)) {
                // A pair listed here may still be walked from another arrival, and may be listed
                // twice, so it is a hint for reports and not proof that the way is shut.
                r.refused.emplace_back(screen, target);
                continue;
            }
            // Entered in the dark, the screen sends the hero straight back.
            if (target == c_.caveScreen && !lit) {
                // Only the first door found is kept; available uses it to offer the lantern.
                if (r.caveDoor == kUnreached) r.caveDoor = screen;
                continue;
            }
            // The insert both tests and marks the pair. It ends the walk on looping paths and
            // gives each pair one parent, on which route relies.
            if (!seen.insert({target, screen}).second) continue;
            r.parent[{target, screen}] = {screen, previous};
            // The first arrival is the nearest in a breadth-first walk, so later ones leave from
            // and distance alone.
            if (r.from[target] == kUnreached) {
                r.from[target] = screen;
                r.distance[target] = r.distance[screen] + 1;
            }
            queue.emplace_back(target, screen);
        }
    }
    return r;
}

// A tap reaches the object only inside its tap area, on the screen.
bool ContentRules::tappable(int o) const {
    // The area must overlap the screen, not just touch its edge: at x -10 with width 10 it ends at
    // 0 and is out of reach.
    const platform::Rect& a = c_.record(o, kIdle).hitArea;
    return a.size.width > 0.f && a.size.height > 0.f && a.origin.x < placement::DESIGN_SIZE.width &&
           a.origin.y < placement::DESIGN_SIZE.height && a.origin.x + a.size.width > 0.f &&
           a.origin.y + a.size.height > 0.f;
}

bool ContentRules::keyMet(int o, const Progress& p) const {
    // Once the stack stands, any tap on its screen sets its object off.
    if (screenOf(o) == c_.stack.screen && p.stacked) return true;
    const int k = key(o);
    // A word is said and not tapped, so its object needs no tap area.
    if (k != ITEM_WORD && !tappable(o)) return false;
    if (k == ITEM_NONE) return true;
    if (Invotory::isShown(k)) return p.holds(k);
    switch (k) {
        case ITEM_TRIO_STACKED:
            // The standing stack was accepted above on its own screen; without this case the
            // default would accept the possession on any screen.
            return false;
        case ITEM_FLY:
            return p.fly;
        case ITEM_CAT:
            return p.cat;
        case ITEM_CAT_AND_FLY:
            return p.fly && p.cat;
        case ITEM_WORD:
            return p.musicom && playable(c_.record(o, kIdle).word);
        default:
            return p.has(k);
    }
}

// The Reach must come from the same Progress, or the screen test answers for an older state.
bool ContentRules::ready(int o, const Progress& p, const Reach& r) const {
    return !p.done[o] && p.active[o] && succeeds(o) && r.reached(screenOf(o)) && keyMet(o, p);
}

std::vector<Action> ContentRules::available(const Progress& p, const Reach& r, bool exits) const {
    std::vector<Action> actions;
    // Drops what lies on an unreached screen and copies the first arrival, which apply later uses
    // to place the hero.
    auto offer = [&](Kind kind, int index, int screen) {
        if (r.reached(screen)) actions.push_back({kind, index, screen, r.from[screen], r.distance[screen]});
    };
    for (int o = 0; o < c_.objectCount(); ++o)
        if (ready(o, p, r) && (rewardOf(o).type == Reward::NEXT_WORLD) == exits)
            offer(Kind::Object, o, screenOf(o));
    if (exits) return actions;
    if (!p.heardQueen) offer(Kind::Queen, 0, c_.queenScreen);
    for (int i = 0; i < static_cast<int>(c_.fireflies.size()); ++i)
        if (!p.caught[i]) offer(Kind::Firefly, i, c_.fireflies[i].screen);
    if (!p.frogs && p.heardQueen && spellable(c_.frogs)) offer(Kind::Frogs, 0, c_.frogs.screen);
    if (!p.cocoons && spellable(c_.cocoons)) offer(Kind::Cocoons, 0, c_.cocoons.screen);
    const bool stackHeld =
        std::all_of(c_.stack.items.begin(), c_.stack.items.end(), [&](int item) { return p.holds(item); });
    if (!p.stacked && stackHeld) offer(Kind::Stack, 0, c_.stack.screen);
    // Added without offer because the dark screen is not in the Reach until it is lit. The hero
    // enters from the door found, one screen further on.
    if (!p.has(c_.lanternUsed) && p.holds(c_.lantern) && r.caveDoor != kUnreached)
        actions.push_back({Kind::Lantern, 0, c_.caveScreen, r.caveDoor, r.distance[r.caveDoor] + 1});
    const bool ghostSaid = std::all_of(c_.ghost.words.begin(), c_.ghost.words.end(),
                                       [&](const std::string& w) { return playable(w); });
    if (!p.ghost && p.musicom && ghostSaid) offer(Kind::Ghost, 0, c_.ghost.screen);
    return actions;
}

// An item already held takes no second slot and succeeds even on a full ring. On failure the
// Progress is left as it was.
bool ContentRules::addShown(Progress& p, int item) const {
    if (p.holds(item)) return true;
    if (static_cast<int>(p.shown.size()) >= c_.ringSlots) return false;
    p.shown.push_back(item);
    p.everHeld.insert(item);
    return true;
}

// Nothing here takes a possession away again, so hiddenSlots bounds all those gained over a game.
bool ContentRules::addHidden(Progress& p, int possession) const {
    if (p.has(possession)) return true;
    if (static_cast<int>(p.hidden.size()) >= c_.hiddenSlots) return false;
    p.hidden.push_back(possession);
    p.everHeld.insert(possession);
    return true;
}

// The action is not checked again, so it should come from available for this same Progress. The
// hero is moved and flags are set before a reward can fail to fit, so a false return leaves the
// Progress partly changed; try an uncertain action on a copy.
bool ContentRules::apply(const Action& a, Progress& p, std::string& text) const {
    p.screen = a.screen;
    p.previous = a.previous;
    auto remove = [&](int item) {
        p.shown.erase(std::remove(p.shown.begin(), p.shown.end(), item), p.shown.end());
    };
    switch (a.kind) {
        case Kind::Queen:
            p.heardQueen = true;
            text = "hear the queen frog";
            return true;
        case Kind::Firefly:
            p.caught[a.index] = 1;
            text = "catch firefly " + std::to_string(a.index) + " (artwork " +
                   std::to_string(c_.fireflies[a.index].artwork) + ")";
            return true;
        case Kind::Frogs:
            p.frogs = true;
            text = "tap the frogs to sing \"" + c_.frogs.word + "\" -> the way on";
            return true;
        case Kind::Cocoons:
            p.cocoons = true;
            text = "tap the cocoons to sing \"" + c_.cocoons.word + "\" -> " + itemLabel(c_.cocoonsReward);
            return addHidden(p, c_.cocoonsReward);
        case Kind::Stack: {
            text = "stack";
            for (int item : c_.stack.items) {
                remove(item);
                text +=
                    std::string(" ") + Invotory::itemName(item) + (item == c_.stack.items.back() ? "" : ",");
            }
            p.stacked = true;
            text += " -> " + itemLabel(c_.stack.reward);
            return addHidden(p, c_.stack.reward);
        }
        case Kind::Lantern:
            remove(c_.lantern);
            text = "enter with the lantern -> " + itemLabel(c_.lanternUsed) + ", the screen lit";
            return addHidden(p, c_.lanternUsed);
        case Kind::Ghost:
            p.ghost = true;
            text = "say \"" + c_.ghost.words.front() + "\" to the ghost";
            return true;
        // Not among the actions available offers; the caller has to build this one itself.
        case Kind::Tarantula: {
            p.tarantula = true;
            text = "answer the tarantula:";
            for (const std::string& w : c_.tarantula.words) text += " \"" + w + "\"";
            return true;
        }
        case Kind::Object:
            break;
    }
    const int o = a.index;
    const int k = key(o);
    text = label(o) + ": " + keyText(o) + " -> " + rewardText(o);
    // The item offered goes at once; a bottle that held something comes back empty.
    if (Invotory::isShown(k) && p.holds(k)) {
        // Taking the key first frees a slot for the reward: with 6 of 6 held, 5 remain and a shown
        // reward fits. A returned bottle fills that slot again, so unless a bottle was already
        // held, a new shown reward then fails.
        remove(k);
        if (k == ITEM_FILLED_BOTTLE || k == ITEM_BOTTLED_ANT) {
            addShown(p, ITEM_BOTTLE);
            text += ", the bottle back";
        }
    }
    // Objects still waiting on the helped singer are closed along with the beetle, without handing
    // out a reward of their own.
    if (result(o) == ITEM_BEETLE_DONE) {
        for (int other = 0; other < c_.objectCount(); ++other) {
            if (key(other) != ITEM_SINGER_HELPED || !p.active[other] || p.done[other]) continue;
            p.done[other] = 1;
            text += ", " + label(other) + " done";
        }
    }
    p.done[o] = 1;
    const Reward reward = rewardOf(o);
    switch (reward.type) {
        case Reward::FLY:
            p.fly = true;
            return true;
        case Reward::CAT:
            p.cat = true;
            return true;
        case Reward::MUSICOM:
            p.musicom = true;
            return true;
        case Reward::SHOWN:
            return addShown(p, reward.value);
        case Reward::POSSESSION:
            // The singer helped wakes the beetle; the beetle's rush wakes what waits for it.
            for (int other = 0; other < c_.objectCount(); ++other) {
                if (reward.value == ITEM_SINGER_HELPED && result(other) == ITEM_BEETLE_DONE)
                    p.active[other] = 1;
                if (reward.value == ITEM_BEETLE_DONE && key(other) == ITEM_BEETLE_DONE) p.active[other] = 1;
            }
            return addHidden(p, reward.value);
        // Only the done flag changes: for a guard that is what opens the way, and after a world
        // exit p.world still holds the old world.
        case Reward::NEXT_WORLD:
        case Reward::NOTHING:
            return true;
    }
    return true;
}

std::string ContentRules::label(int o) const {
    return std::string(result(o) == ITEM_GUARD ? "guard object " : "object ") + std::to_string(o) + " " +
           c_.record(o, kSuccess).name;
}

std::string ContentRules::itemLabel(int item) const {
    if (Invotory::isShown(item))
        return "item " + std::to_string(item) + " (" + Invotory::itemName(item) + ")";
    return "possession " + std::to_string(item);
}

std::string ContentRules::keyText(int o) const {
    const int k = key(o);
    // Only the stack's own screen gets this wording; elsewhere the same key is shown as a numbered
    // possession.
    if (screenOf(o) == c_.stack.screen && k == ITEM_TRIO_STACKED) return "the stack standing";
    if (k == ITEM_NONE) return "a tap";
    if (Invotory::isShown(k)) return Invotory::itemName(k);
    switch (k) {
        case ITEM_FLY:
            return "the fly";
        case ITEM_CAT:
            return "the cat";
        case ITEM_CAT_AND_FLY:
            return "the fly and the cat";
        case ITEM_WORD:
            return "say \"" + std::string(c_.record(o, kIdle).word) + "\"";
        default:
            return itemLabel(k);
    }
}

std::string ContentRules::rewardText(int o) const {
    const Reward reward = rewardOf(o);
    switch (reward.type) {
        case Reward::NEXT_WORLD:
            return "world " + std::to_string(worldOfObject(o) + 1);
        case Reward::FLY:
            return "the fly joins";
        case Reward::CAT:
            return "the cat joins";
        case Reward::MUSICOM:
            return "the Musicom";
        case Reward::SHOWN:
            return Invotory::itemName(reward.value);
        case Reward::POSSESSION:
            return itemLabel(reward.value);
        case Reward::NOTHING:
            break;
    }
    // Objects that hand out nothing still need a wording, and for a guard the open way is the
    // gain.
    return result(o) == ITEM_GUARD ? "the way on" : "done";
}

std::string ContentRules::ringText(const std::vector<int>& ring) {
    std::string text;
    for (int item : ring) text += std::string(text.empty() ? "" : ", ") + Invotory::itemName(item);
    return text;
}
