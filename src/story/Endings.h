#pragma once

#include <array>
#include <string>
#include <vector>

#include "objects/Popup.h"
#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"
#include "shared/FadeInOut.h"

// The closing sequence after the last quest: eight phases of pictures, each started behind a fade
// from black and ended by a fade to black, with text cards, frame-by-frame animations and one moment
// (the attic) where the player taps. The last phase unlocks the last artwork and, on a touch or after
// a while, raises MainScene::quitScreen.
//
// The layer rebuilds its children every update: it removes them all and adds the current phase's
// pictures again, in drawing order. A missing picture is simply not drawn; every list keeps its full
// length, so the timings never depend on the pack.
class Endings : public platform::Layer {
  public:
    // A numbered picture family: the printf pattern of its paths and the numbers it covers.
    struct PictureList {
        const char* pattern;
        int first;
        int count;
        std::string path(int index) const;  // the path of the list's picture `index` (0-based)
    };

    // Phase 1: the scrolling landscape (six layers, 0 in front), the small tarantula, the text cards.
    static constexpr PictureList HILLS{"Images/endings/tarant_fin1/p%d.png", 0, 6};
    static constexpr PictureList TARANT_WALK{"Images/endings/tarant_fin1/tarantpetit%d.png", 0, 16};
    static constexpr PictureList TEXTS{"Images/endings/tarant_fin1/txt%d.png", 0, 11};
    // Phase 2.
    static constexpr const char* LATER_TEXT_PICTURE = "Images/endings/tarant_fin2/txt11.png";
    // Phase 3: the tarantula walking up a slope between a back and a front picture.
    static constexpr const char* DIAG_BACK_PICTURE = "Images/endings/tarant_fin3/p3_1.png";
    static constexpr const char* DIAG_FRONT_PICTURE = "Images/endings/tarant_fin3/p3_0.png";
    static constexpr PictureList TARANT_DIAG{"Images/endings/tarant_fin3/tarantpetitdiag%d.png", 0, 16};
    // Phase 4: the homecoming under the moon, the fly flying along.
    static constexpr const char* MOON_PICTURE = "Images/endings/tarant_fin4/lune.png";
    static constexpr PictureList HOMECOMING{"Images/endings/tarant_fin4/rentre%d.png", 0, 44};
    static constexpr PictureList FLY{"Images/mrmouche/FlyR%d.png", 1, 10};
    // Phase 5: back in the bedroom.
    static constexpr const char* ROOM_BACKGROUND_PICTURE = "Images/endings/tarant_fin5/IntroBG.png";
    static constexpr PictureList ROOM_END{"Images/endings/tarant_fin5/chambrefin%d.png", 0, 99};
    // Phase 6: the title's landscape planes.
    static constexpr const char* BACK_PLANE_PICTURE = "Images/ecrantitre/plan2.png";
    static constexpr const char* FRONT_PLANE_PICTURE = "Images/ecrantitre/plan1.png";
    // Phase 7: the attic.
    static constexpr const char* ATTIC_PICTURE = "Images/endings/tarant_fin6/decorsgrenier.png";
    static constexpr const char* ATTIC_OPEN_PICTURE = "Images/endings/tarant_fin6/decorsgrenier_tappeon.png";
    // A strip of GIRL_WALK_FRAMES walking frames side by side.
    static constexpr const char* GIRL_WALK_PICTURE = "Images/endings/tarant_fin6/fillegrande.png";
    static constexpr const char* GIRL_STAND_PICTURE = "Images/endings/tarant_fin6/fillegrandestand.png";
    static constexpr PictureList TRAPDOOR{"Images/endings/tarant_fin6/trappe%d.png", 0, 20};
    static constexpr PictureList FURNITURE{"Images/endings/tarant_fin6/meuble%d.png", 0, 31};
    // Phase 8.
    static constexpr const char* FIN_PICTURE = "Images/endings/tarant_fin6/fin.png";

    // Every numbered family, for whoever generates or checks the asset pack.
    static constexpr std::array<const PictureList*, 9> PICTURE_LISTS = {
        &HILLS, &TARANT_WALK, &TEXTS, &TARANT_DIAG, &HOMECOMING, &FLY, &ROOM_END, &TRAPDOOR, &FURNITURE};

