#pragma once

#include <array>
#include <vector>

#include "save/DataArchive.h"

// The progress rules of a slot: the completion points a save stores, and the gallery's artworks the
// state of play earns. Pure: they read the data record and what the play layer says of the slot.
class SlotProgress {
  public:
    // What the play layer knows of the slot beside the data record.
    struct Play {
        int slot = 0;
        int world = 1;
        int screen = 1;
        bool replayAfterEnding = false;
        // The arrival sequence of each world still waits.
        std::array<bool, 4> arrivalPending{true, true, true, true};
        bool ghostQuestDone = false;
    };

    // The world reached (or a completed slot), the fireflies, all the letters and the ghost quest.
    static int pourcent(const DataArchive& data, const Play& play);
    // The artworks earned, in the order they are unlocked: the world's, all the letters', the ghost
    // quest's, the replay's.
    static std::vector<int> earnedArtworks(const DataArchive& data, const Play& play);
};
