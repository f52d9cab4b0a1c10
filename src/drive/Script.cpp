/*
 * Turns script text into Command values and back into lines, with one table of commands behind
 * both directions. parse cuts the text into lines and words, finds the table row by the first word
 * and hands the other words to takeArgument, which checks each by its kind and stores it in the
 * Command. format walks the same row's arguments to write a line, and holds compares a value read
 * from the game with a parsed expectation. The table also names the Interpreter method for each
 * command, but nothing here calls it. Apart from constant tables, no state lasts between calls.
 */
#include "drive/Script.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "drive/Interpreter.h"
#include "drive/StateKeys.h"

namespace script {

namespace {

// The order inside a row matters: arguments are read left to right, so Key and Operator must come
// before the Value checked against them, and an optional argument or one taking the rest of the
// line must come last. Wait stays the first row because commandInfo falls back to it. The ranges
// in the help texts, such as 1..72 for warp, are not checked by the parser: it passes on a whole
// number of 0 or more as given.
const std::vector<CommandInfo> commands = {
    {CommandKind::Wait,
     "wait",
     {{ArgumentKind::Count, "N"}},
     "run N frames (none while the app is in the background, as on the device: the wait says so)",
     &Interpreter::wait},
    {CommandKind::Tap,
     "tap",
     {{ArgumentKind::Coordinate, "X"}, {ArgumentKind::Coordinate, "Y"}},
     "touch down, one frame, touch up at design point (X, Y): origin top-left, y down",
     &Interpreter::tap},
    {CommandKind::Down,
     "down",
     {{ArgumentKind::Coordinate, "X"}, {ArgumentKind::Coordinate, "Y"}},
     "touch down at (X, Y), delivered before the next frame",
     &Interpreter::down},
    {CommandKind::Move,
     "move",
     {{ArgumentKind::Coordinate, "X"}, {ArgumentKind::Coordinate, "Y"}},
     "move the touch to (X, Y)",
     &Interpreter::moveTouch},
    {CommandKind::Up,
     "up",
     {{ArgumentKind::Coordinate, "X"}, {ArgumentKind::Coordinate, "Y"}},
     "lift the touch at (X, Y)",
     &Interpreter::up},
    {CommandKind::Cancel, "cancel", {}, "cancel the touch", &Interpreter::cancel},
    {CommandKind::Back, "back", {}, "the device's back key", &Interpreter::back},
    {CommandKind::Pause,
     "pause",
     {},
     "the app goes to the background (the frame clock stops)",
     &Interpreter::pause},
    {CommandKind::Resume, "resume", {}, "the app comes back to the foreground", &Interpreter::resume},
    {CommandKind::ContextLost,
     "context-lost",
     {},
     "the graphics context is recreated",
     &Interpreter::contextLost},
    {CommandKind::Shot,
     "shot",
     {{ArgumentKind::Word, "FILE.png"}},
     "screenshot of what the window shows now",
     &Interpreter::shot},
    {CommandKind::Print, "print", {}, "one line \"key=value ...\" of every state key", &Interpreter::print},
    {CommandKind::Expect,
     "expect",
     {{ArgumentKind::Key, "KEY"}, {ArgumentKind::Operator, "OP"}, {ArgumentKind::Value, "VALUE"}},
     "check a state key; OP is one of == != < <= > >=; a failed check prints the line and the state "
     "and ends the run with exit code 1",
     &Interpreter::expect},
    {CommandKind::Play,
     "play",
     {{ArgumentKind::Count, "SLOT"}},
     "tester's shortcut: use save slot SLOT (0..2) and install the play screen through the screen "
     "machine's fade, as from the menu; runs the frames until the play screen is installed",
     &Interpreter::play},
    {CommandKind::Warp,
     "warp",
     {{ArgumentKind::Count, "N"}},
     "in play: go to screen N (1..72) the way a change of world goes (60-frame fade, the hero "
     "standing at the world's start position, control on arrival); runs the frames of the fade",
     &Interpreter::warp},
    {CommandKind::Endings,
     "endings",
     {},
     "tester's shortcut: install the closing sequence (screen 6) through the screen machine's fade, "
     "as play leaves it after the last quest, with the teaser music started; runs the frames until it "
     "is installed",
     &Interpreter::endings},
    {CommandKind::Touch,
     "touch",
     {{ArgumentKind::Count, "N"}},
     "in play: tap object N's tap area (0..36) at its centre, or at the point nearest to it that the hero, "
     "a companion or a bubble of the open ring does not cover; fails when object N is not on the screen or "
     "its whole area is covered",
     &Interpreter::touch},
    {CommandKind::Pick,
     "pick",
     {{ArgumentKind::Count, "ITEM"}},
     "in play: open the inventory by tapping the hero when it is closed (running the frames of its "
     "opening), then tap the bubble holding ITEM (1..21) so that it is picked for use; fails when ITEM is "
     "not shown",
     &Interpreter::pick},
    {CommandKind::Fly,
     "fly",
     {},
     "in play: tap the fly; fails when it has not joined or is hidden",
     &Interpreter::fly},
    {CommandKind::Cat,
     "cat",
     {},
     "in play: tap the cat; fails when it has not joined or is hidden",
     &Interpreter::cat},
    {CommandKind::Go,
     "go",
     {{ArgumentKind::Direction, "left|right|up|down"}},
     "in play: tap a point of that exit's tap zone that no object, companion or bubble claims; fails when "
     "the screen has no exit that way a tap can take",
     &Interpreter::go},
    {CommandKind::Drag,
     "drag",
     {{ArgumentKind::Coordinate, "X1"},
      {ArgumentKind::Coordinate, "Y1"},
      {ArgumentKind::Coordinate, "X2"},
      {ArgumentKind::Coordinate, "Y2"},
      {ArgumentKind::Count, "FRAMES", true}},
     "touch down at (X1, Y1), move to (X2, Y2) over FRAMES frames (10 when left out), lift there",
     &Interpreter::drag},
    {CommandKind::Until,
     "until",
     {{ArgumentKind::Key, "KEY"},
      {ArgumentKind::Operator, "OP"},
      {ArgumentKind::Value, "VALUE"},
      {ArgumentKind::Count, "MAX", true}},
     "run frames until the check (as expect's) holds, none when it holds already; after MAX frames (3000 "
     "when left out) print the line and the state and end the run with exit code 1",
     &Interpreter::until},
    {CommandKind::Give,
     "give",
     {{ArgumentKind::Item, "ITEM|musicom"}},
     "in play: tester's shortcut: add ITEM (1..35) to the inventory as an object's reward does, or make the "
     "hero own the Musicom as the statue's success does, for scripts that start mid-game",
     &Interpreter::give},
    {CommandKind::Staff,
     "staff",
     {{ArgumentKind::Choice, "open|close", false, {"open", "close"}}},
     "in play: open: tap the Musicom's tap zone at the top centre and run the frames until the staff is out; "
     "close: drag up from below the staff to the top and run until it is in; nothing when it is so already; "
     "fails when the hero does not own the Musicom or the staff does not move",
     &Interpreter::staff},
    {CommandKind::Say,
     "say",
     {{ArgumentKind::Word, "WORD", false, {}, true}},
     "in play: staff open when the staff is in, then tap each letter's note (a..z) at the centre of its "
     "picture, one tap every 10 frames; a space taps nothing for 10 frames; the staff stays out (unless the "
     "game puts it away); fails on another character or when the staff is put away before the word ends. "
     "WORD may hold spaces, as a spoken sentence does (each a free position): quoted (say \"what do you "
     "want\") or as the rest of the line (say what do you want, one space between two words)",
     &Interpreter::say},
    {CommandKind::Catch,
     "catch",
     {},
     "in play: reveal the screen's firefly by a tap on the centre of its picture, then catch it by a second "
     "tap where it has drifted to (no reveal when it shows already); fails when the screen has none, it is "
     "caught already or a tap did not take",
     &Interpreter::catchFirefly},
    {CommandKind::Frog,
     "frog",
     {{ArgumentKind::Count, "N"}},
     "in play: tap frog N (0..4, the letters h e l l o) of the pond of screen 3 where it is drawn, zoomed "
     "or not, at a point no other frog's tap area holds (its centre when that is free); fails off screen 3 "
     "or once the frogs are gone",
     &Interpreter::frog},
    {CommandKind::Cocoon,
     "cocoon",
     {{ArgumentKind::Count, "N"}},
     "in play: tap cocoon N (0..5, the letters e n a t g r) of screen 57 at a point no other cocoon's tap "
     "area holds (its centre when that is free); fails off screen 57 or once the cocoons are gone",
     &Interpreter::cocoon},
    {CommandKind::Scene,
     "scene",
     {},
     "print every picture of the scene in drawing order, one a line: \"scene N layer=L picture=PATH "
     "[frame=X,Y,W,H] x= y= w= h= opacity= scale=SX,SY z= visible=0|1\": its layer (play, hud, hint, "
     "play.fade, machine, fade, bands, cover, menu, room, endings, logo), the picture's path in the pack, "
     "the frame of a sheet it shows (points of the picture), the top-left corner and size as drawn in "
     "design points, its opacity, scale and drawing order among its siblings, and whether the renderer "
     "draws it (it and every node above it visible, its frame not empty)",
     &Interpreter::scene},
};

// The words takeArgument accepts for go. Its error message and the argument's name in the table
// spell the same four words out separately, so a change here has to be made there too.
constexpr const char* directions[] = {"left", "right", "up", "down"};
// The one word give takes in place of an item.
constexpr const char* kMusicomItem = "musicom";

// Pairs a comparison's spelling with its enum value. The list is read both ways: takeArgument
// looks up the text, compareText looks up the value.
struct Operator {
    const char* text;
    Compare compare;
};
// Words are matched whole, so "<" standing before "<=" cannot swallow it and the order of the rows
// is free. The unknown comparison message lists the six signs by hand.
constexpr Operator operators[] = {
    {"==", Compare::Equal},     {"!=", Compare::NotEqual}, {"<", Compare::Less},
    {"<=", Compare::LessEqual}, {">", Compare::Greater},   {">=", Compare::GreaterEqual},
};

// Accepts what strtod reads, provided it uses up the whole word: "1e3" gives 1000, "12px" is
// refused. The empty word needs its own test, since strtod would stop at the start, which is also
// the end, and pass it as 0. The finite test turns away "inf", "nan" and overflows such as
// "1e999". out is left alone on failure.
bool parseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    const char* begin = word.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end != begin + word.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// from_chars reads an int, so "3.5" fails because reading stops at the point, "+5" because a plus
// sign is not taken, and a number past the int range by its error code. "-5" does parse and is
// turned away by the sign test. The result goes into a double, which holds any 32-bit int exactly,
// because Command keeps its numbers that way.
bool parseCount(const std::string& word, double& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < 0) return false;
    out = value;
    return true;
}

// Splits a line into words at blanks; double quotes group a word (and allow an empty one); a word
// beginning with "#" starts a comment.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    // Appends to words without clearing it, so the caller passes an empty list. On an unclosed
    // quote it returns false with the words before the quote already added.
    std::size_t i = 0;
    while (i < line.size()) {
        // The carriage return counts as a blank because parse cuts at the line feed alone: in a
        // file with CRLF line ends it would otherwise stick to the last word of the line.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word begins, so shot a#1.png keeps its "#", and so does a quoted
        // word that starts with one.
        if (line[i] == '#') break;
        std::string word;
        // A quote groups only at the start of a word; further in it is an ordinary character.
        // There is no escape, so a quoted word cannot hold a double quote. After the closing quote
        // a new word may begin without a blank: "a"b gives the two words a and b.
        if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                error = "unclosed quote";
                return false;
            }
            word = std::string(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

// Puts a word from the script between single quotes for an error message, so that an empty or
// blank word still shows.
std::string quoted(const std::string& word) {
    return "'" + word + "'";
}

// Nine significant digits without trailing zeros: 10 gives "10", 0.5 gives "0.5" and
// MAX_COORDINATE gives "1000000" and not an exponent. The longest result, with sign, point and a
// three-digit exponent, is well within the 32 bytes.
std::string formatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// Fills one argument of a command; an error message when the word does not fit.
std::string takeArgument(const CommandInfo& info, const Argument& argument, const std::string& word,
                         Command& command) {
    // Counts and coordinates are appended to numbers, so their position there follows the table's
    // order. Word, Key, Choice, Direction and the musicom form of Item share the one text field,
    // so a row can hold one argument of these kinds; a second would overwrite the first.
    double number = 0;
    switch (argument.kind) {
        case ArgumentKind::Count:
            if (!parseCount(word, number))
                return std::string(info.name) + ": " + argument.name +
                       " must be a whole number of 0 or more, not " + quoted(word);
            command.numbers.push_back(number);
            return {};
        case ArgumentKind::Coordinate:
            if (!parseNumber(word, number) || std::fabs(number) > MAX_COORDINATE)
                return std::string(info.name) + ": " + argument.name + " must be a number from " +
                       formatNumber(-MAX_COORDINATE) + " to " + formatNumber(MAX_COORDINATE) + ", not " +
                       quoted(word);
            command.numbers.push_back(number);
            return {};
        case ArgumentKind::Word:
            if (word.empty()) return std::string(info.name) + ": " + argument.name + " is empty";
            command.text = word;
            return {};
        case ArgumentKind::Key:
            // Checking the key while parsing stops a misspelt one before the script starts, rather
            // than at the frame where its line would be reached.
            if (!findStateKey(word))
                return "unknown state key " + quoted(word) + " (musicom-run --help lists them)";
            command.text = word;
            return {};
        case ArgumentKind::Operator:
            for (const Operator& op : operators) {
                if (word == op.text) {
                    command.compare = op.compare;
                    return {};
                }
            }
            return "unknown comparison " + quoted(word) + " (one of == != < <= > >=)";
        case ArgumentKind::Choice:
            for (const char* choice : argument.choices) {
                if (word == choice) {
                    command.text = word;
                    return {};
                }
            }
            return std::string(info.name) + ": " + quoted(word) + " is not one of " + argument.name;
        case ArgumentKind::Item:
            // The word is tried before the number. text then tells the two forms apart: it is
            // "musicom" for the one and stays empty for an item number, which is how format
            // chooses what to write.
            if (word == kMusicomItem) {
                command.text = word;
                return {};
            }
            if (!parseCount(word, number))
                return std::string(info.name) + ": " + argument.name +
                       " must be a whole number of 0 or more " + "or " + kMusicomItem + ", not " +
                       quoted(word);
            command.numbers.push_back(number);
            return {};
        case ArgumentKind::Direction:
            for (const char* direction : directions) {
                if (word == direction) {
                    command.text = word;
                    return {};
                }
            }
            return std::string(info.name) + ": " + quoted(word) + " is not one of left, right, up, down";
        case ArgumentKind::Value: {
            // Relies on text and compare having been filled by the Key and Operator arguments
            // before it. The key decides what fits: a numeric key needs a number, a text key takes
            // any word but only == and !=.
            const StateKey* key = findStateKey(command.text);
            if (key && key->numeric && !parseNumber(word, number))
                return "key " + command.text + " is a number; " + quoted(word) + " is not";
            if (key && !key->numeric && command.compare != Compare::Equal &&
                command.compare != Compare::NotEqual)
                return "key " + command.text + " is text: only == and != compare it";
            // The word is kept as typed even for a numeric key; number is only the check, and
            // holds parses the value again when it compares.
            command.value = word;
            return {};
        }
    }
    return {};
}

}  // namespace

// An optional argument is put in brackets, so drag gives "drag X1 Y1 X2 Y2 [FRAMES]". Both parse's
// argument count error and the runner's help show this text.
std::string usage(const CommandInfo& info) {
    std::string text = info.name;
    for (const Argument& argument : info.arguments) {
        text += ' ';
        text += argument.optional ? "[" + std::string(argument.name) + "]" : argument.name;
    }
    return text;
}

// The table is filled when the program's static objects are initialised, so another source file's
// static initialiser must not rely on it being ready.
const std::vector<CommandInfo>& commandTable() {
    return commands;
}

// A kind without a row gets the first one, wait, so that a reference can always be returned. A new
// CommandKind therefore needs its row, or format would write it as a wait.
const CommandInfo& commandInfo(CommandKind kind) {
    for (const CommandInfo& info : commands)
        if (info.kind == kind) return info;
    return commands.front();
}

ParseResult parse(std::string_view text) {
    ParseResult result;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a line feed; it then ends with the text. Empty text goes through
        // the loop once as a single blank line and gives an empty list without an error.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        start = end + 1;

        std::vector<std::string> words;
        std::string error;
        // Clears the commands already parsed, so a caller cannot play the first half of a script
        // whose later line is wrong.
        const auto fail = [&](std::string message) {
            result.error = std::move(message);
            result.errorLine = lineNumber;
            result.commands.clear();
        };
        if (!splitWords(line, words, error)) {
            fail(error);
            return result;
        }
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }

