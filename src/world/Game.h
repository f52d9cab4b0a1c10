#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "actors/Cascade.h"
#include "actors/Cocons.h"
#include "actors/Froggs.h"
#include "actors/IntroWorld.h"
#include "actors/Luciole.h"
#include "actors/LuciolesDeco.h"
#include "actors/MrBug.h"
#include "actors/MrCat.h"
#include "actors/Rain.h"
#include "actors/TrioCroco.h"
#include "hero/Player.h"
#include "musicom/GUIword.h"
#include "musicom/Ghost.h"
#include "musicom/GhostQuest.h"
#include "musicom/MusicalObject.h"
#include "musicom/Musicom.h"
#include "musicom/Tarant.h"
#include "objects/CutsceneInGame.h"
#include "objects/InteractiveObject.h"
#include "objects/Interface.h"
#include "objects/Invotory.h"
#include "objects/Popup.h"
#include "objects/Tutos.h"
#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Touch.h"
#include "platform/Types.h"
#include "save/SlotProgress.h"
#include "shared/FadeInOut.h"
#include "world/KeyWriter.h"
#include "world/PathsLevels.h"

// The play screen's layer: owns every actor of the world, loads one of the 72 screens at a time,
// changes screens and worlds behind its own fade, and runs its actors each frame in a fixed order.
// One class in several files: Game.cpp (creation, screens shown, teardown), GameFrame.cpp (the frame
// loop and the tap dispatch), GameChange.cpp (changes of screen and world, guarded exits),
// GameOutcome.cpp (the objects' outcomes and the in-game cutscenes), GameSave.cpp (saves), and one
// file for each group of actors the frame loop drives: GameHud.cpp (the HUD and the popups),
// GameTutos.cpp (what the tutorial hints of objects/Tutos are handed), GameMusicom.cpp (the Musicom, the word
// display, the singing creatures and the ghosts), GameCreatures.cpp (the frog pond, the cocoons, the
// waterfall, the stack puzzle, the rain, the world-1 intro), GameProgress.cpp (fireflies, completion,
// artworks), GameTarant.cpp (the tarantula of the last screen); GameCreatureTable.cpp (the screen creatures,
// a row each); GamePictures.cpp puts together the pictures of a screen, named for decoding during the fade
// before it.
class Game : public platform::Layer {
  public:
    // The save slot in use, 0..2, chosen by the title menu.
    static int currentSlot;
    // Class-wide values back to their start values.
    static void resetState();

    // Pictures of a screen: background "m<world>_<nn>.png", its "_b" overlay and "_c" foreground.
    static constexpr const char* DECOR_FOLDER = "Images/decors/";
    static constexpr const char* LOADING_PICTURE = "Images/misc/loading.png";
    static constexpr const char* CAVE_LIGHT_PICTURE = "Images/inventaire/i_12.png";
    // A background is a full-screen 320 x 240 picture; `suffix` is "", "_b" or "_c".
    static std::string decorPath(int world, int numberInWorld, const char* suffix);
    // The same for screen 1..72.
    static std::string decorPathForScreen(int screen, const char* suffix);
    // The object whose success gives the Musicom (the statue, woken with the feather).
    static bool givesMusicom(const InteractiveObject& object);
    // The screens that have a "_b" overlay (behind the hero) and a "_c" foreground (in front of him).
    static bool hasDecorB(int screen);
    static bool hasDecorC(int screen);

    static constexpr int SCREEN_FADE_FRAMES = 60;
    // The fade of a fatal failure or of the way to the next world.
    static constexpr int OUTCOME_FADE_FRAMES = 100;
    static constexpr int HUD_Z_ORDER = 10;
    // The screen left last after a change of world.
    static constexpr int NO_PREVIOUS_SCREEN = 99;

