#pragma once

#include <string>
#include <string_view>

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

// The device frames the apps take: each side 1..MAX_FRAME_SIDE pixels (what the native entry takes),
// at most MAX_FRAME_PIXELS in all (a 256 MiB frame buffer).
inline constexpr int MAX_FRAME_SIDE = 16384;
inline constexpr long long MAX_FRAME_PIXELS = 8192LL * 8192LL;
// "WxH" (or "WXH") of whole numbers within those bounds; false, leaving the sides, for anything else.
bool parseFrameSize(std::string_view text, int& width, int& height);
// The bounds in words, for the apps' usage errors.
std::string frameSizeRule();

// Starts the game on a backend the way the app shell does, for the headless driver and the desktop
// game alike: a fresh director holding the backend, the asset and writable directories, the random
// seed and the pack's scale, then the load hook and the renderer-ready entry.
void launchGame(platform::Backend backend, const LaunchSettings& settings);
