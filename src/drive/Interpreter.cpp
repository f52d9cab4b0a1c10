/*
 * Carries out script commands on an input sink, each answered with an exit code. carryOut finds
 * the handler in the command table, and the handler turns the command into touches, events and
 * frames. Commands that aim at something in the game have TesterCommands put its position in
 * point_, which tapAt then taps. Frames for waits, taps and drags go through frames(), which also
 * writes the trace. A step that fails has already reported itself, so callers pass its code on
 * without another message.
 */
#include "drive/Interpreter.h"

#include <cstdio>
#include <ostream>

#include "drive/InputSink.h"
#include "drive/KeyGroups.h"
#include "drive/PlayShortcuts.h"
#include "drive/SceneList.h"
#include "drive/StateKeys.h"
#include "drive/TesterCommands.h"
#include "musicom/Musicom.h"
#include "platform/Director.h"

namespace script {

namespace {

// Steps of a drag that names no number of its own.
constexpr int kDragFrames = 10;
// Frames until runs at most when the command gives no limit.
constexpr int kUntilFrames = 3000;
// Frames a pick waits at most for the ring to open.
constexpr int kRingFrames = 90;
// Frames the staff command waits at most for the staff's slide; frames from one tap of say to the next.
constexpr int kStaffFrames = 90;
constexpr int kSayFrames = 10;

}  // namespace

// The sink, the settings and both streams are the caller's.
Interpreter::Interpreter(InputSink& sink, const RunSettings& settings, std::ostream& out, std::ostream& err)
    : sink_(sink), settings_(settings), out_(out), err_(err) {}

// The table holds a pointer to a member function for each kind, hence the call through this.
int Interpreter::carryOut(const Command& c) {
    return (this->*commandInfo(c.kind).action)(c);
}

namespace {

// at() throws std::out_of_range when a command carries too few numbers, so the handlers rely on
// the parsed command being complete.
float x(const Command& c) {
    return static_cast<float>(c.numbers.at(0));
}
float y(const Command& c) {
    return static_cast<float>(c.numbers.at(1));
}
// The cast drops any fraction: 2.9 becomes 2.
int n(const Command& c) {
    return static_cast<int>(c.numbers.at(0));
}

}  // namespace

int Interpreter::wait(const Command& c) {
    // The platform gives an app in the background no frames: neither does a wait.
    if (n(c) > 0 && sink_.runsFrames() && inBackground())
        note(c, "the app is in the background: no frame runs until resume");
    // A count of zero or less runs nothing and still succeeds.
    frames(n(c));
    return EXIT_OK;
}

// The finger stays down for one frame, so that the game updates between the press and the release.
int Interpreter::tap(const Command& c) {
    sink_.touchDown(x(c), y(c));
    frames(1);
    sink_.touchUp(x(c), y(c));
    return EXIT_OK;
}

// A touch or an event the sink takes as the command gives it, with no frame.
int Interpreter::touchEvent(void (InputSink::*event)(float, float), const Command& c) {
    (sink_.*event)(x(c), y(c));
    return EXIT_OK;
}

// The sink's events return nothing, so these commands cannot fail here.
int Interpreter::sinkEvent(void (InputSink::*event)()) {
    (sink_.*event)();
    return EXIT_OK;
}

int Interpreter::down(const Command& c) {
    return touchEvent(&InputSink::touchDown, c);
}
int Interpreter::moveTouch(const Command& c) {
    return touchEvent(&InputSink::touchMove, c);
}
int Interpreter::up(const Command& c) {
    return touchEvent(&InputSink::touchUp, c);
}
int Interpreter::cancel(const Command&) {
    return sinkEvent(&InputSink::touchCancel);
}
int Interpreter::back(const Command&) {
    return sinkEvent(&InputSink::backKey);
}
int Interpreter::pause(const Command&) {
    return sinkEvent(&InputSink::enterBackground);
}
int Interpreter::resume(const Command&) {
    return sinkEvent(&InputSink::enterForeground);
}
int Interpreter::contextLost(const Command&) {
    return sinkEvent(&InputSink::loseGraphicsContext);
}

int Interpreter::shot(const Command& c) {
    if (sink_.screenshot(c.text)) return EXIT_OK;
    return fault(c, "cannot write the screenshot " + c.text);
}

int Interpreter::play(const Command& c) {
    // Asked first, so that a run that has stopped is reported as such and not blamed on the slot
    // number.
    if (!sink_.runsFrames())
        return fault(c, "cannot play slot " + std::to_string(n(c)) + ": " + whyNoFrames());
    if (PlayShortcuts::play(sink_, n(c))) return EXIT_OK;
    return fault(c, "cannot play slot " + std::to_string(n(c)) + " (slots are 0..2)");
}

int Interpreter::warp(const Command& c) {
    // As in play, a run without frames gets its own message before the screen number is
    // considered.
    if (!sink_.runsFrames())
        return fault(c, "cannot warp to screen " + std::to_string(n(c)) + ": " + whyNoFrames());
    if (PlayShortcuts::warp(sink_, n(c))) return EXIT_OK;
    return fault(c, "cannot warp to screen " + std::to_string(n(c)) +
                        " (screens are 1..72, in play, with no change under way)");
}

int Interpreter::endings(const Command& c) {
    if (PlayShortcuts::endings(sink_)) return EXIT_OK;
    return fault(c, "cannot start the closing sequence (no screen machine, or another shortcut under way)");
}

int Interpreter::print(const Command&) {
    out_ << stateLine(sink_) << '\n';
    return EXIT_OK;
}

// The point is found while the argument is evaluated, so point_ is filled before tapAt reads it.
// An empty string means it was found; otherwise the text says why not.
int Interpreter::touch(const Command& c) {
    return tapAt(c, TesterCommands::objectPoint(n(c), point_));
}

int Interpreter::fly(const Command& c) {
    return tapAt(c, TesterCommands::companionPoint(true, point_));
}

int Interpreter::cat(const Command& c) {
    return tapAt(c, TesterCommands::companionPoint(false, point_));
}

int Interpreter::go(const Command& c) {
    return tapAt(c, TesterCommands::exitPoint(c.text, point_));
}

int Interpreter::pick(const Command& c) {
    return pickItem(c, n(c));
}

int Interpreter::drag(const Command& c) {
    dragTouch(c);
    return EXIT_OK;
}

// Any text other than "open" closes the staff.
int Interpreter::staff(const Command& c) {
    return c.text == "open" ? staffOpen(c) : staffClose(c);
}

int Interpreter::frog(const Command& c) {
    return tapAt(c, TesterCommands::frogPoint(n(c), point_));
}

int Interpreter::cocoon(const Command& c) {
    return tapAt(c, TesterCommands::cocoonPoint(n(c), point_));
}

int Interpreter::give(const Command& c) {
    // Without text the command names an item by number; with text it gives the musicom.
    const std::string why = c.text.empty() ? TesterCommands::give(n(c)) : TesterCommands::giveMusicom();
    if (!why.empty()) return fault(c, "give: " + why);
    // Noted only after the gift succeeded, so a recording holds no refused one.
    sink_.noteShortcut(c);
    return EXIT_OK;
}

int Interpreter::scene(const Command&) {
    out_ << SceneList::text();
    return EXIT_OK;
}

// Counted frames; with trace, the state line after each. None run once the app has ended.
void Interpreter::frames(int count) {
    // The sink is asked before every frame, so a frame that ends the app is the last one run.
    for (int i = 0; i < count && sink_.runsFrames(); ++i) {
        sink_.runFrame(true);
        if (!settings_.trace) continue;
        out_ << stateLine(sink_) << '\n';
        // Written only for frames that have something to report.
        if (const std::string sounds = soundsLine(); !sounds.empty()) out_ << sounds << '\n';
    }
}

int Interpreter::expect(const Command& c) {
    const StateKey* key = findStateKey(c.text);
    // An unknown key is an error of the script, with a different exit code from a check that does
    // not hold.
    if (!key) return fault(c, "unknown state key '" + c.text + "'");
    const std::string actual = key->read(sink_);
    if (holds(c, actual, key->numeric)) return EXIT_OK;
    return failed(c, *key, actual);
}

// The state line follows the failing key, so the report also shows what the rest of the game was
// doing.
int Interpreter::failed(const Command& c, const StateKey& key, const std::string& actual) {
    err_ << settings_.name << ':' << c.line << ": " << format(c) << " failed: " << key.name << '=' << actual
         << '\n'
         << "state: " << stateLine(sink_) << '\n';
    return EXIT_EXPECTATION;
}

// The check of expect, frame after frame, until it holds.
int Interpreter::until(const Command& c) {
    const StateKey* key = findStateKey(c.text);
    if (!key) return fault(c, "unknown state key '" + c.text + "'");
    const int most = c.numbers.empty() ? kUntilFrames : static_cast<int>(c.numbers[0]);
    // The check comes before the frame: a limit of 5 means up to six checks and five frames, and a
    // limit of 0 checks once, like expect.
    for (int i = 0;; ++i) {
        const std::string actual = key->read(sink_);
        if (holds(c, actual, key->numeric)) return EXIT_OK;
        if (i >= most || !sink_.runsFrames()) return failed(c, *key, actual);
        frames(1);
    }
}

// A tap as the tap command makes it, at the point a tester command found.
int Interpreter::tapAt(const Command& c, const std::string& why) {
    // With a reason given, no touch is sent and point_ is not used.
    if (!why.empty()) return fault(c, commandInfo(c.kind).name + std::string(": ") + why);
    sink_.touchDown(point_.x, point_.y);
    frames(1);
    sink_.touchUp(point_.x, point_.y);
    return EXIT_OK;
}

// Opens the ring when it is closed, drops another pick, then picks the item.
int Interpreter::pickItem(const Command& c, int item) {
    if (!TesterCommands::ringOpen()) {
        if (const int code = tapAt(c, TesterCommands::heroPoint(point_)); code != EXIT_OK) return code;
        // Stops as soon as the ring is fully open; the limit keeps a ring that never opens from
        // hanging the script.
        for (int i = 0; i < kRingFrames && !TesterCommands::ringFullyOpen(); ++i) frames(1);
        if (!TesterCommands::ringFullyOpen()) return fault(c, "pick: the inventory did not open");
    }
    // Tapping the bubble of a picked item drops it, so an item already picked must be left alone.
    if (TesterCommands::selectedItem() == item) return EXIT_OK;
    // Zero stands for no pick.
    if (const int other = TesterCommands::selectedItem(); other != 0) {
        if (const int code = tapAt(c, TesterCommands::bubblePoint(other, point_)); code != EXIT_OK)
            return code;
    }
    if (const int code = tapAt(c, TesterCommands::bubblePoint(item, point_)); code != EXIT_OK) return code;
    if (TesterCommands::selectedItem() != item)
        return fault(c, "pick: the tap on the bubble of item " + std::to_string(item) + " did not pick it");
    return EXIT_OK;
}

// Taps the staff's tap zone unless the staff is out already, then runs until it is all the way out.
int Interpreter::staffOpen(const Command& c) {
    if (TesterCommands::staffOut()) return EXIT_OK;
    // A staff that is shown but not yet out needs no tap, only the wait below.
    if (!TesterCommands::staffShown()) {
        if (const int code = tapAt(c, TesterCommands::staffPoint(point_)); code != EXIT_OK) return code;
    }
    for (int i = 0; i < kStaffFrames && !TesterCommands::staffOut(); ++i) frames(1);
    if (!TesterCommands::staffOut())
        return fault(c, commandInfo(c.kind).name + std::string(": the staff did not come out"));
    return EXIT_OK;
}

// The upward drag unless the staff is in already, then runs until it is all the way in.
int Interpreter::staffClose(const Command& c) {
    if (TesterCommands::staffIn()) return EXIT_OK;
    if (TesterCommands::staffShown()) {
        // Called for its reason alone: the drag takes its two ends from the calls below.
        if (const std::string why = TesterCommands::staffPoint(point_); !why.empty())
            return fault(c, "staff: " + why);
        const platform::Vec2 from = TesterCommands::staffDragFrom(), to = TesterCommands::staffDragTo();
        // A command made up for the drag; its four numbers leave the step count at kDragFrames.
        Command up;
        up.numbers = {from.x, from.y, to.x, to.y};
        drag(up);
    }
    for (int i = 0; i < kStaffFrames && !TesterCommands::staffIn(); ++i) frames(1);
    if (!TesterCommands::staffIn()) return fault(c, "staff: the staff did not go in");
    return EXIT_OK;
}

// The word's notes, one tap every kSayFrames frames, after opening the staff when it is in.
int Interpreter::say(const Command& c) {
    // The whole word is checked before the first touch, so a letter without a note leaves the game
    // as it was.
    for (const char letter : c.text)
        if (letter != ' ' && Musicom::letterIndex(letter) < 0)
            return fault(c, std::string("say: '") + letter + "' has no note");
    if (!TesterCommands::staffShown()) {
        if (const int code = staffOpen(c); code != EXIT_OK) return code;
    }
    for (const char letter : c.text) {
        // A space is a rest as long as a letter.
        if (letter == ' ') {
            frames(kSayFrames);
            continue;
        }
        // Asked again for each letter, because frames run in between and the staff may go in
        // during the word.
        if (!TesterCommands::staffShown())
            return fault(c, std::string("say: the staff was put away before '") + letter + "'");
        if (const int code = tapAt(c, TesterCommands::notePoint(letter, point_)); code != EXIT_OK)
            return code;
        // tapAt has run one frame already, so nine more make ten per letter: "AB C" takes 40
        // frames once the staff is shown.
        frames(kSayFrames - 1);
    }
    return EXIT_OK;
}

// A tap on the firefly where it lies to reveal it (unless it shows), another where it has drifted
// to, to catch it.
int Interpreter::catchFirefly(const Command& c) {
    if (!TesterCommands::fireflyShown()) {
        if (const int code = tapAt(c, TesterCommands::fireflyPoint(point_)); code != EXIT_OK) return code;
        if (!TesterCommands::fireflyShown())
            return fault(c, "catch: the tap at " + pointText() + " did not reveal the firefly");
    }
    // The point is looked up again, since the firefly has moved since the first tap.
    if (const int code = tapAt(c, TesterCommands::fireflyPoint(point_)); code != EXIT_OK) return code;
    if (!TesterCommands::fireflyCaught())
        return fault(c, "catch: the tap at " + pointText() + " did not catch the firefly");
    return EXIT_OK;
}

// Where the last tester command tapped, as "(X, Y)".
std::string Interpreter::pointText() const {
    // Two numbers in %g form take far fewer than 64 characters.
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", static_cast<double>(point_.x),
                  static_cast<double>(point_.y));
    return text;
}

