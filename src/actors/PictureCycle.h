#pragma once

#include "platform/Ref.h"
#include "platform/Sprite.h"

// Three pictures shown in turn, a new one every 6 frames: the waterfall and the rain's impacts.
class PictureCycle {
  public:
    static constexpr int PICTURE_COUNT = 3;
    static constexpr int FRAMES_PER_PICTURE = 6;

    // The picture shown for a frame counter.
    static int shownFor(int counter) { return counter / FRAMES_PER_PICTURE % PICTURE_COUNT; }

    // When the counter calls for another picture: hides the one shown, shows the new one and
    // records it. The caller advances the counter.
    static void step(const platform::RefPtr<platform::Sprite> (&pictures)[PICTURE_COUNT], int& shownFrame,
                     int counter);
};
