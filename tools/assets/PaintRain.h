#pragma once

#include "ImageFile.h"

// The rain: the falling drop, the streaks and the splashes.
namespace paint {

void rainDrop(Canvas& c);
// Full-screen rain streaks, picture `index` of `count`.
void rainSheet(Canvas& c, int index, int count);
// Full-screen splashes on the ground of screen `screen`, picture `index` of `count`.
void rainImpact(Canvas& c, int screen, int index, int count);

}  // namespace paint
