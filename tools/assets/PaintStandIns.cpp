/*
 * Draws labelled placeholder pictures from little more than a name, a number and a frame position.
 * The animated painters turn the frame, counted from 1, into a progress from 0 to 1 that moves a
 * marker, a body or the hero, so neighbouring frames can be told apart. Text sizes come from the
 * smaller side of the picture or cell, held between fixed limits. Object and sprite pictures pass
 * their name through fittingName first, which shortens it when it would be too wide.
 */
#include "PaintStandIns.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Drawing.h"
#include "Girl.h"
#include "PaintData.h"

namespace paint {

namespace {

// The name when it reads at `size` within `width`; else the object's number and the name's capitals
// ("#0 GAS" for GoldenAppleShadow), which small pictures still show legibly.
std::string fittingName(cairo_t* cr, const std::string& name, int object, double size, double width) {
    // The font must be set before measuring, as cairo measures with the context's current font.
    useFont(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, name.c_str(), &ext);
    // A name may measure up to a third more than `width` and still be kept: at width 60 an advance
    // of 80 passes.
    if (ext.x_advance * 0.75 <= width) return name;
    std::string initials;
    for (char ch : name)
        if (std::isupper(static_cast<unsigned char>(ch)) || std::isdigit(static_cast<unsigned char>(ch)))
            initials += ch;
    // A name without capitals or digits gives its first three characters, or fewer if it is
    // shorter.
    if (initials.empty()) initials = name.substr(0, 3);
    return "#" + numberText(object) + " " + initials;
}

}  // namespace

void objectFrame(Canvas& c, const std::string& name, int object, int state, int frame, int frames) {
    cairo_t* cr = c.cr();
    // The mask keeps the index within the first four table entries (state 5 reads entry 1). The
    // small shift by object gives five shades of a state's colour, repeating after five objects.
    const Rgb base = hsv(kObjectStateHues[std::size_t(state & 3)] + 0.02 * (object % 5), 0.65, 0.85);
    const double w = c.width(), h = c.height();
    // Runs from 0 at frame 1 to 1 at the last; a lone picture stays at 0, which avoids dividing by
    // zero.
    const double t = frames > 1 ? double(frame - 1) / (frames - 1) : 0.0;

    roundedRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.2);
    colour(cr, base, 0.35);
    cairo_fill_preserve(cr);
    colour(cr, base, 0.95);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // A body that grows and turns over the animation, and a marker running round the border.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * (0.18 + 0.14 * t);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 2 * kPi * t);
    // From a triangle to a hexagon, by object number: 0 and 4 both get three corners.
    const int corners = 3 + object % 4;
    for (int i = 0; i <= corners; ++i) {
        const double a = 2 * kPi * i / corners;
        if (i == 0)
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    // The corners keep their turned places in the path; only the coordinates go back to the
    // picture's own for what follows.
    cairo_restore(cr);
    colour(cr, hsv(kObjectStateHues[std::size_t(state & 3)] + 0.5, 0.5, 1.0), 0.9);
    cairo_fill(cr);
    // Starts at the top and goes clockwise, as y grows downwards: frame 3 of 5 is at the bottom
    // and the last frame is back at the top.
    const double a = 2 * kPi * t - kPi / 2;
    cairo_arc(cr, cx + (w / 2 - 5) * std::cos(a), cy + (h / 2 - 5) * std::sin(a), 3, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);

    const double text = std::clamp(std::min(w, h) / 6, 4.0, 11.0);
    // The name sits above the body and the count below it; the max here and the min there hold
    // both inside a small picture.
    label(cr, fittingName(cr, name, object, text, w - 4), cx, std::max(text, cy - r - text * 0.7), text,
          w - 4);
    const std::string count =
        frames > 1 ? numberText(frame) + "/" + numberText(frames) : kObjectStateNames[std::size_t(state & 3)];
    label(cr, count, cx, std::min(h - text, cy + r + text * 0.7), text, w - 4, {1, 1, 0.7});
    // A progress bar along the bottom edge.
    if (frames > 1) {
        // Uses frame / frames rather than t, so frame 1 of 4 already shows a quarter and the last
        // fills the bar.
        cairo_rectangle(cr, 3, h - 4, (w - 6) * double(frame) / frames, 2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
    }
}

void cutsceneFrame(Canvas& c, const std::string& name, int frame, int frames, Point from, Point to,
                   Point heroSize, bool withHero) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double t = frames > 1 ? double(frame - 1) / (frames - 1) : 0.0;
    roundedRect(cr, 1, 1, w - 2, h - 2, 6);
    cairo_set_source_rgba(cr, 0.3, 0.15, 0.45, 0.35);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.8, 0.6, 1.0, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The hero on her way, her top-left corner moving from `from` to `to`.
    if (withHero) {
        const double x = from.x + (to.x - from.x) * t, y = from.y + (to.y - from.y) * t;
        Pose pose;
        // Faces along the longer part of the move: 0 right, 1 down, 2 left, 3 up. A move of (30,
        // -10) gives 0, as do equal sideways and upward parts to the right, or no move at all.
        pose.facing = std::fabs(to.x - from.x) >= std::fabs(to.y - from.y) ? (to.x >= from.x ? 0 : 2)
                                                                           : (to.y >= from.y ? 1 : 3);
        pose.stride = std::sin(kPi * frame / 2.0);
        // girl is given the middle of the hero's bottom edge, so the top-left corner is moved by
        // half the width and the full height.
        girl(cr, x + heroSize.x / 2, y + heroSize.y, heroSize.y - 2, pose);
    }
    const double text = std::clamp(std::min(w, h) / 7, 5.0, 11.0);
    label(cr, name, w / 2, text, text, w - 4, {0.95, 0.9, 1});
    label(cr, numberText(frame) + "/" + numberText(frames), w / 2, h - text, text, w - 4, {1, 1, 0.7});
}

void sprite(Canvas& c, const std::string& name, int hue, int frame, int frames) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double t = frames > 1 ? double(frame - 1) / (frames - 1) : 0.0;
    const Rgb base = hsv(0.17 * hue, 0.6, 0.85);
    roundedRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.25);
    colour(cr, base, 0.45);
    cairo_fill_preserve(cr);
    colour(cr, base);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A dot that travels along the bottom over the animation.
    cairo_arc(cr, 4 + (w - 8) * t, h - 4, 2, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    const double text = std::clamp(std::min(w, h) / 4, 4.0, 10.0);
    // The hue number doubles as the number in a shortened name. The text moves up when a frame
    // count has to fit below it.
    label(cr, fittingName(cr, name, hue, text, w - 4), w / 2, frames > 1 ? h / 2 - text * 0.6 : h / 2, text,
          w - 4);
    if (frames > 1)
        label(cr, numberText(frame) + "/" + numberText(frames), w / 2, h / 2 + text * 0.7, text, w - 4);
}

