/*
 * Tests points against rectangles and finds a point that belongs to one area alone where areas
 * overlap. The search tries the centre first and scans the whole area only when another one covers
 * it.
 */
#include "actors/TapAreas.h"

using platform::Rect;
using platform::Vec2;

bool TapAreas::holds(const Rect& r, Vec2 p) {
    return p.x >= r.origin.x && p.x <= r.origin.x + r.size.width && p.y >= r.origin.y &&
           p.y <= r.origin.y + r.size.height;
}

Vec2 TapAreas::freePoint(const Rect* areas, int count, int index) {
    const Rect& area = areas[index];
    auto free = [&](Vec2 p) {
        for (int k = 0; k < count; ++k) {
            if (k != index && holds(areas[k], p)) return false;
        }
        return true;
    };
    const Vec2 centre = {area.origin.x + area.size.width * 0.5f, area.origin.y + area.size.height * 0.5f};
    if (free(centre)) return centre;
    Vec2 best = centre;
    // A negative distance means nothing found yet. Squared distances rank points just as real ones
    // do, and on a tie the point scanned first stays.
    float bestDistance = -1.f;
    for (float y = area.origin.y; y <= area.origin.y + area.size.height; y += 1.f) {
        for (float x = area.origin.x; x <= area.origin.x + area.size.width; x += 1.f) {
            const float d = (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y);
            if (free({x, y}) && (bestDistance < 0.f || d < bestDistance)) {
                best = {x, y};
                bestDistance = d;
            }
        }
    }
    return best;
}
