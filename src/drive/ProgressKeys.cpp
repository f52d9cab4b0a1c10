// The state keys of the fireflies, the completion points, the artworks and the saved records.
#include "drive/KeyGroups.h"

std::vector<StateKey> withProgressKeys(std::vector<StateKey> rows) {
    return rows;
}
