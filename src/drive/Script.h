#pragma once

#include <string>
#include <string_view>
#include <vector>

// Scripts of a headless run: one command a line, "#" starts a comment. The runner plays them, the
// desktop game replays them and records its input as one. A new command is a kind here and a row
// of the command table in Script.cpp, which names its method of the one interpreter
// (Interpreter.h), which both play.
namespace script {

enum class CommandKind {
    Wait,
    Tap,
    Down,
    Move,
    Up,
    Cancel,
    Back,
    Pause,
    Resume,
    ContextLost,
    Shot,
    Print,
    Expect,
    Play,
    Warp,
    Endings,
    Touch,
    Pick,
    Fly,
    Cat,
    Go,
    Drag,
    Until,
    Give,
    Staff,
    Say,
    Catch,
    Frog,
    Cocoon,
    Scene,
};

enum class Compare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

struct Command {
    CommandKind kind = CommandKind::Wait;
    // The line of the script it came from, from 1.
    int line = 0;
    // Numeric arguments in order: the frame count of wait, X and Y of the touches; an optional one
    // left out is not there.
    std::vector<double> numbers;
    // The file of shot, the state key of expect and until, the direction of go, open or close of
    // staff, the word of say, "musicom" of give.
    std::string text;
    // The comparison and expected value of expect.
    Compare compare = Compare::Equal;
    std::string value;
};

// The largest coordinate a script may give, either way: far past any window a frame the apps take
// makes, and small enough for every conversion on the way to a touch.
constexpr double MAX_COORDINATE = 1e6;

enum class ArgumentKind {
    Count,       // a whole number, 0 or more: goes to numbers
    Coordinate,  // a number from -MAX_COORDINATE to MAX_COORDINATE: goes to numbers
    Word,        // any word (a file name): goes to text
    Key,         // a state key of StateKeys.h: goes to text
    Operator,    // == != < <= > >=: goes to compare
    Value,       // a number for a numeric key, else any word ("" for empty text): goes to value
    Direction,   // left, right, up or down: goes to text
    Choice,      // one of the argument's choices: goes to text
    Item,        // a whole number, 0 or more (goes to numbers), or "musicom" (goes to text)
};

struct Argument {
    ArgumentKind kind;
    // As the help shows it.
    const char* name;
    // May be left out at the end of the line (the help shows it in brackets).
    bool optional = false;
    // The words a Choice takes.
    std::vector<const char*> choices = {};
    // The last argument takes the rest of the line: the words after it join it, one space apart.
    bool rest = false;
};

class Interpreter;

// One row of the command table, for parsing, formatting, the runner's help and carrying it out.
struct CommandInfo {
    CommandKind kind;
    const char* name;
    std::vector<Argument> arguments;
    const char* help;
    int (Interpreter::*action)(const Command&);
};

const std::vector<CommandInfo>& commandTable();
// "name ARG ...", as the help shows a command.
std::string usage(const CommandInfo& info);
const CommandInfo& commandInfo(CommandKind kind);

struct ParseResult {
    std::vector<Command> commands;
    // Empty when the script is sound; otherwise the first fault, with its line.
    std::string error;
    int errorLine = 0;
    bool ok() const { return error.empty(); }
};

ParseResult parse(std::string_view text);

// The command as one script line (the way the desktop game records input).
std::string format(const Command& command);
const char* compareText(Compare compare);
// Whether an expectation holds for a value read from the game. Numbers compare numerically, with
// a tolerance of 1e-6 for equality; text only for (in)equality.
bool holds(const Command& expect, const std::string& actual, bool numeric);

}  // namespace script
