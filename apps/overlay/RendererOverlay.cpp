/*
 * Finds out by dynamic_cast which renderer it was given and hangs a painter on it that asks
 * `shown` at each call.
 */
#include "overlay/RendererOverlay.h"

#include <utility>

#include "overlay/OverlayPainter.h"
#include "overlay/PixelCanvas.h"
#include "platform/sdl/SdlRenderer.h"
#ifdef MUSICOM_HAVE_GLES
#include "platform/gles/GlesRenderer.h"
#endif

void RendererOverlay::install(platform::Renderer* renderer, std::function<bool()> shown) {
    if (auto* sdl = dynamic_cast<platform::sdl::SdlRenderer*>(renderer))
        sdl->setOverlayPainter([shown](platform::sdl::SdlRenderer& r) {
            if (shown()) OverlayPainter::paint(r);
        });
#ifdef MUSICOM_HAVE_GLES
    if (auto* gles = dynamic_cast<platform::gles::GlesRenderer*>(renderer))
        gles->setOverlayPainter([shown](std::vector<std::uint8_t>& rgba, int w, int h) {
            // Leaving before the PixelCanvas is made spares resizing and clearing a whole frame of
            // pixels while the overlay is hidden.
            if (!shown()) return false;
            PixelCanvas canvas(rgba, w, h);
            return OverlayPainter::paint(canvas);
        });
#endif
}

// Must run while what `shown` refers to still exists; main's refers to its loop.
void RendererOverlay::remove(platform::Renderer* renderer) {
    if (auto* sdl = dynamic_cast<platform::sdl::SdlRenderer*>(renderer)) sdl->setOverlayPainter({});
#ifdef MUSICOM_HAVE_GLES
    if (auto* gles = dynamic_cast<platform::gles::GlesRenderer*>(renderer)) gles->setOverlayPainter({});
#endif
}
