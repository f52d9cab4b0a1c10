/*
 * Mixes one streamed music track and up to sixteen effect voices into 16-bit stereo. The channel
 * calls change Control under controlMutex_; pull copies what it needs in one go, then does the
 * file and mixing work holding just pullMutex_. Generation numbers tie the two sides: an accepted
 * play raises the number, and a pull that finds a new one starts the track. Where both locks are
 * held, pullMutex_ is taken first; the other order could deadlock.
 */
#include "platform/mixer/Mixer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/FileUtils.h"

namespace platform::mixer {

namespace {
// Frames mixed at a time: the buffers of a pull are this size, whatever the caller asks.
constexpr std::size_t CHUNK = 256;

float unit(float volume) {
    return volume > 0.f ? (volume < 1.f ? volume : 1.f) : 0.f;
}

// The limits come first, since converting a float outside the 16-bit range is undefined. Adding
// the half rounds to nearest: 2.6 becomes 3.1, then 3, and -2.6 becomes -3.1, then -3.
std::int16_t clipSample(float v) {
    if (v >= 32767.f) return 32767;
    if (v <= -32768.f) return -32768;
    return std::int16_t(v < 0.f ? v - 0.5f : v + 0.5f);
}

// A gain moving from the previous pull's value to this one's over the first RAMP_FRAMES frames.
class Ramp {
  public:
    Ramp(float from, float to) : gain_(from), to_(to), step_((to - from) / Mixer::RAMP_FRAMES) {
        if (from == to) left_ = 0;
    }
    float next() {
        // The last step takes to_ itself, so rounding in the sums cannot leave the gain slightly
        // off. From 0 to 1 the first frame gets 1/64 and the 64th exactly 1.
        if (left_ > 0) gain_ = --left_ == 0 ? to_ : gain_ + step_;
        return gain_;
    }

  private:
    float gain_;
    float to_;
    float step_;
    int left_ = Mixer::RAMP_FRAMES;
};
}  // namespace

struct Mixer::Control {
    // The music channel. Every play starts a new generation; the puller follows the latest.
    std::string musicFile;
    bool loop = true;
    bool playing = false;
    bool paused = false;
    // The first play makes this 1, so the zeros the two fields below start with match no real
    // play.
    std::uint64_t generation = 0;
    std::uint64_t failedGeneration = 0;  // found unplayable by a pull
    std::uint64_t endedGeneration = 0;   // played to its end (not looping)
    float musicVolume = 1.f;
    float effectsVolume = 1.f;
    // Effects asked for since the last pull, oldest first.
    std::array<std::string, MAX_PENDING> pending{};
    std::size_t pendingCount = 0;
    bool outputPaused = false;
    bool shut = false;
};

Mixer::Mixer() : control_(std::make_unique<Control>()) {}

Mixer::~Mixer() = default;

void Mixer::preloadMusic(const std::string& path) {
    // The stream is opened by the pulling side when the track starts, so the game never waits on it.
    (void)path;
}

void Mixer::playMusic(const std::string& path, bool loop) {
    const std::string file = FileUtils::getInstance().fullPathForAsset(path);
    std::lock_guard<std::mutex> lock(controlMutex_);
    Control& c = *control_;
    if (c.shut) return;
    c.musicFile = file;
    c.loop = loop;
    c.playing = true;
    c.paused = false;
    ++c.generation;
}

void Mixer::stopMusic() {
    std::lock_guard<std::mutex> lock(controlMutex_);
    control_->playing = false;
    control_->paused = false;
}

void Mixer::pauseMusic() {
    std::lock_guard<std::mutex> lock(controlMutex_);
    if (control_->playing) control_->paused = true;
}

void Mixer::resumeMusic() {
    std::lock_guard<std::mutex> lock(controlMutex_);
    control_->paused = false;
}

bool Mixer::isMusicPlaying() {
    std::lock_guard<std::mutex> lock(controlMutex_);
    const Control& c = *control_;
    return c.playing && !c.paused && !c.shut && c.failedGeneration != c.generation &&
           c.endedGeneration != c.generation;
}

void Mixer::setMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(controlMutex_);
    control_->musicVolume = volume;
}

float Mixer::getMusicVolume() {
    std::lock_guard<std::mutex> lock(controlMutex_);
    return control_->musicVolume;
}

