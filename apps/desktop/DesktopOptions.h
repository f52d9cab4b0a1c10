#pragma once

#include <string>
#include <vector>

#include "RendererChoice.h"
#include "platform/sdl/SdlWindow.h"

// A key pressed by a tester's option after a frame, as if from the keyboard.
struct KeyPress {
    long afterFrame = 0;
    platform::sdl::WindowEvent::Type key = platform::sdl::WindowEvent::Type::ToggleOverlay;
};

// The desktop game's command line.
struct DesktopOptions {
    int windowWidth = 960;
    int windowHeight = 720;
    std::string assetDir;  // default: the pack the build generates
    std::string saveDir;   // default: $XDG_DATA_HOME/musicom or ~/.local/share/musicom
    std::string recordFile;
    std::string replayFile;
    int playSlot = -1;   // --play: the save slot started (or loaded) at once; -1: none
    int warpScreen = 0;  // 0: none
    long seed = 1;
    bool mute = false;
    bool overlay = false;  // the tester's overlay shown from the start (F3 toggles it)
    RendererOption renderer = RendererOption::Auto;
    // Tester's options.
    long screenshotAfter = -1;  // frame after which F12 is pressed, -1 for never
    std::string screenshotFile;
    long quitAfter = -1;  // frames to run before quitting, -1 for no limit
    std::vector<KeyPress> presses;
    bool help = false;
};

// Parses argv; on a fault returns false with the message in *error.
bool parseDesktopOptions(int argc, char** argv, DesktopOptions& options, std::string* error);
std::string desktopUsage();
// The line of --help that says which renderer auto picks on this machine, and why.
std::string rendererChosenLine(const RendererPick& pick);
// The XDG data directory of the game: $XDG_DATA_HOME/musicom, else ~/.local/share/musicom; empty
// when neither can be found.
std::string defaultSaveDir();
