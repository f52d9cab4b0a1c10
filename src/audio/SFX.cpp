/*
 * Plays the music and the effects through the director's audio engine and fades the music by frame
 * count. volumeUp and volumeDown merely set the direction and restart the count; updateVolume then
 * has to run once per frame to move the volume. The two switches and the current track are static,
 * so a track can be resumed or restarted later.
 */
#include "audio/SFX.h"

#include "platform/AudioEngine.h"
#include "platform/Director.h"
#include "shared/Placement.h"

bool SFX::bgmOn = true;
bool SFX::sfxOn = true;
int SFX::bgmPlaying = -1;
bool SFX::upVolume = false;
bool SFX::downVolume = false;
int SFX::frameVolume = 0;
int SFX::framesVolume = 90;
float SFX::maxVolume = 1.0f;
float SFX::minVolume = 0.0f;
SFX* SFX::sfx = nullptr;

namespace {
platform::AudioEngine& audio() {
    return platform::Director::getInstance()->getAudioEngine();
}

void startMusic(int music) {
    const std::string path = sound_files::musicPath(music);
    if (path.empty()) return;
    audio().preloadBackgroundMusic(path);
    audio().playBackgroundMusic(path, true);
}
}  // namespace

SFX* SFX::sharedInstance() {
    if (!sfx) sfx = new SFX();
    return sfx;
}

void SFX::volumeUp() {
    upVolume = true;
    downVolume = false;
    frameVolume = 0;
}

void SFX::volumeDown() {
    upVolume = false;
    downVolume = true;
    frameVolume = 0;
}

void SFX::updateVolume() {
    platform::AudioEngine& engine = audio();
    // At frame 45 of 90 the ratio is 0.5 and so is the eased volume. Past the fade's length the
    // ratio leaves 0 to 1, and smoothStepEased clamps it.
    const float ratio = static_cast<float>(frameVolume) / static_cast<float>(framesVolume);
    if (upVolume)
        engine.setBackgroundMusicVolume(bgmOn ? placement::smoothStepEased(0.f, 1.f, ratio) : 0.f);
    else if (downVolume)
        engine.setBackgroundMusicVolume(bgmOn ? placement::smoothStepEased(0.f, 1.f, 1.f - ratio) : 0.f);
    if (engine.getBackgroundMusicVolume() >= maxVolume)
        engine.setBackgroundMusicVolume(bgmOn ? maxVolume : 0.f);
    if (engine.getBackgroundMusicVolume() <= minVolume)
        engine.setBackgroundMusicVolume(bgmOn ? minVolume : 0.f);
    ++frameVolume;
}

void SFX::playBGM(Musics music) {
    // Asking for the current track again must not restart it: the splashes and the menu all
    // request the same one.
    if (music == bgmPlaying) return;
    bgmPlaying = music;
    platform::AudioEngine& engine = audio();
    if (engine.isBackgroundMusicPlaying()) engine.stopBackgroundMusic();
    startMusic(music);
    // The track is started even with the music off, then paused, so that setBGM has something to
    // resume.
    if (!bgmOn) engine.pauseBackgroundMusic();
}

void SFX::onExitBackground() {
    platform::AudioEngine& engine = audio();
    engine.resumeBackgroundMusic();
    // If resuming did not bring the music back, the recorded track is started from its path; -1
    // means there is none.
    if (!engine.isBackgroundMusicPlaying() && bgmPlaying >= 0) startMusic(bgmPlaying);
    if (!bgmOn) engine.pauseBackgroundMusic();
}

void SFX::playSFX(Sounds sound) {
    if (!sfxOn) return;
    const std::string path = sound_files::effectPath(sound);
    if (path.empty()) return;
    platform::AudioEngine& engine = audio();
    // SFX_INDICE sets no volume of its own and plays at whatever effects volume was set last.
    if (sound != SFX_INDICE) engine.setEffectsVolume(sound == SFX_GET_ITEM ? GET_ITEM_VOLUME : EFFECT_VOLUME);
    engine.playEffect(path);
}

void SFX::playLetter(char c) {
    if (!sfxOn) return;
    const std::string path = sound_files::letterPath(c);
    if (path.empty()) return;
    platform::AudioEngine& engine = audio();
    engine.setEffectsVolume(LETTER_VOLUME);
    engine.playEffect(path);
}

void SFX::setBGM(bool on) {
    bgmOn = on;
    if (on)
        audio().resumeBackgroundMusic();
    else
        audio().pauseBackgroundMusic();
}

void SFX::setSFX(bool on) {
    sfxOn = on;
    audio().setEffectsVolume(on ? EFFECT_VOLUME : 0.f);
}

void SFX::resetState() {
    bgmOn = true;
    sfxOn = true;
    // Without this, playBGM would take the next run's first track for one already playing and
    // return early if it was the last one played.
    bgmPlaying = -1;
    upVolume = false;
    downVolume = false;
    frameVolume = 0;
    framesVolume = 90;
    maxVolume = 1.0f;
    minVolume = 0.0f;
}