    // Screens with rules of their own.
    static constexpr int QUEEN_SCREEN = 7;  // visiting it lets the frogs of the pond listen
    // The music of the screens where decorative fireflies drift.
    static constexpr int DECO_FIREFLY_MUSIC = 2;
    static constexpr int CAVE_SCREEN = 37;  // dark until it has been lit
    // The first arrival in world 2 closes a door behind the hero; in world 3 control comes back at
    // once; in world 4 a room closes.
    static constexpr int WORLD2_FIRST_SCREEN = 21;
    static constexpr int WORLD3_FIRST_SCREEN = 43;
    static constexpr int WORLD4_FIRST_SCREEN = 71;
    // The crocodile's crossing, with or without the cat on its back.
    static constexpr int CROSSING_SCREEN = 39;
    static constexpr const char* CROSSING_PATHS_WITHOUT_CAT[2] = {
        "Images/animations/Crocodile/CrocodileCrossLnocat",
        "Images/animations/Crocodile/CrocodileCrossRnocat"};
    static constexpr const char* CROSSING_PATHS_WITH_CAT[2] = {"Images/animations/Crocodile/CrocodileCrossL",
                                                               "Images/animations/Crocodile/CrocodileCrossR"};
    // A cutscene's base path as the crossing screen plays it, with the cat on the crocodile or not.
    static std::string crossingPath(const std::string& path, bool catJoined);
    // The mole's screen: its way back to screen 29 is guarded, its way on to 31 never.
    static constexpr int MOLE_SCREEN = 30;
    // The passage's screen: the companions come out of its cutscenes where they went in.
    static constexpr int PASSAGE_SCREEN = 61;
    // A fatal failure there puts the hero back at this x on his walk-start line.
    static constexpr int LEDGE_SCREEN = 49;
    static constexpr float LEDGE_RESET_X = 250.f;

    // On a replay after the ending: the letters no other taught word holds, taught when the world-1
    // intro ends, and 'x', taught on any later screen, each while the slot still stores it locked.
    static constexpr const char* REPLAY_LETTERS = "wbzjvcxkuq";
    static constexpr const char* REPLAY_LETTER_X = "x";

    // The frog pond's zoom: scale added when zoomed in, frames of the easing.
    static constexpr float POND_ZOOM_SCALE = 0.2f;
    static constexpr int POND_ZOOM_FRAMES = 60;

    // What, beside its number, decides the pictures a screen shows: its objects done, the cat on the
    // crocodile, the cave's darkness and light, the creatures done with.
    struct ScreenFacts {
        std::array<bool, AnimationsDatabase::kObjectCount> objectDone{};
        bool catJoined = false;
        bool caveDark = true;  // the lantern has not been used
        bool caveLit = false;
        bool world1IntroPending = true;
        bool ghostDone = false;
        bool ghostQuestDone = false;
        bool trioStacked = false;
    };
    // The pictures `screen` opens or shows on arrival, each once, most wanted first: its background
    // and overlays, the cave's darkness and light, its creatures, its objects, its singers, the
    // tarantula, its cutscenes. The hero's, the companions' and the HUD's are the layer's.
    static std::vector<std::string> screenPictures(int screen, const ScreenFacts& facts);
    // Its first part: what the screen shows while no cutscene or outcome plays.
    static std::vector<std::string> restingPictures(int screen, const ScreenFacts& facts);
    // The part of it the screen's creatures show (made with the layer, shown on their screen).
    static std::vector<std::string> creaturePictures(int screen, const ScreenFacts& facts);
    ScreenFacts screenFacts() const;
    // The pictures the layer itself shows once made: the hero's sheets, the HUD's, the fade's.
    static std::vector<std::string> layerPictures();
    // The screen the slot in use starts or goes on from, and what its record says of it.
    static int firstScreen(ScreenFacts& facts);

    // What the guards of a screen decide when the hero asks for a forward exit: whether the way is
    // blocked, and the object the hero walks to for its failure.
    struct ExitGuard {
        InteractiveObject* object = nullptr;
        bool blocked = false;
        bool walksToGuard = false;
    };
    // A creature or scenery bound to its screens, with its part in the play layer's steps (each hook
    // optional). Every step runs the rows in the order of the table (GameCreatureTable.cpp).
    struct ScreenCreature {
        const char* name;
        int screen = 0;                             // its screen; 0 when `covers` tells
        bool (*covers)(int s) = nullptr;            // the screens of scenery spread over several
        void (*add)(Game&) = nullptr;               // setScreen, before the decor: made part of the screen
        void (*show)(Game&, bool shown) = nullptr;  // every arrival: shown on its screen only
        void (*arrive)(Game&) = nullptr;            // setScreen, after the screen's objects and singers
        void (*leave)(Game&) = nullptr;             // its screen left (deleteScreen)
        bool (*update)(Game&) = nullptr;  // frame step 12, the first that applies; false: it does not
        void (*tap)(Game&, platform::Vec2) = nullptr;  // tap step 3, the first on the screen
        void (*guard)(Game&, ExitGuard&) = nullptr;    // a forward exit asked for
        // The pictures it shows on screen `s`, named ahead in the fade before it: those it shows on
        // arrival, with the screen's resting pictures, and those it shows later, after them.
        std::vector<std::string> (*pictures)(int s, const ScreenFacts&) = nullptr;
        std::vector<std::string> (*laterPictures)() = nullptr;
        // The runner's state keys about it, listed and printed in the table's order.
        void (*keys)(KeyWriter&) = nullptr;

