#pragma once

#include <string>

#include "app/HeadlessGame.h"
#include "drive/ScriptRunner.h"

// The runner's command line.
struct RunnerOptions {
    // --help and --monkey-bounds answer at once: the options after them are not read.
    enum class Answer { Run, Help, Bounds };
    Answer answer = Answer::Run;
    HeadlessOptions game;
    script::RunSettings settings;
    std::string scriptPath;  // "-" for standard input
    bool overlay = false;
    std::string renderer;  // empty: frames drawn only for screenshots
    bool monkey = false;
    bool monkeyDraws = false;
    unsigned long long monkeySeed = 0;
    unsigned long long monkeyFrames = 10000;
    // The command line less the monkey's frame count: what replays a monkey's run.
    std::string replay = "musicom-run";
};

// Parses argv; on a fault returns false with the message in *error.
bool parseRunnerOptions(int argc, char** argv, RunnerOptions& options, std::string* error);
