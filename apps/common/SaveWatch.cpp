/*
 * Collects three kinds of save trouble from SaveData and prints each kind at most once per watch.
 * Reports are taken before the flags are tested, so later ones are still drained and then dropped.
 */
#include "SaveWatch.h"

#include <cstdio>

#include "save/SaveData.h"

SaveWatch::SaveWatch(std::string program) : program_(std::move(program)) {}

void SaveWatch::poll() {
    const std::string trouble = SaveData::shareData()->takeDataTrouble();
    if (!trouble.empty() && !toldData_) {
        toldData_ = true;
        std::fprintf(stderr, "%s: %s\n", program_.c_str(), trouble.c_str());
    }
    const std::string cleanup = SaveData::takeCleanupFailure();
    // Has its own flag, so that this warning does not use up the message for a failed save.
    if (!cleanup.empty() && !toldCleanup_) {
        toldCleanup_ = true;
        std::fprintf(stderr, "%s: warning: %s (the saves themselves are written)\n", program_.c_str(),
                     cleanup.c_str());
    }
    const std::string failure = SaveData::takeSaveFailure();
    if (failure.empty() || told_) return;
    // Only this flag feeds told(): unreadable data or a failed clean-up leaves it false.
    told_ = true;
    // A save writes the data files, then the slot's, and stops at the first that fails.
    std::fprintf(stderr,
                 "%s: %s; the game goes on without saving (that file and the ones the save writes after it "
                 "keep their last save)\n",
                 program_.c_str(), failure.c_str());
}