        bool on(int s) const { return covers ? covers(s) : s == screen; }
    };
    static std::span<const ScreenCreature> screenCreatures();

    // Auto-released, or null when initialisation fails.
    static Game* create();
    bool init() override;

    // Shows screen `screen`; fromLoad only for the first screen after initialisation.
    void setScreen(bool fromLoad);
    // Unloads what belonged to `previousScreen`.
    void deleteScreen();
    // Whether a guard keeps the hero from leaving by a forward exit; starts the guard's failure walk.
    bool checkBlockedPath();
    // Closes the HUD's indicators and option bar, the Musicom and the inventory.
    void hideInterface();
    // On the last screen with the tarantula in its closing phase: leaving play leads to the endings.
    bool leavesForEndings() const;

    // The outcomes of an object: started once the hero stands at it, ended when its pictures run out.
    void launchFailureCutscene(InteractiveObject* object);
    void launchSuccessCutscene(InteractiveObject* object);
    void endFailureCutscene(InteractiveObject* object);
    void endSuccessCutscene(InteractiveObject* object);

    // Whether object `id` (0..36) or cutscene `id` (0..15) belongs to the screen shown.
    bool objectOnScreen(int id) const;
    bool cutsceneOnScreen(int id) const;
    // The in-game cutscene playing now, -1 for none.
    int runningCutscene() const;
    // Once per frame: detects an exit and runs the fade-driven changes.
    void checkChangeScreen();
    // The hero has just stopped walking.
    void playerReachPosition();
    // Tears the layer's content down before the screen machine removes it.
    void releaseDatas();

    void update(float dt) override;
    void updateGame();
    // Acts on a tap at touchStart.
    void handleTap();

    bool onTouchBegan(platform::Touch* touch) override;
    void onTouchMoved(platform::Touch* touch) override;
    void onTouchEnded(platform::Touch* touch) override;
    void onTouchCancelled(platform::Touch* touch) override;

    void saveGame();
    void loadGame();

    // The four one-time tutorials, once per frame after the frame loop (objects/Tutos).
    void updateTutos();
    // Progress (GameProgress.cpp, its rules in save/SlotProgress.h): the completion points of the slot,
    // computed by saveGame; an artwork unlocked and announced; the artworks earned by the state of play, once
    // per frame; a caught firefly recorded for the slot and announced.
    int checkPourcent() const;
    void unlockArtwork(int index);
    void checkArtworksToUnlock();
    void unlockLuciole(int index);

    // Tester's shortcut: goes to screen `target` the way a change of world goes (60-frame fade, the
    // hero standing at the world's start position, control given on arrival). False when `target`
    // is no screen or a change is already under way.
    bool warpTo(int target);

    // Whether the play layer's overlay is fading to black (or holding black) for a change.
    bool exitFadeRunning() const { return fade && fade->fadingIn; }
    // The exit whose tap zone holds p, or -1 (world links cannot be tapped).
    int tappedExit(platform::Vec2 p) const;

