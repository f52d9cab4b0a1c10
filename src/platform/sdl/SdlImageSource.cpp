/*
 * Resolves asset paths to full file paths, then probes a picture's size from its file or passes
 * the path to the shared image loader.
 */
#include "platform/sdl/SdlImageSource.h"

#include "platform/FileUtils.h"
#include "platform/ImageHeader.h"
#include "platform/draw/PictureFile.h"
#include "platform/sdl/ImageLoader.h"

namespace platform::sdl {

// The loader may be null: prefetching then does nothing and no failures are reported, while probe
// still works.
SdlImageSource::SdlImageSource(std::shared_ptr<ImageLoader> loader) : loader_(std::move(loader)) {}

std::optional<ImageSize> SdlImageSource::probe(const std::string& path) {
    return probeImageFile(FileUtils::getInstance().fullPathForAsset(path));
}

void SdlImageSource::prefetch(const std::vector<std::string>& paths) {
    if (!loader_) return;
    std::vector<std::string> files;
    files.reserve(paths.size());
    // SdlRenderer takes pictures from its loader by this same full path, so both must resolve it
    // alike.
    for (const std::string& path : paths) files.push_back(FileUtils::getInstance().fullPathForAsset(path));
    loader_->prefetch(files);
}

void SdlImageSource::addPrefetch(const std::string& path) {
    if (loader_) loader_->addPrefetch(FileUtils::getInstance().fullPathForAsset(path));
}

std::vector<std::string> SdlImageSource::takeDecodeFailures() {
    if (!loader_) return {};
    // The loader was given full paths, so its failures are converted before callers see them.
    return draw::assetPaths(loader_->takeFailures());
}

}  // namespace platform::sdl
