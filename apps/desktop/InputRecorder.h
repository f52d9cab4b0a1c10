#pragma once

#include <cstdio>
#include <string>

#include "drive/Script.h"

// Writes the input a session gives the game as a musicom-run script: the frames between two events
// become one "wait N" line, each event one line, so that replaying the script gives the game the
// same input on the same frames.
class InputRecorder {
  public:
    ~InputRecorder();
    // Opens (and truncates) the file; false with the reason when it cannot be written.
    bool open(const std::string& file, std::string* error);
    bool isOpen() const { return file_ != nullptr; }
    void comment(const std::string& text);
    // One frame has run.
    void frame() { ++pendingFrames_; }
    void record(const script::Command& command);
    // Writes the frames since the last event and closes the file.
    void finish();

  private:
    void writeLine(const std::string& line);
    void flushWait();

    std::FILE* file_ = nullptr;
    std::string path_;
    long pendingFrames_ = 0;
};
