#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "drive/HeadlessGame.h"

// musicom-run --monkey: runs the seeded random player and reports what it found. `replay` is the
// command line that plays the same run again, less the frame count. Returns the runner's exit code:
// 0 when nothing was found, 1 for a fault (soft-lock, stuck screen machine, memory that grows).
// A crash or a sanitizer report prints the seed and the frame before the process dies.
int runMonkey(std::uint64_t seed, long frames, const HeadlessOptions& options, bool trace,
              const std::string& replay, std::ostream& out, std::ostream& err);
