#pragma once

#include "ImageFile.h"

// Stand-ins of the Musicom's pictures: the staff, the locked note's dot, the ghosts and the
// tarantula's animations.
namespace paint {

// The Musicom's staff: `rows` five-line staves, row r from rowTop + r * rowPitch, as high as a row
// less a small gap.
void staff(Canvas& c, int rows, double rowTop, double rowPitch);
// A locked note: a dot in a faint ring as wide as the picture.
void noteDot(Canvas& c);
// Ghost 1 (the singing one) or 2 (the quest's).
void ghost(Canvas& c, int which);
// Picture `frame` (from 0) of `frames` of a tarantula animation: 0 stand, 1 happy, 2 attack,
// 3 closing. Transparent around the spider, so the screen shows through.
void tarantula(Canvas& c, int animation, int frame, int frames);

}  // namespace paint
