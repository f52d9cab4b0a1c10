#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileWriter.h"

namespace platform {

// Where assets are read from and where the game may write, and the writer that replaces its files.
class FileUtils {
  public:
    static FileUtils& getInstance();

    void setAssetRoot(std::string dir) { assetRoot_ = std::move(dir); }
    const std::string& getAssetRoot() const { return assetRoot_; }
    // The file for an asset path ("Images/x.png"); the path itself when no root is set.
    std::string fullPathForAsset(const std::string& path) const;

    // The writable directory, with a trailing slash. Until one is given (or after an empty one) there
    // is none: getWritablePath() is empty and nothing may be written.
    void setWritablePath(std::string dir);
    const std::string& getWritablePath() const { return writablePath_; }
    bool hasWritablePath() const { return !writablePath_.empty(); }

    // Replaces the files of the writable directory (in the caller, or on its thread once started).
    FileWriter& writer() { return writer_; }

    // At most `limit` bytes of the regular file at `path`. Opens without blocking and takes only a
    // regular file: a missing path, a directory, a FIFO, a device or a symbolic link loop gives nothing.
    static std::optional<std::vector<unsigned char>> readRegularFile(const std::string& path,
                                                                     std::size_t limit);

  private:
    std::string assetRoot_;
    std::string writablePath_;
    FileWriter writer_;
};

}  // namespace platform
