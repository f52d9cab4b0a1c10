#pragma once

#include <memory>
#include <string>

#include "platform/Backend.h"

namespace platform::sdl {

// The two audio channels over SDL_mixer: music on the mixer's music stream, effects on its mixing
// channels, files read from the asset folder. A missing or broken file plays nothing. When no audio
// output can be opened (no sound card, a CI machine), or when asked not to open one, the device is
// silent but keeps the state a real channel would have, so the game behaves the same.
class SdlAudioDevice : public AudioDevice {
  public:
    explicit SdlAudioDevice(bool openOutput = true);
    ~SdlAudioDevice() override;

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() override;
    void setMusicVolume(float volume) override;
    float getMusicVolume() override;
    void playEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;
    void shutdown() override;

    // Whether sound really goes out (false when silent).
    bool hasOutput() const;
    // Why the output could not be opened; empty when it was, or when none was asked for.
    const std::string& outputError() const;
    // Effects sounding right now.
    int effectsSounding() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
