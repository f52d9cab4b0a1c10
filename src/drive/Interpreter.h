#pragma once

#include <iosfwd>
#include <string>

#include "drive/Script.h"
#include "drive/ScriptRunner.h"
#include "platform/Types.h"

class InputSink;
struct StateKey;

namespace script {

// Plays one script on one sink. Each command's row of the command table (Script.cpp) names the
// method here that carries it out.
class Interpreter {
  public:
    Interpreter(InputSink& sink, const RunSettings& settings, std::ostream& out, std::ostream& err);

    // Carries out one command; EXIT_OK to go on, else the exit code of the run.
    int carryOut(const Command& c);

    // The commands, one method each.
    int wait(const Command& c);
    int tap(const Command& c);
    int down(const Command& c);
    int moveTouch(const Command& c);
    int up(const Command& c);
    int cancel(const Command& c);
    int back(const Command& c);
    int pause(const Command& c);
    int resume(const Command& c);
    int contextLost(const Command& c);
    int shot(const Command& c);
    int print(const Command& c);
    int expect(const Command& c);
    int play(const Command& c);
    int warp(const Command& c);
    int endings(const Command& c);
    int touch(const Command& c);
    int pick(const Command& c);
    int fly(const Command& c);
    int cat(const Command& c);
    int go(const Command& c);
    int drag(const Command& c);
    int until(const Command& c);
    int give(const Command& c);
    int staff(const Command& c);
    int say(const Command& c);
    int catchFirefly(const Command& c);
    int frog(const Command& c);
    int cocoon(const Command& c);
    int scene(const Command& c);

  private:
    int touchEvent(void (InputSink::*event)(float, float), const Command& c);
    int sinkEvent(void (InputSink::*event)());
    // Counted frames; with trace, the state line after each. None run once the app has ended.
    void frames(int count);
    int failed(const Command& c, const StateKey& key, const std::string& actual);
    // A tap as the tap command makes it, at the point a tester command found.
    int tapAt(const Command& c, const std::string& why);
    // Opens the ring when it is closed, drops another pick, then picks the item.
    int pickItem(const Command& c, int item);
    // Taps the staff's tap zone unless the staff is out already, then runs until it is all the way out.
    int staffOpen(const Command& c);
    // The upward drag unless the staff is in already, then runs until it is all the way in.
    int staffClose(const Command& c);
    // Where the last tester command tapped, as "(X, Y)".
    std::string pointText() const;
    void dragTouch(const Command& c);
    // Why no frame runs any more.
    std::string whyNoFrames() const;
    static bool inBackground();
    // Says something about a command that is carried out all the same.
    void note(const Command& c, const std::string& message);
    int fault(const Command& c, const std::string& message);

    InputSink& sink_;
    // Where the last tester command tapped.
    platform::Vec2 point_;
    const RunSettings& settings_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace script
