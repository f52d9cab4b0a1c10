#pragma once

#include <string>

namespace platform {

class AudioDevice;

// The game's view of audio: a music channel and an effect channel, over the backend's device.
// Paths are relative to the asset root.
class AudioEngine {
  public:
    explicit AudioEngine(AudioDevice* device) : device_(device) {}

    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = true);
    void stopBackgroundMusic();  // keeps the preloaded data
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);  // clamped to 0..1
    void playEffect(const std::string& path);
    void setEffectsVolume(float volume);  // clamped to 0..1
    float getEffectsVolume() const { return effectsVolume_; }
    void end();

  private:
    AudioDevice* device_;
    float effectsVolume_ = 1.f;
    bool ended_ = false;
};

}  // namespace platform
