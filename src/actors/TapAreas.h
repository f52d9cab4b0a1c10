#pragma once

#include "platform/Types.h"

// Rectangular tap areas of an actor's creatures (frogs, cocoons), in design points.
class TapAreas {
  public:
    // Whether the area holds the point, edges included.
    static bool holds(const platform::Rect& area, platform::Vec2 p);
    // A point of area `index` that none of the other `count` - 1 areas holds: its centre when that
    // is free, else the free point nearest the centre on a one-point grid; the centre when the area
    // has no free point at all.
    static platform::Vec2 freePoint(const platform::Rect* areas, int count, int index);
};
