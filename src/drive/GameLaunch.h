#pragma once

#include <string>

#include "platform/Backend.h"

// How the game is started: the device frame, the asset pack, the save files and the random seed.
struct LaunchSettings {
    // The device frame in pixels.
    int frameWidth = 320;
    int frameHeight = 240;
    // The asset pack's directory; empty for none (every picture and sound is missing).
    std::string assetRoot;
    // The writable directory for the save files.
    std::string writableDir;
    // Seed of the C library's random numbers (srand48).
    long seed = 1;
};

// Starts the game on a backend the way the app shell does, for the headless driver and the desktop
// game alike: a fresh director holding the backend, the asset and writable directories, the random
// seed and the pack's scale, then the load hook and the renderer-ready entry.
void launchGame(platform::Backend backend, const LaunchSettings& settings);
