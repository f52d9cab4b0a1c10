#pragma once

#include "ImageFile.h"

// The close mark of the menu's gallery and load frames.
namespace paint {

// The mark of a frame that closes on a tap near its top-right corner: a cross in a ring there.
void closeMark(Canvas& c);

}  // namespace paint
