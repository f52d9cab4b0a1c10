#pragma once

#include "Paint.h"

// What the stand-in art reads from the game's own tables.
namespace tables {

// The level record of screen 1..72 as a background painter needs it.
paint::ScreenInfo screenInfo(int screen);

}  // namespace tables