        const CommandInfo* info = nullptr;
        // The search runs through the whole table without stopping at a match, so names must be
        // unique: of two equal ones the later row would win.
        for (const CommandInfo& candidate : commands)
            if (words[0] == candidate.name) info = &candidate;
        if (!info) {
            fail("unknown command " + quoted(words[0]) + " (musicom-run --help lists them)");
            return result;
        }
        // The arguments that must be given; together with the row's size this makes the permitted
        // range, 4 to 5 words for drag.
        std::size_t required = 0;
        for (const Argument& argument : info->arguments) required += argument.optional ? 0 : 1;
        // A last argument that takes the rest of the line gathers the words past it.
        if (!info->arguments.empty() && info->arguments.back().rest &&
            words.size() > info->arguments.size() + 1) {
            // Joins the surplus words to the last argument before the count is checked. With "say
            // what do you want" there are five words and one argument: the four after the name
            // become "what do you want", words shrinks to the name alone and the joined text is
            // added, leaving one argument. A quoted sentence is a single word already and skips
            // this.
            std::string rest = words[info->arguments.size()];
            for (std::size_t i = info->arguments.size() + 1; i < words.size(); ++i) rest += ' ' + words[i];
            words.resize(info->arguments.size());
            words.push_back(std::move(rest));
        }
        // The command's own name is in words[0], hence one less; below, argument i is read from
        // words[i + 1].
        const std::size_t given = words.size() - 1;
        if (given < required || given > info->arguments.size()) {
            const std::size_t most = info->arguments.size();
            // "4 or 5" for drag, a plain "2" for tap. Naming just the two ends is complete as long
            // as a row has at most one optional argument.
            const std::string count = required == most
                                          ? std::to_string(most)
                                          : std::to_string(required) + " or " + std::to_string(most);
            fail(std::string(info->name) + " takes " + count + " argument" + (most == 1 ? "" : "s") + ": " +
                 usage(*info));
            return result;
        }
        Command command;
        command.kind = info->kind;
        command.line = lineNumber;
        // Runs over the words given, not the row's arguments, so an optional one left out adds
        // nothing to numbers and the command's method can tell by their count.
        for (std::size_t i = 0; i < given; ++i) {
            std::string message = takeArgument(*info, info->arguments[i], words[i + 1], command);
            if (!message.empty()) {
                fail(std::move(message));
                return result;
            }
        }
        result.commands.push_back(std::move(command));
        if (end == text.size()) break;
    }
    return result;
}

