#pragma once

#include "ImageFile.h"

// The fireflies and the announcements of how many have been found.
namespace paint {

// A sheet of announcements read column by column: cell f shows "f + 1 / total" beside a firefly.
void countPopup(Canvas& c, int columns, int rows, int total);
// A firefly with its shimmering halo; `neutral` paints the paler decorative kind.
void firefly(Canvas& c, bool neutral);

}  // namespace paint
