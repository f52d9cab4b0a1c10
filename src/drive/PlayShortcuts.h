#pragma once

#include "app/MainScene.h"

class InputSink;

// The tester's shortcuts of the scripts, shared by the headless driver and the desktop game:
// "play SLOT" installs the play screen through the screen machine's fade as the menu does, "warp N"
// goes to play screen N the way a change of world goes, "endings" installs the closing sequence. Each runs
// over the frames of its fade; those frames belong to the shortcut, so a script waits for it before its next
// line.
class PlayShortcuts {
  public:
    // The whole shortcut on a sink: started, noted to the sink, its frames run until it is over.
    // play: false for another slot, or when it gave up or the game ended. warp: false when not in
    // play, for another screen, while a change is under way, or when it did not reach the screen.
    static bool play(InputSink& sink, int slot);
    static bool warp(InputSink& sink, int screen);
    // The closing sequence (screen 6) installed through the screen machine's fade, as play leaves
    // for it after the last quest, with the teaser music started; false when it did not get there.
    static bool endings(InputSink& sink);

    // False when the shortcut cannot start now (no such slot or screen, not in play, a change under
    // way); nothing is started then.
    bool startPlay(int slot);
    bool startWarp(int screen);
    bool startEndings();
    bool busy() const { return kind_ != Kind::None; }
    // Whether the play screen is installed and can take a warp.
    static bool inPlay();
    // A frame has run: ends the shortcut once its fade is over, or gives up after kFrameLimit frames.
    void afterFrame();
    // Runs the frames of the started shortcut on the sink until it is over; false when it gave up or
    // the game ended.
    bool runOn(InputSink& sink);
    // The last shortcut gave up before reaching its screen.
    bool gaveUp() const { return gaveUp_; }
    static constexpr long kFrameLimit = 3000;

  private:
    // Whether the screen machine shows `screen`; asks for it again when the machine went elsewhere.
    static bool reached(Screen screen);
    enum class Kind { None, Play, Warp, Endings };
    Kind kind_ = Kind::None;
    long frames_ = 0;
    bool gaveUp_ = false;
};
