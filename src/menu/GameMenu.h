#pragma once

#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"
#include "save/DataArchive.h"
#include "shared/LayoutBox.h"

// The title menu: a night landscape rising into view, drifting stars and a bar with three buttons.
// Load opens the three save slots with their completion gauges; new game starts the first empty slot
// or, when all three hold a game, asks which one to erase (two popups); the gallery shows 23
// thumbnails and an unlocked artwork full screen. The menu chooses Game::currentSlot and then raises
// MainScene::quitScreen; the screen machine picks the next screen.
class GameMenu : public platform::Layer {
  public:
    // Picture paths, for the menu and for whoever generates or checks the asset pack.
    static constexpr const char* BACK_PLANE_PICTURE = "Images/ecrantitre/plan2.png";
    static constexpr const char* FRONT_PLANE_PICTURE = "Images/ecrantitre/plan1.png";
    static constexpr const char* STAR_PICTURE = "Images/ecrantitre/etoile.png";
    static constexpr const char* NAV_BAR_PICTURE = "Images/misc/nav_barre.png";
    static constexpr const char* NEW_GAME_PICTURE = "Images/misc/b_newgame.png";
    static constexpr const char* LOAD_PICTURE = "Images/misc/b_load.png";
    static constexpr const char* GALLERY_PICTURE = "Images/misc/b_gallery.png";
    static constexpr const char* GALLERY_FRAME_PICTURE = "Images/ecrantitre/cadre_gallery.png";
    // 6 columns x 4 rows of equal cells: cell (i mod 6, i div 6) is artwork i, cell (5, 3) the lock.
    static constexpr const char* THUMBNAILS_PICTURE = "Images/ecrantitre/pics.png";
    static constexpr const char* SAVE_FRAME_PICTURE = "Images/ecrantitre/cadre_save.png";
    // 12 equal rows: row n shows completion value n.
    static constexpr const char* GAUGE_PICTURE = "Images/ecrantitre/pourcentage.png";
    static constexpr const char* ERASE_POPUP_PICTURE = "Images/ecrantitre/popup_erase.png";
    static constexpr const char* CONFIRM_POPUP_PICTURE = "Images/ecrantitre/popup_confirm_erase.png";
    static constexpr const char* OK_PICTURE = "Images/ecrantitre/b_ok.png";
    static constexpr const char* RETURN_PICTURE = "Images/ecrantitre/b_return.png";

    static constexpr int SLOT_COUNT = DataArchive::SLOT_COUNT;
    static constexpr int ARTWORK_COUNT = DataArchive::ARTWORK_COUNT;
    static constexpr int STAR_COUNT = 5;
    static constexpr int GALLERY_COLUMNS = 6;
    static constexpr int GALLERY_ROWS = 4;
    static constexpr int GAUGE_ROWS = 12;
    static constexpr int BUTTON_COUNT = 5;
    // The size a button's picture is drawn at in the generated pack, in design points. A button
    // whose picture is missing is placed and hit-tested at this size, so that it still answers taps
    // where the generated pack would draw it.
    static constexpr platform::Size BUTTON_PLACEHOLDER_SIZE{60.f, 24.f};

    // "Images/ecrantitre/save%d.png" for slot 0..2 (pictures 1..3).
    static std::string slotPicturePath(int slot);
    // "Images/artworks/artwork%d.jpg" for artwork 0..22 (files 1..23).
    static std::string artworkPath(int artwork);
    // The pictures the menu makes, each once: those it shows first, then its gallery and save frames
    // and their popups. An artwork opens only when tapped.
    static std::vector<std::string> pictures();

    // Copied into the game record when a completed slot is replayed; no control of the menu changes them.
    static bool colorOn;
    static bool maskOn;
    // Class-wide values back to their start values.
    static void resetState();

    // Auto-released, or null if initialisation failed.
    static GameMenu* create();
    bool init() override;

    void update(float dt) override;
    bool onTouchBegan(platform::Touch* touch) override;
    void onTouchMoved(platform::Touch* touch) override;
    void onTouchEnded(platform::Touch* touch) override;
    void onTouchCancelled(platform::Touch* touch) override;
    void onExit() override;

    // Erases selectedSlot: the slot's summary in the data record and its game files.
    void deleteSelectedSlot();
    void setFullScreen(bool on);

