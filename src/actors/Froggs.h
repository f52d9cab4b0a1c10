#pragma once

#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// The frog pond of screen 3: a swaying branch, two layers of shimmering water and five frogs that
// each sing one letter of "hello" when tapped. Once the hero has heard the queen frog (screen 7),
// frogs sung in the order of the word sing one last time, one after another, and jump into the
// water: the pond is solved, and after the play layer's reward the frogs are gone for good.
class Froggs : public platform::Ref {
  public:
    static constexpr int SCREEN = 3;
    static constexpr int FROG_COUNT = 5;
    // The frog sheet: row j for frog j, columns the steps of its jump.
    static constexpr int SHEET_COLUMNS = 5;
    static constexpr int SHEET_ROWS = 5;
    static constexpr int BRANCH_FRAMES = 4;
    // The branch shows its next frame every this many frames.
    static constexpr int BRANCH_FRAME_TICKS = 8;
    static constexpr int RING_LENGTH = 16;
    static constexpr const char* WORD = "hello";
    static constexpr int SCENERY_Z_ORDER = 5;
    static constexpr int FROG_Z_ORDER = 20;
    // A song: the jump peaks and the letter sounds at frame 20, the song ends at frame 40.
    static constexpr int SING_FRAME = 20;
    static constexpr int SONG_FRAMES = 40;
    // The final song: frog j starts 30 j frames in; the pond is solved once it has run 240 frames.
    static constexpr int FINALE_SPACING = 30;
    static constexpr int FINALE_FRAMES = 240;
    static constexpr int LETTER_FADE_FRAMES = 60;
    static constexpr platform::Vec2 BRANCH_POSITION = {155.f, 175.f};
    static constexpr platform::Vec2 REST[FROG_COUNT] = {
        {223.f, 165.f}, {157.f, 172.f}, {208.f, 157.f}, {174.f, 157.f}, {191.f, 157.f}};
    static constexpr char LETTERS[FROG_COUNT] = {'h', 'e', 'l', 'l', 'o'};
    static constexpr const char* SHEET_PICTURE = "Images/animations/Grenouilles/grenouilles2.png";
    static constexpr const char* BRANCH_PICTURE = "Images/decors/branche0_m1_03.png";
    static constexpr const char* WATER0_PICTURE = "Images/decors/eau0_m1_03.png";
    static constexpr const char* WATER1_PICTURE = "Images/decors/eau1_m1_03.png";
    // The letter a frog shows when it sings: the Musicom's letter picture "Images/musicom/<c>.png".
    static std::string letterPath(char c);

    // The pond's zoom, drawn by the play layer (scaled about the window centre, its local origin).
    // The scale the zoom adds to the layer's base scale.
    static constexpr float ZOOM_SCALE = 0.2f;
    // The point of the pond picture under a tap that the play layer converted with its touch
    // conversion while drawn at `scale`: the inverse of the zoom as drawn, so a tap on a drawn frog
    // lands on that frog. `layout` is the layout size.
    static platform::Vec2 zoomedTapToPicture(platform::Vec2 tap, platform::Vec2 scale, platform::Size layout);
    // Where point `p` of the pond picture shows while the layer is drawn at `scale`, as a point of
    // the unzoomed design frame (the point a tester taps to touch it).
    static platform::Vec2 pictureToScreen(platform::Vec2 p, platform::Vec2 scale, platform::Size layout);
    // Whether a zoomed tap, converted to the picture, falls in the band that zooms the pond out.
    static bool leavesZoom(platform::Vec2 picturePoint);
    // Whether the end of the zoom animation gives control back: while the pond is unsolved, and
    // also when nothing is being taught (a replay whose word teaches nothing would otherwise keep
    // control off for good).
    static bool zoomEndGivesControl(bool rewarded, bool teaching) { return !rewarded || !teaching; }

    // Height of a jump (0..1) at frame f of a song: up in 20 frames, down in the next 20.
    static float jumpHeight(int f);

    struct Frog {
        platform::Vec2 rest;
        platform::RefPtr<platform::Sprite> sprite;
        platform::RefPtr<platform::Sprite> letterSprite;
        int songFrames = 0;
        bool singing = false;
        char letter = 0;
    };

    // Retained (the owner releases it), or null.
    static Froggs* create(platform::Layer* layer);
    bool initFroggs(platform::Layer* layer);
    // Once per frame on screen 3.
    void updateFroggs();
    // A tap at a point of the pond picture: the first frog there that is not singing starts to
    // sing and its letter joins the ring. Only while listening and not rewarded. Whether a frog
    // started.
    bool handleTap(platform::Vec2 point);
    void setFroggsVisible(bool visible);
    // Adds the pond to the layer when screen 3 is shown; the ring starts empty on every visit.
    void addFroggsToLayer();
    // The pictures the pond shows on screen 3.
    static std::vector<std::string> pictures();

    // Frog j's tap area in design points: its frame at its resting place.
    platform::Rect frogArea(int j) const;
    // A point of frog j's tap area that no other frog's area holds: its centre when that is free.
    platform::Vec2 freeTapPoint(int j) const;

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    Frog frogs[FROG_COUNT];
    float frameWidth = 0.f;
    float frameHeight = 0.f;
    platform::RefPtr<platform::Sprite> branch;
    platform::RefPtr<platform::Sprite> water0;
    platform::RefPtr<platform::Sprite> water1;
    int pondFrames = 0;
    platform::Size branchFrame;
    float waterShift = 0.f;
    char ring[RING_LENGTH] = {};
    int ringPos = 0;
    bool solved = false;
    bool rewarded = false;  // restored from the save
    int finaleFrames = 0;
    bool listening = true;
    bool heardQueen = false;  // restored from the save; set when screen 7 is shown

  private:
    friend class platform::Factory;
    Froggs() = default;
    void emptyRing();
    void updateScenery();
    // Shows column `column` of frog j's row and puts the frog at (rest x, y).
    void showFrog(int j, int column, float y);
    // One frame of frog j; false when the final song has just begun (the update ends there).
    bool updateFrog(int j);
};
