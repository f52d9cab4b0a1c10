#pragma once

#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// The six singing cocoons of screen 57. A tapped cocoon swells and sings its letter; cocoons sung
// in the order of "greattarant" fade away, and the play layer then gives their reward.
class Cocons : public platform::Ref {
  public:
    static constexpr int SCREEN = 57;
    static constexpr int COCOON_COUNT = 6;
    static constexpr int RING_LENGTH = 16;
    static constexpr const char* WORD = "greattarant";
    static constexpr int Z_ORDER = 20;
    // A pulse: the cocoon is largest and sings at frame 20, and is free again after frame 40.
    static constexpr int SING_FRAME = 20;
    static constexpr int PULSE_FRAMES = 40;
    static constexpr int FADE_FRAMES = 60;
    static constexpr char LETTERS[COCOON_COUNT] = {'e', 'n', 'a', 't', 'g', 'r'};
    static constexpr platform::Vec2 POSITIONS[COCOON_COUNT] = {
        {69.f, 135.f}, {106.f, 143.f}, {143.f, 137.f}, {170.f, 141.f}, {207.f, 150.f}, {237.f, 145.f}};
    // "Images/animations/Cocons/cocon_<c>.png" for a cocoon's letter.
    static std::string cocoonPath(char c);

    struct Cocoon {
        platform::Vec2 position;
        platform::RefPtr<platform::Sprite> sprite;
        int pulseFrames = 0;
        bool pulsing = false;
        char letter = 0;
    };

    // Retained (the owner releases it), or null.
    static Cocons* create(platform::Layer* layer);
    bool initCocons(platform::Layer* layer);
    // Once per frame on screen 57.
    void updateCocons();
    // A tap: the first cocoon there that is not pulsing starts to pulse. Only while listening and
    // not rewarded. Whether a cocoon started.
    bool handleTap(platform::Vec2 point);
    // Adds the six cocoons to the layer when screen 57 is shown.
    void addCoconsToLayer();
    // The pictures of the six cocoons.
    static std::vector<std::string> pictures();
    // Taps are taken exactly while visible: the play layer passes true on screen 57 only. A
    // rewarded set of cocoons stays hidden.
    void setCoconsVisible(bool visible);

    // Cocoon i's tap area in design points (every cocoon has the first one's size).
    platform::Rect cocoonArea(int i) const;
    // A point of cocoon i's tap area that no other cocoon's area holds: its centre when free.
    platform::Vec2 freeTapPoint(int i) const;

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    Cocoon cocoons[COCOON_COUNT];
    float cocoonWidth = 0.f;
    float cocoonHeight = 0.f;
    char ring[RING_LENGTH] = {};
    int ringPos = 0;
    bool solved = false;
    int fadeFrames = 0;
    bool listening = false;
    bool rewarded = false;  // restored from the save

  private:
    friend class platform::Factory;
    Cocons() = default;
};
