#include "SaveWatch.h"

#include <cstdio>

#include "save/SaveData.h"

SaveWatch::SaveWatch(std::string program) : program_(std::move(program)) {}

void SaveWatch::poll() {
    const std::string cleanup = SaveData::takeCleanupFailure();
    if (!cleanup.empty() && !toldCleanup_) {
        toldCleanup_ = true;
        std::fprintf(stderr, "%s: warning: %s (the saves themselves are written)\n", program_.c_str(),
                     cleanup.c_str());
    }
    const std::string failure = SaveData::takeSaveFailure();
    if (failure.empty() || told_) return;
    told_ = true;
    std::fprintf(stderr,
                 "%s: %s; the game goes on without saving (the files saved before are kept as they "
                 "were)\n",
                 program_.c_str(), failure.c_str());
}
