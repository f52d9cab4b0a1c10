#include "platform/sdl/SdlBackend.h"

#include "platform/Director.h"

namespace platform::sdl {

Backend makeOffscreenBackend(int wPx, int hPx, bool withSound) {
    Backend backend;
    backend.images = std::make_unique<SdlImageSource>();
    backend.renderer = SdlRenderer::createOffscreen(wPx, hPx);
    backend.audio = std::make_unique<SdlAudioDevice>(withSound);
    return backend;
}

SdlRenderer* currentRenderer() {
    Director* d = Director::existing();
    return d ? dynamic_cast<SdlRenderer*>(d->renderer()) : nullptr;
}

SdlAudioDevice* currentAudio() {
    Director* d = Director::existing();
    return d ? dynamic_cast<SdlAudioDevice*>(d->audioDevice()) : nullptr;
}

}  // namespace platform::sdl
