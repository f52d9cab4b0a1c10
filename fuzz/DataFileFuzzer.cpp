// "data.dat" from the fuzzer, slot 0's game file from a real game: the game reads the data file at
// start, the menu's slot summaries come from it, and slot 0 is played on what it says.
#include <cstddef>
#include <cstdint>

#include "SaveFuzzRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size > 4096) return -1;
    runOnSaves(std::vector<std::uint8_t>(bytes, bytes + size), realSaves().game);
    return 0;
}
