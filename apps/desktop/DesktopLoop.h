#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "DesktopOptions.h"
#include "common/SaveWatch.h"
#include "drive/InputSink.h"

class GameInput;
namespace platform::sdl {
class Window;
struct WindowEvent;
}  // namespace platform::sdl

// The desktop game's frame loop: each frame handles the window's events, runs the game once and
// waits for the next tick of the 60 Hz clock. As an input sink it is what a replayed script drives,
// through the same interpreter as musicom-run; the player's own input reaches the game only once it
// is live (after a replay) and never during a shortcut's frames.
class DesktopLoop : public InputSink {
  public:
    struct Settings {
        std::string saveDir;        // F12 screenshots go there
        int warpScreen = 0;         // --warp: once in play, go to this screen before any further input
        long screenshotAfter = -1;  // frame after which F12 is pressed
        std::string screenshotFile;
        long quitAfter = -1;            // frames to run before closing
        std::vector<KeyPress> presses;  // keys pressed after given frames
        bool overlay = false;           // the tester's overlay shown from the start
    };

    DesktopLoop(platform::sdl::Window& window, GameInput& input, Settings settings);

    void setLive(bool live) { live_ = live; }
    // Frames run so far, a shortcut's included.
    long frames() const { return frames_; }
    // Says once on stderr that a save failed (done after every frame too, as is saying a picture
    // that did not decode).
    void reportSaves() { saves_.poll(); }
    // Whether the tester's overlay is shown (F3 toggles it).
    bool overlayShown() const { return overlay_; }

    void touchDown(float x, float y) override;
    void touchMove(float x, float y) override;
    void touchUp(float x, float y) override;
    void touchCancel() override;
    void backKey() override;
    void enterBackground() override;
    void enterForeground() override;
    void loseGraphicsContext() override;
    bool screenshot(const std::string& file) override;
    void runFrame(bool counted) override;
    bool runsFrames() const override { return !closed_; }
    // The window was closed, the game ended or the frame limit was reached.
    bool closed() const override { return closed_; }
    void noteShortcut(const script::Command& command) override;
    bool started() const override { return true; }
    bool hasEnded() const override;
    unsigned long frame() const override;
    const std::string& writableDir() const override { return settings_.saveDir; }

  private:
    void handle(const platform::sdl::WindowEvent& event, bool takeInput);
    // Starts the pending --warp once the play screen can take it, and runs it.
    void settle();
    void waitForNextTick();

    platform::sdl::Window& window_;
    GameInput& input_;
    Settings settings_;
    bool live_ = false;
    bool closed_ = false;
    bool paused_ = false;
    bool inShortcut_ = false;
    bool overlay_ = false;
    long frames_ = 0;
    std::string pendingShot_;
    SaveWatch saves_{"musicom-desktop"};
    std::chrono::steady_clock::time_point next_;
};
