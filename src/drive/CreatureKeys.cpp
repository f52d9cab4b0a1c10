// The state keys of the frog pond, the cocoons, the stack, the rain and the world-1 intro.
#include "drive/KeyGroups.h"

std::vector<StateKey> withCreatureKeys(std::vector<StateKey> rows) {
    return rows;
}
