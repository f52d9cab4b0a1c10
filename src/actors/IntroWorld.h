#pragma once

#include <string>
#include <vector>

#include "hero/Player.h"
#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// The hero's arrival in the first world, on screen 1: he falls slowly through three beams of light,
// lies still, gets up, looks around and walks down to the world's start line; the beams drift
// sideways and fade out after the landing. It drives the hero through his state and frame fields.
class IntroWorld : public platform::Ref {
  public:
    static constexpr int SCREEN = 1;
    static constexpr int BEAM_COUNT = 3;
    static constexpr int BEAM_Z_ORDER = 30;
    static constexpr float BEAM_X[BEAM_COUNT] = {154.f, 146.f, 163.f};
    static constexpr platform::Vec2 HERO_START = {148.f, 0.f};
    // The hero lands at exactly this y (he falls in whole points from 0).
    static constexpr float LANDING_Y = 121.f;
    // The beams' brightest opacity.
    static constexpr int BEAM_OPACITY = 102;
    // Frames after the landing: lying still, the fidget's start, its wind-back, the walk.
    static constexpr int LIE_FRAMES = 120;
    static constexpr int FIDGET_START = 220;
    static constexpr int FIDGET_RELEASE = 340;
    static constexpr int WALK_START = 380;
    // The beams drift one step every this many frames.
    static constexpr int DRIFT_PERIOD = 12;
    // The get-up sheet's frame at which the hero stands.
    static constexpr int STOOD_UP_FRAME = 6;
    // "Images/introWorld1/lumiere<i>.png", i 0..2.
    static std::string beamPath(int i);

    // Retained (the owner releases it), or null. Puts the hero at the top of the screen.
    static IntroWorld* create(platform::Layer* layer, Player* hero);
    bool initIntro(platform::Layer* layer, Player* hero);
    // Adds the beams to the layer.
    void addIntroToLayer();
    // The three beams.
    static std::vector<std::string> pictures();
    // Once per frame while the intro runs (before the hero's own update).
    void updateIntro();

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    platform::RefPtr<platform::Sprite> beams[BEAM_COUNT];
    Player* hero = nullptr;  // not owned: the play layer holds the hero for longer
    bool done = false;
    int frames = 0;
    int landedAt = 0;  // 0 = not yet
    int shift0 = 0;
    int shift1 = 0;
    int shift2 = 0;
    bool stoodUp = false;

  private:
    friend class platform::Factory;
    IntroWorld() = default;
    void lightBeams(float heroY, int sinceLanding);
    void drift();
    void moveHero(int sinceLanding);
};
