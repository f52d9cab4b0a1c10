#pragma once

#include <array>

#include "audio/SoundFiles.h"
#include "platform/Ref.h"

// The one way the game plays sound: a looping music track whose volume fades in and out over a fixed
// number of frames, one-shot effects and the Musicom's letter sounds, and the player's music and
// effect switches. All state is class-wide; callers use the static operations.
class SFX : public platform::Ref {
  public:
    enum Musics {
        BGM_ROOM = 0,
        BGM_TEASER = 1,
        BGM_LEAVES_AND_GRASS = 2,
        BGM_SHADOWS = 3,
        BGM_TARANT = 4,
        BGM_CAVERN = 5,
        BGM_LAC = 6,
        BGM_CITY = 7,
        BGM_RAIN = 8,
        BGM_GREY = 9,
    };
    enum Sounds {
        SFX_NEW_GAME = 0,
        SFX_OPEN_ITEM = 1,
        SFX_CLOSE_ITEM = 2,
        SFX_MUSICOM_OK = 3,
        SFX_GET_ITEM = 4,
        SFX_ENIGMA = 5,
        SFX_INDICE = 6,
    };

    // Music switch: when off the music channel stays paused and its volume at 0.
    static bool bgmOn;
    // Effects switch: when off no effect or letter sound is started.
    static bool sfxOn;
    // The music last started with playBGM; -1 before the first.
    static int bgmPlaying;
    // A fade-in / fade-out is in force (never both). The flag stays set after the fade has run, so
    // its end volume is applied again on every frame until the next fade.
    static bool upVolume;
    static bool downVolume;
    // Frames since the last volumeUp or volumeDown, and the length of a fade.
    static int frameVolume;
    static int framesVolume;
    // Clamps of the music volume; the play layer lowers maxVolume on rainy screens.
    static float maxVolume;
    static float minVolume;
    static SFX* sfx;
    static constexpr const std::array<const char*, 7>& sfxs = sound_files::EFFECT_NAMES;
    static constexpr const std::array<const char*, 10>& bgms = sound_files::MUSIC_NAMES;

    static constexpr float EFFECT_VOLUME = 0.5f;
    static constexpr float GET_ITEM_VOLUME = 0.65f;
    static constexpr float LETTER_VOLUME = 0.4f;

    static SFX* sharedInstance();

    static void volumeUp();
    static void volumeDown();
    // One frame of the music fade and the volume clamps; called once per frame.
    static void updateVolume();
    // Starts a looping track unless it is already the current one.
    static void playBGM(Musics music);
    // Brings the music back after the app returns from the background.
    static void onExitBackground();
    static void playSFX(Sounds sound);
    static void playLetter(char c);
    static void setBGM(bool on);
    static void setSFX(bool on);

    // Every class-wide value back to its start value, for a new run of the game in the same process.
    static void resetState();

  private:
    SFX() = default;
};
