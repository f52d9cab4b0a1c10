// The state keys of the Musicom, the words, the singing creatures and the ghosts.
#include "drive/KeyGroups.h"

std::vector<StateKey> withMusicomKeys(std::vector<StateKey> rows) {
    return rows;
}
