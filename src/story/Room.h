#pragma once

#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

class Player;

// The intro room played before a new game: a teddy-bear animation, then the hero appears; a tap on
// the right of the room sends him to the wardrobe, whose animation ends the room
// (MainScene::quitScreen).
class Room : public platform::Layer {
  public:
    // Picture paths, for the room and for whoever generates or checks the asset pack. The teddy and
    // wardrobe pictures are numbered files, each a full picture of the room's lower part.
    static constexpr const char* BACKGROUND_PICTURE = "Images/intro/IntroBG.png";
    static constexpr const char* LATER_BACKGROUND_PICTURE = "Images/intro/IntroBG2.png";
    static constexpr int TEDDY_FRAMES = 119;
    static constexpr int WARDROBE_FRAMES = 47;
    // "Images/intro/cutscenes/IntroTeddy%d.png", n = 1..119.
    static std::string teddyFramePath(int n);
    // "Images/intro/cutscenes/IntroWardrobe%d.png", n = 1..47.
    static std::string wardrobeFramePath(int n);
    // What the room shows first: its background and the teddy's first picture. The room names each
    // later picture itself, one ahead, while it plays.
    static std::vector<std::string> pictures();

    // Where the hero starts, where he walks, and the x at which he enters the wardrobe.
    static constexpr float HERO_START_X = 25.f;
    static constexpr float HERO_START_Y = 148.f;
    static constexpr float WALK_TARGET_X = 260.f;
    static constexpr float WARDROBE_X = 255.f;

    // Auto-released, or null when the room's first background is missing.
    static Room* create();
    bool init() override;

    void update(float dt) override;
    bool onTouchBegan(platform::Touch* touch) override;
    void onTouchEnded(platform::Touch* touch) override;

    void updatePlayer();

    // Whether a design point lies in the zone that sends the hero to the wardrobe.
    static bool inTapZone(platform::Vec2 p);

    platform::Size layoutSize;
    int frameCounter = 0;
    int frameTicks = 0;
    platform::RefPtr<platform::Sprite> background;
    // Full length always; a missing picture leaves an empty entry so the timings stay the same.
    std::vector<platform::RefPtr<platform::Sprite>> teddyFrames;
    int teddyCount = 0;
    int teddyIndex = 0;
    std::vector<platform::RefPtr<platform::Sprite>> wardrobeFrames;
    int wardrobeCount = 0;
    int wardrobeIndex = 0;
    bool wardrobeStarted = false;
    platform::RefPtr<Player> hero;

  protected:
    friend class platform::Factory;
    Room() = default;
    ~Room() override;

  private:
    void showPicture(platform::Sprite* sprite, int zOrder);
    static void hidePicture(platform::Sprite* sprite);
    // Takes a picture the room will not show again off the layer and lets it go, decoded pixels and
    // all: the room holds only what it shows and the picture after it.
    static void letGo(platform::RefPtr<platform::Sprite>& sprite);
    // Asks for a picture the room shows next to be decoded ahead.
    static void comesNext(const std::string& path);
};
