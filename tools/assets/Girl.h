#pragma once

#include <cairo.h>

// The girl, the hero of the hero sheets, the cutscenes, the room and the closing sequence.
namespace paint {

// How she stands.
struct Pose {
    int facing = 1;     // 0 right, 1 towards the viewer, 2 left, 3 away
    double stride = 0;  // -1..1: how far the legs are apart, signed
    double arms = 0;    // 0 down .. 1 raised
    double lean = 0;    // radians, forward
    double tilt = 0;    // radians, the whole body about the feet (falling, getting up)
    bool speedLines = false;
};

// The girl standing on (footX, footY), `height` points tall.
void girl(cairo_t* cr, double footX, double footY, double height, const Pose& pose);

}  // namespace paint
