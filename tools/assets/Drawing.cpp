/*
 * Turns shapes, colours and text into Cairo calls on a context the caller owns. The shape helpers
 * only add to the current path, so the caller fills or strokes afterwards; the gradient, label and
 * box helpers paint, and use up the path in doing so. Colours, gradients and fonts set here mostly
 * stay set on the context, so a painter picks its own before drawing on.
 */
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace paint {

Rgb hsv(double hue, double s, double v) {
    hue = std::fmod(hue, 1.0);
    // fmod keeps the sign, so -0.25 becomes 0.75; that gives h = 4.5, sector 4 and f = 0.5.
    if (hue < 0) hue += 1.0;
    const double h = hue * 6.0;
    // A tiny negative hue can round up to exactly 1, making h 6; the remainder brings it back to
    // sector 0.
    const int i = int(h) % 6;
    const double f = h - std::floor(h);
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

void colour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The path survives the restore but the scaling does not, so a later stroke has an even width.
    cairo_restore(cr);
}

void polygon(cairo_t* cr, std::initializer_list<Point> corners) {
    if (corners.size() == 0) return;
    const Point* p = corners.begin();
    cairo_move_to(cr, p->x, p->y);
    for (++p; p != corners.end(); ++p) cairo_line_to(cr, p->x, p->y);
    cairo_close_path(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A 20 x 8 box asked for r = 6 gets 4, so opposite arcs never overlap.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, Cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void useFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth, Rgb fill,
           Rgb outline) {
    if (text.empty() || maxWidth <= 0) return;
    useFont(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (ext.x_advance > maxWidth) {
        // Text 60 wide at size 12 with 40 allowed drops to size 8, then is measured again for
        // centring.
        size *= maxWidth / ext.x_advance;
        useFont(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    cairo_save(cr);
    // Centres the ink, not the baseline: a bearing of -10 and height 10 around cy = 50 put the
    // baseline at 55.
    cairo_move_to(cr, cx - ext.x_advance / 2, cy - ext.y_bearing - ext.height / 2);
    cairo_text_path(cr, text.c_str());
    colour(cr, outline);
    cairo_set_line_width(cr, std::max(0.6, size / 7));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroked before the fill, which then covers the inner half of the line and keeps the letters'
    // full weight.
    cairo_stroke_preserve(cr);
    colour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void text(Canvas& c, const std::string& text, double cx, double cy, double size, double maxWidth) {
    label(c.cr(), text, cx, cy, size, maxWidth);
}

void fillGradient(cairo_t* cr, double y, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so only ours is dropped.
    cairo_pattern_destroy(p);
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, x, y, w, h);
    fillGradient(cr, y, h, top, bottom);
}

void framedBox(cairo_t* cr, Box b, double radius, Rgb top, Rgb bottom, Rgb border) {
    roundedRect(cr, b.x, b.y, b.w, b.h, radius);
    fillGradient(cr, b.y, b.h, top, bottom);
    // The fill consumed the first path, so the outline is built again.
    roundedRect(cr, b.x, b.y, b.w, b.h, radius);
    colour(cr, border);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

std::string numberText(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

}  // namespace paint