// The reverse of the lookup in takeArgument. The last return serves a value that is not in the
// list.
const char* compareText(Compare compare) {
    for (const Operator& op : operators)
        if (op.compare == compare) return op.text;
    return "==";
}

// Walks the table row as parse does, taking numbers in turn through nextNumber. For a drag with
// the numbers 1, 2, 30, 40 it writes "drag 1 2 30 40" and leaves FRAMES out.
std::string format(const Command& command) {
    const CommandInfo& info = commandInfo(command.kind);
    std::string line = info.name;
    std::size_t nextNumber = 0;
    for (const Argument& argument : info.arguments) {
        const bool numeric =
            argument.kind == ArgumentKind::Count || argument.kind == ArgumentKind::Coordinate;
        // Stops at an optional number the command does not have. Writing "0" as for a required one
        // would change the meaning: until without MAX would come back with a limit of 0 in place
        // of its default.
        if (argument.optional && numeric && nextNumber >= command.numbers.size()) break;
        line += ' ';
        switch (argument.kind) {
            case ArgumentKind::Direction:
            case ArgumentKind::Choice:
                line += command.text;
                break;
            case ArgumentKind::Item:
                if (!command.text.empty()) {
                    line += command.text;
                } else {
                    line +=
                        nextNumber < command.numbers.size() ? formatNumber(command.numbers[nextNumber]) : "0";
                    ++nextNumber;
                }
                break;
            case ArgumentKind::Count:
            case ArgumentKind::Coordinate:
                line += nextNumber < command.numbers.size() ? formatNumber(command.numbers[nextNumber]) : "0";
                ++nextNumber;
                break;
            case ArgumentKind::Word:
                // Without the quotes a file name holding a space would be read back as two
                // arguments.
                line +=
                    command.text.find(' ') != std::string::npos ? "\"" + command.text + "\"" : command.text;
                break;
            case ArgumentKind::Key:
                line += command.text;
                break;
            case ArgumentKind::Operator:
                line += compareText(command.compare);
                break;
            case ArgumentKind::Value:
                // An empty value has to be written as a pair of quotes, or the line would be one
                // argument short when parsed.
                line += command.value.empty() || command.value.find(' ') != std::string::npos
                            ? "\"" + command.value + "\""
                            : command.value;
                break;
        }
    }
    return line;
}

// Used for a check on a state key, with numeric telling how that key's value is to be read. For
// text, anything but != is treated as ==, which suffices because takeArgument refuses the ordering
// signs for text keys.
bool holds(const Command& expect, const std::string& actual, bool numeric) {
    if (!numeric) {
        const bool equal = actual == expect.value;
        return expect.compare == Compare::NotEqual ? !equal : equal;
    }
    double a = 0;
    double b = 0;
    // When either side is not a number the check fails whatever the comparison, != included.
    if (!parseNumber(actual, a) || !parseNumber(expect.value, b)) return false;
    // The tolerance counts in the ordering signs too, so they agree with ==. For 0.3000001 against
    // 0.3 the difference is about 1e-7: == , <= and >= hold, while != , < and > do not.
    const bool equal = std::fabs(a - b) <= 1e-6;
    switch (expect.compare) {
        case Compare::Equal:
            return equal;
        case Compare::NotEqual:
            return !equal;
        case Compare::Less:
            return a < b && !equal;
        case Compare::LessEqual:
            return a < b || equal;
        case Compare::Greater:
            return a > b && !equal;
        case Compare::GreaterEqual:
            return a > b || equal;
    }
    return false;
}

}  // namespace script
