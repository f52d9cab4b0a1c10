#pragma once

#include "actors/FireflyDrift.h"
#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// A collectable firefly hidden on one screen. Hidden it is invisible, and a tap elsewhere on its
// screen plays a hint that grows louder the nearer the tap is; a tap on its place reveals it. Shown
// it glows and drifts; a tap on it catches it for good. The play layer records a catch (it reads
// `caught` after a tap the firefly took) and restores `caught` from the save.
class Luciole : public platform::Ref, public FireflyDrift {
  public:
    static constexpr const char* PICTURE = "Images/misc/luciole_miniquete.png";
    // Drawing order in the play layer.
    static constexpr int DEPTH = 25;
    // A tap this far outside the picture still finds the firefly.
    static constexpr float TAP_MARGIN = 6.f;

    // Retained (the caller owns one reference), or null when the layer is missing.
    static Luciole* create(platform::Layer* layer, platform::Vec2 position, int screen, int artwork);
    bool initLuciole(platform::Layer* layer, platform::Vec2 position, int screen, int artwork);

    // Once per frame while its screen is current: drifts and glows while shown.
    void updateLuciole();
    // Reveals, catches or plays the hint; true when the tap revealed or caught it.
    bool handleTap(platform::Vec2 point);
    // Shows (never once caught) or hides it; shown, its picture is in the layer.
    void setLucioleVisible(bool visible);
    void releaseDatas();

    // Whether a tap lies on the picture of size `size` at `position`, widened by TAP_MARGIN.
    static bool isOnFirefly(platform::Vec2 position, platform::Size size, platform::Vec2 point);
    // The hint's effect volume for a tap at `point` on a firefly hidden at `position`: 0.25, 0.5,
    // 0.75 or 1, by the tap's distance against that of the screen corner farthest from it.
    static float hintVolume(platform::Vec2 position, platform::Vec2 point);

    platform::RefPtr<platform::Sprite> sprite;
    bool shown = false;
    bool caught = false;
    int screen = 0;
    int artwork = 0;
    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned

  private:
    friend class platform::Factory;
    Luciole() = default;
};
