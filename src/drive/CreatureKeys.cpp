// The state keys of the frog pond, the cocoons, the stack, the rain and the world-1 intro.
#include <string>

#include "drive/KeyGroups.h"
#include "world/Game.h"

namespace {

// Gives the 1 or 0 that the key descriptions promise, as a long like the rain counts.
long flag(bool value) {
    return value ? 1L : 0L;
}

// The rain of the screen shown, or null.
const Rain* screenRain(const Game& g) {
    // A slot may be null, so it is tested before its screen is read. The first match wins: a
    // second rain on the same screen would not be seen.
    for (const auto& rain : g.rains)
        if (rain && rain->screen == g.screen) return rain;
    return nullptr;
}

// The readers share one signature so that each can stand in a StateKey row; the sink stays unnamed
// because the value comes from the Game handed to the lambda.
std::string readZoom(const InputSink&) {
    return fromPlay([](const Game& g) { return g.zoomAmount; });
}
std::string readFrogsListening(const InputSink&) {
    return fromPlay([](const Game& g) { return flag(g.froggs->listening); });
}
std::string readFrogsHeard(const InputSink&) {
    return fromPlay([](const Game& g) { return flag(g.froggs->heardQueen); });
}
std::string readFrogsSolved(const InputSink&) {
    return fromPlay([](const Game& g) { return flag(g.froggs->solved); });
}
std::string readFrogsRewarded(const InputSink&) {
    return fromPlay([](const Game& g) { return flag(g.froggs->rewarded); });
}
std::string readCocoonsSolved(const InputSink&) {
    return fromPlay([](const Game& g) { return flag(g.cocons->solved); });
}
std::string readCocoonsRewarded(const InputSink&) {
    return fromPlay([](const Game& g) { return flag(g.cocons->rewarded); });
}
std::string readStack(const InputSink&) {
    return textFromPlay([](const Game& g) {
        std::string list;
        // The comma goes before each item but the first: items 11 and 15 give "11,15", and an
        // empty stack gives an empty text.
        for (int item : g.trioCroco->placedItems()) list += (list.empty() ? "" : ",") + std::to_string(item);
        return list;
    });
}
std::string readStackDone(const InputSink&) {
    return fromPlay([](const Game& g) { return flag(g.trioCroco->stacked); });
}
std::string readIntroPending(const InputSink&) {
    return fromPlay([](const Game& g) { return flag(g.introWorld1Pending); });
}
std::string readIntroDone(const InputSink&) {
    return fromPlay([](const Game& g) { return flag(g.introWorld->done); });
}
std::string readRainDrops(const InputSink&) {
    return fromPlay([](const Game& g) {
        const Rain* rain = screenRain(g);
        // A screen without rain reads 0, the same as a rain with no drops.
        return long(rain ? rain->dropCount : 0);
    });
}
std::string readRainRight(const InputSink&) {
    return fromPlay([](const Game& g) {
        const Rain* rain = screenRain(g);
        long right = 0;
        // The null test sits in the loop condition, so without rain the loop ends before dropCount
        // is read and the result is 0. A drop at exactly x 160 counts as right, one at 159.9 does
        // not.
        for (int i = 0; rain && i < rain->dropCount; ++i)
            if (rain->drops[i].x >= 160.f) ++right;
        return right;
    });
}

}  // namespace

// Takes the rows by value and appends to them, so rows already there keep their place at the front
// and the caller goes on with the returned list.
std::vector<StateKey> withCreatureKeys(std::vector<StateKey> rows) {
    rows.push_back(
        {"zoom", true,
         "in play: how far the frog pond of screen 3 is zoomed in, 0 (not at all) to 1 (all the way)",
         readZoom});
    rows.push_back({"frogs.listening", true,
                    "in play: 1 while the frogs take taps, 0 from the start of their last song",
                    readFrogsListening});
    rows.push_back(
        {"frogs.heard", true,
         "in play: 1 once the hero has been on screen 7, where the queen frog sings: the pond's taps "
         "then reach the frogs",
         readFrogsHeard});
    rows.push_back(
        {"frogs.solved", true, "in play: 1 once the frogs' last song and jump are over", readFrogsSolved});
    rows.push_back({"frogs.rewarded", true, "in play: 1 once the frogs have given their word; they are gone",
                    readFrogsRewarded});
    rows.push_back({"cocoons.solved", true, "in play: 1 once the cocoons of screen 57 have faded away",
                    readCocoonsSolved});
    rows.push_back({"cocoons.rewarded", true, "in play: 1 once the cocoons have given their possession (25)",
                    readCocoonsRewarded});
    // The one row here with false as its second value: its reader returns a list as text, where
    // the others return a single number.
    rows.push_back(
        {"stack", false,
         "in play: the items placed on the stack of screen 39 on this visit, in the order potato (11), "
         "fruit (15), bush (10), comma-separated",
         readStack});
    rows.push_back(
        {"stack.done", true, "in play: 1 once the stack of screen 39 stands whole", readStackDone});
    rows.push_back(
        {"intro.pending", true, "in play: 1 while the fall into world 1 has not begun", readIntroPending});
    // Pending and done are separate flags on different objects, not opposites: going by the two
    // descriptions, both read 0 while the fall is under way.
    rows.push_back(
        {"intro.done", true,
         "in play: 1 once the fall into world 1 has ended (and on every later arrival on screen 1)",
         readIntroDone});
    rows.push_back({"rain.drops", true,
                    "in play: the rain drops falling on the screen shown (13 on 38, 25 on 39)",
                    readRainDrops});
    // Counted over the same rain as rain.drops, so it cannot exceed that number, and the
    // difference is the left half: 13 drops with 5 on the right leave 8 on the left.
    rows.push_back({"rain.right", true,
                    "in play: how many of those drops fall in the right half of the screen", readRainRight});
    return rows;
}
