#include "GlesRendering.h"

#include "app/HeadlessGame.h"

#ifdef MUSICOM_HAVE_GLES
#include <memory>

#include "platform/egl/HeadlessGl.h"
#include "platform/gles/GlesBackend.h"
#include "platform/null/NullBackend.h"
#ifdef MUSICOM_HAVE_SDL
#include "overlay/RendererOverlay.h"
#endif
#endif

bool useGlesRendering(bool overlay, std::string* error) {
#ifdef MUSICOM_HAVE_GLES
#ifndef MUSICOM_HAVE_SDL
    // The overlay's library is built with SDL.
    if (overlay) {
        if (error) *error = "this build draws no overlay";
        return false;
    }
#endif
    HeadlessGame::setRenderingBackendFactory([=](int w, int h, std::string* why) {
        // Lives to the end of the run: every backend made on it is gone before.
        static std::unique_ptr<platform::egl::HeadlessGl> context;
        if (context && (context->width() != w || context->height() != h)) context->recreate(w, h);
        if (!context) context = platform::egl::HeadlessGl::create(w, h, why);
        platform::Backend backend;
        if (!context) return backend;
        backend = platform::gles::makeBackend(w, h, why);
#ifdef MUSICOM_HAVE_SDL
        if (overlay) RendererOverlay::install(backend.renderer.get(), [] { return true; });
#endif
        // The recording audio device keeps the music state that the state keys report.
        backend.audio = std::make_unique<platform::null::NullAudioDevice>();
        return backend;
    });
    (void)error;
    return true;
#else
    (void)overlay;
    if (error) *error = "this build has no GLES renderer";
    return false;
#endif
}
