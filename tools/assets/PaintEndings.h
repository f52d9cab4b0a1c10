#pragma once

#include <string>

#include "ImageFile.h"

// The closing sequence's landscapes, text cards, stills and the grown-up girl.
namespace paint {

// A landscape layer (0 in front .. 5 at the back) that repeats every 320 points.
void endingLandscape(Canvas& c, int layer);
// A text card: the line in a soft dark box.
void endingText(Canvas& c, const std::string& text);
// A still of the sequence: 0 the slope (back), 1 the slope's foreground, 2 the moonlit sky, 3 the
// bedroom, 4 the attic, 5 the attic's open trapdoor (drawn over the attic).
void endingScene(Canvas& c, int scene);
// The grown-up girl of the attic: `frames` walking frames side by side, or standing when 1.
void endingGirl(Canvas& c, int frames);

}  // namespace paint
