#pragma once

#include "ImageFile.h"

// The closing sequence's animations and its small tarantula.
namespace paint {

// Picture `frame` of `frames` of the small tarantula walking right, or up the slope when `climbing`.
void endingTarantula(Canvas& c, int frame, int frames, bool climbing);
// Picture `frame` of `frames` of an animation: 0 the homecoming, 1 the girl back out of the wardrobe,
// 2 the attic's trapdoor opening, 3 the furniture falling through it.
void endingAnimation(Canvas& c, int animation, int frame, int frames);

}  // namespace paint
