#pragma once

#include <string>

#include "ImageFile.h"

// The interface pieces drawn over the screens: frames, buttons, switches, letters, the inventory's
// bubble, arrows and hints, font strips and tap ripples.
namespace paint {

// A frame, bar or popup box, titled `label`.
void panel(Canvas& c, const std::string& label);
void button(Canvas& c, const std::string& label);
// A letter's glyph in a bubble.
void letter(Canvas& c, char glyph);
// The inventory's bubble: a ring.
void bubble(Canvas& c);
// An exit or hint arrow pointing `direction`: 0 up, 1 right, 2 down, 3 left.
void arrow(Canvas& c, int direction);
// The sliding hint: `frames` pictures side by side of a finger sliding up along an arrow.
void slideHint(Canvas& c, int frames);
// A font strip: each character of `glyphs` glowing in its own equal cell.
void glyphStrip(Canvas& c, const std::string& glyphs);
// A switch of the option bar: its name over "on/off" (the game dims it while off).
void toggle(Canvas& c, const std::string& name);
// The ripple of a tap: rings spreading from the middle.
void ripple(Canvas& c);

}  // namespace paint
