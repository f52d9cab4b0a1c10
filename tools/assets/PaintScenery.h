#pragma once

#include <string>

#include "ImageFile.h"

// The scenery actors' pictures. Overlays drawn over a background are mostly transparent.
namespace paint {

// A layer of pond water (0 the lower, 1 the upper) from `top` (points from the picture's top edge)
// down to the bottom; clear above it.
void pondWater(Canvas& c, int layer, double top);
// The pond's branch: `frames` side by side, each swayed a little further.
void branchStrip(Canvas& c, int frames);
// The frog sheet: row j is the frog singing letters[j], columns the steps of its jump.
void frogSheet(Canvas& c, int columns, int rows, const std::string& letters);
// Picture `frame` of `frames` of the waterfall.
void waterfallFrame(Canvas& c, int frame, int frames);
// A hanging cocoon showing its letter.
void cocoon(Canvas& c, char glyph);
// One of the stack puzzle's items (0 potato, 1 fruit, 2 bush), with its name.
void stackItem(Canvas& c, int which, const std::string& name);
// Light beam `index` of the world's intro, bright at the top and fading downwards.
void lightBeam(Canvas& c, int index);

}  // namespace paint
