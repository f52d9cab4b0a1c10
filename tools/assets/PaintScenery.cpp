/*
 * Paints the pictures of the scenery: pond water, a branch, singing frogs, a waterfall, cocoons,
 * stack items and light beams. Each painter takes the canvas's cairo context, works out its shapes
 * from the picture's size and lays them down from back to front, with any label on top. Moving
 * things come either as one picture per call, as the waterfall does, or as a strip or grid filled
 * in one call, as the branch and the frogs do. Where a shape is squashed or a cell clipped, a save
 * and restore pair keeps that from reaching what is drawn next.
 */
#include "PaintScenery.h"

#include <algorithm>
#include <cmath>

#include "Drawing.h"

namespace paint {

void pondWater(Canvas& c, int layer, double top) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Leaves at least 8 points of water, so the ripples' range from top + 5 to h - 2 never turns
    // round. The picture must be at least 8 high, as std::clamp needs ordered bounds.
    top = std::clamp(top, 0.0, h - 8);
    // Translucent water darkening downwards below a rippled edge, with ripples that differ between the
    // two layers; nothing above the edge, so the bank and the path show.
    cairo_move_to(cr, 0, top + 3);
    // Each wave is 16 wide and the last may run past the right edge: at w = 100 it ends at 112.
    // The picture cuts it off, and no gap is left at the side.
    for (double x = 0; x < w; x += 16) cairo_curve_to(cr, x + 4, top, x + 12, top, x + 16, top + 3);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, h);
    // The upper layer is the more transparent one, so the lower layer still shows through where
    // they overlap.
    cairo_pattern_add_color_stop_rgba(p, 0, 0.35, 0.65, 0.9, layer == 0 ? 0.55 : 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.25, 0.55, layer == 0 ? 0.8 : 0.4);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Gives up only this function's reference; the context holds its own while the pattern is its
    // source.
    cairo_pattern_destroy(p);
    Random random(layer == 0 ? 11u : 23u);
    cairo_set_line_width(cr, 1.2);
    // Fewer ripples for shallower water, to keep their density about even: 32 when it fills the
    // picture, 18 when it fills half, and never under 4.
    const int ripples = int(28 * (h - top) / h) + 4;
    for (int i = 0; i < ripples; ++i) {
        const double x = random.range(0, w), y = random.range(top + 5, h - 2), len = random.range(8, 22);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len / 3, y - 2, x + 2 * len / 3, y + 2, x + len, y);
        cairo_set_source_rgba(cr, 0.85, 0.95, 1, layer == 0 ? 0.55 : 0.8);
        cairo_stroke(cr);
    }
    label(cr, layer == 0 ? "water 0" : "water 1", layer == 0 ? 28 : w - 30, h - 6, 6, 50, {0.85, 0.95, 1});
}

void branchStrip(Canvas& c, int frames) {
    cairo_t* cr = c.cr();
    const double fw = c.width() / frames, fh = c.height();
    eachFrame(cr, frames, fw, fh, [&](int f) {
        // The branch comes in from the right and dips a little more in every frame.
        const double sway = (f < frames / 2 ? f : frames - f) * fh * 0.12;
        // The right end takes no sway, so the branch stays fixed where it enters and bends towards
        // its tip.
        cairo_move_to(cr, fw, fh * 0.25);
        cairo_curve_to(cr, fw * 0.6, fh * 0.2 + sway, fw * 0.3, fh * 0.35 + sway, 2, fh * 0.45 + sway);
        cairo_set_source_rgb(cr, 0.4, 0.26, 0.12);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (int leaf = 0; leaf < 5; ++leaf) {
            // Leaves run from the tip (0) towards the fixed end and follow the sway less and less,
            // from all of it down to 0.28, to stay near the bending branch.
            const double lx = fw * (0.15 + 0.17 * leaf),
                         ly = fh * (0.42 - 0.04 * leaf) + sway * (1 - 0.18 * leaf);
            cairo_save(cr);
            cairo_translate(cr, lx, ly + 4);
            cairo_scale(cr, 1, 0.5);
            cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
            cairo_restore(cr);
            colour(cr, hsv(0.28 + 0.02 * leaf, 0.7, 0.55));
            cairo_fill(cr);
        }
        label(cr, "branch " + numberText(f + 1), fw / 2, fh - 5, 6, fw - 2, {1, 1, 0.8});
    });
}

