#pragma once

#include <string>
#include <vector>

#include "app/LogoLayer.h"

// Screen 0: the maker's logo.
class QuorrinSplash : public LogoLayer {
  public:
    static constexpr Pictures PICTURES = {
        "Images/logoquorrin/logo480.png",
        "Images/logoquorrin/logo960.png",
        "Images/logoquorrin/logo1024.png",
        "Images/logoquorrin/logo2048.png",
    };

    // Auto-released, or null when the logo is missing.
    static QuorrinSplash* create();
    // The picture it shows, for the frame in use.
    static std::vector<std::string> pictures() { return {pictureForThisFrame(PICTURES)}; }

  private:
    friend class platform::Factory;
    QuorrinSplash() = default;
};
