#pragma once

#include <string>

// Says once on stderr that a save failed, why, and that the game goes on: the file that failed and
// those the save writes after it keep their last save. Says once too what a data file that could not
// be read whole made of the slots, and, as a warning, that the save folder could not be listed to
// remove stale temporary files. The apps poll it after every frame and once more at the end.
class SaveWatch {
  public:
    // program names the tool in its message ("musicom-desktop", "musicom-run").
    explicit SaveWatch(std::string program);
    // Takes the earliest failed save not reported yet; says so the first time one is there.
    void poll();
    bool told() const { return told_; }

  private:
    std::string program_;
    bool told_ = false;
    bool toldData_ = false;
    bool toldCleanup_ = false;
};
