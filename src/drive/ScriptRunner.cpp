/*
 * Plays a parsed script by handing its commands in order to one Interpreter, and builds the help
 * text for commands and state keys from the tables that parsing uses. run ends early when a
 * command returns a code other than EXIT_OK or when the sink is closed.
 */
#include "drive/ScriptRunner.h"

#include <cstdio>
#include <ostream>

#include "drive/InputSink.h"
#include "drive/Interpreter.h"
#include "drive/KeyGroups.h"
#include "drive/PlayShortcuts.h"
#include "drive/SceneList.h"
#include "drive/StateKeys.h"
#include "drive/TesterCommands.h"
#include "musicom/Musicom.h"
#include "platform/Director.h"

namespace script {

// Only shot counts here; print and scene report as text.
bool needsRendering(const std::vector<Command>& commands) {
    for (const Command& command : commands)
        if (command.kind == CommandKind::Shot) return true;
    return false;
}

int run(InputSink& sink, const std::vector<Command>& commands, const RunSettings& settings, std::ostream& out,
        std::ostream& err) {
    // One interpreter serves the whole run, so what it keeps lasts from command to command.
    Interpreter interpreter(sink, settings, out, err);
    for (const Command& command : commands) {
        // A closed sink skips the remaining commands and still returns EXIT_OK.
        if (sink.closed()) break;
        const int code = interpreter.carryOut(command);
        if (code != EXIT_OK) return code;
    }
    return EXIT_OK;
}

namespace {
// "  term    help", the help wrapped at 100 columns and indented under itself.
std::string helpEntry(const std::string& term, const std::string& help, std::size_t column) {
    constexpr std::size_t kWidth = 100;
    std::string text = "  " + term;
    // Two blanks must fit between term and help. At column 26 a term of 22 characters stays on the
    // line; "drag X1 Y1 X2 Y2 [FRAMES]", with 25, gets its own.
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
        // A lineLength equal to column means no word is on the line yet, so an overlong word is
        // written there instead of wrapping again.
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
        start = end + 1;
    }
    return text + '\n';
}
}  // namespace

std::string commandsHelp() {
    std::string text;
    for (const CommandInfo& info : commandTable()) text += helpEntry(usage(info), info.help, 26);
    return text;
}

std::string keysHelp() {
    std::string text;
    for (const StateKey& key : stateKeys())
        text += helpEntry(key.name, std::string(key.help) + (key.numeric ? "" : " (text)"), 14);
    for (const StateKeyPattern& key : stateKeyPatterns())
        text += helpEntry(key.name, std::string(key.help) + (key.numeric ? "" : " (text)"), 14);
    return text;
}

}  // namespace script
