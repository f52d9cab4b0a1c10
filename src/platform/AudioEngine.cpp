/*
 * Passes music and effect requests on to the audio device and keeps its own record of them. The
 * record is written before the device is called, whether or not there is one, so it also fills
 * when device_ is null. Once end() has run, requests no longer reach the device.
 */
#include "platform/AudioEngine.h"

#include <algorithm>

#include "platform/Backend.h"

namespace platform {

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    if (device_ && !ended_) device_->preloadMusic(path);
}
void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (ended_) return;
    musicPath_ = path;
    musicPaused_ = false;
    if (device_) device_->playMusic(path, loop);
}
void AudioEngine::stopBackgroundMusic() {
    if (ended_) return;
    musicPath_.clear();
    musicPaused_ = false;
    if (device_) device_->stopMusic();
}
void AudioEngine::pauseBackgroundMusic() {
    if (ended_) return;
    // With no track set the flag stays false, so pausing after a stop does not report paused
    // music.
    musicPaused_ = !musicPath_.empty();
    if (device_) device_->pauseMusic();
}
void AudioEngine::resumeBackgroundMusic() {
    if (ended_) return;
    musicPaused_ = false;
    if (device_) device_->resumeMusic();
}
bool AudioEngine::isBackgroundMusicPlaying() {
    return device_ && !ended_ && device_->isMusicPlaying();
}
float AudioEngine::getBackgroundMusicVolume() {
    return device_ && !ended_ ? device_->getMusicVolume() : 0.f;
}
void AudioEngine::setBackgroundMusicVolume(float volume) {
    if (device_ && !ended_) device_->setMusicVolume(std::clamp(volume, 0.f, 1.f));
}
void AudioEngine::playEffect(const std::string& path) {
    if (ended_) return;
    frameEffects_.push_back(path);
    if (device_) device_->playEffect(path);
}
void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.f, 1.f);
    if (device_ && !ended_) device_->setEffectsVolume(effectsVolume_);
}
void AudioEngine::endFrame() {
    // The finished list goes to the readers, and the older one is emptied to collect the next
    // frame's effects.
    lastFrameEffects_.swap(frameEffects_);
    frameEffects_.clear();
}
void AudioEngine::end() {
    if (device_ && !ended_) device_->shutdown();
    ended_ = true;
}

}  // namespace platform