void Mixer::playEffect(const std::string& path) {
    std::string file = FileUtils::getInstance().fullPathForAsset(path);
    std::lock_guard<std::mutex> lock(controlMutex_);
    Control& c = *control_;
    if (c.shut || c.outputPaused) return;
    if (c.pendingCount == MAX_PENDING) {
        // The oldest moves to the last slot and is overwritten there: with 16 waiting, the count
        // drops to 15 and the new name goes into slot 15.
        std::rotate(c.pending.begin(), c.pending.begin() + 1, c.pending.end());
        --c.pendingCount;
    }
    c.pending[c.pendingCount++] = std::move(file);
}

void Mixer::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(controlMutex_);
    control_->effectsVolume = volume;
}

void Mixer::shutdown() {
    {
        // Marked shut before waiting for pullMutex_, so a pull that starts afterwards is silent.
        // This lock is let go before the other is taken, because pull takes them in the opposite
        // order.
        std::lock_guard<std::mutex> lock(controlMutex_);
        Control& c = *control_;
        c.shut = true;
        c.playing = false;
        c.paused = false;
        c.pendingCount = 0;
    }
    std::lock_guard<std::mutex> lock(pullMutex_);
    stream_.close();
    // With the name forgotten, a later play of the same file opens it anew instead of trying to
    // rewind a closed stream.
    streamFile_.clear();
    streamBroken_ = false;
    for (Voice& v : voices_) v = {};
    cache_.clear();
}

void Mixer::start() {
    std::lock_guard<std::mutex> lock(controlMutex_);
    Control& c = *control_;
    if (!c.shut) return;
    // As a new channel would be; the generations go on counting, so no pull mistakes an old track
    // for a new one.
    c.shut = false;
    c.outputPaused = false;
    c.musicVolume = 1.f;
    c.effectsVolume = 1.f;
}

void Mixer::setOutputPaused(bool paused) {
    std::lock_guard<std::mutex> lock(controlMutex_);
    control_->outputPaused = paused;
    if (paused) control_->pendingCount = 0;
}

std::size_t Mixer::effectsSounding() {
    std::lock_guard<std::mutex> lock(pullMutex_);
    return std::size_t(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return bool(v.clip); }));
}

std::size_t Mixer::cachedEffectBytes() {
    std::lock_guard<std::mutex> lock(pullMutex_);
    return cache_.bytes();
}

void Mixer::report(const std::string& file, const std::string& why) {
    if (!reported_.insert(file).second) return;
    std::fprintf(stderr, "mixer: %s cannot be played (%s); silence in its place\n", file.c_str(),
                 why.c_str());
}

bool Mixer::startTrack(const std::string& file, std::uint64_t generation) {
    if (file == streamFile_) {
        // The same track again: from its first frame, without reading the file again.
        if (!streamBroken_ && stream_.rewind()) return true;
        if (!streamBroken_) report(file, "it cannot be played again from its start");
    } else {
        // Kept even if opening fails, so playing the same broken file again skips the read and
        // goes straight to the failure below.
        streamFile_ = file;
        std::string why;
        // One byte more than the limit is asked for, so that a file too large can be told from one
        // that just fits.
        auto bytes = FileUtils::readRegularFile(file, MAX_MUSIC_FILE_BYTES + 1);
        if (!bytes || bytes->empty())
            why = "missing, empty or not a regular file";
        else if (bytes->size() > MAX_MUSIC_FILE_BYTES)
            why = "larger than 64 MB";
        else if (stream_.open(std::move(*bytes), why)) {
            streamBroken_ = false;
            return true;
        }
        report(file, why);
    }
    stream_.close();
    streamBroken_ = true;
    std::lock_guard<std::mutex> lock(controlMutex_);
    control_->failedGeneration = generation;
    return false;
}

std::shared_ptr<const PcmClip> Mixer::effect(const std::string& file) {
    std::shared_ptr<const PcmClip> clip;
    if (cache_.find(file, clip)) return clip;
    std::string why;
    auto bytes = FileUtils::readRegularFile(file, MAX_EFFECT_FILE_BYTES + 1);
    if (!bytes || bytes->empty()) {
        why = "missing, empty or not a regular file";
    } else if (bytes->size() > MAX_EFFECT_FILE_BYTES) {
        why = "larger than 16 MB";
    } else {
        auto decoded = std::make_shared<PcmClip>();
        WavFormat format;
        if (WavDecoder::decode(*bytes, EFFECT_CACHE_BYTES, format, *decoded, why)) clip = std::move(decoded);
    }
    if (!clip) report(file, why);
    // A voice holds its own share of the clip, so dropping the clip from the cache does not cut a
    // sound short.
    cache_.put(file, clip);
    return clip;
}

