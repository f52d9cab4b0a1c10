#pragma once

#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// A short text shown as floating letter pictures: one character appears per second with its
// letter's sound, the letters bob where they rest and, on request or by themselves, fade away
// together. The hero, the tarantula, the ghost and the singing creatures speak through it.
class GUIword : public platform::Ref {
  public:
    // A text holds at most this many characters; longer ones are cut.
    static constexpr int kMaxLetters = 30;
    // Frames between two characters, of a letter's fade-in and fade-out, and from the start of the
    // fade-out to the end of the display.
    static constexpr int kLetterFrames = 60;
    static constexpr int kAppearFrames = 40;
    static constexpr int kFadeFrames = 120;
    static constexpr int kEndFrames = 140;
    // Texts this long or longer are laid out on two lines of 12.
    static constexpr int kTwoLineLength = 24;
    static constexpr int kLineLength = 12;
    static constexpr float kLetterPitch = 18.f;

    struct WordLetter {
        float x = 0.f;  // where it is drawn now (its top-left corner)
        float y = 0.f;
        float restX = 0.f;  // where it rests
        float restY = 0.f;
        int letter = '0';  // the character, '0' when the position shows nothing
        int frames = 0;    // frames since it appeared or since its fade-out began
        bool fading = false;
        platform::RefPtr<platform::Sprite> sprite;
    };

    // A letter a display shows: 'a'..'{'; any other character is a silent gap.
    static bool isLetter(char c) { return c >= 'a' && c <= '{'; }

    // Retained (the caller releases it); null without a layer. The letters are added to `layer` at
    // drawing order `zOrder`: a display on the Musicom's layer takes Musicom::kLettersZOrder.
    static GUIword* create(platform::Layer* layer, int zOrder = 0);
    bool initGUIword(platform::Layer* layer, int zOrder);

    // Starts showing `text` (at most kMaxLetters characters) with its first letter's top-left corner
    // at design point (x, y); the previous letters go at once.
    void changeWord(float x, float y, const std::string& text, bool autoHide);
    // The letter pictures changeWord opens for `text`.
    static std::vector<std::string> pictures(const std::string& text);
    // Once per frame while the display is wanted.
    void updateGUIword();
    void playNextLetter();
    // Shows every remaining character at once, silently, on one line.
    void showAllNow();
    // Starts the fade-out of every letter; the display ends 140 frames later.
    void hideLetters();
    // Removes every letter and returns to the state after creation.
    void cleanLetters();
    void releaseDatas() {}

    WordLetter letters[kMaxLetters];
    std::string word;
    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    int zOrder = 0;                    // the letters' drawing order on `layer`
    bool autoHide = false;
    bool busy = false;
    int nextLetter = 0;
    int bobClock = 0;
    int letterClock = 0;
    float baseX = 0.f;
    float baseY = 0.f;
    // The fade-out has begun (hideLetters), and frames since: it ends the display whatever the
    // text's first character is.
    bool hiding = false;
    int hideFrames = 0;

  private:
    friend class platform::Factory;
    GUIword() = default;
    // Shows character p at its resting place; `sound` plays its letter, `twoLines` lays out long texts.
    void revealLetter(int p, bool sound, bool twoLines);
    static void resetRecord(WordLetter& record);
};
