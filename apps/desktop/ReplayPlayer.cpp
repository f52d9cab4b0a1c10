/*
 * Feeds a parsed script to GameInput in step with the frames. beforeFrame issues commands until
 * one needs frames to pass or a shortcut is busy, and afterFrame counts those frames down, so the
 * two have to be called around each frame. Shortcuts are started here but run elsewhere.
 */
#include "ReplayPlayer.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "GameInput.h"
#include "app/PlayShortcuts.h"

bool ReplayPlayer::load(const std::string& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = file + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    script::ParseResult parsed = script::parse(text.str());
    if (!parsed.ok()) {
        if (error) *error = file + ":" + std::to_string(parsed.errorLine) + ": " + parsed.error;
        return false;
    }
    // State is replaced only after a successful parse, so a failed load leaves an earlier script
    // and its position as they were.
    file_ = file;
    commands_ = std::move(parsed.commands);
    next_ = 0;
    framesLeft_ = 0;
    pendingUp_ = false;
    return true;
}

void ReplayPlayer::beforeFrame(GameInput& input, PlayShortcuts& shortcuts, const Screenshot& screenshot) {
    using K = script::CommandKind;
    if (framesLeft_ > 0 || shortcuts.busy()) return;
    // The second half of a tap comes before any further command. It is handled outside the loop so
    // that a tap at the end of the script is released too.
    if (pendingUp_) {
        pendingUp_ = false;
        input.touch(K::Up, upX_, upY_);
    }
    // Several commands may run before one frame: a wait of 0 leaves framesLeft_ at 0 and the loop
    // simply goes on.
    while (framesLeft_ == 0 && !shortcuts.busy() && next_ < commands_.size()) {
        const script::Command& c = commands_[next_++];
        switch (c.kind) {
            case K::Wait:
                framesLeft_ = long(c.numbers.at(0));
                break;
            case K::Tap:
                input.touch(K::Down, c.numbers.at(0), c.numbers.at(1));
                pendingUp_ = true;
                upX_ = c.numbers.at(0);
                upY_ = c.numbers.at(1);
                // The game sees the finger down for one frame. A tap followed by a wait of 5 gives
                // down, frame 1, up, then frames 2 to 6.
                framesLeft_ = 1;
                break;
            case K::Down:
            case K::Move:
            case K::Up:
                input.touch(c.kind, c.numbers.at(0), c.numbers.at(1));
                break;
            case K::Cancel:
                input.cancel();
                break;
            case K::Back:
                input.back();
                break;
            case K::Pause:
                input.pause();
                break;
            case K::Resume:
                input.resume();
                break;
            case K::ContextLost:
                input.contextLost();
                break;
            case K::Shot:
                if (screenshot) screenshot(c.text);
                break;
            case K::Play:
            case K::Warp: {
                const int n = int(c.numbers.at(0));
                // Only a shortcut that started is noted, so a recording made during the replay
                // leaves out the skipped ones.
                const bool started = c.kind == K::Play ? shortcuts.startPlay(n) : shortcuts.startWarp(n);
                if (started)
                    input.note(c);
                else
                    std::fprintf(stderr, "musicom-desktop: %s:%d: cannot %s %d now; skipped\n", file_.c_str(),
                                 c.line, c.kind == K::Play ? "play slot" : "warp to screen", n);
                break;
            }
            case K::Print:
            case K::Expect:
                std::fprintf(stderr, "musicom-desktop: %s:%d: '%s' is checked by musicom-run only; skipped\n",
                             file_.c_str(), c.line, script::commandInfo(c.kind).name);
                break;
            default:
                std::fprintf(stderr, "musicom-desktop: %s:%d: '%s' is a musicom-run command; skipped\n",
                             file_.c_str(), c.line, script::commandInfo(c.kind).name);
                break;
        }
    }
}

void ReplayPlayer::afterFrame() {
    // The test keeps the count from going below 0 in frames no command asked for, such as those of
    // a shortcut; the loop in beforeFrame relies on exactly 0.
    if (framesLeft_ > 0) --framesLeft_;
}
