#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "catalog/AssetCatalog.h"

// Checks a pack against the catalogue: every file present, readable, of the right kind and laid
// out as the game expects.
namespace check {

// The largest file of a pack read: a larger one is listed as unreadable.
inline constexpr std::size_t kMaxAssetBytes = std::size_t(64) << 20;

struct Problem {
    std::string path;
    std::string what;
};

// What is wrong with the pack at `root`, in the catalogue's order (the pack's info file first).
std::vector<Problem> checkPack(const std::string& root, const std::vector<AssetCatalog::Entry>& entries);

// What is wrong with one file, given the pack's scale; empty when it is fine.
std::string checkFile(const std::string& file, const AssetCatalog::Entry& entry, int scale);

}  // namespace check
