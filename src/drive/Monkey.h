#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <string>

#include "drive/HeadlessGame.h"
#include "drive/MonkeyWatch.h"

// A seeded random player. It plays the headless game for a number of frames through the scripts'
// own commands: taps and drags aimed at what answers them (the HUD, the staff and its notes, the
// hero and the ring's bubbles, the objects' tap areas, the exits, the companions, the creatures),
// stray taps, the back key, pause and resume, a lost graphics context, the tester's shortcuts (play,
// warp, give) now and then, and restarts of the game on the same save folder. A MonkeyWatch judges
// every frame. The same seed and settings play the same inputs on the same frames.
class Monkey {
  public:
    struct Settings {
        std::uint64_t seed = 1;
        // Frames to run in all, over every start of the game.
        long frames = 10000;
        // The pack, the frame, the game's own seed is taken from `seed`; an empty writable directory is
        // a fresh temporary one for the whole run, removed at its end.
        HeadlessOptions options;
        // When set, every move (as "# frame F: LINE") and the state line after every frame.
        std::ostream* trace = nullptr;
    };

    struct Report {
        // Empty when the run found nothing.
        std::string failure;
        // The frame of the run (from 0, over every start) it was found on, or the frames run.
        long frame = 0;
        // The state keys of the last frame, as the runner prints them.
        std::string stateLine;
        long starts = 0;
        long moves = 0;
        // Play screens and top-level screens seen.
        int playScreens = 0;
        int topScreens = 0;
        EngineCounts peaks;
        long longestControlOff = 0;
        int longestControlOffScreen = 0;
        long longestChange = 0;
        std::size_t places = 0;
        // The last moves, as script lines with the frame each started on.
        std::string recentMoves;
    };

    explicit Monkey(Settings settings);
    Report run();
    // What the watch counts the soft-lock bound from.
    static SequenceBounds bounds() { return SequenceBounds::fromTables(); }

    // The seed and frame of the monkey running now, or of the last one (0 before any), for a report
    // written as the process dies (a leak is reported at exit).
    static std::uint64_t runningSeed();
    static long runningFrame();

  private:
    Settings settings_;
};
