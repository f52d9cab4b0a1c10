#pragma once

#include "drive/TesterOverlay.h"
#include "overlay/OverlayCanvas.h"
#include "platform/sdl/SdlRenderer.h"

// Draws the tester's overlay over a frame (the SDL renderer's, or a canvas another renderer lays over
// its own): each mark of the play screen shown (TesterOverlay) mapped from design points to the
// frame's pixels, areas and zones outlined, hero spots as an upright cross, cutscene triggers as a
// slanted one, each labelled in its own colour on a dark patch. A mark the game does not answer now
// is drawn at half strength. Lines and labels grow with the frame's pixels per design point.
class OverlayPainter {
  public:
    // The marks of the play screen shown now, drawn over the renderer's frame; nothing out of play.
    static void paint(platform::sdl::SdlRenderer& renderer);
    static void paint(platform::sdl::SdlRenderer& renderer, const std::vector<OverlayShape>& shapes);
    // The same on any canvas; false when there was nothing to draw.
    static bool paint(OverlayCanvas& canvas);
    static bool paint(OverlayCanvas& canvas, const std::vector<OverlayShape>& shapes);

    // The colour of a kind of mark, answering taps or not.
    static platform::sdl::Colour colourOf(OverlayShape::Kind kind, bool answers);
    // Pixels a line is thick and a font pixel is wide for a frame of `pixelsPerPoint`.
    static int lineThickness(float pixelsPerPoint);
    static int fontScale(float pixelsPerPoint);
};
