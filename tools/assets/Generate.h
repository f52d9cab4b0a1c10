#pragma once

#include <string>
#include <vector>

#include "catalog/AssetCatalog.h"

// Writes a stand-in pack: every catalogue file with its layout, then the pack's info file.
namespace generate {

struct Options {
    std::string root;
    int scale = 2;          // pixels per design point
    bool progress = false;  // show a counter on stderr
    int threads = 0;        // 0: one per core
};

// The files that could not be written, each with the reason; empty when the pack is complete.
std::vector<std::string> generatePack(const Options& options,
                                      const std::vector<AssetCatalog::Entry>& entries);

}  // namespace generate
