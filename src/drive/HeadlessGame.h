#pragma once

#include <functional>
#include <string>

#include "drive/GameLaunch.h"
#include "drive/InputSink.h"
#include "platform/Backend.h"
#include "platform/Types.h"

// How a headless run is set up: the launch settings (an empty writableDir is a fresh temporary
// directory, removed afterwards), and how it draws.
struct HeadlessOptions : LaunchSettings {
    // Draw every frame into memory through the drawing backend registered by main(), for screenshots.
    bool render = false;
    // Called with the backend before it is installed, e.g. to wrap its image source.
    std::function<void(platform::Backend&)> prepareBackend;
    // Called after every frame that ran (the runner reports a failed save there).
    std::function<void()> afterFrame;
};

// The whole game without a window, for tests, the scripted runner and benchmarks. It starts the game
// through the same entry points as the app shell, on the recording backend (or, with render, on a
// drawing backend made by the factory that main() registers). Touch positions are design points:
// origin top-left of the design area, y down. One instance runs at a time. As an input sink it is
// what musicom-run's scripts drive.
class HeadlessGame : public InputSink {
  public:
    // Makes a backend that draws into a memory surface of the given pixel size; sets *error and
    // returns a backend without a renderer when it cannot.
    using RenderingBackendFactory =
        std::function<platform::Backend(int widthPixels, int heightPixels, std::string* error)>;
    static void setRenderingBackendFactory(RenderingBackendFactory factory);
    static bool hasRenderingBackendFactory();

    explicit HeadlessGame(HeadlessOptions options = {});
    ~HeadlessGame() override;
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Installs the backend and starts the game: load hook, renderer-ready entry, launch. Throws
    // std::runtime_error when it cannot (another instance running, no drawing backend for render,
    // no temporary directory).
    void start();
    // Runs frames (updates, then the scene is visited and drawn). Nothing runs once the app has
    // ended; frames asked for while the app is in the background pass without running.
    void step(int frames = 1);

    void touchDown(float x, float y) override;
    void touchMove(float x, float y) override;
    void touchUp(float x, float y) override;
    void touchCancel() override;
    // Touch down, one frame, touch up.
    void tap(float x, float y);
    void backKey() override;
    void enterBackground() override;
    void enterForeground() override;
    // The graphics context is recreated, as when the app's surface comes back.
    void loseGraphicsContext() override;
    // Writes what the window shows now as PNG; false without a drawing backend.
    bool screenshot(const std::string& file) override;
    // One frame, as step(1).
    void runFrame(bool counted) override;
    bool runsFrames() const override { return started_ && !hasEnded(); }
    // Tester's shortcuts of the play screen. play: uses save slot `slot` (0..2) and installs the play
    // screen through the screen machine's fade, as the menu does, running the frames until it is
    // installed; false for another slot. warp: in play, goes to screen 1..72 the way a change of world
    // goes, running the frames until the screen is shown; false when not in play, for another screen
    // or while a change is under way.
    bool play(int slot);
    bool warp(int screen);
    // Tester's shortcut: the closing sequence installed through the screen machine's fade, with the
    // teaser music started as the last quest leaves it, running the frames until it is installed.
    bool endings();

    bool started() const override { return started_; }
    // The app asked to quit (the back key on a splash or the menu).
    bool hasEnded() const override;
    // Frames run since start.
    unsigned long frame() const override;
    const HeadlessOptions& options() const { return options_; }
    const std::string& writableDir() const override { return writableDir_; }
    // A design point (origin top-left, y down) to a device pixel of the frame (origin top-left).
    platform::Vec2 designToPixels(float x, float y) const;

  private:
    HeadlessOptions options_;
    std::string writableDir_;
    bool ownsWritableDir_ = false;
    bool started_ = false;
    // The finger of the raw touch events.
    static constexpr int kTouchId = 0;
};