void frogSheet(Canvas& c, int columns, int rows, const std::string& letters) {
    cairo_t* cr = c.cr();
    const double cw = c.width() / columns, ch = c.height() / rows;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            cairo_save(cr);
            cairo_translate(cr, col * cw, row * ch);
            cairo_rectangle(cr, 0, 0, cw, ch);
            // Needed because a full stretch takes the legs to ch + 1, which would otherwise mark
            // the row below.
            cairo_clip(cr);
            // Sitting in column 0, stretching out further in each step of the jump.
            const double t = columns > 1 ? double(col) / (columns - 1) : 0;
            // The body gets taller and narrower, from 42% to 67% of the cell's height and from 78%
            // to 58% of its width. cy is worked out from the height, so the underside stays 1
            // point above the cell's bottom.
            const double bodyH = ch * (0.42 + 0.25 * t), bodyW = cw * (0.78 - 0.2 * t);
            const double cx = cw / 2, cy = ch - bodyH / 2 - 1;
            ellipse(cr, cx, cy, bodyW / 2, bodyH / 2);
            colour(cr, hsv(0.3 + 0.03 * row, 0.75, 0.65));
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.05, 0.2, 0.05);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
            // Legs reaching down as it jumps, and two eyes on top.
            cairo_move_to(cr, cx - bodyW / 2, cy + bodyH * 0.3);
            cairo_line_to(cr, cx - bodyW / 2 - 1, cy + bodyH / 2 + t * 2);
            cairo_move_to(cr, cx + bodyW / 2, cy + bodyH * 0.3);
            cairo_line_to(cr, cx + bodyW / 2 + 1, cy + bodyH / 2 + t * 2);
            cairo_stroke(cr);
            for (int eye = -1; eye <= 1; eye += 2) {
                cairo_arc(cr, cx + eye * bodyW * 0.25, cy - bodyH / 2 + 1, 1.3, 0, 2 * kPi);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_fill(cr);
            }
            // A row beyond the end of `letters` shows "?" instead of reading past the string.
            const std::string glyph = row < int(letters.size()) ? letters.substr(std::size_t(row), 1) : "?";
            label(cr, glyph, cx, cy + 1, std::min(cw, ch) * 0.55, cw * 0.7, {1, 1, 0.6});
            cairo_restore(cr);
        }
    }
}

void waterfallFrame(Canvas& c, int frame, int frames) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgba(cr, 0.55, 0.78, 0.95, 0.45);
    cairo_fill(cr);
    // Streaks that move down a third of their spacing from one picture to the next.
    const double spacing = 24, shift = spacing * double(frame - 1) / std::max(1, frames);
    cairo_set_line_width(cr, 1.6);
    for (int col = 0; col < 6; ++col) {
        const double x = 3 + (w - 6) * col / 5.0;
        // Starts one spacing above the picture so streaks enter from the top edge; odd columns are
        // set half a spacing lower to break up the rows.
        for (double y = -spacing + shift + (col % 2) * spacing / 2; y < h; y += spacing) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + spacing * 0.55);
        }
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_stroke(cr);
    label(cr, "falls " + numberText(frame) + "/" + numberText(frames), w / 2, h - 12, 7, w - 2, {1, 1, 1},
          {0.05, 0.2, 0.4});
}

