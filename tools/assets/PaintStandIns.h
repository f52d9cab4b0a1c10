#pragma once

#include <string>

#include "Geometry.h"
#include "ImageFile.h"

// Labelled stand-ins of pictures that have no painter of their own: objects' states, cutscenes,
// sprites and sheets of cells.
namespace paint {

// Picture `frame` of `frames` of an object's state: a labelled shape in the state's colour.
void objectFrame(Canvas& c, const std::string& name, int object, int state, int frame, int frames);
// Picture `frame` of `frames` of a cutscene: the hero moving from `from` to `to` (canvas points),
// unless the game shows the hero herself while it plays (`withHero` false).
void cutsceneFrame(Canvas& c, const std::string& name, int frame, int frames, Point from, Point to,
                   Point heroSize, bool withHero);
// A labelled shape of its own colour; "n/N" when it is picture n of an animation of N (N > 1).
void sprite(Canvas& c, const std::string& name, int hue, int frame, int frames);
// Cells of a strip or grid, each different: the name's characters one per cell when it has one for
// every cell (a font strip), else numbered cells that all show the name.
void sheet(Canvas& c, const std::string& name, int columns, int rows);

}  // namespace paint
