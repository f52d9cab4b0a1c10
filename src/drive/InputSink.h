#pragma once

#include <string>

namespace script {
struct Command;
}

// What a script drives: the game's input, its frames and its screenshots, and what the state keys
// read of the run. The headless game is one sink, the desktop game's window loop another, so that a
// script runs the same in musicom-run and in a desktop replay through one interpreter.
class InputSink {
  public:
    virtual ~InputSink() = default;

    // Touches at design points: origin top-left of the design area, y down.
    virtual void touchDown(float x, float y) = 0;
    virtual void touchMove(float x, float y) = 0;
    virtual void touchUp(float x, float y) = 0;
    virtual void touchCancel() = 0;
    virtual void backKey() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // The graphics context is recreated, as when the app's surface comes back.
    virtual void loseGraphicsContext() = 0;
    // Writes what the window shows now as PNG; false when it cannot.
    virtual bool screenshot(const std::string& file) = 0;

    // Runs one frame. `counted` is false for the frames a shortcut takes: a recording leaves them out.
    virtual void runFrame(bool counted) = 0;
    // Whether frames run: false once the app has ended, and a wait then passes at once.
    virtual bool runsFrames() const = 0;
    // The session is over (the window was closed): the rest of a script is dropped.
    virtual bool closed() const { return false; }
    // A shortcut ("play", "warp") has started; a recording writes it as its own line.
    virtual void noteShortcut(const script::Command& command) { (void)command; }

    // What the state keys read of the run.
    virtual bool started() const = 0;
    virtual bool hasEnded() const = 0;
    // Frames run since start.
    virtual unsigned long frame() const = 0;
    virtual const std::string& writableDir() const = 0;
};
