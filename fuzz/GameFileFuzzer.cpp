// Slot 0's game file from the fuzzer, "data.dat" from a real game with slot 0 in progress: the game
// loads the file's screen, position, items, objects and quests, and plays on them.
#include <cstddef>
#include <cstdint>

#include "SaveFuzzRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size > 4096) return -1;
    runOnSaves(realSaves().data, std::vector<std::uint8_t>(bytes, bytes + size));
    return 0;
}
