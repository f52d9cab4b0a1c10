#pragma once

#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

class Player;

// The hero's letter instrument: a staff of 26 notes that slides down from the top of the screen.
// Tapped notes sound, float up from the hero and are remembered in a ring of the last 26 letters,
// which the world's listeners test for their words. Taught words pulse their notes one per second
// and unlock their letters: an unlocked note shows its letter, a locked one a plain dot.
class Musicom : public platform::Ref {
  public:
    // Notes 'a'..'z'.
    static constexpr int kLetterCount = 26;
    // The staff, its hint button and its notes are drawn below everything else on their layer (the
    // cinema bands, the inventory, the popups): a note whose picture is replaced when its letter is
    // unlocked stays with the staff instead of coming on top of what was added since.
    static constexpr int kStaffZOrder = -2;
    // The floating letters, and the word displays that share the staff's layer, are drawn over the
    // staff and under the rest of the layer: the closing bands cover them as they cover the staff.
    // Among themselves they keep the order they were added in.
    static constexpr int kLettersZOrder = -1;
    static constexpr int kRingLength = 26;
    static constexpr int kFlyingSlots = 26;
    // Notes per row of the staff (rows of 9, 9 and 8), their pitch and the staff's top margin.
    static constexpr int kNotesPerRow = 9;
    static constexpr float kNoteLeft = 45.f;
    static constexpr float kNotePitchX = 22.f;
    static constexpr float kOddRowShift = 15.f;
    static constexpr float kNotePitchY = 20.f;
    static constexpr float kNoteTop = 8.f;
    // Frames of the staff's slide, of the hint button's fade, of calm before the button shows.
    static constexpr int kSlideFrames = 60;
    static constexpr int kButtonFadeFrames = 60;
    static constexpr int kIdleBeforeHint = 300;
    // A note's pulse: its sound comes at this frame, it ends at the second.
    static constexpr int kPulseSoundFrame = 15;
    static constexpr int kPulseEndFrame = 40;
    // A floating letter lives this many frames.
    static constexpr int kFlightFrames = 61;
    // Frames per taught letter.
    static constexpr int kTeachFrames = 60;
    // The staff's tap zone while it is in: 140 <= x <= 180, y <= 40.
    static constexpr float kOpenZoneLeft = 140.f;
    static constexpr float kOpenZoneRight = 180.f;
    static constexpr float kOpenZoneBottom = 40.f;

    static constexpr const char* STAFF_PICTURE = "Images/musicom/partition.png";
    static constexpr const char* POINT_PICTURE = "Images/musicom/point.png";
    static constexpr const char* BUTTON_PICTURE = "Images/misc/bouton_musicom_ingame.png";
    // The picture of a letter 'a'..'{' ("Images/musicom/<c>.png"); empty for any other character.
    static std::string letterPicturePath(char c);
    // The staff, its button and its notes' point, which the Musicom makes.
    static std::vector<std::string> pictures() { return {STAFF_PICTURE, BUTTON_PICTURE, POINT_PICTURE}; }
    // The index 0..25 of a letter 'a'..'z', or -1.
    static int letterIndex(char c);

    // A note or a floating letter.
    struct LetterSprite {
        float x = 0.f;  // design point of its top-left corner
        float y = 0.f;
        platform::RefPtr<platform::Sprite> sprite;
        bool active = false;  // a note pulsing, a floating letter alive
        float frame = 0.f;    // frames since the pulse or the flight began
    };

    // Retained (the caller releases it); null without a layer or a hero.
    static Musicom* create(platform::Layer* layer, Player* hero);
    bool initMusicom(platform::Layer* layer, Player* hero);

    // Once per frame: the slide, teaching, note pulses, the hint button and the floating letters.
    void updateMusicom();
    void show();
    void hide();

    void touchBegan(platform::Vec2 point);
    void touchMove(platform::Vec2 point);
    void touchCancel(platform::Vec2 point);
    // The end of a touch, a tap or a drag. True when the Musicom used it: it opened or closed the
    // staff or hit a note. Nothing is used before the hero owns the Musicom.
    bool touchEnd(platform::Vec2 point, bool isTap);

    // Sends letter `c`'s picture floating up from the hero's head.
    void playLetter(char c);
    // Plays the sound of letter `c` (the sound manager's letter sound).
    static void playLetterSound(char c);

    // True when `word` is the latest run of taps on the Musicom. Characters of `word` outside
    // 'a'..'{' (spaces) match any tap; a word longer than the ring never matches.
    bool checkValidity(const std::string& word) const;
    // True when `word` occurs anywhere in `ring` (`length` letters), also across the ring's end and
    // whatever the letters after it: for the actors that keep a ring of their own (frogs, cocoons).
    // An empty word or an empty ring never matches.
    static bool checkIfValid(const std::string& word, const char* ring, int length);

    // Teaches `word` when one of its letters is locked: the staff slides out and each letter pulses
    // and is unlocked, one per second. Otherwise hides the staff. Returns whether teaching started.
    void updatePlayWord();
    bool playWord(const std::string& word);
    // Unlocks letter `i` (0 'a' .. 25 'z') at once, without a pulse; any other index does nothing.
    void unlockLetter(int i);
    // Empties the ring of tapped letters.
    void resetPlayedLetters();
    void updatePlayerLetters();
    void releaseDatas() {}

    // The ring's letters from the oldest to the latest ('0' where nothing was tapped).
    std::string playedRing() const;
    // How many letters are unlocked.
    int unlockedCount() const;
    // Whether letter 'a'..'z' is still locked; false for any other character.
    bool isLocked(char c) const;
    // The design point at the centre of a note's picture as it lies now (its record's point when
    // the picture is missing); (0, 0) for a character that is not a note.
    platform::Vec2 noteCentre(char c) const;
    // The staff's height: the slide distance (0 when its picture is missing).
    float staffHeight() const;

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    Player* hero = nullptr;            // not owned
    platform::Vec2 touchStart;
    int slideFrames = 100;
    int idleFrames = 1;
    int buttonFadeFrames = 60;
    bool shown = false;
    bool buttonShown = false;
    std::string wordToPlay;
    int wordLetter = 0;
    int wordFrames = 0;
    bool playingWord = false;
    bool letterLocked[kLetterCount] = {};
    char playedLetters[kRingLength] = {};
    int playedPos = 0;
    LetterSprite flyingLetters[kFlyingSlots];
    int nextFlying = 0;
    bool owned = false;
    platform::RefPtr<platform::Sprite> staffSprite;
    platform::RefPtr<platform::Sprite> buttonSprite;
    LetterSprite notes[kLetterCount];

  private:
    friend class platform::Factory;
    Musicom() = default;
    // Row and column of note i.
    static int rowOf(int i) { return i / kNotesPerRow; }
    static float noteX(int i);
    // A note's new picture (its letter's when unlocked), placed and scaled as the old one was.
    void replaceNotePicture(int i, const std::string& path);
    void startPulse(int i);
    void slide();
    void updateHintButton();

    // The slide's scale of the notes last applied.
    float slideScale_ = 0.f;
};
