#include "PaintMusicom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Drawing.h"

// Stand-ins of the Musicom's pictures: the staff, the locked note's dot, the ghosts and the
// tarantula's animations.
namespace paint {

namespace {

void rgb(cairo_t* cr, double r, double g, double b, double a = 1.0) {
    cairo_set_source_rgba(cr, r, g, b, a);
}

}  // namespace

void staff(Canvas& c, int rows, double rowTop, double rowPitch) {
    const double noteHeight = rowPitch - 2;
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // A paper band hanging from the top edge, with a rolled lower edge.
    cairo_rectangle(cr, 0, 0, w, h - 3);
    rgb(cr, 0.97, 0.93, 0.82, 0.95);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 4, w, 4);
    rgb(cr, 0.62, 0.45, 0.25);
    cairo_fill(cr);
    // One staff of five lines behind each row of notes, a clef at its start and a bar at its end.
    for (int r = 0; r < rows; ++r) {
        const double top = rowTop + rowPitch * r + 1, step = (noteHeight - 2) / 4;
        rgb(cr, 0.25, 0.2, 0.3);
        cairo_set_line_width(cr, 0.6);
        for (int line = 0; line < 5; ++line) {
            cairo_move_to(cr, 8, top + step * line);
            cairo_line_to(cr, w - 8, top + step * line);
        }
        cairo_move_to(cr, w - 8, top);
        cairo_line_to(cr, w - 8, top + noteHeight - 2);
        cairo_stroke(cr);
        // A clef: a loop on a stem.
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, 22, top - 2);
        cairo_line_to(cr, 22, top + noteHeight);
        cairo_stroke(cr);
        cairo_arc(cr, 20, top + step * 2.5, step * 1.3, 0, 2 * kPi);
        cairo_stroke(cr);
    }
}

void noteDot(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2, cy = c.height() / 2, r = std::min(cx, cy);
    // A faint ring shows the note's tap area; the dot says the letter is still locked.
    cairo_arc(cr, cx, cy, r - 0.75, 0, 2 * kPi);
    rgb(cr, 1, 1, 1, 0.35);
    cairo_fill_preserve(cr);
    rgb(cr, 0.2, 0.15, 0.3, 0.6);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.35, 0, 2 * kPi);
    rgb(cr, 0.1, 0.05, 0.2);
    cairo_fill(cr);
}

void ghost(Canvas& c, int which) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // A sheet with a round head and a wavy hem.
    const double r = w * 0.42;
    cairo_move_to(cr, w / 2 - r, r + 2);
    cairo_arc(cr, w / 2, r + 2, r, kPi, 2 * kPi);
    cairo_line_to(cr, w / 2 + r, h - 6);
    for (int i = 0; i < 4; ++i) {
        const double x0 = w / 2 + r - (2 * r) * i / 4.0, x1 = w / 2 + r - (2 * r) * (i + 1) / 4.0;
        cairo_curve_to(cr, x0, h, x1, h, x1, h - 6);
    }
    cairo_close_path(cr);
    if (which == 1)
        rgb(cr, 0.92, 0.95, 1.0, 0.9);
    else
        rgb(cr, 0.85, 1.0, 0.9, 0.9);
    cairo_fill_preserve(cr);
    rgb(cr, 0.4, 0.45, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    rgb(cr, 0.1, 0.1, 0.2);
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, w / 2 + side * r * 0.4, r, r * 0.16, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_arc(cr, w / 2, r * 1.55, r * 0.14, 0, 2 * kPi);  // a sad "oh"
    cairo_fill(cr);
    text(c, which == 1 ? "ghost 1" : "ghost 2", w / 2, h * 0.68, std::min(9.0, w / 6), w - 6);
}

void tarantula(Canvas& c, int animation, int frame, int frames) {
    static const char* const names[4] = {"stand", "happy", "attack", "closing"};
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double t = frames > 1 ? double(frame) / (frames - 1) : 0.0;
    const double phase = 2 * kPi * frame / std::max(1, frames);
    // Where the body is and how big: the attack comes at the viewer, the closing one walks away.
    double cx = w / 2, cy = 70, size = 1.0;
    if (animation == 2) size = 1.0 + 0.6 * t, cy = 70 + 40 * t;
    if (animation == 3) size = 1.0 - 0.7 * t, cy = 70 - 40 * t;
    const double body = 38 * size;

    double br = 0.35, bg = 0.22, bb = 0.15;  // brown at rest
    if (animation == 1) br = 0.75, bg = 0.35, bb = 0.55;
    if (animation == 2) br = 0.60, bg = 0.08, bb = 0.08;
    // Eight legs, each a bent line whose knee rises and falls with the picture number.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 5 * size);
    rgb(cr, br * 0.7, bg * 0.7, bb * 0.7);
    for (int leg = 0; leg < 8; ++leg) {
        const double side = leg < 4 ? -1 : 1;
        const int k = leg % 4;
        const double lift =
            (animation == 2 ? 25 * t : 0) + 8 * std::sin(phase + k * kPi / 2 + (side > 0 ? kPi : 0));
        const double baseY = cy - body * 0.3 + k * body * 0.25;
        cairo_move_to(cr, cx + side * body * 0.6, baseY);
        cairo_line_to(cr, cx + side * body * (1.5 + 0.15 * k), baseY - body * 0.8 - lift * size);
        cairo_line_to(cr, cx + side * body * (2.2 + 0.2 * k), baseY + body * (0.4 + 0.25 * k));
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 0.8);
    cairo_arc(cr, 0, 0, body, 0, 2 * kPi);
    cairo_restore(cr);
    rgb(cr, br, bg, bb);
    cairo_fill(cr);
    // Eyes, and a mouth that smiles when happy and opens in the attack.
    rgb(cr, animation == 2 ? 1.0 : 0.95, animation == 2 ? 0.2 : 0.9, 0.2);
    for (int e = 0; e < 4; ++e) {
        cairo_arc(cr, cx + (e - 1.5) * body * 0.28, cy - body * 0.3, body * 0.09, 0, 2 * kPi);
        cairo_fill(cr);
    }
    rgb(cr, 0.1, 0.02, 0.02);
    cairo_set_line_width(cr, 2 * size);
    if (animation == 1) {
        cairo_arc(cr, cx, cy + body * 0.05, body * 0.35, 0.15 * kPi, 0.85 * kPi);
        cairo_stroke(cr);
    } else if (animation == 2) {
        cairo_arc(cr, cx, cy + body * 0.2, body * (0.1 + 0.2 * t), 0, 2 * kPi);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, cx - body * 0.25, cy + body * 0.25);
        cairo_line_to(cr, cx + body * 0.25, cy + body * 0.25);
        cairo_stroke(cr);
    }
    text(c,
         std::string("tarantula ") + names[std::clamp(animation, 0, 3)] + " " + std::to_string(frame + 1) +
             "/" + std::to_string(frames),
         w / 2, 225, 11, w - 20);
}

}  // namespace paint
