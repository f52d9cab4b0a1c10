#pragma once

#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

class Player;

// The fly that joins the hero and then hovers just above and behind her head, flapping in a loop of
// ten pictures. A tap on it picks it for use on an object, like an item; it blinks while picked.
class MrBug : public platform::Ref {
  public:
    enum Direction { RIGHT = 0, LEFT = 1 };

    // Ten flapping pictures facing left, then ten facing right.
    static constexpr int kFlapFrames = 10;
    static constexpr int kPictureCount = 2 * kFlapFrames;
    static constexpr int kTicksPerFrame = 6;
    static constexpr int kZOrder = 15;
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
    void showBug();
    void hideBug();
    // Toggles the pick when a joined fly is tapped.
    void handleTap(platform::Vec2 point);
    void releaseDatas();

    // Whether `point` lies on the fly's picture (the tap test, without the joined condition).
    bool hit(platform::Vec2 point) const;

    platform::Size layoutSize;
    platform::Vec2 position;
    platform::Layer* layer = nullptr;  // not owned
    platform::RefPtr<platform::Sprite> sprites[kPictureCount];
    Direction direction = RIGHT;
    int animFrames = 0;
    float frameWidth = 0.f;
    float frameHeight = 0.f;
    bool visible = false;
    platform::RefPtr<Player> hero;
    int current = 0;
    bool selected = false;
    int blinkFrames = 0;
    bool joined = false;

  private:
    friend class platform::Factory;
    MrBug() = default;
};
