#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

// The full-screen black overlay of every fade: fadeIn darkens to black and holds it, fadeOut clears
// from black. It adds itself to the root scene above the screen layers and runs its own per-frame
// update, so an owner created after it sees fadeDone on the frame the fade ends.
class FadeInOut : public platform::Layer {
  public:
    static constexpr int Z_ORDER = 1000;

    // Returned retained: the caller owns one reference and releases it. Null only when the layer
    // itself cannot be set up; a missing black picture leaves an overlay that counts its frames and
    // reports its opacity but shows nothing.
    static FadeInOut* create();
    bool initFadeInOut();
    // The overlay's one picture, the black sheet.
    static std::vector<std::string> pictures();

    void fadeIn(int frames);
    void fadeOut(int frames);
    void updateFade();
    void update(float dt) override;

    // The overlay's opacity: the black sprite's, or the one it would have when the picture is missing.
    std::uint8_t opacity() const;

    platform::RefPtr<platform::Sprite> blackSprite;
    bool fadingIn = false;
    bool fadingOut = false;
    bool fadeDone = false;
    int fadeFrames = 0;
    int fadeLength = 0;

  private:
    friend class platform::Factory;
    FadeInOut() = default;
    void setOpacityValue(std::uint8_t value);
    // The fraction of the fade that has run, 1 for a fade of no frames.
    float progress() const;

    std::uint8_t opacity_ = 0;
    // The current fade was started with no frames.
    bool endsAtOnce_ = false;
};
