#pragma once

#include <string>
#include <vector>

namespace platform::draw {

// Reads a picture file whole: only a regular file, opened without blocking, of a size a picture may
// have (1 byte to kMaxImageFileBytes). False, with `bytes` empty, otherwise.
bool readPictureFile(const std::string& file, std::vector<unsigned char>& bytes);

}  // namespace platform::draw
