#pragma once

#include <string>
#include <vector>

namespace platform::draw {

// Reads a picture file whole: only a regular file, opened without blocking, of a size a picture may
// have (1 byte to kMaxImageFileBytes). False, with `bytes` empty, otherwise.
bool readPictureFile(const std::string& file, std::vector<unsigned char>& bytes);

// The files as paths relative to the asset root (FileUtils::fullPathForAsset undone); a file
// outside it stays as it is.
std::vector<std::string> assetPaths(std::vector<std::string> files);

}  // namespace platform::draw
