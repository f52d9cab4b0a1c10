#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/Script.h"

class HeadlessGame;

// Plays parsed scripts on a headless game.
namespace script {

// Exit codes of a run.
constexpr int EXIT_OK = 0;
// An expectation failed.
constexpr int EXIT_EXPECTATION = 1;
// The script or the command line is wrong, or a command could not be carried out.
constexpr int EXIT_SCRIPT_ERROR = 2;

struct RunSettings {
    // Shown in messages: "NAME:LINE: ...".
    std::string name = "script";
    // Print the state line after every frame.
    bool trace = false;
};

// Whether a script needs the drawing backend (it takes screenshots).
bool needsRendering(const std::vector<Command>& commands);

// Plays the commands on a started game; print and trace write to out, failures to err. Returns one of
// the exit codes above.
int run(HeadlessGame& game, const std::vector<Command>& commands, const RunSettings& settings,
        std::ostream& out, std::ostream& err);

// The commands and state keys, for the runner's --help.
std::string commandsHelp();
std::string keysHelp();

}  // namespace script