void sheet(Canvas& c, const std::string& name, int columns, int rows) {
    cairo_t* cr = c.cr();
    const double cw = c.width() / columns, ch = c.height() / rows;
    for (int i = 0; i < columns * rows; ++i) {
        cairo_save(cr);
        // Cells are filled row by row: with 5 columns, cell 7 is column 2 of row 1.
        cairo_translate(cr, (i % columns) * cw, (i / columns) * ch);
        cairo_rectangle(cr, 0, 0, cw, ch);
        cairo_clip(cr);
        roundedRect(cr, 0.5, 0.5, cw - 1, ch - 1, std::min(cw, ch) * 0.2);
        colour(cr, hsv(double(i) / (columns * rows), 0.55, 0.85), 0.8);
        cairo_fill(cr);
        const double text = std::clamp(std::min(cw, ch) / 3, 3.0, 10.0);
        // Compares the length in bytes, so a font strip needs one-byte characters. Any name that
        // happens to be as long as the number of cells is also spread out: "Star" on a 2 by 2
        // sheet gives one letter per cell.
        if (name.size() == std::size_t(columns * rows)) {
            // One glyph per cell, as in a font strip.
            label(cr, name.substr(std::size_t(i), 1), cw / 2, ch / 2, std::min(cw, ch) * 0.8, cw - 1);
        } else {
            label(cr, numberText(i), cw / 2, ch / 2 + text * 0.4, text, cw - 2);
            label(cr, name, cw / 2, text * 0.6, text * 0.6, cw - 2, {1, 1, 0.8});
        }
        cairo_restore(cr);
    }
}

}  // namespace paint
