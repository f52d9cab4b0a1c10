#pragma once

#include <string>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// The hero: walks point by point towards a target (optionally through one waypoint), runs when the
// same target is asked twice, and shows the sheet that fits his state and facing. His sprites are
// children of the layer he is given; he decides nothing about where to go.
class Player : public platform::Ref {
  public:
    enum State { STAND = 0, WALK = 1, RUN = 2, FALL = 3, GET_UP = 4 };
    enum Direction { RIGHT = 0, DOWN = 1, LEFT = 2, UP = 3 };

    static constexpr int kSheetCount = 12;
    static constexpr const char* kSheetFolder = "Images/heros/";
    // Each sheet is one row of equal frames.
    static constexpr const char* kSheetFiles[kSheetCount] = {
        "h_stand.png", "h_stand2.png", "h_marche0.png", "h_marche1.png", "h_marche2.png", "h_marche3.png",
        "h_run0.png",  "h_run1.png",   "h_run2.png",    "h_run3.png",    "h_tombe.png",   "h_leve.png"};
    static constexpr int kSheetFrames[kSheetCount] = {4, 4, 8, 8, 7, 7, 6, 6, 6, 6, 1, 7};
    // The fidget starts every this many updates while standing.
    static constexpr int kFidgetPeriod = 400;

    // The path of sheet 0..11.
    static std::string sheetPath(int index) { return getFullDirectory(kSheetFolder, kSheetFiles[index]); }
    static std::string getFullDirectory(std::string folder, std::string file) { return folder + file; }

    // A hero whose sprites go into `layer`, retained (the caller releases him), or null.
    static Player* create(platform::Layer* layer);
    bool initPlayer(platform::Layer* layer);
    // Loads the twelve sheets again and shows the current one.
    void resetSprites();

    void changeState(State s);
    void changeDirection(Direction d);
    void moveTo(float x, float y);
    void moveToBy(float x, float y, float wx, float wy);
    // One movement step (a second one at once while running on every even step).
    void movePlayer();
    // Chooses the sheet for the state and steps its frames.
    void animatePlayer();
    // Once per frame.
    void updatePlayer();
    void showPlayer();
    void hidePlayer();
    void releaseDatas();

    // The sheet in the layer; null when its picture is missing.
    platform::Sprite* shownSprite() const { return sprites[spriteIndex].get(); }
    // Puts the shown sheet back into the layer (after the layer lost its children), at frame 0.
    void addShownSheet();

    platform::Size layoutSize;
    platform::Vec2 position;
    platform::Vec2 walkStart;
    platform::Vec2 target;
    platform::Vec2 waypoint;
    bool viaWaypoint = false;
    bool moving = false;
    platform::Layer* layer = nullptr;  // not owned
    platform::RefPtr<platform::Sprite> sprites[kSheetCount];
    int frameCounts[kSheetCount] = {};
    Direction direction = DOWN;
    Direction previousDirection = DOWN;
    State state = STAND;
    State previousState = STAND;
    int ticks = 0;
    int frame = 0;
    int ticksPerFrame = 6;
    float frameWidth = 0.f;
    float frameHeight = 0.f;
    int spriteIndex = 0;
    bool visible = true;
    bool idleVariant = false;
    bool idleHold = false;
    int idleHoldSteps = 0;
    int stepCount = 0;

  private:
    friend class platform::Factory;
    Player() = default;
    void loadSheets();
    // The picture size of a sheet (not its current frame); (0, 0) when missing.
    platform::Size sheetSize(int index) const;
    void place();
};
