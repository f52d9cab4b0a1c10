#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What one input of a save fuzzer runs: the game started on a save folder that holds `data` as
// "data.dat" and `game` as slot 0's game file (either may be empty: no file), slot 0 played (its
// game loaded) and 600 frames run on the screen it loads, with a few taps.
void runOnSaves(const std::vector<std::uint8_t>& data, const std::vector<std::uint8_t>& game);

// The files a real game leaves: slot 0 in progress on a screen of world 2, made once by playing.
struct RealSaves {
    std::vector<std::uint8_t> data;
    std::vector<std::uint8_t> game;
};
const RealSaves& realSaves();
