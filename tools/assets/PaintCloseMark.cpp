#include "PaintCloseMark.h"

#include <cmath>

// The close mark of the menu's gallery and load frames.
namespace paint {

void closeMark(Canvas& c) {
    cairo_t* cr = c.cr();
    // In the frame's top-right corner, where a tap closes it (within 15 points of the corner).
    const double r = 5.5, cx = c.width() - 8.5, cy = 8.5;
    cairo_arc(cr, cx, cy, r, 0, 2 * 3.14159265358979323846);
    cairo_set_source_rgb(cr, 0.75, 0.2, 0.15);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 0.92, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double d = r * 0.45;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace paint