    platform::Size layoutSize;
    int frameCount = 0;
    platform::Vec2 touchStart;
    int touchFrames = 0;
    bool inputEnabled = false;
    int world = 1;
    int screen = 1;
    int nextScreen = 1;
    int previousScreen = 1;
    int exitDirection = EXIT_TOP;
    bool cutsceneTransition = false;
    bool exitTapped = false;
    int exitTarget = 0;
    bool zoomIn = false;
    float zoomAmount = 0.f;
    int zoomFrames = 0;
    platform::Vec2 baseScale;
    bool introWorld1Pending = true;
    bool introWorld2Pending = true;
    bool introWorld3Pending = true;
    bool introWorld4Pending = true;
    bool tutoScreen5Done = false;
    bool tutoScreen16Done = false;
    bool tutoScreen15Done = false;
    bool tutoScreen9Done = false;
    platform::RefPtr<platform::Layer> hudLayer;
    platform::RefPtr<platform::Layer> hintLayer;
    platform::RefPtr<platform::Sprite> loadingSprite;
    platform::RefPtr<platform::Sprite> decor;
    platform::RefPtr<platform::Sprite> decorB;
    platform::RefPtr<platform::Sprite> decorC;
    platform::RefPtr<platform::Sprite> darkness;
    platform::RefPtr<platform::Sprite> caveLight;
    bool caveLit = false;
    platform::RefPtr<Player> player;
    platform::RefPtr<MrBug> fly;
    platform::RefPtr<MrCat> cat;
    platform::RefPtr<Musicom> musicom;
    platform::RefPtr<GUIword> guiWord;
    platform::RefPtr<Interface> interface;
    platform::RefPtr<Invotory> invotory;
    // Screen-bound creatures and scenery.
    platform::RefPtr<LuciolesDeco> luciolesDeco;
    platform::RefPtr<Froggs> froggs;
    platform::RefPtr<Ghost> ghost;
    platform::RefPtr<GhostQuest> ghostQuest;
    platform::RefPtr<Cocons> cocons;
    platform::RefPtr<Cascade> cascade;
    platform::RefPtr<TrioCroco> trioCroco;
    platform::RefPtr<IntroWorld> introWorld;
    // The rain of screens 38 to 42, in screen order.
    std::vector<platform::RefPtr<Rain>> rains;
    // Objects 0..36 and cutscenes 0..15, for the whole game; only the screen's hold pictures.
    std::vector<platform::RefPtr<InteractiveObject>> objects;
    std::vector<platform::RefPtr<CutsceneInGame>> cutscenes;
    // The 15 collectable fireflies, in the order of their table.
    std::vector<platform::RefPtr<Luciole>> lucioles;
    // The queen frog and the mole.
    std::vector<platform::RefPtr<MusicalObject>> musicalObjects;
    platform::RefPtr<Popup> artworkUnlockPopup;
    platform::RefPtr<Popup> lucioleUnlockPopup;
    // Made on arrival at the last screen, dropped when it is left.
    platform::RefPtr<Tarant> tarant;
    platform::RefPtr<FadeInOut> fade;
    bool replayAfterEnding = false;
    bool gameCompleted = false;

  protected:
    friend class platform::Factory;
    Game() = default;

    // An actor's own teardown, then its reference let go.
    template <class T>
    static void releaseActor(platform::RefPtr<T>& actor) {
        if (actor) actor->releaseDatas();
        actor.reset();
    }

  private:
    // Steps of setScreen (Game.cpp).
    // Loads a picture made for this screen: the sprite keeps its texture, the cache forgets it.
    platform::Sprite* screenSprite(const std::string& path, int zOrder);
    void clearScreen();
    void dropUnusedTextures();
    void addScreenCreatures();
    void loadMusicalObjects();
    void showScreenCreatures();
    void addScreenRain();
    void hideOtherFireflies();
    void createScreenActors();
    void createFireflies();
    void createObjects();
    void createCutscenes();
    void loadDecor();
    void addCaveDarkness();
    void walkIn();
    void placeCompanions();
    void chooseCrocodileCrossing();
    void loadScreenObjects();
    void startChainedCutscene();
    void arrivalEvents();
    void enterCave();
    void arriveInWorld2();
    void arriveInWorld3();
    void arriveInWorld4();
    void playScreenMusic();
    // Screen 37 has been lit with the lantern.
    bool caveLitByLantern() const;
    // The first, second, ... cutscene registered for `screen`, or null.
    CutsceneInGame* screenCutscene(int screen, int nth) const;
    // The hero hidden or shown as a cutscene's record says, the companions hidden unless it shows them.
    void showForCutscene(const Cutscene& record);

    // Names the pictures of screen `target` for decoding ahead, in the fade that leads there, and
    // again on arrival (GamePictures.cpp).
    void prefetchScreen(int target);
    // Lets the decoded pixels of the creatures of the other screens go (setScreen).
    void dropOtherCreaturePictures();

    // Changes of screen (GameChange.cpp).
    // The two halves of checkChangeScreen: the change behind a running fade, the hero crossing an exit.
    void runFadeChange();
    void detectExit();
    // The steps of a change of world, arriving on `target` (the first screen of the next world).
    void changeWorld(int target);
    // After an outcome's fade: a failed object back to idle; true when a success opens the next world.
    bool settleOutcomeObjects();
    // After the way to the next world, when no arrival sequence takes over.
    void giveControlOnArrival();
    // After a fatal failure: the hero back where his walk began, the screen revealed again.
    void resetAfterFatalFailure();

    // Steps of the frame (GameFrame.cpp).
    void copyCompanionPicks();
    void updateInventory();
    void fadeCaveDarkness();
    void updateHero();
    void updateCompanions();
    void closeInterfaceWhileWalking();

