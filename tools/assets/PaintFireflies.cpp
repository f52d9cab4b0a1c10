/*
 * Paints a firefly as a radial glow with wings, a head and a bright tail, either filling a canvas
 * or beside a count in each cell of a sheet. Both uses go through one shape routine that sizes
 * every part from the halo's radius.
 */
#include "PaintFireflies.h"

#include <algorithm>

#include "Drawing.h"

namespace paint {

namespace {

// A firefly's glowing body with wings, centred on (cx, cy), r points across its halo.
void fireflyShape(cairo_t* cr, double cx, double cy, double r, bool neutral) {
    const Rgb glow = neutral ? Rgb{0.75, 0.95, 1.0} : Rgb{1.0, 0.95, 0.35};
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(halo, 0, glow.r, glow.g, glow.b, 0.95);
    cairo_pattern_add_color_stop_rgba(halo, 0.45, glow.r, glow.g, glow.b, 0.45);
    cairo_pattern_add_color_stop_rgba(halo, 1, glow.r, glow.g, glow.b, 0);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, halo);
    cairo_fill(cr);
    // Creating the pattern gave this function a reference of its own; without this release each
    // firefly painted would leak one.
    cairo_pattern_destroy(halo);
    // Wings and a dark head above the glowing tail.
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, cx + side * r * 0.22, cy - r * 0.18, r * 0.22, r * 0.12);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy - r * 0.32, r * 0.1, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.2, 0.15, 0.1);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy + r * 0.08, r * 0.16, 0, 2 * kPi);
    colour(cr, neutral ? Rgb{0.9, 1, 1} : Rgb{1, 1, 0.7});
    cairo_fill(cr);
}

}  // namespace

void countPopup(Canvas& c, int columns, int rows, int total) {
    cairo_t* cr = c.cr();
    const double cw = c.width() / columns, ch = c.height() / rows;
    for (int f = 0; f < columns * rows; ++f) {
        cairo_save(cr);
        // Integer division picks the column and the remainder the row: with 3 rows, f = 4 lands in
        // column 1, row 1.
        cairo_translate(cr, (f / rows) * cw, (f % rows) * ch);
        framedBox(cr, {0.5, 0.5, cw - 1, ch - 1}, std::min(cw, ch) * 0.3, {0.12, 0.10, 0.30},
                  {0.05, 0.04, 0.15}, {1.0, 0.85, 0.35});
        fireflyShape(cr, ch * 0.5, ch * 0.5, ch * 0.42, false);
        // The firefly has the left ch x ch square and the text is centred in the rest, so cells
        // must be wider than high: 60 x 20 puts the text's middle at 40.
        label(cr, numberText(f + 1) + "/" + numberText(total), ch + (cw - ch) / 2, ch / 2, ch * 0.42,
              cw - ch - 3, {1, 0.95, 0.6});
        cairo_restore(cr);
    }
}

void firefly(Canvas& c, bool neutral) {
    const double cx = c.width() / 2, cy = c.height() / 2;
    fireflyShape(c.cr(), cx, cy, std::min(cx, cy), neutral);
}

}  // namespace paint
