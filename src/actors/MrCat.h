#pragma once

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

class Player;

// The cat that joins the hero and then follows a little behind, walking or running as the hero
// does. A tap on it picks it for use on an object, like an item; it blinks while picked.
class MrCat : public platform::Ref {
  public:
    enum Direction { RIGHT = 0, LEFT = 1, UP = 2, DOWN = 3 };
    enum State { STAND = 0, WALK = 1, RUN = 2 };

    static constexpr int kPoseCount = 10;
    // Walking and running pictures hold this many frames side by side.
    static constexpr int kMotionFrames = 3;
    static constexpr int kTicksPerFrame = 6;
    static constexpr int kZOrder = 15;
    static constexpr const char* kPosePictures[kPoseCount] = {
        "Images/mrcat/CatStandR.png", "Images/mrcat/CatStandL.png", "Images/mrcat/CatWalkR.png",
        "Images/mrcat/CatWalkL.png",  "Images/mrcat/CatWalkT.png",  "Images/mrcat/CatWalkB.png",
        "Images/mrcat/CatRunR.png",   "Images/mrcat/CatRunL.png",   "Images/mrcat/CatRunT.png",
        "Images/mrcat/CatRunB.png"};

    // Retained: the caller owns one reference. Null without a hero.
    static MrCat* create(platform::Layer* layer, Player* hero);
    bool initCat(platform::Layer* layer, Player* hero);

    // Once per frame.
    void updateCat();
    void moveCat();
    void animateCat();
    void changeDirection(Direction d);
    void changeState(State s);
    // Shows the cat only once it has joined.
    void showCat();
    void hideCat();
    // Toggles the pick when a joined cat is tapped.
    void handleTap(platform::Vec2 point);
    void releaseDatas();

    // Whether `point` lies on the cat's picture (the tap test, without the joined condition).
    bool hit(platform::Vec2 point) const;

    platform::Size layoutSize;
    platform::Vec2 position;
    platform::Layer* layer = nullptr;  // not owned
    platform::RefPtr<platform::Sprite> sprites[kPoseCount];
    Direction direction = LEFT;
    Direction facing = LEFT;
    State state = STAND;
    int animFrames = 0;
    float frameWidth = 0.f;
    float frameHeight = 0.f;
    bool visible = false;
    platform::RefPtr<Player> hero;
    bool selected = false;
    int blinkFrames = 0;
    bool joined = false;
    int current = 0;

  private:
    friend class platform::Factory;
    MrCat() = default;
};
