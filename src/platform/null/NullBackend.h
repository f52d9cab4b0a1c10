#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"

// A backend that draws nothing and plays nothing, but records what it was asked: for tests, the
// headless runner without screenshots, and hosts with no display.
namespace platform::null {

// Picture sizes that tests declare without files; a declared path wins over the file system.
class FakeImageRegistry {
  public:
    static FakeImageRegistry& instance();
    void set(const std::string& path, int width, int height) { sizes_[path] = {width, height}; }
    void remove(const std::string& path) { sizes_.erase(path); }
    void clear() { sizes_.clear(); }
    std::optional<ImageSize> find(const std::string& path) const;
    std::size_t size() const { return sizes_.size(); }

  private:
    std::map<std::string, ImageSize> sizes_;
};

// Sizes from the fake registry, else from the header of the file under the asset root. Keeps the
// list of pictures last asked to be decoded ahead, as a drawing backend would hold it, and, while a
// log is given, every path probed (each texture made).
class NullImageSource : public ImageSource {
  public:
    std::optional<ImageSize> probe(const std::string& path) override;
    void prefetch(const std::vector<std::string>& paths) override;
    void addPrefetch(const std::string& path) override;

    const std::vector<std::string>& prefetched() const { return prefetched_; }
    unsigned long prefetchCalls() const { return prefetchCalls_; }
    // Appends each path probed from now on to `log`; null stops it.
    void setProbeLog(std::vector<std::string>* log) { probeLog_ = log; }

  private:
    void addPrefetched(const std::string& path);

    std::vector<std::string> prefetched_;
    unsigned long prefetchCalls_ = 0;
    std::vector<std::string>* probeLog_ = nullptr;
};

// Keeps the quads of the last frame drawn.
class NullRenderer : public Renderer {
  public:
    void beginFrame(Size windowPoints, float pixelsPerPoint) override;
    void drawQuad(const Quad& quad) override { quads_.push_back(quad); }
    const std::vector<Quad>& lastFrame() const { return quads_; }
    unsigned long framesDrawn() const { return frames_; }

  private:
    std::vector<Quad> quads_;
    unsigned long frames_ = 0;
};

struct AudioCall {
    std::string op;  // preload, play, stop, pause, resume, volume, effect, effectsVolume, shutdown
    std::string path;
    float value = 0.f;
};

// Plays nothing; keeps the state a real channel would have and a log of the recent calls. The log is
// bounded, so that a long run stays in constant memory: a music volume set right after another
// replaces it (the game sets the volume on every frame), and past LOG_LIMIT entries the oldest go.
class NullAudioDevice : public AudioDevice {
  public:
    static constexpr std::size_t LOG_LIMIT = 4096;

    void preloadMusic(const std::string& path) override { record({"preload", path, 0.f}); }
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() override { return playing_ && !paused_; }
    void setMusicVolume(float volume) override;
    float getMusicVolume() override { return volume_; }
    void playEffect(const std::string& path) override { record({"effect", path, 0.f}); }
    void setEffectsVolume(float volume) override { record({"effectsVolume", "", volume}); }
    void shutdown() override;

    // The recent calls, oldest first.
    const std::deque<AudioCall>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    const std::string& currentMusic() const { return music_; }
    bool isPaused() const { return paused_; }

  private:
    void record(AudioCall call);

    std::deque<AudioCall> log_;
    std::string music_;
    bool playing_ = false;
    bool paused_ = false;
    float volume_ = 1.f;
};

Backend makeBackend();

// The null pieces of the director's current backend, or null when another backend is installed.
NullImageSource* currentImageSource();
NullRenderer* currentRenderer();
NullAudioDevice* currentAudio();

}  // namespace platform::null
