/*
 * Hooks the overlay's painter into whichever renderer is current, SDL or, where built in, GLES,
 * and unhooks it by setting an empty callback. A backend with no current renderer is passed over,
 * so install() has an effect only once the renderer exists.
 */
#include "DesktopOverlay.h"

#include <utility>

#include "overlay/OverlayPainter.h"
#include "overlay/PixelCanvas.h"
#include "platform/sdl/SdlBackend.h"
#ifdef MUSICOM_HAVE_GLES
#include "platform/gles/GlesBackend.h"
#endif

void DesktopOverlay::install(std::function<bool()> shown) {
    // The callback keeps its own copy of `shown`; whatever that refers to must live until
    // remove().
    if (platform::sdl::SdlRenderer* renderer = platform::sdl::currentRenderer())
        renderer->setOverlayPainter([shown](platform::sdl::SdlRenderer& r) {
            if (shown()) OverlayPainter::paint(r);
        });
#ifdef MUSICOM_HAVE_GLES
    if (platform::gles::GlesRenderer* renderer = platform::gles::currentRenderer())
        renderer->setOverlayPainter([shown](std::vector<std::uint8_t>& rgba, int w, int h) {
            // A hidden overlay leaves before a canvas is made, so the pixels stay untouched.
            if (!shown()) return false;
            PixelCanvas canvas(rgba, w, h);
            return OverlayPainter::paint(canvas);
        });
#endif
}

void DesktopOverlay::remove() {
    if (platform::sdl::SdlRenderer* renderer = platform::sdl::currentRenderer())
        renderer->setOverlayPainter({});
#ifdef MUSICOM_HAVE_GLES
    if (platform::gles::GlesRenderer* renderer = platform::gles::currentRenderer())
        renderer->setOverlayPainter({});
#endif
}
