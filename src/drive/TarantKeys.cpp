// The state keys of the tarantula of the last screen.
#include "drive/KeyGroups.h"
#include "world/Game.h"

namespace {

// The tarantula while the play screen is installed and shows the last screen, else null.
const Tarant* tarantula() {
    const Game* game = playLayer();
    return game ? game->tarant.get() : nullptr;
}

std::string readTarantPhase(const InputSink&) {
    const Tarant* tarant = tarantula();
    return number(static_cast<long>(tarant ? tarant->phase : -1));
}

std::string readTarantQuestion(const InputSink&) {
    const Tarant* tarant = tarantula();
    return number(static_cast<long>(tarant ? tarant->question : -1));
}

}  // namespace

std::vector<StateKey> withTarantKeys(std::vector<StateKey> rows) {
    rows.push_back({"tarant.phase", true,
                    "in play on the last screen: the tarantula's phase, 0 idle, 1 attack, 2 happy, 3 closing "
                    "(-1 where there is no tarantula)",
                    readTarantPhase});
    rows.push_back({"tarant.question", true,
                    "in play on the last screen: the tarantula's question 0..3, 4 once all four are answered "
                    "(-1 where there is no tarantula)",
                    readTarantQuestion});
    return rows;
}
