#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "platform/FileUtils.h"

namespace platform::sdl {

namespace {
// SDL_mixer is one global mixer: only one device drives it at a time; any other stays silent.
bool mixerTaken = false;

// The largest sound file read; a larger one is taken as missing.
constexpr std::size_t MAX_SOUND_BYTES = std::size_t(64) << 20;

// The bytes of a sound file, read as a regular file only and without blocking: a FIFO, a directory or
// a link loop in its place is a missing sound, and never holds the game up.
std::optional<std::vector<unsigned char>> soundBytes(const std::string& path) {
    auto bytes =
        FileUtils::readRegularFile(FileUtils::getInstance().fullPathForAsset(path), MAX_SOUND_BYTES + 1);
    if (!bytes || bytes->empty() || bytes->size() > MAX_SOUND_BYTES) return std::nullopt;
    return bytes;
}

int mixerVolume(float volume) {
    return int(std::lround(std::fmin(std::fmax(volume, 0.f), 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

struct SdlAudioDevice::Impl {
    bool output = false;
    std::string error;
    // Loaded files by asset path; a null entry remembers a file that failed, so it is not read again.
    std::map<std::string, Mix_Music*> musics;
    // The file bytes each music streams from, for as long as the music lives.
    std::map<std::string, std::vector<unsigned char>> musicBytes;
    std::map<std::string, Mix_Chunk*> chunks;
    // What a silent device reports.
    bool playing = false;
    bool paused = false;
    float musicVolume = 1.f;

    void open() {
        if (mixerTaken) {
            error = "another audio device holds the mixer";
            return;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("no audio output: ") + SDL_GetError();
            return;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            error = std::string("cannot open the audio output: ") + Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Mix_AllocateChannels(16);
        Mix_VolumeMusic(MIX_MAX_VOLUME);
        Mix_Volume(-1, MIX_MAX_VOLUME);
        output = true;
        mixerTaken = true;
    }

    void close() {
        if (!output) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, music] : musics)
            if (music) Mix_FreeMusic(music);
        for (auto& [path, chunk] : chunks)
            if (chunk) Mix_FreeChunk(chunk);
        musics.clear();
        musicBytes.clear();
        chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        output = false;
        mixerTaken = false;
    }

    Mix_Music* music(const std::string& path) {
        auto it = musics.find(path);
        if (it != musics.end()) return it->second;
        Mix_Music* loaded = nullptr;
        if (auto bytes = soundBytes(path)) {
            std::vector<unsigned char>& kept = musicBytes[path] = std::move(*bytes);
            loaded = Mix_LoadMUS_RW(SDL_RWFromConstMem(kept.data(), int(kept.size())), 1);
            if (!loaded) musicBytes.erase(path);
        }
        musics[path] = loaded;
        return loaded;
    }

    Mix_Chunk* chunk(const std::string& path) {
        auto it = chunks.find(path);
        if (it != chunks.end()) return it->second;
        Mix_Chunk* loaded = nullptr;
        // A chunk is decoded whole: its file's bytes are not needed afterwards.
        if (const auto bytes = soundBytes(path))
            loaded = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
        chunks[path] = loaded;
        return loaded;
    }
};

SdlAudioDevice::SdlAudioDevice(bool openOutput) : impl_(std::make_unique<Impl>()) {
    if (openOutput) impl_->open();
}

SdlAudioDevice::~SdlAudioDevice() {
    impl_->close();
}

void SdlAudioDevice::preloadMusic(const std::string& path) {
    if (impl_->output) impl_->music(path);
}

void SdlAudioDevice::playMusic(const std::string& path, bool loop) {
    impl_->playing = true;
    impl_->paused = false;
    if (!impl_->output) return;
    Mix_HaltMusic();
    Mix_Music* music = impl_->music(path);
    if (!music || Mix_PlayMusic(music, loop ? -1 : 0) != 0) impl_->playing = false;
}

void SdlAudioDevice::stopMusic() {
    impl_->playing = false;
    impl_->paused = false;
    if (impl_->output) Mix_HaltMusic();
}

void SdlAudioDevice::pauseMusic() {
    if (impl_->playing) impl_->paused = true;
    if (impl_->output) Mix_PauseMusic();
}

void SdlAudioDevice::resumeMusic() {
    impl_->paused = false;
    if (impl_->output) Mix_ResumeMusic();
}

bool SdlAudioDevice::isMusicPlaying() {
    if (impl_->output) return Mix_PlayingMusic() && !Mix_PausedMusic();
    return impl_->playing && !impl_->paused;
}

void SdlAudioDevice::setMusicVolume(float volume) {
    // Kept exactly as given: the game reads it back and compares it with its own limits.
    impl_->musicVolume = volume;
    if (impl_->output) Mix_VolumeMusic(mixerVolume(volume));
}

float SdlAudioDevice::getMusicVolume() {
    return impl_->musicVolume;
}

void SdlAudioDevice::playEffect(const std::string& path) {
    if (!impl_->output) return;
    if (Mix_Chunk* chunk = impl_->chunk(path)) Mix_PlayChannel(-1, chunk, 0);
}

void SdlAudioDevice::setEffectsVolume(float volume) {
    // One volume for every effect, those still sounding included.
    if (impl_->output) Mix_Volume(-1, mixerVolume(volume));
}

void SdlAudioDevice::shutdown() {
    impl_->close();
    impl_->playing = false;
    impl_->paused = false;
}

bool SdlAudioDevice::hasOutput() const {
    return impl_->output;
}

const std::string& SdlAudioDevice::outputError() const {
    return impl_->error;
}

int SdlAudioDevice::effectsSounding() const {
    return impl_->output ? Mix_Playing(-1) : 0;
}

}  // namespace platform::sdl
