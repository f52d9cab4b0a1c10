/*
 * Paints the rain's pictures: one drop, full-screen streaks and ground splashes. The two
 * full-screen painters seed their random numbers from the picture's index, so the pictures differ.
 * Each gathers its shapes into one path and strokes it once, so crossing lines don't add up their
 * opacity.
 */
#include "PaintRain.h"

#include <algorithm>
#include <cstdint>

#include "Drawing.h"

namespace paint {

void rainDrop(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Two mirrored curves run from the pointed top to the bottom and back, closing the shape; at
    // its widest it reaches from w/8 to 7w/8.
    cairo_move_to(cr, w / 2, 0);
    cairo_curve_to(cr, w, h * 0.6, w, h, w / 2, h);
    cairo_curve_to(cr, 0, h, 0, h * 0.6, w / 2, 0);
    cairo_set_source_rgba(cr, 0.7, 0.85, 1, 0.9);
    cairo_fill(cr);
}

void rainSheet(Canvas& c, int index, int count) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Random random(std::uint32_t(index) * 131u + 3u);
    // Slanting streaks; every picture its own set, so the rain seems to fall as they take turns.
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 90; ++i) {
        // Starts may lie left of or above the picture, as a streak leans right: with length 10 it
        // ends 3 further right and 10 lower.
        const double x = random.range(-20, w), y = random.range(-10, h), len = random.range(8, 16);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len * 0.3, y + len);
    }
    cairo_set_source_rgba(cr, 0.8, 0.88, 1, 0.55);
    cairo_stroke(cr);
    label(cr, "rain " + numberText(index + 1) + "/" + numberText(count), w - 24, h - 6, 5, 40,
          {0.85, 0.9, 1});
}

void rainImpact(Canvas& c, int screen, int index, int count) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Random random(std::uint32_t(screen) * 17u + std::uint32_t(index) * 5u);
    // Rings on the ground, growing over the three pictures.
    const double grow = 1 + double(index) / std::max(1, count - 1);
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 24; ++i) {
        const double x = random.range(0, w), y = random.range(h * 0.6, h - 2),
                     r = random.range(1.5, 3) * grow;
        // The squash applies only to the path: cairo_restore brings the scale back but keeps the
        // ring, so the later stroke has an even width.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.4);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        cairo_restore(cr);
    }
    cairo_set_source_rgba(cr, 0.85, 0.92, 1, 0.7);
    cairo_stroke(cr);
    label(cr, "splash " + numberText(index + 1) + "/" + numberText(count), 24, h - 6, 5, 40, {0.85, 0.9, 1});
}

}  // namespace paint