void Interpreter::dragTouch(const Command& c) {
    const float x1 = static_cast<float>(c.numbers.at(0)), y1 = static_cast<float>(c.numbers.at(1));
    const float x2 = static_cast<float>(c.numbers.at(2)), y2 = static_cast<float>(c.numbers.at(3));
    // The optional fifth number is the step count. With zero the loop is skipped, so nothing is
    // divided by it, and the touch goes down and up with no frame between.
    const int steps = c.numbers.size() > 4 ? static_cast<int>(c.numbers[4]) : kDragFrames;
    sink_.touchDown(x1, y1);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        // From x 100 to 200 in 10 steps, step 5 has t 0.5 and moves to 150. The last step has t 1,
        // so the finger reaches the end point before it is lifted there.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        sink_.touchMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    sink_.touchUp(x2, y2);
}

// Why no frame runs any more.
std::string Interpreter::whyNoFrames() const {
    // The end is tested before the start, and what remains is a session that was closed.
    if (sink_.hasEnded()) return "the app has ended (the back key on a splash or the menu)";
    if (!sink_.started()) return "the game has not started";
    return "the session is over";
}

// Without a director there is nothing to pause, which counts as not in the background.
bool Interpreter::inBackground() {
    const platform::Director* director = platform::Director::existing();
    return director && !director->isAnimating();
}

// Says something about a command that is carried out all the same.
void Interpreter::note(const Command& c, const std::string& message) {
    err_ << settings_.name << ':' << c.line << ": " << format(c) << ": " << message << '\n';
}

// Returns the code as well as writing the message, so that a handler can report and leave in one
// statement.
int Interpreter::fault(const Command& c, const std::string& message) {
    err_ << settings_.name << ':' << c.line << ": " << message << '\n';
    return EXIT_SCRIPT_ERROR;
}

}  // namespace script
