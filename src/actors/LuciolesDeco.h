#pragma once

#include <array>
#include <string>
#include <vector>

#include "actors/FireflyDrift.h"
#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// Ten decorative fireflies that glow and drift on the screens of the first world's music. They
// cannot be caught; each drifts on from where it was when its screen was last shown.
class LuciolesDeco : public platform::Ref {
  public:
    static constexpr const char* PICTURE = "Images/misc/lucioleneutre.png";
    static constexpr int COUNT = 10;
    // Drawing order in the play layer.
    static constexpr int DEPTH = 25;

    struct Record : FireflyDrift {
        platform::RefPtr<platform::Sprite> sprite;
    };

    // Retained (the caller owns one reference), or null when the layer is missing.
    static LuciolesDeco* create(platform::Layer* layer);
    bool initLuciolesDeco(platform::Layer* layer);
    // Once per frame on their screens.
    void updateLuciolesDeco();
    // Puts the ten pictures into the layer (after it lost its children to a change of screen).
    void addLuciolesToLayer();
    static std::vector<std::string> pictures() { return {PICTURE}; }
    void releaseDatas();

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    std::array<Record, COUNT> lucioles;

  private:
    friend class platform::Factory;
    LuciolesDeco() = default;
};