    platform::Size layoutSize;
    int frameCount = 0;
    float introValue = 0.f;
    bool touchedOnce = false;
    bool launching = false;
    int launchFrames = 0;
    bool galleryOpen = false;
    bool loadOpen = false;
    bool erasePopupShown = false;
    bool confirmPopupShown = false;
    bool artworkShown = false;
    bool emptySlots[SLOT_COUNT] = {};
    bool lockedArtworks[ARTWORK_COUNT] = {};
    int slotPourcent[SLOT_COUNT] = {};
    int selectedSlot = 0;
    int selectedArtwork = 0;

    platform::RefPtr<platform::Layer> overlayLayer;
    platform::RefPtr<platform::Sprite> blackSprite;
    platform::RefPtr<platform::Sprite> artworkSprite;
    platform::RefPtr<platform::Sprite> backPlane;
    platform::RefPtr<platform::Sprite> frontPlane;
    struct Star {
        platform::RefPtr<platform::Sprite> sprite;
        float x = 0.f;
    };
    Star stars[STAR_COUNT];
    platform::RefPtr<platform::Sprite> navBar;
    platform::RefPtr<platform::Sprite> newGameButton;
    platform::RefPtr<platform::Sprite> loadButton;
    platform::RefPtr<platform::Sprite> galleryButton;
    platform::Vec2 newGamePos;
    platform::Vec2 loadPos;
    platform::Vec2 galleryPos;
    platform::RefPtr<platform::Sprite> galleryFrame;
    platform::RefPtr<platform::Sprite> thumbnails[ARTWORK_COUNT];
    platform::RefPtr<platform::Sprite> saveFrame;
    platform::RefPtr<platform::Sprite> slotPictures[SLOT_COUNT];
    platform::RefPtr<platform::Sprite> slotGauges[SLOT_COUNT];
    platform::RefPtr<platform::Sprite> erasePopup;
    platform::RefPtr<platform::Sprite> confirmPopup;
    platform::RefPtr<platform::Sprite> okButton;
    platform::RefPtr<platform::Sprite> returnButton;
    platform::Vec2 okPos;
    platform::Vec2 returnPos;
    platform::RefPtr<platform::Sprite> smallSaveFrame;
    platform::RefPtr<platform::Sprite> smallSlotPictures[SLOT_COUNT];
    platform::RefPtr<platform::Sprite> smallSlotGauges[SLOT_COUNT];
    platform::Vec2 smallFramePos;

    // The gauge row a stored completion value shows: the value clamped to 0..11.
    static int gaugeRow(int pourcent);
    // The star's starting x, to which it also returns once it has drifted off the left.
    static float starStartX(int star);

  protected:
    friend class platform::Factory;
    GameMenu() = default;
    ~GameMenu() override;

  private:
    // A picture added to the menu layer with drawing order 0, or null when it is missing.
    platform::Sprite* addPicture(const std::string& path);
    // A panel's picture centred on the design area, hidden.
    platform::Sprite* addPanel(const char* path);
    // Puts the sprite's top-left corner on design point `at` (from its unscaled size).
    void place(platform::Sprite* sprite, platform::Vec2 at) const;
    // Where a panel's picture lies: centred on the design area (of no size when it is missing).
    static placement::LayoutBox panelBox(const platform::Sprite* panel);
    placement::LayoutBox smallStrip() const;
    void placeLandscape(float rise);
    void placeStar(int star);

    // The steps of init, in the drawing order of what they add.
    void addOverlay();
    void addLandscape();
    void addNavBar();
    void addPanels();
    void addThumbnails(const DataArchive& data);
    void addSlotRow(const placement::LayoutBox& row, float scale, float gap,
                    platform::RefPtr<platform::Sprite>* pictures, platform::RefPtr<platform::Sprite>* gauges);
    platform::Sprite* addGauge(int slot, float scale, platform::Vec2 at);
    void addErasePopups();
    void addSmallSlots();

    platform::Vec2 designPoint(const platform::Touch* touch) const;
    platform::Sprite* button(int index) const;
    const platform::Vec2& buttonPos(int index) const;
    bool inButton(int index, platform::Vec2 p) const;
    void setButtonOpacities(platform::Vec2 p, bool onlyUpToHit);
    void closeArtwork();
    void openArtwork(int artwork);
    void startNewGame();
    bool inputBlocked() const;
};
