#include "platform/sdl/SdlImageSource.h"

#include "platform/FileUtils.h"
#include "platform/ImageHeader.h"

namespace platform::sdl {

std::optional<ImageSize> SdlImageSource::probe(const std::string& path) {
    return probeImageFile(FileUtils::getInstance().fullPathForAsset(path));
}

}  // namespace platform::sdl
