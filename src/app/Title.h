#pragma once

#include <string>
#include <vector>

#include "app/LogoLayer.h"

// Screen 4: the game's title, shown between the intro room and the first play screen.
class Title : public LogoLayer {
  public:
    static constexpr Pictures PICTURES = {
        "Images/logo zo/zo480.png",
        "Images/logo zo/zo960.png",
        "Images/logo zo/zo1024.png",
        "Images/logo zo/zo2048.png",
    };

    // Auto-released, or null when the picture is missing.
    static Title* create();
    // The picture it shows, for the frame in use.
    static std::vector<std::string> pictures() { return {pictureForThisFrame(PICTURES)}; }

  private:
    friend class platform::Factory;
    Title() = default;
};
