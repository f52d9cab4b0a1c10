// The state keys of the tarantula of the last screen.
#include "drive/KeyGroups.h"

std::vector<StateKey> withTarantKeys(std::vector<StateKey> rows) {
    return rows;
}
