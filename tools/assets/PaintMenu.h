#pragma once

#include "ImageFile.h"

// The menu's pictures: the black sheet of fades, the logos and loading sign, the title's landscape
// planes and stars, and the gallery's and load frame's thumbnails, artworks, slots and gauge.
namespace paint {

void black(Canvas& c);
// Splash or title logo `which` (0 maker, 1 partner, 2 title), `pixelWidth` pixels wide.
void logo(Canvas& c, int which, int pixelWidth);
void loading(Canvas& c);
// A landscape plane of the title menu (1 front, 2 back).
void menuPlane(Canvas& c, int plane);
void star(Canvas& c);
// The gallery's sheet: the first `artworks` cells numbered thumbnails, the rest locked.
void thumbnails(Canvas& c, int columns, int rows, int artworks);
// The completion gauge: row n filled n / (rows - 1) of the way.
void gauge(Canvas& c, int rows);
void slot(Canvas& c, int number);
void artwork(Canvas& c, int number);

}  // namespace paint
