#pragma once

#include <span>
#include <vector>

#include "hero/Player.h"
#include "musicom/Musicom.h"
#include "objects/InteractiveObject.h"
#include "objects/Interface.h"
#include "objects/Invotory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// The four one-time tutorials: the screen darkened by the HUD's dimmer, the sprites that matter lifted
// above it on the hint layer, and arrows pointing at what to tap, until the player does it. The play
// layer holds one and hands it, every frame, what the tutorials read and move of the play screen.
class Tutos {
  public:
    // The screens of the tutorials: the apple and the blob, the fly and the feather, the word to the
    // crying monster, the statue that teaches to open the Musicom.
    static constexpr int kAppleScreen = 5;
    static constexpr int kFeatherScreen = 9;
    static constexpr int kMonsterScreen = 15;
    static constexpr int kStatueScreen = 16;
    // A lifted object picture is drawn above the dimmer at this order. The arrows are drawn above
    // everything else on the hint layer, so that one pointing into a lifted picture is seen over it:
    // above the objects, the companions and the hero, lifted at their own orders.
    static constexpr int kLiftedObjectZOrder = 20;
    static constexpr int kHintArrowZOrder = 100;

    // The fly as the play layer finds it this frame.
    struct Fly {
        bool joined = false;
        bool selected = false;
        // The picture it shows while it animates (null otherwise), lifted at its own drawing order.
        platform::Sprite* picture = nullptr;
        int zOrder = 0;
        platform::Vec2 position;
        float frameWidth = 0.f;
    };
    // The tutorials already given: the play layer's flags, saved with the slot.
    struct Done {
        bool* screen5 = nullptr;
        bool* screen9 = nullptr;
        bool* screen15 = nullptr;
        bool* screen16 = nullptr;
    };
    // What the tutorials read and move of the play screen this frame. The lifted sprites come from
    // the play layer and go back to it.
    struct Play {
        platform::Layer* playLayer = nullptr;
        platform::Layer* hintLayer = nullptr;
        Interface* hud = nullptr;
        Player* hero = nullptr;
        Musicom* musicom = nullptr;
        Invotory* inventory = nullptr;
        std::span<const platform::RefPtr<InteractiveObject>> objects;
        Fly fly;
        Done done;
        int screen = 0;
        int frameCount = 0;
        platform::Size layoutSize;
    };

    // Whether a hint darkens the screen now: the hint layer shown, the dimmer more than a trace.
    static bool darkens(const platform::Layer* hintLayer, const Interface* hud);
    // Every frame, after the frame loop: the hint layer holds the dimmer alone, then the first
    // tutorial that applies adds what it shows.
    void update(const Play& p);

  private:
    // Each tutorial's frame; true when its end has come.
    bool flyAndFeatherHint(const Play& p);
    bool wordToMonsterHint(const Play& p);
    void statueHint(const Play& p);
    bool appleAndBlobHint(const Play& p);
    // Ends the tutorial whose flag is `done` when `over`; the hint layer shows.
    static void endTutorialWhen(const Play& p, bool& done, bool over);
    // No tutorial under way: the darkness clears.
    void clearHints(const Play& p);
    static platform::Sprite* finishedTutorialPicture(const Play& p);
    static bool musicomPointer(const Play& p);
    static void darken(const Play& p);
    static void showHintArrow(const Play& p, int index, float x, float y);
    // Draws a sprite of the play layer above the dimmer for this frame, at `zOrder` on the hint layer.
    void liftSprite(const Play& p, platform::Sprite* sprite, int zOrder);
    void liftObjectPicture(const Play& p, platform::Sprite* picture);
    void putLiftedSpritesBack(const Play& p);
    static InteractiveObject* firstObject(const Play& p, bool (*matches)(const InteractiveObject&));

    // The sprites lifted this frame and the drawing order each had on the play layer.
    struct LiftedSprite {
        platform::RefPtr<platform::Sprite> sprite;
        int zOrder = 0;
    };
    std::vector<LiftedSprite> lifted_;
};