void cocoon(Canvas& c, char glyph) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The silk thread it hangs from, then the cocoon with its letter.
    cairo_move_to(cr, w / 2, 0);
    cairo_line_to(cr, w / 2, h * 0.18);
    cairo_set_source_rgba(cr, 0.95, 0.95, 0.9, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Reaches from 0.18h to 0.98h, so its top meets the end of the thread.
    ellipse(cr, w / 2, h * 0.58, w / 2 - 1, h * 0.4);
    // The hue follows the letter, from 0.1 for 'a' to about 0.52 for 'z', so it counts on
    // lower-case letters.
    colour(cr, hsv(0.1 + (glyph - 'a') / 60.0, 0.25, 0.92));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.38, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int band = 1; band <= 3; ++band) {
        // Bands at 0.38h, 0.58h and 0.78h, evenly spaced about the cocoon's middle.
        const double y = h * 0.58 + (band - 2) * h * 0.2;
        cairo_move_to(cr, 3, y);
        cairo_curve_to(cr, w / 3, y + 2, 2 * w / 3, y + 2, w - 3, y);
    }
    cairo_set_source_rgba(cr, 0.6, 0.52, 0.42, 0.7);
    cairo_stroke(cr);
    label(cr, std::string(1, glyph), w / 2, h * 0.58, std::min(w, h) * 0.6, w * 0.8, {0.2, 0.1, 0.3},
          {1, 1, 0.95});
}

void stackItem(Canvas& c, int which, const std::string& name) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    switch (which) {
        case 0: {  // the star potato: a brown lump with a star
            ellipse(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1);
            cairo_set_source_rgb(cr, 0.6, 0.42, 0.22);
            cairo_fill(cr);
            for (int i = 0; i <= 10; ++i) {
                // Ten steps of 36 degrees from straight up, alternating tip and notch; point 10
                // falls on point 0 and closes the star.
                const double a = -kPi / 2 + kPi * i / 5, r = i % 2 == 0 ? h * 0.3 : h * 0.13;
                if (i == 0)
                    cairo_move_to(cr, w * 0.3 + r * std::cos(a), h / 2 + r * std::sin(a));
                else
                    cairo_line_to(cr, w * 0.3 + r * std::cos(a), h / 2 + r * std::sin(a));
            }
            cairo_set_source_rgb(cr, 1, 0.9, 0.3);
            cairo_fill(cr);
            break;
        }
        case 1:  // the weird fruit: a purple round fruit with spots
            cairo_arc(cr, w / 2, h / 2 + 1, std::min(w, h) / 2 - 1, 0, 2 * kPi);
            cairo_set_source_rgb(cr, 0.55, 0.2, 0.6);
            cairo_fill(cr);
            for (int i = 0; i < 4; ++i) {
                cairo_arc(cr, w * (0.3 + 0.14 * i), h * (0.4 + 0.1 * (i % 2)), 1.2, 0, 2 * kPi);
                cairo_set_source_rgb(cr, 0.95, 0.8, 0.2);
                cairo_fill(cr);
            }
            break;
        // Any number other than 0 and 1 becomes a bush. Its tufts are filled one at a time, each
        // lighter than the one before it on the left.
        default:  // the bush: green tufts
            for (int i = 0; i < 5; ++i) {
                cairo_arc(cr, w * (0.2 + 0.15 * i), h * (0.55 - 0.12 * (i % 2)), h * 0.32, 0, 2 * kPi);
                colour(cr, hsv(0.3, 0.7, 0.45 + 0.06 * i));
                cairo_fill(cr);
            }
            break;
    }
    label(cr, name, w / 2, h - 3, std::min(5.0, h / 3), w, {1, 1, 0.8});
}

void lightBeam(Canvas& c, int index) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // A cone of light from the top edge, widening and fading as it goes down.
    polygon(cr, {{w * 0.35, 0}, {w * 0.65, 0}, {w, h}, {0, h}});
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    // Each index moves the hue by 0.02, so neighbouring beams differ slightly in tint.
    const Rgb tint = hsv(0.14 + 0.02 * index, 0.3, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, tint.r, tint.g, tint.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, tint.r, tint.g, tint.b, 0.15);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace paint