void Mixer::startEffect(std::shared_ptr<const PcmClip> clip) {
    // A clip with no frames must not take a voice: pull reads a sample before it checks for the
    // end.
    if (!clip || clip->frames() == 0) return;
    // A free voice wins; otherwise the one furthest into its clip, the earlier on a tie. Of
    // positions 500, 900 and 900, the second is replaced.
    Voice* slot = &voices_[0];
    for (Voice& v : voices_) {
        if (!v.clip) {
            slot = &v;
            break;
        }
        if (v.at > slot->at) slot = &v;
    }
    *slot = {std::move(clip), 0};
}

std::size_t Mixer::pull(std::int16_t* pcm, std::size_t frames) {
    if (!pcm || frames == 0) return 0;
    std::lock_guard<std::mutex> pullLock(pullMutex_);

    // What the game asked, read at once.
    std::string musicFile;
    std::size_t starting = 0;
    bool musicOn = false, loop = true, restart = false, silent = false;
    float musicTarget = 0.f, effectsTarget = 0.f;
    std::uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(controlMutex_);
        Control& c = *control_;
        silent = c.shut || c.outputPaused;
        generation = c.generation;
        // A play made while silent stays due, as pulledGeneration_ is left alone until a later
        // pull. Of two plays between pulls, only the second is opened.
        restart = generation != pulledGeneration_ && c.playing && !silent;
        if (restart) musicFile = c.musicFile;
        musicOn = c.playing && !c.paused && !silent && c.failedGeneration != generation &&
                  c.endedGeneration != generation;
        loop = c.loop;
        musicTarget = unit(c.musicVolume);
        effectsTarget = unit(c.effectsVolume);
        if (!silent) {
            // Swapping hands the names over without allocating under the lock; the old strings
            // that go back lie beyond the reset count and are overwritten later.
            for (std::size_t i = 0; i < c.pendingCount; ++i) std::swap(starting_[i], c.pending[i]);
            starting = c.pendingCount;
        }
        c.pendingCount = 0;
    }

    if (silent) {
        for (Voice& v : voices_) v = {};
        std::fill(pcm, pcm + 2 * frames, std::int16_t(0));
        return frames;
    }
    if (restart) {
        pulledGeneration_ = generation;
        // startTrack stands first in the condition so that a track paused before its first pull is
        // still opened, ready for a resume.
        musicOn = startTrack(musicFile, generation) && musicOn;
        musicGain_ = musicTarget;
    }
    musicOn = musicOn && !streamBroken_ && stream_.isOpen();
    for (std::size_t i = 0; i < starting; ++i) startEffect(effect(starting_[i]));

    // Each ramp is made once for the whole pull, so the chunks do not restart it: 600 frames are
    // mixed as 256, 256 and 88.
    Ramp musicRamp(musicGain_, musicTarget);
    Ramp effectsRamp(effectsGain_, effectsTarget);
    float mix[CHUNK * 2];
    Frame music[CHUNK];
    bool musicEnded = false;
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min(CHUNK, frames - done);
        std::fill(mix, mix + 2 * n, 0.f);
        if (musicOn) {
            std::string why;
            const std::size_t got = stream_.read(music, n, loop, why);
            for (std::size_t i = 0; i < got; ++i) {
                // The factor brings the music's float samples to the 16-bit scale that the effect
                // samples already have.
                const float g = musicRamp.next() * 32767.f;
                mix[2 * i] += music[i].left * g;
                mix[2 * i + 1] += music[i].right * g;
            }
            // A short read means the end of the track or, when a reason is given, a failure;
            // either way the rest of the pull has no music.
            if (got < n) {
                musicOn = false;
                musicEnded = true;
                if (!why.empty()) {
                    streamBroken_ = true;
                    report(streamFile_, why);
                }
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            const float g = effectsRamp.next();
            for (Voice& v : voices_) {
                if (!v.clip) continue;
                const std::int16_t* s = v.clip->samples.data() + 2 * v.at;
                mix[2 * i] += float(s[0]) * g;
                mix[2 * i + 1] += float(s[1]) * g;
                // Letting the clip go at its last frame frees the voice at once, so the next frame
                // does not read past the samples.
                if (++v.at >= v.clip->frames()) v = {};
            }
        }
        // Limited only once everything is summed: 30000 and 10000 make 40000, written as 32767.
        for (std::size_t i = 0; i < 2 * n; ++i) pcm[2 * done + i] = clipSample(mix[i]);
        done += n;
    }
    musicGain_ = musicTarget;
    effectsGain_ = effectsTarget;
    if (musicEnded) {
        std::lock_guard<std::mutex> lock(controlMutex_);
        if (control_->generation == generation) control_->endedGeneration = generation;
    }
    return frames;
}

}  // namespace platform::mixer
