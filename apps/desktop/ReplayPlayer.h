#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Script.h"

class GameInput;
class PlayShortcuts;

// Plays the input of a musicom-run script frame by frame: the events before each frame, "wait N"
// as N frames, "tap" as a touch down, one frame and the touch up, "play" and "warp" through the
// shortcuts, whose frames the script waits for. Lines that check the game's state ("print",
// "expect") belong to musicom-run and are skipped, with one note each.
class ReplayPlayer {
  public:
    // Reads and checks the whole script; false with "FILE:LINE: fault" (or why it cannot be read).
    bool load(const std::string& file, std::string* error);

    using Screenshot = std::function<void(const std::string& file)>;
    // Delivers what is due before the next frame; nothing while a shortcut runs.
    void beforeFrame(GameInput& input, PlayShortcuts& shortcuts, const Screenshot& screenshot);
    // The frame ran.
    void afterFrame();
    bool finished() const { return next_ >= commands_.size() && framesLeft_ == 0 && !pendingUp_; }
    bool empty() const { return commands_.empty(); }

  private:
    std::string file_;
    std::vector<script::Command> commands_;
    std::size_t next_ = 0;
    long framesLeft_ = 0;
    bool pendingUp_ = false;
    double upX_ = 0;
    double upY_ = 0;
};
