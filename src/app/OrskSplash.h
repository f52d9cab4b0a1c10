#pragma once

#include <string>
#include <vector>

#include "app/LogoLayer.h"

// Screen 1: the partner's logo.
class OrskSplash : public LogoLayer {
  public:
    static constexpr Pictures PICTURES = {
        "Images/zologovantil/vantil480.jpg",
        "Images/zologovantil/vantil960.jpg",
        "Images/zologovantil/vantil1024.jpg",
        "Images/zologovantil/vantil2048.jpg",
    };

    // Auto-released, or null when the logo is missing.
    static OrskSplash* create();
    // The picture it shows, for the frame in use.
    static std::vector<std::string> pictures() { return {pictureForThisFrame(PICTURES)}; }

  private:
    friend class platform::Factory;
    OrskSplash() = default;
};
