#pragma once

#include <span>

#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

class Player;

// What the hero's two companions, the fly and the cat, share: they join her, follow her, show only
// once joined, and a tap on one picks it for use on an object, like an item; it blinks while picked.
class Companion : public platform::Ref {
  public:
    static constexpr int kTicksPerFrame = 6;
    static constexpr int kZOrder = 15;

    // Toggles the pick when a joined companion is tapped.
    void handleTap(platform::Vec2 point);
    // Whether `point` lies on the companion's picture (the tap test, without the joined condition).
    bool hit(platform::Vec2 point) const;

    platform::Size layoutSize;
    platform::Vec2 position;
    platform::Layer* layer = nullptr;  // not owned
    int animFrames = 0;
    float frameWidth = 0.f;
    float frameHeight = 0.f;
    bool visible = false;
    platform::RefPtr<Player> hero;
    int current = 0;
    bool selected = false;
    int blinkFrames = 0;
    bool joined = false;

  protected:
    // `tapMargin`: points of the picture's top and bottom that a tap does not reach.
    explicit Companion(float tapMargin) : tapMargin_(tapMargin) {}

    // The start of every companion, at the layout's origin, not joined, shown or picked.
    void initCompanion(platform::Layer* aLayer, Player* aHero);
    // Shows the companion only once it has joined.
    void show();
    void hide() { visible = false; }
    // Puts the picture shown at the companion's position, blinking while picked, and counts the frame.
    void placePicture(platform::Sprite* sprite);
    void releaseSprites(std::span<platform::RefPtr<platform::Sprite>> sprites);

    // One point from `value` towards `target`.
    static float towards(float value, float target);

  private:
    float tapMargin_;
};
