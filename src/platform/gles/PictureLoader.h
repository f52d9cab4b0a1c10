#pragma once

#include <cstddef>

#include "platform/draw/DecodeAhead.h"
#include "platform/gles/PictureDecoder.h"

namespace platform::gles {

// Decodes pictures ahead with libpng and libjpeg-turbo on a worker thread (see DecodeAhead).
class PictureLoader : public draw::DecodeAhead<Pixels> {
  public:
    // Decoded pictures waiting to be drawn are held up to this many bytes (thirteen full-screen
    // pictures of the scale-2 pack).
    static constexpr std::size_t kDefaultBudget = std::size_t(16) << 20;

    explicit PictureLoader(std::size_t budget = kDefaultBudget)
        : DecodeAhead([](const std::string& file,
                         const draw::NoSetting&) { return PictureDecoder::decodeFile(file); },
                      budget) {}
};

}  // namespace platform::gles
