#pragma once

#include <string>
#include <vector>

#include "drive/MonkeyRandom.h"

// The monkey's choice of what to do next, from what the game shows now: a few script lines (the
// runner's own commands) that the interpreter then plays. Most moves aim at what answers a tap on
// the screen shown; the rest are stray taps and drags, the back key, pause and resume, a lost
// graphics context, waits and the tester's shortcuts.
class MonkeyMoves {
  public:
    // `patient`: control has been off for long; only waits and taps that cannot leave the screen, so
    // that a soft-lock is not hidden by a way out the player would not have.
    std::vector<std::string> next(MonkeyRandom& random, bool patient);
    // The words the game understands that can be said on the staff, for the moves that speak.
    static const std::vector<std::string>& words();

  private:
    // The play screen of the last move and the moves made on it: the longer the stay, the likelier a
    // warp elsewhere, so that a run sees all the screens.
    int screen_ = 0;
    int movesOnScreen_ = 0;
};
