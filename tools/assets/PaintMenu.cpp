/*
 * Paints the menu's full-screen pictures and its small sheets and signs. The logos and landscape
 * planes are laid out in fixed 320 x 240 coordinates, while the other pieces measure the canvas
 * and divide it into cells or rows where needed. Varied colours come from hues computed from an
 * index, so neighbouring pictures can be told apart. Nothing is kept between calls, and within a
 * picture the order of painting decides what covers what.
 */
#include "PaintMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Drawing.h"
#include "PaintData.h"

namespace paint {

void black(Canvas& c) {
    cairo_t* cr = c.cr();
    // Painting covers the whole clip area, so no rectangle or canvas size is needed.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
}

void logo(Canvas& c, int which, int pixelWidth) {
    cairo_t* cr = c.cr();
    // Drawn on a 320 x 240 board stretched over the picture, whatever its pixel size.
    cairo_identity_matrix(cr);
    // The reset above discards the canvas's own scale, so this one maps the board straight to
    // pixels: at 640 x 480 a board point covers 2 x 2 pixels. The matrix is not put back, so
    // anything drawn on this canvas afterwards is in board units too.
    cairo_scale(cr, c.widthPixels() / 320.0, c.heightPixels() / 240.0);
    const Rgb top = hsv(0.55 + 0.15 * which, 0.6, 0.5), bottom = hsv(0.65 + 0.15 * which, 0.8, 0.15);
    verticalGradient(cr, 0, 0, 320, 240, top, bottom);
    for (int i = 0; i < 12; ++i) {  // rings behind the name
        cairo_arc(cr, 160, 110, 20 + 9 * i, 0, 2 * kPi);
        colour(cr, hsv(0.1 * which + 0.04 * i, 0.5, 1.0), 0.10);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Converting to unsigned before the remainder keeps the index inside the table for any
    // `which`; a value just past the end wraps round to the first entry.
    label(cr, kLogoNames[std::size_t(which) % kLogoNames.size()], 160, 105, 46, 290, {1, 0.95, 0.8});
    label(cr, kLogoLines[std::size_t(which) % kLogoLines.size()], 160, 150, 16, 280);
    label(cr, numberText(pixelWidth) + " px", 160, 215, 12, 200, {0.8, 0.9, 1});
}

void loading(Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 0.5, 0.5, c.width() - 1, c.height() - 1, 4);
    cairo_set_source_rgba(cr, 0.15, 0.15, 0.2, 0.9);
    cairo_fill(cr);
    label(cr, "loading...", c.width() / 2, c.height() / 2, c.height() * 0.6, c.width() - 4);
}

void menuPlane(Canvas& c, int plane) {
    cairo_t* cr = c.cr();
    // Only plane 2 fills the sky. Any other number gets the front plane, which leaves the area
    // above its hills unpainted so that a plane behind can show through.
    if (plane == 2) {
        verticalGradient(cr, 0, 0, 320, 240, {0.02, 0.03, 0.12}, {0.15, 0.18, 0.38});
        cairo_arc(cr, 250, 50, 18, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.98, 0.96, 0.80);
        cairo_fill(cr);
        cairo_move_to(cr, 0, 200);
        // The ridge is straight segments between samples 40 points apart, swinging within 125 to
        // 175; the corners after it close the shape along the bottom.
        for (int x = 0; x <= 320; x += 40) cairo_line_to(cr, x, 150 + 25 * std::sin(x * 0.03));
        cairo_line_to(cr, 320, 240);
        cairo_line_to(cr, 0, 240);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.10, 0.14, 0.28);
        cairo_fill(cr);
        label(cr, "back plane", 60, 20, 10, 100, {0.7, 0.8, 1});
    } else {
        cairo_move_to(cr, 0, 240);
        for (int x = 0; x <= 320; x += 20) cairo_line_to(cr, x, 185 + 18 * std::sin(x * 0.05 + 1));
        cairo_line_to(cr, 320, 240);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.03, 0.05, 0.10);
        cairo_fill(cr);
        for (int i = 0; i < 5; ++i) {  // tree silhouettes
            const double x = 20 + 70 * i;
            // The remainder varies the tops: 150, 142, 134, then 150 and 142 again. No colour is
            // set here, so the trees depend on the hill's being set just before.
            polygon(cr, {{x, 200}, {x + 10, 150.0 - 8 * (i % 3)}, {x + 20, 200}});
            cairo_fill(cr);
        }
        label(cr, "MUSICOM", 160, 90, 34, 280, {1, 0.92, 0.7});
        label(cr, "front plane", 260, 230, 8, 100, {0.6, 0.7, 0.9});
    }
}

