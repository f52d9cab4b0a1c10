#pragma once

#include "Geometry.h"
#include "PaintWorlds.h"

// What the stand-in art reads from the game's own tables.
namespace tables {

// The level record of screen 1..72 as a background painter needs it.
paint::ScreenInfo screenInfo(int screen);
// Where the hero's top-left corner goes during cutscene `id`, relative to a `w` x `h` picture.
void cutsceneMotion(int id, double w, double h, paint::Point& from, paint::Point& to);
// Whether the game hides the hero while cutscene `id` plays, so that its pictures show her instead.
bool cutsceneHidesHero(int id);
// The design height of the frog pond's bank: the lower edge of the path the hero walks along it.
// The pond's water starts there.
double pondBankY();

}  // namespace tables
