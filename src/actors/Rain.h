#pragma once

#include <string>
#include <vector>

#include "actors/PictureCycle.h"
#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// The rain of one of screens 38 to 42. On 38 and 39 single drops fall and start again at the top;
// on 40 to 42 three impact pictures cycle and nine full-screen rain pictures are shown one at a time.
class Rain : public platform::Ref {
  public:
    // The rain grows louder from the first rainy screen to the ruin on the last.
    static constexpr int FIRST_SCREEN = 38;
    static constexpr int LAST_SCREEN = 42;
    static constexpr int MAX_DROPS = 50;
    static constexpr int IMPACT_COUNT = PictureCycle::PICTURE_COUNT;
    static constexpr int SHEET_COUNT = 9;
    // A new rain picture every this many frames.
    static constexpr int FRAMES_PER_SHEET = 3;
    static constexpr float DROP_SPEED = 4.f;
    // A drop starts up to this many points above the top edge (less its own height when it restarts).
    static constexpr int START_HEIGHT = 160;
    static constexpr int DROP_Z_ORDER = 25;
    static constexpr int IMPACT_Z_ORDER = 25;
    static constexpr int SHEET_Z_ORDER = 0;
    static constexpr const char* DROP_PICTURE = "Images/decors/goute2.png";

    // Whether the screen's rain falls as drops (38, 39) rather than pictures (40..42).
    static bool usesDrops(int screen) { return screen == 38 || screen == 39; }
    // Drops falling on the screen: 13 on 38, 25 on 39, none elsewhere.
    static int dropCountFor(int screen);
    // "Images/decors/m2_<n>_impact<i>.png" with n the screen's number in world 2, i 0..2.
    static std::string impactPath(int screen, int i);
    // "Images/decors/pluie<i>.png", i 0..8.
    static std::string sheetPath(int i);
    // The cap of the music volume on the screen: 1/5, 1/4, 1/3, 1/2 and 1 on 38..42, 1 elsewhere.
    static float musicCap(int screen);
    // The x a drop starts at, from a random number: even drops fall in the right half, odd ones in
    // the left. The modulus is kept at 1 or more so that a drop wider than the screen cannot make it 0.
    static float startX(long random, int index, float dropWidth);

    struct Drop {
        platform::RefPtr<platform::Sprite> sprite;
        float x = 0.f;
        float y = 0.f;
    };

    // Retained (the owner releases it), or null when `screen` is not one of 38..42.
    static Rain* create(platform::Layer* layer, int screen);
    bool initRain(platform::Layer* layer, int screen);
    // Once per frame while its screen is shown.
    void updateRain();
    // Of the nine rain pictures, only the one the counter points at is visible.
    void showSheet();
    // Adds the screen's pictures to the layer (when its screen is shown).
    void addRainToLayer();
    // The pictures of the rain of `screen` (38..42).
    static std::vector<std::string> pictures(int screen);

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    Drop drops[MAX_DROPS];
    int dropCount = 0;  // drops in use
    int shownFrame = 0;
    int counter = 0;
    int screen = 0;
    platform::RefPtr<platform::Sprite> impacts[IMPACT_COUNT];
    platform::RefPtr<platform::Sprite> sheets[SHEET_COUNT];

  private:
    friend class platform::Factory;
    Rain() = default;
    // A new x and y above the top edge for drop i.
    void startDrop(int i, float extraHeight);
};
