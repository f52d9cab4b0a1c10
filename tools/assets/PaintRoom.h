#pragma once

#include "Geometry.h"
#include "ImageFile.h"

// The girl's room of the opening: its backgrounds and its two animations.
namespace paint {

// The room (`variant` 1), or the room later, by night (2).
void roomBackground(Canvas& c, int variant);
// Picture `frame` of `frames` of animation 0 (the teddy bear) or 1 (the girl into the wardrobe).
void roomFrame(Canvas& c, int animation, int frame, int frames, Point heroSize);

}  // namespace paint
