// The state keys of the companions' pictures and of the objects' pictures, counters and outcome
// requests.
#include <string>
#include <utility>

#include "drive/KeyGroups.h"
#include "world/Game.h"

namespace {

// True picks the fly and false the cat. The choice is a template argument, so the lambdas below
// need no capture and each reader stays a plain function of the sink.
template <bool Fly>
const Companion& companion(const Game& g) {
    if constexpr (Fly)
        return *g.fly;
    else
        return *g.cat;
}

template <bool Fly>
std::string readCompanionShown(const InputSink&) {
    // Handed on as a long, since fromPlay is given numbers.
    return fromPlay([](const Game& g) { return companion<Fly>(g).visible ? 1L : 0L; });
}
template <bool Fly>
std::string readCompanionX(const InputSink&) {
    return fromPlay([](const Game& g) { return companion<Fly>(g).position.x; });
}
template <bool Fly>
std::string readCompanionY(const InputSink&) {
    return fromPlay([](const Game& g) { return companion<Fly>(g).position.y; });
}

// N is an index into the game's objects, fixed at compile time, so each object gets a reader
// function of its own.
template <int N>
std::string readObjectPicture(const InputSink&) {
    return textFromPlay([](const Game& g) {
        // The screen test comes first: an object elsewhere is never asked for its picture.
        const platform::Sprite* picture = g.objectOnScreen(N) ? g.objects[N]->shownPicture() : nullptr;
        // A sprite without a texture also reads none.
        return picture && picture->getTexture() ? picture->getTexture()->path() : std::string("none");
    });
}
template <int N>
std::string readObjectCounter(const InputSink&) {
    return fromPlay([](const Game& g) { return static_cast<long>(g.objects[N]->counter); });
}

// With object 3 asked for a success and object 7 for a failure the text is "3:success,7:failure";
// with no request it is empty. An object with both flags set is listed once, as a failure.
std::string readRequests(const InputSink&) {
    return textFromPlay([](const Game& g) {
        std::string list;
        for (const auto& object : g.objects) {
            if (!object->useRequested && !object->failRequested) continue;
            list += (list.empty() ? "" : ",") + std::to_string(object->id) +
                    (object->failRequested ? ":failure" : ":success");
        }
        return list;
    });
}

// Each fold runs over every N before the next begins, so three objects give pictures 0, 1, 2 and
// then counters 0, 1, 2. These names are put together at run time and pass through keepName, where
// the companions' names are literals.
template <std::size_t... N>
void addObjectPictureKeys(std::vector<StateKey>& rows, std::index_sequence<N...>) {
    (rows.push_back({keepName("object." + std::to_string(N) + ".picture"), false,
                     "in play: the path of the picture object N shows now, none when it shows none or is "
                     "not on the screen",
                     readObjectPicture<static_cast<int>(N)>}),
     ...);
    (rows.push_back({keepName("object." + std::to_string(N) + ".counter"), true,
                     "in play: object N's update counter, which steps its pictures (from 0 at each change "
                     "of state)",
                     readObjectCounter<static_cast<int>(N)>}),
     ...);
}

}  // namespace

// Takes the rows collected so far and returns them with its own added at the end, so that groups
// of keys can be chained.
std::vector<StateKey> withActorKeys(std::vector<StateKey> rows) {
    rows.push_back({"fly.shown", true, "in play: 1 while the fly is shown (joined and not hidden)",
                    readCompanionShown<true>});
    rows.push_back({"fly.x", true, "in play: the fly's x in design points (its picture's top-left)",
                    readCompanionX<true>});
    rows.push_back({"fly.y", true, "in play: the fly's y", readCompanionY<true>});
    rows.push_back({"cat.shown", true, "in play: 1 while the cat is shown (joined and not hidden)",
                    readCompanionShown<false>});
    rows.push_back({"cat.x", true, "in play: the cat's x in design points (its picture's top-left)",
                    readCompanionX<false>});
    rows.push_back({"cat.y", true, "in play: the cat's y", readCompanionY<false>});
    addObjectPictureKeys(rows, std::make_index_sequence<AnimationsDatabase::kObjectCount>());
    rows.push_back(
        {"outcome.requests", false,
         "in play: the objects waiting for the hero to reach them to play an outcome, as ID:success "
         "or ID:failure, in id order, comma-separated",
         readRequests});
    return rows;
}
