#pragma once

#include <string>

namespace platform {

// Where assets are read from and where the game may write.
class FileUtils {
  public:
    static FileUtils& getInstance();

    void setAssetRoot(std::string dir) { assetRoot_ = std::move(dir); }
    const std::string& getAssetRoot() const { return assetRoot_; }
    // The file for an asset path ("Images/x.png"); the path itself when no root is set.
    std::string fullPathForAsset(const std::string& path) const;

    // The writable directory, with a trailing slash.
    void setWritablePath(std::string dir);
    const std::string& getWritablePath() const { return writablePath_; }

  private:
    std::string assetRoot_;
    std::string writablePath_ = "./";
};

}  // namespace platform
