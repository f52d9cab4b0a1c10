#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

// A fresh empty folder in the system's temporary directory, named after `prefix` with six random
// characters; empty when it cannot be made.
inline std::string makeTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}
