/*
 * Carries out a parsed script on a headless game, one command after the other, and stops at the
 * first that fails. Wait and Tap advance the game through stepFrames, which also prints the trace;
 * the other input commands just pass their event on. Expect finds its value through the state key
 * table, the same one that keysHelp lists. The help texts are laid out by helpEntry from the
 * command and key tables.
 */
#include "app/ScriptRunner.h"

#include <ostream>

#include "app/HeadlessGame.h"
#include "app/StateKeys.h"

namespace script {

namespace {

// Tracing steps the frames singly, because the state line has to be printed between them;
// otherwise the whole count goes to the game in one call.
void stepFrames(HeadlessGame& game, int frames, const RunSettings& settings, std::ostream& out) {
    if (!settings.trace) {
        game.step(frames);
        return;
    }
    for (int i = 0; i < frames; ++i) {
        game.step();
        out << stateLine(game) << '\n';
    }
}

}  // namespace

// One Shot anywhere is enough, even if a failing command before it would keep it from being
// reached.
bool needsRendering(const std::vector<Command>& commands) {
    for (const Command& command : commands)
        if (command.kind == CommandKind::Shot) return true;
    return false;
}

int run(HeadlessGame& game, const std::vector<Command>& commands, const RunSettings& settings,
        std::ostream& out, std::ostream& err) {
    for (const Command& command : commands) {
        // The coordinates are read only when x() or y() is called, so commands without numbers
        // pass through here unharmed. A missing number makes at() throw std::out_of_range.
        const auto x = [&] { return static_cast<float>(command.numbers.at(0)); };
        const auto y = [&] { return static_cast<float>(command.numbers.at(1)); };
        switch (command.kind) {
            case CommandKind::Wait:
                stepFrames(game, static_cast<int>(command.numbers.at(0)), settings, out);
                break;
            case CommandKind::Tap:
                // One frame runs between press and release, so the game sees the finger down for a
                // frame. None runs after the release: a script needs a Wait to let the game react
                // to it.
                game.touchDown(x(), y());
                stepFrames(game, 1, settings, out);
                game.touchUp(x(), y());
                break;
            case CommandKind::Down:
                game.touchDown(x(), y());
                break;
            case CommandKind::Move:
                game.touchMove(x(), y());
                break;
            case CommandKind::Up:
                game.touchUp(x(), y());
                break;
            case CommandKind::Cancel:
                game.touchCancel();
                break;
            case CommandKind::Back:
                game.backKey();
                break;
            case CommandKind::Pause:
                game.enterBackground();
                break;
            case CommandKind::Resume:
                game.enterForeground();
                break;
            case CommandKind::ContextLost:
                game.loseGraphicsContext();
                break;
            case CommandKind::Shot:
                if (!game.screenshot(command.text)) {
                    err << settings.name << ':' << command.line << ": cannot write the screenshot "
                        << command.text << '\n';
                    return EXIT_SCRIPT_ERROR;
                }
                break;
            case CommandKind::Play:
                if (!game.play(static_cast<int>(command.numbers.at(0)))) {
                    err << settings.name << ':' << command.line << ": cannot play slot "
                        << command.numbers.at(0) << " (slots are 0..2)\n";
                    return EXIT_SCRIPT_ERROR;
                }
                break;
            case CommandKind::Warp:
                if (!game.warp(static_cast<int>(command.numbers.at(0)))) {
                    err << settings.name << ':' << command.line << ": cannot warp to screen "
                        << command.numbers.at(0)
                        << " (screens are 1..72, in play, with no change under way)\n";
                    return EXIT_SCRIPT_ERROR;
                }
                break;
            case CommandKind::Print:
                out << stateLine(game) << '\n';
                break;
            case CommandKind::Expect: {
                const StateKey* key = findStateKey(command.text);
                if (!key) {
                    err << settings.name << ':' << command.line << ": unknown state key '" << command.text
                        << "'\n";
                    return EXIT_SCRIPT_ERROR;
                }
                // The value is read once, so the one tested is the one shown in the failure
                // message.
                const std::string actual = key->read(game);
                if (!holds(command, actual, key->numeric)) {
                    err << settings.name << ':' << command.line << ": " << format(command)
                        << " failed: " << key->name << '=' << actual << '\n'
                        << "state: " << stateLine(game) << '\n';
                    return EXIT_EXPECTATION;
                }
                break;
            }
        }
    }
    return EXIT_OK;
}

namespace {
// "  term    help", the help wrapped at 100 columns and indented under itself.
std::string helpEntry(const std::string& term, const std::string& help, std::size_t column) {
    constexpr std::size_t kWidth = 100;
    std::string text = "  " + term;
    // At least two spaces must separate term and help. With column 26 a term of 22 characters
    // still fits (2 + 22 + 2 = 26); one of 23 pushes its help to the next line.
    if (text.size() + 2 > column) {
        text += '\n';
        text.append(column, ' ');
    } else
        text.resize(column, ' ');
    std::size_t lineLength = column;
    std::size_t start = 0;
    while (start < help.size()) {
        std::size_t end = help.find(' ', start);
        if (end == std::string::npos) end = help.size();
        const std::string word = help.substr(start, end - start);
        // The 1 is the space before the word: on a line of 90 columns a word of 9 letters just
        // fits (90 + 1 + 9 = 100) and one of 10 wraps. The first word of a line is never wrapped,
        // so a word wider than the line runs over instead of leaving an empty line.
        if (lineLength > column && lineLength + 1 + word.size() > kWidth) {
            text += '\n';
            text.append(column, ' ');
            lineLength = column;
        } else if (lineLength > column) {
            text += ' ';
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
        // Steps over the space; after the last word this lands past the end of the help and ends
        // the loop.
        start = end + 1;
    }
    return text + '\n';
}
}  // namespace

std::string commandsHelp() {
    std::string text;
    // The column is where the help starts: 26 leaves room for a command with its arguments, while
    // the short key names below need just 14.
    for (const CommandInfo& info : commandTable()) text += helpEntry(usage(info), info.help, 26);
    return text;
}

std::string keysHelp() {
    std::string text;
    for (const StateKey& key : stateKeys())
        text += helpEntry(key.name, std::string(key.help) + (key.numeric ? "" : " (text)"), 14);
    return text;
}

}  // namespace script
