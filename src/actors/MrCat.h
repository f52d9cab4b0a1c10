#pragma once

#include "actors/Companion.h"
#include "platform/Factory.h"

// The cat that joins the hero and then follows a little behind, walking or running as the hero
// does. A tap on it picks it for use on an object, like an item; it blinks while picked.
class MrCat : public Companion {
  public:
    enum Direction { RIGHT = 0, LEFT = 1, UP = 2, DOWN = 3 };
    enum State { STAND = 0, WALK = 1, RUN = 2 };

    static constexpr int kPoseCount = 10;
    // Walking and running pictures hold this many frames side by side.
    static constexpr int kMotionFrames = 3;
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
    void showCat() { show(); }
    void hideCat() { hide(); }
    void releaseDatas() { releaseSprites(sprites); }

    platform::RefPtr<platform::Sprite> sprites[kPoseCount];
    Direction direction = LEFT;
    Direction facing = LEFT;
    State state = STAND;

  private:
    friend class platform::Factory;
    // Five points of margin at the top and the bottom of the picture for a tap.
    MrCat() : Companion(5.f) {}
};
