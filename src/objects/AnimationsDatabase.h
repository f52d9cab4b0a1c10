#pragma once

#include <string>

#include "platform/Types.h"

// One state of one interactive object: where its pictures are drawn, the object's tap area, where
// the hero stands for it, its pictures, and what the object wants and gives.
struct Animation {
    platform::Vec2 position;
    // Design points, origin top-left, y down (the coordinates of taps). Only state 0's is used.
    platform::Rect hitArea;
    platform::Vec2 heroSpot;
    // Base name of the pictures; empty when the state has none.
    std::string name;
    int frameCount = 0;
    int frameTicks = 6;
    int keyItem = 0;
    int result = 0;
    // The object's Musicom word; empty text when none.
    const char* word = "";
    bool heroShown = false;
    bool flyShown = false;
    bool catShown = false;
};

// One in-game cutscene: pictures `path` + 1.."frameCount" + ".png".
struct Cutscene {
    platform::Vec2 position;
    std::string path;
    platform::Vec2 triggerPoint;
    platform::Vec2 endPoint;
    int screen = 0;
    int nextScreen = 0;
    int frameCount = 0;
    int chained = -1;
    bool heroShown = false;
    bool flyShown = false;
    bool catShown = false;
};

// Where a collectable firefly sits and the artwork it unlocks.
struct LucioleStarter {
    platform::Vec2 position;
    int screen = 0;
    int artwork = 0;
};

// The constant puzzle content of the world, built before the first frame and read-only afterwards.
class AnimationsDatabase {
  public:
    static constexpr int kObjectCount = 37;
    static constexpr int kStateCount = 4;
    static constexpr int kAnimationCount = kObjectCount * kStateCount;
    static constexpr int kCutsceneCount = 16;
    static constexpr int kLucioleCount = 15;
    static constexpr const char* kAnimationsFolder = "Images/animations/";

    // Object k, state s is record 4k + s.
    static const Animation animationsDatabase[kAnimationCount];
    static const int idToScreen[kObjectCount];
    static const Cutscene cutscenes[kCutsceneCount];
    static const LucioleStarter luciolesStarter[kLucioleCount];

    static const Animation& record(int object, int state) {
        return animationsDatabase[kStateCount * object + state];
    }

    // Picture `picture` (1..frameCount) of a state of an object: in the folder named after the
    // object's success record; a single picture carries no number. Empty when the state has none.
    static std::string framePath(int object, int state, int picture);
    // Picture `picture` (1..frameCount) of a cutscene whose base path is `path`.
    static std::string cutsceneFramePath(const std::string& path, int picture);
};
