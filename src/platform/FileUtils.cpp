#include "platform/FileUtils.h"

namespace platform {

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

std::string FileUtils::fullPathForAsset(const std::string& path) const {
    if (assetRoot_.empty()) return path;
    if (assetRoot_.back() == '/') return assetRoot_ + path;
    return assetRoot_ + "/" + path;
}

void FileUtils::setWritablePath(std::string dir) {
    if (dir.empty()) dir = "./";
    if (dir.back() != '/') dir += '/';
    writablePath_ = std::move(dir);
}

}  // namespace platform
