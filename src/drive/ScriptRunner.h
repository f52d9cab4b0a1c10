#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "drive/Script.h"

class InputSink;

// The one interpreter of scripts: musicom-run plays them on the headless game, the desktop game
// replays them on its window loop, both through an input sink, so a command added once works in both.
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
// the exit codes above; a sink that closes ends the run early, with EXIT_OK.
int run(InputSink& sink, const std::vector<Command>& commands, const RunSettings& settings, std::ostream& out,
        std::ostream& err);

// The commands and state keys, for the runner's --help.
std::string commandsHelp();
std::string keysHelp();

}  // namespace script
