#pragma once

#include <string>
#include <vector>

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

    // What the channels were asked to do, whatever the device: the track last played (empty once
    // stopped), whether it is paused, and the effects started in the last frame, in order. Input
    // handled between two frames belongs to the frame after it.
    const std::string& backgroundMusicPath() const { return musicPath_; }
    bool isBackgroundMusicPaused() const { return musicPaused_; }
    const std::vector<std::string>& effectsOfLastFrame() const { return lastFrameEffects_; }
    // Called by the director at the end of every frame.
    void endFrame();

  private:
    AudioDevice* device_;
    float effectsVolume_ = 1.f;
    bool ended_ = false;
    std::string musicPath_;
    bool musicPaused_ = false;
    std::vector<std::string> frameEffects_;
    std::vector<std::string> lastFrameEffects_;
};

}  // namespace platform