    static constexpr int PHASE_COUNT = 8;
    static constexpr int FADE_FRAMES = 180;
    static constexpr int GIRL_WALK_FRAMES = 8;
    // Where the girl stands, and the x at which her walk sets the furniture falling.
    static constexpr float GIRL_START_X = 58.f;
    static constexpr float GIRL_Y = 147.f;
    static constexpr float GIRL_STOP_X = 250.f;
    // The artwork the sequence unlocks.
    static constexpr int ARTWORK = 22;

    // Auto-released, or null when the layer or its fade overlay cannot be made.
    static Endings* create();
    bool init() override;

    // The pictures loadEnding makes for phase 1..8 (the first with the layer's fade), in its order.
    static std::vector<std::string> phasePictures(int phase);
    // Loads the pictures of `phase` and restarts the phase's update count.
    void loadEnding();
    // Removes every child and releases the pictures of `phase`.
    void unloadEnding();

    void update(float dt) override;
    bool onTouchBegan(platform::Touch* touch) override;
    void onTouchEnded(platform::Touch* touch) override;
    void onExit() override;

    // Whether a design point lies in the part of the attic a tap sends the girl from.
    static bool inAtticTapZone(platform::Vec2 p);

    using Pictures = std::vector<platform::RefPtr<platform::Sprite>>;

    platform::Size layoutSize;
    int frameTicks = 6;
    int totalFrames = 0;
    int phaseFrames = 0;
    int phase = 1;
    platform::RefPtr<FadeInOut> fade;

    Pictures hillsA;
    Pictures hillsB;
    Pictures tarantWalk;
    Pictures texts;
    int textIndex = 0;
    int textFrames = 0;

    platform::RefPtr<platform::Sprite> laterText;

    platform::RefPtr<platform::Sprite> diagBack;
    platform::RefPtr<platform::Sprite> diagFront;
    Pictures tarantDiag;

    platform::RefPtr<platform::Sprite> moon;
    Pictures homecoming;
    Pictures flyFrames;

    platform::RefPtr<platform::Sprite> roomBackground;
    Pictures roomEnd;

    platform::RefPtr<platform::Sprite> backPlane;
    platform::RefPtr<platform::Sprite> frontPlane;

    platform::RefPtr<platform::Sprite> attic;
    platform::RefPtr<platform::Sprite> atticOpen;
    platform::RefPtr<platform::Sprite> girlWalk;
    platform::RefPtr<platform::Sprite> girlStand;
    Pictures trapdoor;
    Pictures furniture;
    int trapFrames = 0;
    int furnitureFrames = 0;
    int helloFrames = 0;
    bool trapOpen = false;
    bool girlWalking = false;
    bool furnitureFalling = false;
    std::string word;
    float girlX = 0.f;
    float girlFrameWidth = 0.f;

    // Announces the unlocked artwork; shown only when the artwork was still locked.
    platform::RefPtr<Popup> artworkPopup;
    platform::RefPtr<platform::Sprite> finPicture;
    // The sequence has ended (by a touch or by itself) and the data file was written.
    bool finished = false;

  protected:
    friend class platform::Factory;
    Endings() = default;
    ~Endings() override;

  private:
    // A picture of the current phase, taken out of the texture cache so it goes with its sprite.
    static platform::RefPtr<platform::Sprite> picture(const std::string& path);
    static Pictures pictures(const PictureList& list);
    void placePicture(platform::Sprite* sprite, float x, float y) const;
    void show(platform::Sprite* sprite, int zOrder);
    void showAt(platform::Sprite* sprite, int zOrder, float x, float y);
    // Starts the fade to black that ends the phase, unless one is already running.
    void fadeToBlack();
    // Ends the sequence: asks the screen machine to leave and writes the data file, once.
    void finish();
    void removeOverlay();

    void updateLandscape(int t, int n);
    void updateLaterText(int t);
    void updateDiagonalWalk(int t, int n);
    void updateHomecoming(int t, int n);
    void updateRoomEnd(int t);
    void updatePlanes(int t);
    void updateAttic(int t);
    void updateFin(int t);
};
