#pragma once

#include <cstddef>
#include <string>

// The largest script the apps read.
inline constexpr std::size_t MAX_SCRIPT_BYTES = 64u << 20;

// Reads the whole script at `path`: a regular file, or a pipe or FIFO named on purpose (a shell's
// process substitution), which is read until its writer closes it. A directory, a file that cannot be
// opened (missing, a symbolic link loop) or one above MAX_SCRIPT_BYTES gives false with *error saying
// why.
bool readScriptFile(const std::string& path, std::string& text, std::string* error);
