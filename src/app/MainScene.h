#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "shared/FadeInOut.h"

// The top-level screens of the game.
enum Screen {
    SCREEN_MAKER_SPLASH = 0,
    SCREEN_PARTNER_SPLASH = 1,
    SCREEN_MENU = 2,
    SCREEN_ROOM = 3,
    SCREEN_TITLE = 4,
    SCREEN_GAME = 5,
    SCREEN_ENDINGS = 6,
};

// The root layer and its screen machine. Exactly one screen layer exists at a time; a screen layer
// raises quitScreen to leave (or is timed out) and the machine picks the next screen, swaps the
// layers behind a fade to black, starts the screen's music, frames the design area with side bands
// and turns the back key into the action of the current screen.
class MainScene : public platform::Layer {
  public:
    static constexpr const char* MENU_BAND_PICTURE = "Images/bande_m4.png";
    // Side bands of the play screen for worlds 1, 2 and 3 (world 4 uses the third).
    static constexpr std::array<const char*, 3> WORLD_BAND_PICTURES = {
        "Images/bande_m1.png",
        "Images/bande_m2.png",
        "Images/bande_m3.png",
    };
    // The band of world 1..4 (world 4 shares the third).
    static const char* worldBandPicture(int world);

    static constexpr int FIRST_REVEAL_FRAMES = 240;
    static constexpr int CHANGE_FADE_FRAMES = 180;
    // Frames after installation at which a splash or the title moves on.
    static constexpr int TIMED_SCREEN_FRAMES = 240;
    static constexpr int LATERAL_Z_ORDER = 10000;
    static constexpr int Z_ORDER = 1;

    // The root scene; layers that sit above the screen layers add themselves to it directly.
    static platform::Scene* currentScene;
    static MainScene* mainScene;
    // The current screen's layer; null while none exists (a layer that could not be made).
    static platform::Layer* currentLayer;
    // Raised by the current screen to leave it; cleared when the next layer is installed.
    static bool quitScreen;

    // Makes the layer of a screen: the one place each screen's layer class is plugged in. Null when
    // the screen's layer cannot be made.
    static platform::Layer* createScreenLayer(Screen screen);
    // What the machine calls to make a screen's layer; createScreenLayer unless a test substitutes it.
    static std::function<platform::Layer*(Screen)> layerFactory;

    // Builds the root scene, the root layer and the first splash.
    static platform::Scene* scene();
    // Auto-released, or null when initialisation fails.
    static MainScene* create();
    bool init() override;

    void setScreen(Screen screen);
    // The pictures `screen` opens when it is installed (its layer's first, then its side bands), to
    // be decoded during the fade before it.
    static std::vector<std::string> screenPictures(Screen screen);
    // Installs the requested screen's layer once the screen is black.
    void changeGameScreen();
    // Replaces the side bands by two sprites of the picture, or removes them for null.
    void changeLateralLayer(const char* path);
    // Re-reads the global data record and takes its music and effect switches.
    void loadDatasArchive();

    void update(float dt) override;
    void onBackKey() override;

    // Every class-wide member back to its start value (the game torn down).
    static void resetState();

    platform::RefPtr<FadeInOut> fade;
    platform::RefPtr<platform::Layer> lateralLayer;
    platform::RefPtr<platform::Sprite> leftBand;
    platform::RefPtr<platform::Sprite> rightBand;
    // On a frame narrower than 4:3, the black bands above and below the design area (else null), and
    // over them the current band picture (none on the splashes and the title).
    platform::RefPtr<platform::Layer> coverLayer;
    platform::RefPtr<platform::Node> marginBands;
    Screen activeScreen = SCREEN_MAKER_SPLASH;
    Screen requestedScreen = SCREEN_MAKER_SPLASH;
    bool changingScreen = false;
    int screenFrames = 0;

  protected:
    friend class platform::Factory;
    MainScene() = default;
    ~MainScene() override;

  private:
    // Stores a new screen layer; a missing one counts as having asked to leave at once.
    static void installLayer(platform::Layer* layer);
    // A window taller than the design area (a frame narrower than 4:3) shows it between two black
    // bands, above everything as the side bands are, so that nothing placed off the area shows.
    void coverBandsAboveAndBelow();
    // Fills the bands above and below the design area with the side bands' picture: side by side
    // across the window, the top band showing the picture's top rows and the bottom one its bottom
    // rows (the whole picture stretched when a band is higher than it).
    void fillMarginsWithBand();
    // The back key on the play screen.
    static void backKeyInPlay();
    // Whether the machine may act on a request to leave the current screen.
    bool leaveRequested() const { return quitScreen && !changingScreen; }
};
