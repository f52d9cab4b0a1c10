/*
 * Builds the image source and the renderer round one picture loader, so that what the first asks
 * for ahead the second finds decoded.
 */
#include "platform/gles/GlesBackend.h"

#include "platform/Director.h"
#include "platform/gles/PictureLoader.h"

namespace platform::gles {

Backend makeBackend(int wPx, int hPx, std::string* error, GlesRenderer::Output output) {
    Backend backend;
    auto loader = std::make_shared<PictureLoader>();
    backend.images = std::make_unique<GlesImageSource>(loader);
    backend.renderer = GlesRenderer::create(wPx, hPx, loader, error, std::move(output));
    return backend;
}

// Null too when a director exists but has no renderer.
GlesRenderer* currentRenderer() {
    Director* d = Director::existing();
    return d ? dynamic_cast<GlesRenderer*>(d->renderer()) : nullptr;
}

}  // namespace platform::gles
