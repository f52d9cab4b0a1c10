#pragma once

#include <string>

namespace platform {

// Holds a folder for one running instance: an advisory lock on the file "musicom.lock" inside it,
// which the system lets go of when the holder ends, however it ends. A second instance (or a second
// FolderLock in the same process) cannot take the folder while it is held.
class FolderLock {
  public:
    static constexpr const char* FILE_NAME = "musicom.lock";

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes `dir`. False when it cannot: *error then says why, in words ready for a message
    // ("... is in use by another running game (process 1234)").
    bool acquire(const std::string& dir, std::string* error);
    // Lets the folder go (also done by the destructor).
    void release();
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace platform
