/*
 * Draws the interface's pieces as vector shapes whose sizes follow from the canvas, so one routine
 * serves pictures of many sizes. Each piece is built back to front: the filled body, then its rim,
 * then lettering or a glint on top. The exit arrow and the sliding hint share one arrow outline,
 * which is always drawn pointing up and is placed by the caller through the cairo matrix.
 */
#include "PaintInterface.h"

#include <algorithm>

#include "Drawing.h"

namespace paint {

namespace {

// An arrow pointing up inside a w x h box at the origin, drawn with a dark outline.
void upArrow(cairo_t* cr, double w, double h, Rgb fill) {
    polygon(cr, {{w / 2, 1},
                 {w - 1, h * 0.5},
                 {w * 0.68, h * 0.5},
                 {w * 0.68, h - 1},
                 {w * 0.32, h - 1},
                 {w * 0.32, h * 0.5},
                 {1, h * 0.5}});
    colour(cr, fill);
    // The preserving fill keeps the path alive so that the stroke below can outline the same
    // shape.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.05);
    cairo_set_line_width(cr, std::max(0.6, std::min(w, h) / 16));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

void panel(Canvas& c, const std::string& text) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundedRect(cr, 1, 1, w - 2, h - 2, std::min(8.0, h / 3));
    fillGradient(cr, 0, h, {0.20, 0.22, 0.40}, {0.08, 0.08, 0.20});
    // The rectangle is traced again for the border with the same numbers as for the fill; change
    // both together or the rim parts from the body.
    roundedRect(cr, 1, 1, w - 2, h - 2, std::min(8.0, h / 3));
    cairo_set_source_rgb(cr, 0.85, 0.80, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // From 40 points up the title sits near the top edge and leaves the middle free; lower bars
    // centre it, at half their height but at most 10, so a bar 16 high gets size 8.
    if (h >= 40) {
        label(cr, text, w / 2, 9, 8, w - 30, {1, 0.95, 0.75});
    } else {
        label(cr, text, w / 2, h / 2, std::min(10.0, h * 0.5), w - 10, {0.9, 0.9, 1});
    }
}

void button(Canvas& c, const std::string& text) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The radius is half the inset height h - 2, which makes both ends full half circles.
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    fillGradient(cr, 0, h, {0.98, 0.80, 0.35}, {0.85, 0.50, 0.15});
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    cairo_set_source_rgb(cr, 0.45, 0.22, 0.05);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    label(cr, text, w / 2, h / 2, h * 0.45, w - h * 0.6);
}

void letter(Canvas& c, char glyph) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), r = std::min(w, h) / 2 - 0.5;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    // Dividing by 27 spreads the hues of 'a' to 'z' from 0 to 25/27, so 'z' stops short of coming
    // round to the hue of 'a'.
    colour(cr, hsv((glyph - 'a') / 27.0, 0.5, 0.95));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.1, 0.3);
    cairo_set_line_width(cr, std::max(0.5, r / 10));
    cairo_stroke(cr);
    label(cr, std::string(1, glyph), w / 2, h / 2, r * 1.3, r * 1.6);
}

void bubble(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), r = std::min(w, h) / 2 - 1;
    // A soap bubble: a clear inside, a bright ring and a glint.
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.75, 0.9, 1.0, 0.18);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.95);
    cairo_set_line_width(cr, std::max(1.0, r / 8));
    cairo_stroke(cr);
    cairo_arc(cr, w / 2 - r * 0.4, h / 2 - r * 0.4, r * 0.18, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
}

void arrow(Canvas& c, int direction) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // With y running down, a positive angle turns clockwise, so each step is a quarter turn from
    // up to right, down and left. The mask wraps larger values: 5 acts as 1.
    cairo_rotate(cr, kPi / 2 * (direction & 3));
    const bool across = direction % 2 == 1;
    // Sideways arrows swap the sides before the turn: on a 30 x 12 canvas pointing right, the
    // arrow is drawn 12 wide and 30 high, and the rotation makes it fill 30 x 12.
    const double aw = across ? h : w, ah = across ? w : h;
    // This shift must follow the rotation, since it moves back by half of the arrow's own box,
    // measured along the turned axes.
    cairo_translate(cr, -aw / 2, -ah / 2);
    upArrow(cr, aw, ah, {1.0, 0.85, 0.3});
    cairo_restore(cr);
}

void slideHint(Canvas& c, int frames) {
    cairo_t* cr = c.cr();
    const double fw = c.width() / frames, h = c.height();
    eachFrame(cr, frames, fw, h, [&](int f) {
        // A faint track and the fingertip climbing it.
        cairo_save(cr);
        cairo_translate(cr, fw * 0.3, h * 0.08);
        upArrow(cr, fw * 0.4, h * 0.84, {1.0, 0.9, 0.6});
        cairo_restore(cr);
        // t runs from 0 in the first frame to 1 in the last, lifting the fingertip from 0.85 h to
        // 0.15 h; frame 2 of 0..4 is at half height. A single frame stays at the bottom instead of
        // dividing by zero.
        const double t = frames > 1 ? double(f) / (frames - 1) : 0.0;
        const double y = h * (0.85 - 0.7 * t);
        cairo_arc(cr, fw / 2, y, std::min(fw, h) * 0.16, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        label(cr, numberText(f + 1) + "/" + numberText(frames), fw / 2, h - 3, std::min(5.0, h / 6), fw - 1,
              {1, 1, 0.8});
    });
}

void glyphStrip(Canvas& c, const std::string& glyphs) {
    cairo_t* cr = c.cr();
    // The minimum of 1 avoids a division by zero for an empty string, which then draws nothing.
    // Cells count bytes, so each glyph must be a single-byte character.
    const double cw = c.width() / std::max<std::size_t>(1, glyphs.size()), h = c.height();
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        label(cr, glyphs.substr(i, 1), cw * (double(i) + 0.5), h / 2, h * 0.9, cw - 0.5, {1.0, 0.92, 0.4});
}

void toggle(Canvas& c, const std::string& name) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    framedBox(cr, {1, 1, w - 2, h - 2}, std::min(w, h) * 0.25, {0.35, 0.75, 0.95}, {0.15, 0.40, 0.70},
              {0.05, 0.15, 0.35});
    label(cr, name, w / 2, h * 0.33, h * 0.3, w - 3);
    label(cr, "on/off", w / 2, h * 0.72, h * 0.26, w - 3, {1, 1, 0.75});
}

void ripple(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2, cy = c.height() / 2, r = std::min(cx, cy);
    for (int i = 1; i <= 3; ++i) {
        // With r = 30 the rings have radii 9, 19 and 29 and opacities 0.75, 0.5 and 0.25, fading
        // outwards.
        cairo_arc(cr, cx, cy, r * i / 3.0 - 1, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 1.0 - 0.25 * i);
        cairo_set_line_width(cr, std::max(0.8, r / 10));
        cairo_stroke(cr);
    }
}

}  // namespace paint