    // Outcomes and cutscenes (GameOutcome.cpp).
    // The cutscenes of the screen in id order, up to the first one that runs.
    void updateCutscenes();
    // Launches a cutscene the walking hero stands on; a running hero is also tried one point back.
    bool triggerCutscene(CutsceneInGame* cutscene);
    void endOfCutscene(const CutsceneInGame* cutscene);
    // The objects of the screen: their update, then the end of an outcome whose pictures ran out.
    void updateObjects();
    // The objects of the screen may each take the tap and ask for an outcome.
    void tapObjects(platform::Vec2 p);
    void requestOutcome(InteractiveObject* object, int answer);
    void walkToSpot(platform::Vec2 spot);
    // Whether touches reach the world now: the player has control, the screen is not being left.
    bool takesTouches() const;

    // Steps of the tap dispatch (GameFrame.cpp); each returns whether it used the tap.
    // What the actors' picks and the ring were before the tap, to see what the tap changed.
    struct TapWitness {
        int item = 0;
        bool fly = false;
        bool cat = false;
        bool ringOpen = false;
    };
    TapWitness witnessTap() const;
    void offerTapToActors(platform::Vec2 p);
    bool tapUsedByActors(const TapWitness& before) const;
    bool tapStopsBeforeExits(bool itemInUse, const TapWitness& before) const;
    bool tapExit(platform::Vec2 p);
    // Whether the hero walks out by the tapped exit (exitTarget set) or a guard keeps him.
    bool mayLeaveBy(int direction);
    bool tapExtraZone(platform::Vec2 p);
    void walkHero(const HeroWalk& walk);
    void walkOut(int direction);

    // Repairs of a loaded record (GameSave.cpp).
    void restoreScreen();
    void restoreCompanions();
    void restoreInventory();
    void restoreObjects();

    // What the actors of step 3 of the tap dispatch reported, beside what the witness saw change.
    struct TapReport {
        bool musicomUsed = false;
        bool quitShownBefore = false;
        // The option bar opened or closed, or one of its switches turned.
        bool hudTook = false;
        bool fireflyTook = false;
        bool popupTook = false;
    };
    TapReport tapReport_;

    // The HUD and the popups (GameHud.cpp).
    void updateHud();
    void updatePopups();
    void leaveOnQuitConfirmed();
    void tapHud(platform::Vec2 p);
    // The sound switches written to the data file as they are now.
    void saveSoundSwitches();
    bool tapArtworkPopup(platform::Vec2 p);
    void placeExitArrows();

    // The tutorial hints (objects/Tutos): whether a hint darkens the screen now; what they are handed
    // of the play screen each frame (GameTutos.cpp); the sprites they have lifted.
    bool hintDarkens() const;
    Tutos::Play tutoPlay();
    Tutos tutos_;

    // The Musicom, the word display, the singing creatures and the ghosts (GameMusicom.cpp).
    void applyGhostQuestInputRule();
    void updateMusicomStep();
    void updateWordDisplay();
    // A word-keyed object of the screen, before its update: the word played asks for its outcome.
    void applyWordRule(InteractiveObject* object);
    void updateMusicalObjects();
    void updateGhostStep();
    void updateGhostQuestStep();
    // On a replay, the letters the slot still lacks are taught where the hero is free.
    void offerReplayLetter();
    void endOfWorld1Intro();
    // Whether the Musicom used the tap (opening or closing the staff, a note).
    bool tapMusicom(platform::Vec2 p);

    // The frog pond, the cocoons, the waterfall, the stack puzzle, the rain and the world-1 intro
    // (GameCreatures.cpp).
    void updatePondZoom();
    void preparePondZoom();
    // The pond left: whatever its zoom had reached, the layer is back at its own scale.
    void leavePondZoom();
    // The pond's zoom takes its taps; true when the dispatch stops. `p` becomes the tap on the
    // zoomed picture when the frogs keep it.
    bool tapPond(platform::Vec2& p);
    // The first screen actor that applies, once per frame.
    void updateScreenActor();
    static const ScreenCreature kScreenCreatures[];
    void updateFrogsStep();
    void updateCoconsStep();
    void updateIntroStep();
    void updateRainStep();
    void tapScreenActor(platform::Vec2 p);
    void tapStack(platform::Vec2 p);
    void guardStack(ExitGuard& guard) const;
    void arriveInWorld1();

    // What the progress rules read of the play layer (GameProgress.cpp).
    SlotProgress::Play progressPlay() const;
    // Fireflies (GameProgress.cpp).
    void updateFireflies();
    // Whether a firefly of the screen took the tap.
    bool tapFireflies(platform::Vec2 p);

    // The tarantula of the last screen (GameTarant.cpp).
    void makeTarantula();
    void updateTarantStep();
    void tapTarant(platform::Vec2 p);
    void dropTarantula();

    // The screen a warp is heading for, 0 when none.
    int warpTarget_ = 0;
};
