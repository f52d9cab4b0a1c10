#pragma once

#include <string>
#include <vector>

#include "actors/PictureCycle.h"
#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// The waterfall of screen 19: three pictures at one spot, shown in turn.
class Cascade : public platform::Ref {
  public:
    static constexpr int SCREEN = 19;
    static constexpr int FRAME_COUNT = PictureCycle::PICTURE_COUNT;
    static constexpr int Z_ORDER = 20;
    static constexpr platform::Vec2 POSITION = {222.f, 0.f};
    // "Images/decors/m1_19_eau<i>.png", i 0..2.
    static std::string framePath(int i);

    // Retained (the owner releases it), or null.
    static Cascade* create(platform::Layer* layer);
    bool initCascade(platform::Layer* layer);
    // Once per frame on the waterfall's screen.
    void updateCascade();
    // Adds the three pictures to the layer (when screen 19 is shown).
    void addCascadeToLayer();
    // The waterfall's pictures.
    static std::vector<std::string> pictures();

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    platform::RefPtr<platform::Sprite> frames[FRAME_COUNT];
    int shownFrame = 0;
    int counter = 0;

  private:
    friend class platform::Factory;
    Cascade() = default;
};
