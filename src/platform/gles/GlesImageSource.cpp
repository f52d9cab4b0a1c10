/*
 * Resolves asset paths to full file paths before they reach the header probe or the loader, and
 * passes the loader's failed files through draw::assetPaths on the way back.
 */
#include "platform/gles/GlesImageSource.h"

#include "platform/FileUtils.h"
#include "platform/ImageHeader.h"
#include "platform/draw/PictureFile.h"
#include "platform/gles/PictureLoader.h"

namespace platform::gles {

GlesImageSource::GlesImageSource(std::shared_ptr<PictureLoader> loader) : loader_(std::move(loader)) {}

std::optional<ImageSize> GlesImageSource::probe(const std::string& path) {
    return probeImageFile(FileUtils::getInstance().fullPathForAsset(path));
}

void GlesImageSource::prefetch(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    files.reserve(paths.size());
    // The renderer takes pixels by the same fullPathForAsset result, so both sides must resolve
    // alike for a prefetch to be found.
    for (const std::string& path : paths) files.push_back(FileUtils::getInstance().fullPathForAsset(path));
    loader_->prefetch(files);
}

void GlesImageSource::addPrefetch(const std::string& path) {
    loader_->addPrefetch(FileUtils::getInstance().fullPathForAsset(path));
}

std::vector<std::string> GlesImageSource::takeDecodeFailures() {
    return draw::assetPaths(loader_->takeFailures());
}

}  // namespace platform::gles
