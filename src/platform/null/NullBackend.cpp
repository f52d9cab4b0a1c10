/*
 * Implements the image source, renderer and audio device as recorders: each call updates plain
 * state that can be read back afterwards. makeBackend bundles the three for installing, and the
 * current... functions find them again through the director.
 */
#include "platform/null/NullBackend.h"

#include <algorithm>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/ImageHeader.h"

namespace platform::null {

FakeImageRegistry& FakeImageRegistry::instance() {
    static FakeImageRegistry registry;
    return registry;
}

std::optional<ImageSize> FakeImageRegistry::find(const std::string& path) const {
    auto it = sizes_.find(path);
    if (it == sizes_.end()) return std::nullopt;
    return it->second;
}

std::optional<ImageSize> NullImageSource::probe(const std::string& path) {
    // Logged before the lookup, so paths that turn out to be missing are in the log too.
    if (probeLog_) probeLog_->push_back(path);
    if (auto fake = FakeImageRegistry::instance().find(path)) return fake;
    // Without an asset root only declared pictures exist, and the file system is not consulted.
    if (FileUtils::getInstance().getAssetRoot().empty()) return std::nullopt;
    return probeImageFile(FileUtils::getInstance().fullPathForAsset(path));
}

void NullImageSource::prefetch(const std::vector<std::string>& paths) {
    ++prefetchCalls_;
    prefetched_.clear();
    // Goes through addPrefetched rather than addPrefetch, so a whole list counts as one call.
    for (const std::string& path : paths) addPrefetched(path);
}

void NullImageSource::addPrefetch(const std::string& path) {
    ++prefetchCalls_;
    addPrefetched(path);
}

void NullImageSource::addPrefetched(const std::string& path) {
    // A repeated path keeps its first, most wanted place: a, b, a is stored as a, b.
    if (std::find(prefetched_.begin(), prefetched_.end(), path) == prefetched_.end())
        prefetched_.push_back(path);
}

void NullRenderer::beginFrame(Size, float) {
    // Cleared at the start of a frame, not at its end, so the quads stay readable until the next
    // one begins.
    quads_.clear();
    ++frames_;
}

void NullAudioDevice::record(AudioCall call) {
    // Only neighbouring volume calls merge: play, volume 0.5, volume 0.4 leaves play, volume 0.4,
    // while any other call in between keeps both volumes.
    if (call.op == "volume" && !log_.empty() && log_.back().op == "volume") {
        log_.back().value = call.value;
        return;
    }
    if (log_.size() == LOG_LIMIT) log_.pop_front();
    log_.push_back(std::move(call));
}

void NullAudioDevice::playMusic(const std::string& path, bool loop) {
    record({"play", path, loop ? 1.f : 0.f});
    music_ = path;
    playing_ = true;
    paused_ = false;
}

void NullAudioDevice::stopMusic() {
    record({"stop", "", 0.f});
    // music_ is kept, so currentMusic() still names the last track after a stop.
    playing_ = false;
    paused_ = false;
}

void NullAudioDevice::pauseMusic() {
    record({"pause", "", 0.f});
    // A pause with nothing playing is logged but leaves the state unpaused.
    if (playing_) paused_ = true;
}

void NullAudioDevice::resumeMusic() {
    record({"resume", "", 0.f});
    paused_ = false;
}

void NullAudioDevice::setMusicVolume(float volume) {
    record({"volume", "", volume});
    volume_ = volume;
}

void NullAudioDevice::shutdown() {
    record({"shutdown", "", 0.f});
    playing_ = false;
}

Backend makeBackend() {
    Backend backend;
    backend.images = std::make_unique<NullImageSource>();
    backend.renderer = std::make_unique<NullRenderer>();
    backend.audio = std::make_unique<NullAudioDevice>();
    return backend;
}

NullImageSource* currentImageSource() {
    Director* d = Director::existing();
    // The cast gives null for another backend's type, so callers need a single null check.
    return d ? dynamic_cast<NullImageSource*>(d->imageSource()) : nullptr;
}

NullRenderer* currentRenderer() {
    Director* d = Director::existing();
    return d ? dynamic_cast<NullRenderer*>(d->renderer()) : nullptr;
}

NullAudioDevice* currentAudio() {
    Director* d = Director::existing();
    return d ? dynamic_cast<NullAudioDevice*>(d->audioDevice()) : nullptr;
}

}  // namespace platform::null
