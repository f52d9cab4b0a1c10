#pragma once

#include <string>
#include <vector>

#include "actors/Companion.h"
#include "platform/Factory.h"

// The fly that joins the hero and then hovers just above and behind her head, flapping in a loop of
// ten pictures. A tap on it picks it for use on an object, like an item; it blinks while picked.
class MrBug : public Companion {
  public:
    enum Direction { RIGHT = 0, LEFT = 1 };

    // Ten flapping pictures facing left, then ten facing right.
    static constexpr int kFlapFrames = 10;
    static constexpr int kPictureCount = 2 * kFlapFrames;
    // Picture 1..10 of the flap facing `direction`.
    static std::string picturePath(Direction direction, int picture);
    // Every picture of the flap, both ways, in the order the fly makes them.
    static std::vector<std::string> pictures();

    // Retained: the caller owns one reference. Null without a hero.
    static MrBug* create(platform::Layer* layer, Player* hero);
    bool initBug(platform::Layer* layer, Player* hero);

    // Once per frame.
    void updateBug();
    void moveBug();
    void animateBug();
    void changeDirection(Direction d) { direction = d; }
    // Shows the fly only once it has joined.
    void showBug() { show(); }
    void hideBug() { hide(); }
    void releaseDatas() { releaseSprites(sprites); }

    platform::RefPtr<platform::Sprite> sprites[kPictureCount];
    Direction direction = RIGHT;

  private:
    friend class platform::Factory;
    MrBug() : Companion(0.f) {}
};
