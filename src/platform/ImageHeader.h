#pragma once

#include <optional>
#include <string>

#include "platform/Backend.h"

namespace platform {

// Largest side accepted from a picture header; larger claims are treated as a broken file.
constexpr int kMaxImageSide = 16384;

// Reads the pixel size from a PNG or JPEG file's header without decoding it. Nothing for a missing,
// empty, truncated or corrupt header, or for absurd dimensions.
std::optional<ImageSize> probeImageFile(const std::string& file);
std::optional<ImageSize> probeImageBytes(const unsigned char* data, std::size_t size);

}  // namespace platform
