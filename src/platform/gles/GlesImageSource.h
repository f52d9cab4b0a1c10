#pragma once

#include <memory>

#include "platform/Backend.h"

namespace platform::gles {

class PictureLoader;

// Picture sizes read from the PNG or JPEG header of the file in the asset folder, without decoding.
// Pictures asked for ahead go to the loader the renderer takes its pixels from; the pictures that
// loader could not decode are told back.
class GlesImageSource : public ImageSource {
  public:
    explicit GlesImageSource(std::shared_ptr<PictureLoader> loader);
    std::optional<ImageSize> probe(const std::string& path) override;
    void prefetch(const std::vector<std::string>& paths) override;
    void addPrefetch(const std::string& path) override;
    std::vector<std::string> takeDecodeFailures() override;

  private:
    std::shared_ptr<PictureLoader> loader_;
};

}  // namespace platform::gles
