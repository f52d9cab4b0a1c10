/*
 * Builds an offscreen backend whose image source and renderer share one loader, so pictures
 * prefetched through the first are there for the second to take. The two lookups give null without
 * a director or when its object has another type.
 */
#include "platform/sdl/SdlBackend.h"

#include "platform/Director.h"
#include "platform/sdl/ImageLoader.h"

namespace platform::sdl {

Backend makeOffscreenBackend(int wPx, int hPx, bool withSound) {
    Backend backend;
    auto loader = std::make_shared<ImageLoader>();
    backend.images = std::make_unique<SdlImageSource>(loader);
    backend.renderer = SdlRenderer::createOffscreen(wPx, hPx, nullptr, loader);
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
