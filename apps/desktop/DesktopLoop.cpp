/*
 * Runs the game frame by frame and passes on input from the window, from a script that calls the
 * sink's methods, and from a pending warp. Each frame drains the window's events, gives the warp a
 * chance to start, steps the game through GameInput, polls for trouble and sleeps until the next
 * tick. The sink's input methods call settle() first, so a pending warp that can start goes ahead
 * of the input. Once closed_ is set, runFrame() does nothing more.
 */
#include "DesktopLoop.h"

#include <cstdio>
#include <filesystem>
#include <thread>

#include "GameInput.h"
#include "app/NativeEntry.h"
#include "common/AssetWatch.h"
#include "drive/PlayShortcuts.h"
#include "platform/Director.h"
#include "platform/sdl/SdlWindow.h"

namespace {

const char* const kName = "musicom-desktop";

// Counts up from 1 to the first free name: with 001 and 002 taken it returns screenshot-003.png.
// An error from exists() reads as free, which ends the search as well.
std::string nextScreenshotName(const std::string& dir) {
    for (int i = 1;; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "screenshot-%03d.png", i);
        const std::filesystem::path file = std::filesystem::path(dir) / name;
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) return file.string();
    }
}

}  // namespace

DesktopLoop::DesktopLoop(platform::sdl::Window& window, GameInput& input, Settings settings)
    : window_(window),
      input_(input),
      settings_(std::move(settings)),
      overlay_(settings_.overlay),
      next_(std::chrono::steady_clock::now()) {}

void DesktopLoop::touchDown(float x, float y) {
    settle();
    input_.touch(script::CommandKind::Down, x, y);
}

void DesktopLoop::touchMove(float x, float y) {
    settle();
    input_.touch(script::CommandKind::Move, x, y);
}

void DesktopLoop::touchUp(float x, float y) {
    settle();
    input_.touch(script::CommandKind::Up, x, y);
}

void DesktopLoop::touchCancel() {
    settle();
    input_.cancel();
}

void DesktopLoop::backKey() {
    settle();
    input_.back();
}

void DesktopLoop::enterBackground() {
    settle();
    input_.pause();
}

void DesktopLoop::enterForeground() {
    settle();
    input_.resume();
}

void DesktopLoop::loseGraphicsContext() {
    settle();
    input_.contextLost();
}

bool DesktopLoop::screenshot(const std::string& file) {
    platform::Renderer* renderer = platform::Director::getInstance()->renderer();
    const bool written = renderer && renderer->saveScreenshot(file);
    if (written)
        std::printf("%s: screenshot written to %s\n", kName, file.c_str());
    else
        std::fprintf(stderr, "%s: cannot write the screenshot %s\n", kName, file.c_str());
    // Output to a pipe or file is buffered, so the line would otherwise show up late.
    std::fflush(stdout);
    return written;
}

void DesktopLoop::noteShortcut(const script::Command& command) {
    input_.note(command);
}

bool DesktopLoop::hasEnded() const {
    return native::hasEnded();
}

unsigned long DesktopLoop::frame() const {
    return platform::Director::getInstance()->frameCount();
}

// `counted` is false for a shortcut's frames: the player's input is then dropped and no warp is
// started.
void DesktopLoop::runFrame(bool counted) {
    if (closed_) return;
    platform::sdl::WindowEvent event;
    while (window_.pollEvent(event)) handle(event, live_ && counted);
    // Tested after the events and before the game's step. With quitAfter 3, three frames run and
    // the fourth call closes the loop, but a key pushed after frame 3 is still handled in that
    // call.
    if (closed_ || (settings_.quitAfter >= 0 && frames_ >= settings_.quitAfter)) {
        closed_ = true;
        return;
    }
    if (counted) settle();
    input_.frame(counted);
    ++frames_;
    // Both polls come before the end test, so trouble from the game's last frame is reported too.
    saves_.poll();
    AssetWatch::pollRunning();
    if (native::hasEnded()) {
        closed_ = true;
        return;
    }
    if (frames_ == settings_.screenshotAfter) {
        // The pushed key comes back as a Screenshot event in a later drain; handle() then uses
        // this name and clears it, so the next F12 gets a numbered name again.
        pendingShot_ = settings_.screenshotFile;
        window_.pushScreenshotKey();
    }
    for (const KeyPress& press : settings_.presses)
        if (frames_ == press.afterFrame) window_.pushKey(press.key);
    waitForNextTick();
}

// Closing, full screen, screenshots and the overlay work at any time; what the game itself would
// receive needs takeInput.
void DesktopLoop::handle(const platform::sdl::WindowEvent& event, bool takeInput) {
    using Type = platform::sdl::WindowEvent::Type;
    switch (event.type) {
        case Type::Quit:
            closed_ = true;
            return;
        case Type::ToggleFullscreen:
            window_.setFullscreen(!window_.isFullscreen());
            return;
        case Type::Screenshot:
            screenshot(pendingShot_.empty() ? nextScreenshotName(settings_.saveDir) : pendingShot_);
            pendingShot_.clear();
            return;
        case Type::ToggleOverlay:
            overlay_ = !overlay_;
            return;
        default:
            break;
    }
    // The player's input waits until a replay or a shortcut is over, so that a recording replays
    // exactly.
    if (!takeInput) return;
    if (event.type == Type::PointerDown)
        input_.touchAtPixel(script::CommandKind::Down, event.x, event.y);
    else if (event.type == Type::PointerMove)
        input_.touchAtPixel(script::CommandKind::Move, event.x, event.y);
    else if (event.type == Type::PointerUp)
        input_.touchAtPixel(script::CommandKind::Up, event.x, event.y);
    else if (event.type == Type::Back)
        input_.back();
    else if (event.type == Type::Minimized && !paused_) {
        // paused_ keeps pause and resume in pairs: a second Minimized is ignored, and so is a
        // Restored whose Minimized was not passed on, as during a replay.
        paused_ = true;
        input_.pause();
    } else if (event.type == Type::Restored && paused_) {
        paused_ = false;
        input_.resume();
    }
}

void DesktopLoop::settle() {
    if (!settings_.warpScreen || inShortcut_ || closed_ || !PlayShortcuts::inPlay()) return;
    // The shortcut drives this same object, whose input methods call settle() again; the flag
    // stops that recursion.
    inShortcut_ = true;
    PlayShortcuts shortcut;
    // When the warp cannot start yet, warpScreen keeps its value and the next input or counted
    // frame tries again.
    if (shortcut.startWarp(settings_.warpScreen)) {
        script::Command warp;
        warp.kind = script::CommandKind::Warp;
        warp.numbers = {double(settings_.warpScreen)};
        // Noted before the shortcut's frames run, so the recording holds the warp ahead of
        // whatever follows it.
        input_.note(warp);
        settings_.warpScreen = 0;
        if (!shortcut.runOn(*this) && shortcut.gaveUp())
            std::fprintf(stderr, "%s: a play or warp shortcut did not reach its screen; going on\n", kName);
    }
    inShortcut_ = false;
}

void DesktopLoop::waitForNextTick() {
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    // Steps from the previous tick and not from now, so that small oversleeps do not add up.
    next_ += period;
    const auto now = Clock::now();
    // Four periods are about 67 ms. A frame 30 ms late is made up by shorter waits, while after a
    // 200 ms stall the clock restarts from now.
    if (next_ < now - 4 * period) next_ = now;  // far behind (a stall): do not race to catch up
    std::this_thread::sleep_until(next_);
}
