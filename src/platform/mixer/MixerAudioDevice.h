#pragma once

#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/mixer/Mixer.h"

namespace platform::mixer {

// The audio device of a backend whose sound an audio thread pulls: the channel operations go to a
// mixer that may outlive the device (the thread keeps pulling it while a game is torn down).
class MixerAudioDevice : public AudioDevice {
  public:
    explicit MixerAudioDevice(std::shared_ptr<Mixer> mixer);

    void preloadMusic(const std::string& path) override { mixer_->preloadMusic(path); }
    void playMusic(const std::string& path, bool loop) override { mixer_->playMusic(path, loop); }
    void stopMusic() override { mixer_->stopMusic(); }
    void pauseMusic() override { mixer_->pauseMusic(); }
    void resumeMusic() override { mixer_->resumeMusic(); }
    bool isMusicPlaying() override { return mixer_->isMusicPlaying(); }
    void setMusicVolume(float volume) override { mixer_->setMusicVolume(volume); }
    float getMusicVolume() override { return mixer_->getMusicVolume(); }
    void playEffect(const std::string& path) override { mixer_->playEffect(path); }
    void setEffectsVolume(float volume) override { mixer_->setEffectsVolume(volume); }
    void shutdown() override { mixer_->shutdown(); }

    Mixer& mixer() { return *mixer_; }

  private:
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace platform::mixer
