#pragma once

#include <functional>

// The tester's overlay over the frames of whichever renderer draws the window: the SDL renderers draw
// it straight into their frame, the GLES renderer lays it over its own as one picture of the frame's
// size. `shown` is asked at every frame.
class DesktopOverlay {
  public:
    static void install(std::function<bool()> shown);
    // Takes it off the renderer again, before the renderer goes.
    static void remove();
};
