#include "PaintItemIcon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Drawing.h"
#include "ItemShortNames.h"

// The inventory's item icons, and the cave's light, which is the lantern's icon.
namespace paint {

namespace {

// A bright colour of its own for each item: hues spread round the circle.
void itemColour(cairo_t* cr, int number) {
    const double hue = std::fmod(number * 0.381966, 1.0) * 2 * kPi;
    cairo_set_source_rgb(cr, 0.6 + 0.35 * std::cos(hue), 0.6 + 0.35 * std::cos(hue - 2 * kPi / 3),
                         0.6 + 0.35 * std::cos(hue + 2 * kPi / 3));
}

}  // namespace

void itemIcon(Canvas& c, int number, const std::string& name) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), r = std::min(w, h) / 2 - 0.5;
    // A gem of the item's own colour and shape, the item's word in bold across it (what a player
    // reads at one pixel a point) and its number small below.
    const int corners = 3 + number % 5;
    for (int i = 0; i <= corners; ++i) {
        const double a = -kPi / 2 + 2 * kPi * i / corners;
        if (i == 0)
            cairo_move_to(cr, w / 2 + r * std::cos(a), h / 2 + r * std::sin(a));
        else
            cairo_line_to(cr, w / 2 + r * std::cos(a), h / 2 + r * std::sin(a));
    }
    cairo_close_path(cr);
    itemColour(cr, number);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.2, 0.1, 0.05);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const int item = number + 1;
    const std::string word = name.empty() || item >= int(kItemShortNames.size()) ? "" : kItemShortNames[item];
    if (word.empty()) {
        text(c, std::to_string(item), w / 2, h / 2, h * 0.5, w - 2);
        return;
    }
    text(c, word, w / 2, h * 0.45, h * 0.42, w);
    text(c, std::to_string(item), w / 2, h * 0.82, h * 0.22, w / 2);
}

void caveLight(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    // A warm glow fading out to the picture's edge, a flame at its heart in a small lantern: the light
    // over the hero's head in the cave, and the lantern in the ring.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.97, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 0.85, 0.4, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.7, 0.2, 0);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // The lantern's frame and handle.
    const double lw = w * 0.28, lh = h * 0.36;
    cairo_rectangle(cr, cx - lw / 2, cy - lh / 2, lw, lh);
    cairo_set_source_rgba(cr, 0.35, 0.22, 0.1, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy - lh / 2, lw * 0.4, kPi, 2 * kPi);
    cairo_stroke(cr);
    // The flame.
    cairo_move_to(cr, cx, cy - lh * 0.35);
    cairo_curve_to(cr, cx + lw * 0.35, cy, cx + lw * 0.25, cy + lh * 0.3, cx, cy + lh * 0.3);
    cairo_curve_to(cr, cx - lw * 0.25, cy + lh * 0.3, cx - lw * 0.35, cy, cx, cy - lh * 0.35);
    cairo_set_source_rgb(cr, 1, 0.55, 0.1);
    cairo_fill(cr);
}

}  // namespace paint
