#pragma once

#include <functional>

namespace platform {
class Renderer;
}

// The tester's overlay over the frames of whichever renderer draws them: the SDL renderers draw it
// straight into their frame, the GLES renderer lays it over its own as one picture of the frame's
// size. `shown` is asked at every frame. A renderer of another kind (or none) is left as it is.
class RendererOverlay {
  public:
    static void install(platform::Renderer* renderer, std::function<bool()> shown);
    // Takes it off the renderer again, before the renderer goes.
    static void remove(platform::Renderer* renderer);
};
