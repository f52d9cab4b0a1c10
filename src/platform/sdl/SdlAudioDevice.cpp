#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

#include "platform/FileUtils.h"

namespace platform::sdl {

namespace {
// SDL_mixer is one global mixer: only one device drives it at a time; any other stays silent.
bool mixerTaken = false;

int mixerVolume(float volume) {
    return int(std::lround(std::fmin(std::fmax(volume, 0.f), 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

struct SdlAudioDevice::Impl {
    bool output = false;
    std::string error;
    // Loaded files by asset path; a null entry remembers a file that failed, so it is not read again.
    std::map<std::string, Mix_Music*> musics;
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
        Mix_Music* loaded = Mix_LoadMUS(FileUtils::getInstance().fullPathForAsset(path).c_str());
        musics[path] = loaded;
        return loaded;
    }

    Mix_Chunk* chunk(const std::string& path) {
        auto it = chunks.find(path);
        if (it != chunks.end()) return it->second;
        Mix_Chunk* loaded = Mix_LoadWAV(FileUtils::getInstance().fullPathForAsset(path).c_str());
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
