#pragma once

#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

class GUIword;

// A creature that sings one word over and over as a hint: its sheet plays on its screen while a
// word display spells the word above it, letter by letter with the letters' sounds. The name given
// at creation selects everything; an unknown name makes a creature that shows and sings nothing.
class MusicalObject : public platform::Ref {
  public:
    struct Singer {
        const char* name;
        int screen;
        const char* sheet;  // one row of `frames` equal frames
        int frames;
        platform::Vec2 sheetAt;  // design point of the sheet's top-left corner
        const char* word;
        platform::Vec2 wordAt;  // design point of the word's first letter
    };
    static constexpr const char* QUEEN_FROG = "QueenFrogg";
    static constexpr const char* MOLE = "Mole";
    static constexpr Singer kSingers[] = {
        {QUEEN_FROG,
         7,
         "Images/animations/Grenouilles/grenouille_chant.png",
         6,
         {155.f, 90.f},
         "hello",
         {120.f, 70.f}},
        {MOLE, 28, "Images/animations/Mole/MoleDig.png", 10, {15.f, 189.f}, "dig", {25.f, 150.f}},
    };
    // The queen frog holds her first frame this long between two songs.
    static constexpr int kPauseFrames = 30;

    // The singer of that name, or null.
    static const Singer* singerNamed(const std::string& name);

    // Retained (the caller releases it); its sheet goes into `layer`, its word into `wordLayer`, the
    // Musicom's layer, at the Musicom's order for letters.
    static MusicalObject* create(platform::Layer* layer, platform::Layer* wordLayer, const std::string& name,
                                 int screen);
    bool initMusicalObject(platform::Layer* layer, platform::Layer* wordLayer, const std::string& name,
                           int screen);

    // When its screen is shown: starts the word and adds the sheet to the layer.
    void loadObject();
    // The sheets of the singers of `screen`, and the letters of their words.
    static std::vector<std::string> pictures(int screen);
    // Once per frame while its screen is current.
    void updateMusicalObject();
    // When its screen is left: takes the sheet away and clears the word.
    void unloadObject();

    // The sheet frame shown now.
    int shownFrame() const { return shownFrame_; }

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    std::vector<platform::RefPtr<platform::Sprite>> sprites;
    platform::RefPtr<GUIword> display;
    int frameCounter = 0;
    float frameWidth = 0.f;
    float frameHeight = 0.f;
    std::string name;
    int screen = 0;
    int sheetFrames = 0;
    int pauseFrames = 50;

  private:
    friend class platform::Factory;
    MusicalObject() = default;
    void startWord();

    const Singer* singer_ = nullptr;
    int shownFrame_ = 0;
};
