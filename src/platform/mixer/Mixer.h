#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/mixer/EffectCache.h"
#include "platform/mixer/Resampler.h"
#include "platform/mixer/VorbisStream.h"

namespace platform::mixer {

// Mixes the music channel (one Ogg Vorbis track, streamed, looping or not) and the effects (WAV,
// decoded once and cached) into 16-bit interleaved stereo at 44 100 Hz, for an audio thread that pulls.
//
// The channel operations come from the game thread and only change a few values under a short lock:
// nothing waits on a file or a decoder there. Files are read and decoded by whoever pulls, outside
// that lock; the volumes in force when a pull starts apply to the whole block (after a ramp of a
// millisecond and a half from the previous block's, so a step does not click). A file that cannot be
// played sounds as silence, and is said once on stderr.
class Mixer {
  public:
    static constexpr int RATE = OUTPUT_RATE;
    // Effects sounding at once; a new one then replaces the one that has played longest.
    static constexpr std::size_t MAX_VOICES = 16;
    // Effects asked for and not yet started by a pull; beyond it the oldest asked is dropped.
    static constexpr std::size_t MAX_PENDING = 16;
    // Decoded effect bytes kept; also the largest effect taken.
    static constexpr std::size_t EFFECT_CACHE_BYTES = std::size_t(16) << 20;
    static constexpr std::size_t MAX_MUSIC_FILE_BYTES = std::size_t(64) << 20;
    static constexpr std::size_t MAX_EFFECT_FILE_BYTES = std::size_t(16) << 20;
    // Frames over which a change of volume is ramped at the start of a pull.
    static constexpr int RAMP_FRAMES = 64;

    Mixer();
    ~Mixer();

    // The channel operations. Paths are asset paths, resolved against the asset root here.
    void preloadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loop);
    void stopMusic();  // keeps the stream: playing it again starts it from its first frame
    void pauseMusic();
    void resumeMusic();
    // Started, not paused, not stopped, not at its end, and not found unplayable by a pull.
    bool isMusicPlaying();
    void setMusicVolume(float volume);  // kept as given, applied within 0..1
    float getMusicVolume();
    void playEffect(const std::string& path);
    void setEffectsVolume(float volume);  // every effect, those sounding included
    // Silence from now on, every stream and clip released; start() opens the mixer again.
    void shutdown();
    void start();
    // The app in the background: pulls give silence, the music keeps its place, the effects
    // sounding or asked for are dropped.
    void setOutputPaused(bool paused);

    // Fills `frames` interleaved stereo frames (2 * frames samples); returns frames. Thread-safe;
    // two pullers at once take turns.
    std::size_t pull(std::int16_t* pcm, std::size_t frames);

    // Effects sounding after the last pull (for tests).
    std::size_t effectsSounding();
    // Decoded effect bytes held (for tests and benchmarks).
    std::size_t cachedEffectBytes();

  private:
    struct Control;
    struct Voice {
        std::shared_ptr<const PcmClip> clip;
        std::size_t at = 0;
    };

    // Opens (or rewinds) the track of a new play; false, said once and marked failed, when it
    // cannot be played.
    bool startTrack(const std::string& file, std::uint64_t generation);
    std::shared_ptr<const PcmClip> effect(const std::string& file);
    void startEffect(std::shared_ptr<const PcmClip> clip);
    void report(const std::string& file, const std::string& why);

    // Game side: what the channels were asked, under a lock held only to read or write it.
    std::mutex controlMutex_;
    std::unique_ptr<Control> control_;

    // Pull side: the decoders and what sounds, under the lock of whoever pulls.
    std::mutex pullMutex_;
    VorbisStream stream_;
    std::string streamFile_;
    bool streamBroken_ = false;
    std::uint64_t pulledGeneration_ = 0;
    float musicGain_ = 0.f;
    float effectsGain_ = 1.f;
    std::array<Voice, MAX_VOICES> voices_{};
    std::array<std::string, MAX_PENDING> starting_{};
    EffectCache cache_{EFFECT_CACHE_BYTES};
    std::set<std::string> reported_;
};

}  // namespace platform::mixer
