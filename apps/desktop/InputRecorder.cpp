/*
 * Counts frames and writes them as a single wait only when an event or the end of the recording
 * comes, so the script alternates between events and the frames that separate them.
 */
#include "InputRecorder.h"

#include <cerrno>
#include <cstring>

InputRecorder::~InputRecorder() {
    finish();
}

bool InputRecorder::open(const std::string& file, std::string* error) {
    file_ = std::fopen(file.c_str(), "w");
    if (!file_) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    path_ = file;
    return true;
}

// After a failed write file_ is null, so later lines are dropped and the failure is printed once.
void InputRecorder::writeLine(const std::string& line) {
    if (!file_) return;
    // Flushed line by line: a session that crashes still leaves its input behind.
    if (std::fputs((line + "\n").c_str(), file_) < 0 || std::fflush(file_) != 0) {
        std::fprintf(stderr, "musicom-desktop: recording to %s stopped: %s\n", path_.c_str(),
                     std::strerror(errno));
        std::fclose(file_);
        file_ = nullptr;
    }
}

void InputRecorder::comment(const std::string& text) {
    writeLine("# " + text);
}

void InputRecorder::flushWait() {
    // Three frames between two events give one wait of 3; events with no frame between them get no
    // wait line.
    if (pendingFrames_ == 0) return;
    script::Command wait;
    wait.kind = script::CommandKind::Wait;
    wait.numbers = {double(pendingFrames_)};
    pendingFrames_ = 0;
    writeLine(script::format(wait));
}

void InputRecorder::record(const script::Command& command) {
    // Must come first: the counted frames ran before this event.
    flushWait();
    writeLine(script::format(command));
}

void InputRecorder::finish() {
    if (!file_) return;
    flushWait();
    std::fclose(file_);
    file_ = nullptr;
}
