#pragma once

#include "platform/Backend.h"

namespace platform::sdl {

// Picture sizes read from the PNG or JPEG header of the file in the asset folder, without decoding.
class SdlImageSource : public ImageSource {
  public:
    std::optional<ImageSize> probe(const std::string& path) override;
};

}  // namespace platform::sdl
