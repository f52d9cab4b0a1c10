#pragma once

#include "Geometry.h"
#include "ImageFile.h"

// The creatures that move through the screens: the hero, the cat and the fly.
namespace paint {

// One sheet of the hero, `frames` frames of `frameSize` side by side.
void heroSheet(Canvas& c, int sheet, int frames, Point frameSize);
// The cat, `frames` frames of one pose side by side; `facing` 0 right, 1 left, 2 up, 3 down.
void cat(Canvas& c, int facing, int frames, bool running);
// Picture `frame` of `frames` of the fly's flapping loop.
void fly(Canvas& c, bool facingLeft, int frame, int frames);

}  // namespace paint
