#pragma once

#include <vector>

#include "drive/Script.h"

class InputRecorder;

// Everything the game is told goes through here, from the player or from a replayed script, so that
// a recording holds exactly what the game received. Touch positions are the design points of
// musicom-run scripts: origin top-left of the 320 x 240 design area, y down.
class GameInput {
  public:
    GameInput(int frameWidth, int frameHeight, InputRecorder* recorder)
        : frameW_(frameWidth), frameH_(frameHeight), recorder_(recorder) {}

    // A touch of the player at a frame pixel (origin top-left).
    void touchAtPixel(script::CommandKind kind, float px, float py);
    // A touch at a design point (Down, Move or Up).
    void touch(script::CommandKind kind, float x, float y);
    void cancel();
    void back();
    void pause();
    void resume();
    void contextLost();
    // One frame of the frame clock; a frame that belongs to a shortcut is not counted in the recording.
    void frame(bool counted = true);
    // Records a command that reaches the game another way (the shortcuts).
    void note(const script::Command& command);

  private:
    void record(script::CommandKind kind, std::vector<double> numbers = {});

    int frameW_;
    int frameH_;
    InputRecorder* recorder_;
};
