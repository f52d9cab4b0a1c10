#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"
#include "shared/Placement.h"

// The HUD drawn over the world: the four exit arrows, the firefly counter, the pause button with
// its sliding option bar (effects, music, quit), the quit confirmation box, the ripple of every tap
// and the two black cinema bands of cutscenes and outcomes. It also keeps the dimmer and the arrows
// the tutorial hints show. The play layer forwards touches to it before the world and reads
// quitConfirmed.
class Interface : public platform::Ref {
  public:
    static constexpr const char* BLACK_PICTURE = placement::BLACK_PICTURE;
    static constexpr const char* ARROW_LEFT_PICTURE = "Images/misc/fleche_l.png";
    static constexpr const char* ARROW_RIGHT_PICTURE = "Images/misc/fleche_r.png";
    static constexpr const char* ARROW_UP_PICTURE = "Images/misc/fleche_t.png";
    static constexpr const char* ARROW_DOWN_PICTURE = "Images/misc/fleche_b.png";
    // SLIDE_ARROW_FRAMES equal pictures side by side: a finger sliding up.
    static constexpr const char* SLIDE_ARROW_PICTURE = "Images/misc/fleche_slide.png";
    // COUNTER_GLYPHS equal glyphs side by side: the digits 0..9, then two signs.
    static constexpr const char* COUNTER_PICTURE = "Images/misc/police_lucioles.png";
    static constexpr const char* PAUSE_PICTURE = "Images/misc/b_pauseingame.png";
    static constexpr const char* MENU_BAR_PICTURE = "Images/misc/nav_barre.png";
    static constexpr const char* SOUND_PICTURE = "Images/misc/son.png";
    static constexpr const char* MUSIC_PICTURE = "Images/misc/bgm.png";
    static constexpr const char* QUIT_PICTURE = "Images/misc/b_quit.png";
    static constexpr const char* WAVE_PICTURE = "Images/misc/onde.png";
    static constexpr const char* QUIT_POPUP_PICTURE = "Images/ecrantitre/popup_confirm_quit.png";
    static constexpr const char* RETURN_PICTURE = "Images/ecrantitre/b_return.png";
    static constexpr const char* OK_PICTURE = "Images/ecrantitre/b_ok.png";

    static constexpr int HINT_ARROW_COUNT = 7;
    // The tutorial hints' arrows, in order: Musicom button, sliding hint, above the fly, below the
    // feather, above the hero, above the first bubble, towards the blob.
    static constexpr std::array<const char*, HINT_ARROW_COUNT> HINT_ARROW_PICTURES = {
        ARROW_UP_PICTURE,   SLIDE_ARROW_PICTURE, ARROW_DOWN_PICTURE, ARROW_UP_PICTURE,
        ARROW_DOWN_PICTURE, ARROW_DOWN_PICTURE,  ARROW_LEFT_PICTURE};
    static constexpr int SLIDE_ARROW_INDEX = 1;
    static constexpr int SLIDE_ARROW_FRAMES = 7;
    static constexpr int COUNTER_GLYPHS = 12;
    static constexpr int COUNTER_SPRITES = 5;
    // The sign between the count and the total.
    static constexpr int COUNTER_SIGN_GLYPH = 10;
    // All the fireflies there are: the counter reads "nn / 15".
    static constexpr int FIREFLY_TOTAL = 15;

    // Opacities of a pressed / dimmed button and of the hints' black sheet.
    static constexpr std::uint8_t PRESSED_OPACITY = 155;
    static constexpr std::uint8_t DIMMER_OPACITY = 155;
    // Updates without a touch after which the indicators fade in.
    static constexpr int IDLE_FRAMES_BEFORE_INDICS = 300;

    // Retained (the caller owns one reference), or null when the layer is missing. The counter shows
    // the fireflies caught in save slot `slot`.
    static Interface* create(platform::Layer* layer, int slot);
    bool initInterface(platform::Layer* layer, int slot);
    // The pictures the HUD makes, each once.
    static std::vector<std::string> pictures();

    // Once per frame.
    void updateInterface();
    void updateWave();

    // Touches in design points (origin top-left, y down). isTap: the touch ended near where it began.
    void touchBegan(platform::Vec2 point);
    void touchMove(platform::Vec2 point);
    void touchCancel(platform::Vec2 point);
    void touchEnd(platform::Vec2 point, bool isTap);

    // Each starts its fade or slide only when not already in that state.
    void showIndics();
    void hideIndics();
    void showMenu();
    void hideMenu();
    void showCutscenesBands();
    void hideCutscenesBands();
    // The quit box and its two buttons at full opacity.
    void showPopupQuit();
    // Confirms quitting, as the box's OK button (or the back key on an open box) does: OK shows
    // pressed and every later touch is ignored.
    void confirmQuit();
    // Closes the box and stays in the game, as its return button does.
    void closePopupQuit();
    void releaseDatas();

    // The counter's five glyphs for `count` fireflies: two digits, the sign, 1 and 5. A count outside
    // 0..15 (a damaged save) is shown as its nearest.
    static std::array<int, COUNTER_SPRITES> counterGlyphsFor(int count);
    // The fireflies caught in the HUD's save slot, as the counter shows them.
    int caughtFireflies() const;

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    // The save slot being played, 0..2.
    int slot = 0;
    int frameCounter = 0;
    platform::RefPtr<platform::Sprite> topBand;
    platform::RefPtr<platform::Sprite> bottomBand;
    bool bandsShown = false;
    int bandTimer = 60;
    platform::Vec2 touchStart;
    int waveTimer = 600;
    bool indicsShown = false;
    bool menuShown = false;
    bool quitPopupShown = false;
    bool quitConfirmed = false;
    int idleFrames = 0;
    int indicsTimer = 100;
    int menuTimer = 100;
    platform::RefPtr<platform::Sprite> dimmer;
    std::array<platform::RefPtr<platform::Sprite>, HINT_ARROW_COUNT> hintArrows;
    std::array<platform::RefPtr<platform::Sprite>, COUNTER_SPRITES> counterGlyphs;
    platform::RefPtr<platform::Sprite> arrowLeft;
    platform::RefPtr<platform::Sprite> arrowRight;
    platform::RefPtr<platform::Sprite> arrowUp;
    platform::RefPtr<platform::Sprite> arrowDown;
    platform::RefPtr<platform::Sprite> pauseButton;
    platform::RefPtr<platform::Sprite> menuBar;
    platform::RefPtr<platform::Sprite> soundButton;
    platform::RefPtr<platform::Sprite> musicButton;
    platform::RefPtr<platform::Sprite> quitButton;
    platform::RefPtr<platform::Sprite> wave;
    platform::RefPtr<platform::Sprite> quitPopup;
    platform::RefPtr<platform::Sprite> returnButton;
    platform::RefPtr<platform::Sprite> okButton;

  private:
    friend class platform::Factory;
    Interface() = default;
    // Top-left corner on design point (x, y), from the sprite's scaled size.
    void place(platform::Sprite* sprite, float x, float y) const;
    void setCounterGlyph(int sprite, int glyph);
    float counterGlyphWidth() const;
};
