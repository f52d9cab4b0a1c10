#pragma once

#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// The ghost of screen 13: it glides up from below the screen, pulses in and out of sight and sings
// its hint one letter a second. Once the ghost quest is done it no longer appears.
class Ghost : public platform::Ref {
  public:
    static constexpr const char* PICTURE = "Images/animations/fantome1.png";
    static constexpr const char* SONG = "tell her i am sorry";
    static constexpr int kScreen = 13;
    // Depth of its sprite in the play layer.
    static constexpr int kDepth = 2;
    // It rises this far in this many frames, then sings a character every kSongFrames.
    static constexpr float kRise = 200.f;
    static constexpr int kRiseFrames = 360;
    static constexpr int kSongFrames = 60;
    // Silent seconds after each song.
    static constexpr int kSongRest = 4;
    static constexpr int kPulseFrames = 160;

    // Retained (the caller releases it); null without a layer.
    static Ghost* create(platform::Layer* layer);
    bool initGhost(platform::Layer* layer);

    // Once per frame on its screen.
    void updateGhost();
    // When its screen is shown: unless done, the song starts over and the sprite joins the layer.
    void addGhostToLayer();
    // The picture addGhostToLayer shows: none once the ghost is done.
    static std::vector<std::string> pictures(bool done) {
        return done ? std::vector<std::string>{} : std::vector<std::string>{PICTURE};
    }
    void setGhostVisible(bool visible);

    platform::Size layoutSize;
    platform::Vec2 position;
    platform::Layer* layer = nullptr;  // not owned
    platform::RefPtr<platform::Sprite> sprite;
    int frames = 0;
    bool done = false;
    std::string song = SONG;
    int songLetter = 0;

  private:
    friend class platform::Factory;
    Ghost() = default;
};
