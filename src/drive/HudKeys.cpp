// The state keys of the HUD, the popups and the tutorials.
#include "drive/KeyGroups.h"

std::vector<StateKey> withHudKeys(std::vector<StateKey> rows) {
    return rows;
}