void star(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2, cy = c.height() / 2, r = std::min(cx, cy) - 0.5;
    for (int i = 0; i <= 10; ++i) {
        // Angles start straight up and step by 36 degrees, even points at the full radius and odd
        // ones at 45% of it. Point 10 falls on point 0, which closes the outline.
        const double a = -kPi / 2 + kPi * i / 5, rr = i % 2 ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_set_source_rgb(cr, 1, 0.95, 0.6);
    cairo_fill(cr);
}

void thumbnails(Canvas& c, int columns, int rows, int artworks) {
    cairo_t* cr = c.cr();
    const double cw = c.width() / columns, ch = c.height() / rows;
    for (int i = 0; i < columns * rows; ++i) {
        // Cells run along the rows: with 4 columns, i = 5 lands in column 1, row 1.
        const double x = (i % columns) * cw, y = (i / columns) * ch;
        cairo_rectangle(cr, x + 1, y + 1, cw - 2, ch - 2);
        if (i < artworks) {
            // This branch needs i < artworks, so the divisor is above zero and the hue stays below
            // 1.
            colour(cr, hsv(i / double(artworks), 0.55, 0.8));
            cairo_fill(cr);
            label(cr, numberText(i + 1), x + cw / 2, y + ch / 2, ch * 0.55, cw - 3);
        } else {
            cairo_set_source_rgb(cr, 0.25, 0.25, 0.28);
            cairo_fill(cr);
            // The lock of the locked thumbnail.
            cairo_rectangle(cr, x + cw / 2 - 5, y + ch / 2 - 1, 10, 7);
            cairo_set_source_rgb(cr, 0.85, 0.75, 0.3);
            cairo_fill(cr);
            // With y running down, the arc from pi to 2 pi is the upper half circle, centred on
            // the body's top edge to form the shackle.
            cairo_arc(cr, x + cw / 2, y + ch / 2 - 1, 3.5, kPi, 2 * kPi);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
}

void gauge(Canvas& c, int rows) {
    cairo_t* cr = c.cr();
    const double w = c.width(), rh = c.height() / rows;
    for (int n = 0; n < rows; ++n) {
        const double y = n * rh;
        roundedRect(cr, 1, y + 1, w - 2, rh - 2, (rh - 2) / 2);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
        cairo_fill(cr);
        // With w = 104 and 5 rows, row 2 fills 100 * 2 / 4 = 50 points. A single row counts as
        // empty rather than dividing by zero.
        const double fill = (w - 4) * n / std::max(1, rows - 1);
        if (fill > 0) {
            roundedRect(cr, 2, y + 2, fill, rh - 4, (rh - 4) / 2);
            colour(cr, hsv(0.33 * n / std::max(1, rows - 1), 0.8, 0.9));
            cairo_fill(cr);
        }
        label(cr, numberText(n) + "/" + numberText(rows - 1), w / 2, y + rh / 2, rh * 0.7, w - 6);
    }
}

void slot(Canvas& c, int number) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundedRect(cr, 1, 1, w - 2, h - 2, 6);
    colour(cr, hsv(0.12 + 0.25 * number, 0.5, 0.75));
    cairo_fill(cr);
    label(cr, numberText(number), w / 2, h / 2 - 3, h * 0.5, w - 6);
    label(cr, "slot", w / 2, h - 7, 7, w - 6, {1, 1, 0.8});
}

void artwork(Canvas& c, int number) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The seed depends on the number alone, so discs differ between artworks without anything
    // being stored.
    Random random(std::uint32_t(number) * 7919u);
    verticalGradient(cr, 0, 0, w, h, hsv(number / 23.0, 0.5, 0.9), hsv(number / 23.0 + 0.3, 0.7, 0.4));
    for (int i = 0; i < 14; ++i) {
        cairo_arc(cr, random.range(0, w), random.range(0, h), random.range(8, 50), 0, 2 * kPi);
        colour(cr, hsv(random.unit(), 0.6, 0.95), 0.45);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 4, 4, w - 8, h - 8);
    cairo_set_source_rgb(cr, 0.95, 0.85, 0.5);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    label(cr, "Artwork " + numberText(number), w / 2, h / 2, 30, w - 40);
}

}  // namespace paint
