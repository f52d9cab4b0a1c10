/*
 * Paints the hero's sheets, the cat's strips and single pictures of the fly from plain cairo
 * shapes. The two strip painters hand eachFrame a lambda that draws one frame in that frame's own
 * coordinates, with a sine of the frame number swinging the legs. The hero's figure comes from
 * girl, steered by a Pose filled in according to the sheet, while the cat and the fly are drawn on
 * small fixed grids scaled to the picture. The hero and the cat number their directions
 * differently, so a facing value can't be passed from one to the other.
 */
#include "PaintCreatures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Drawing.h"
#include "Girl.h"
#include "PaintData.h"

namespace paint {

namespace {

// The cat's body (an ellipse of radii `bodyRadii`), its round head and its two pointed ears, each
// ear three corners of `ears`, all in its fur's colour.
void catFur(cairo_t* cr, Point body, Point bodyRadii, Point head, double headRadius,
            const std::array<Point, 6>& ears, Rgb fur) {
    ellipse(cr, body.x, body.y, bodyRadii.x, bodyRadii.y);
    colour(cr, fur);
    cairo_fill(cr);
    cairo_arc(cr, head.x, head.y, headRadius, 0, 2 * kPi);
    cairo_fill(cr);
    // Each group of three corners starts its own subpath, and filling closes open subpaths, so one
    // fill paints both triangles.
    for (std::size_t ear = 0; ear < ears.size(); ear += 3) {
        cairo_move_to(cr, ears[ear].x, ears[ear].y);
        cairo_line_to(cr, ears[ear + 1].x, ears[ear + 1].y);
        cairo_line_to(cr, ears[ear + 2].x, ears[ear + 2].y);
    }
    cairo_fill(cr);
}

}  // namespace

void heroSheet(Canvas& c, int sheet, int frames, Point frameSize) {
    cairo_t* cr = c.cr();
    eachFrame(cr, frames, frameSize.x, frameSize.y, [&](int f) {
        Pose pose;
        const double phase = 2 * kPi * f / std::max(1, frames);
        const double footX = frameSize.x / 2, footY = frameSize.y - 1;
        // This is the upright height; the cap further down shrinks it to suit the tilt. In a 40 x
        // 60 frame she stands 56 high (the cap is 70), but lying flat she gets only 42.
        double height = frameSize.y - 4;
        if (sheet == 0) {
            // Frame 3 reaches 1, the value the falling sheet uses for arms up.
            pose.arms = f / 3.0;  // the fidget raises her arms, frame 0 stands still
        } else if (sheet == 1) {
            pose.facing = f % 2 == 0 ? 0 : 2;  // looking around
        } else if (sheet >= 2 && sheet <= 5) {
            // Sheets 2 to 5 map to facing 0 to 3, which is right, down, left, up, the order of the
            // sheet tags.
            pose.facing = sheet - 2;
            pose.stride = std::sin(phase);
        } else if (sheet >= 6 && sheet <= 9) {
            pose.facing = sheet - 6;
            pose.stride = 1.6 * std::sin(phase);
            pose.lean = pose.facing % 2 == 0 ? 0.25 : 0.0;
            pose.arms = 0.3 + 0.2 * std::cos(phase);
            pose.speedLines = true;
        } else if (sheet == 10) {
            pose.tilt = -1.2;  // tumbling forwards, arms up
            pose.arms = 1;
            pose.stride = 0.8;
        } else {
            // The last frame has t = 1, so she ends upright with her arms down; a single frame
            // shows that end pose and avoids dividing by zero.
            const double t = frames > 1 ? double(f) / (frames - 1) : 1.0;  // from lying to standing
            pose.tilt = -kPi / 2 * (1 - t);
            pose.arms = 0.5 * (1 - t);
        }
        // A body lying across the frame has only the frame's width.
        height = std::min(height, frameSize.x * 1.05 / std::max(0.6, std::fabs(std::sin(pose.tilt))));
        girl(cr, footX, footY, height, pose);
        label(cr, kHeroSheetTags[std::size_t(sheet) % kHeroSheetTags.size()], frameSize.x / 2, 3.5, 4.5,
              frameSize.x - 1, {1, 1, 0.8});
        // With 4 walking frames the strides are 0, 1, 0, -1, so frames 0 and 2 share a pose and
        // only this number tells them apart.
        label(cr, numberText(f), frameSize.x - 3, frameSize.y - 4, 4.5, 6, {0.8, 1, 1});
    });
}

void cat(Canvas& c, int facing, int frames, bool running) {
    cairo_t* cr = c.cr();
    const double fw = c.width() / frames, fh = c.height();
    eachFrame(cr, frames, fw, fh, [&](int f) {
        // One factor for both axes keeps the cat's proportions: a 48 x 27 frame gives min(2, 1.5)
        // = 1.5. The scale and the mirroring are not undone in here, so the lambda counts on
        // eachFrame to keep frames apart.
        const double u = std::min(fw / 24, fh / 18);
        cairo_scale(cr, u, u);
        // Drawn facing right on a 24 x 18 frame; mirrored for the left, head-on for up and down.
        const bool side = facing == 0 || facing == 1;
        // Mirroring maps x to 24 - x, so the head's centre moves from 18.5 to 5.5.
        if (facing == 1) {
            cairo_translate(cr, 24, 0);
            cairo_scale(cr, -1, 1);
        }
        const double step = frames > 1 ? std::sin(2 * kPi * f / frames) : 0;
        const double stretch = running ? 1.5 : 1.0;
        const Rgb fur{0.95, 0.6, 0.2}, dark{0.35, 0.2, 0.08};
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (side) {
            // Tail, legs, body, head with two pointed ears.
            cairo_move_to(cr, 5, 10);
            // Only the tip and the control point next to it move with the step; the root at (5,
            // 10) stays fixed and is covered by the body painted later.
            cairo_curve_to(cr, 1, 8, 1, 3 + step, 3, 2 + step);
            colour(cr, fur);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 1.6);
            // The two legs of a pair swing in opposite directions. At step 1 a walking cat's feet
            // go from 7 and 9 to 9 and 7, a running cat's to 10 and 6.
            for (double x : {7.0, 15.0}) {
                cairo_move_to(cr, x, 13);
                cairo_line_to(cr, x + step * 2 * stretch, 17);
                cairo_move_to(cr, x + 2, 13);
                cairo_line_to(cr, x + 2 - step * 2 * stretch, 17);
            }
            colour(cr, dark);
            cairo_stroke(cr);
            catFur(cr, {11, 11}, {7, 3.6}, {18.5, 7}, 3.6,
                   {{{16, 4.5}, {16.5, 1}, {18.5, 3.5}, {19.5, 3.5}, {21.5, 1}, {21.5, 4.8}}}, fur);
            cairo_arc(cr, 20, 6.5, 0.7, 0, 2 * kPi);
            cairo_set_source_rgb(cr, 0.1, 0.3, 0.1);
            cairo_fill(cr);
            cairo_set_line_width(cr, 0.4);
            cairo_set_source_rgb(cr, 0.2, 0.1, 0.05);
            for (double dy : {-0.6, 0.6}) {
                cairo_move_to(cr, 21, 8 + dy);
                cairo_line_to(cr, 24, 8 + dy * 2);
            }
            cairo_stroke(cr);
        } else {
            // Seen from behind (up) or from the front (down): a round body, the head on top.
            const bool front = facing == 3;
            // Only the body bobs, by at most 0.5 units walking or 0.75 running; the head and ears
            // stay still.
            catFur(cr, {12, 12 + step * 0.5 * stretch}, {5, 5}, {12, 6}, 4,
                   {{{8.6, 4.5}, {8.8, 0.5}, {11, 3}, {13, 3}, {15.2, 0.5}, {15.4, 4.5}}}, fur);
            if (front) {
                cairo_set_source_rgb(cr, 0.1, 0.3, 0.1);
                // Cairo joins the two arcs with a line, but both start at the same height, so it
                // encloses no area and the fill doesn't show it. A stroke would.
                cairo_arc(cr, 10.5, 5.8, 0.7, 0, 2 * kPi);
                cairo_arc(cr, 13.5, 5.8, 0.7, 0, 2 * kPi);
                cairo_fill(cr);
            } else {
                cairo_move_to(cr, 12, 15);
                cairo_curve_to(cr, 12 + 4 * step, 17, 16, 15, 15, 11);
                colour(cr, dark);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
        }
    });
}

void fly(Canvas& c, bool facingLeft, int frame, int frames) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_save(cr);
    // Unlike the cat, the fly is stretched on each axis separately, so its 16 x 12 grid fills the
    // whole picture.
    cairo_scale(cr, w / 16, h / 12);
    if (facingLeft) {
        cairo_translate(cr, 16, 0);
        cairo_scale(cr, -1, 1);
    }
    // Two wings beating over the loop, a dark body and a big red eye looking ahead.
    const double beat = std::cos(2 * kPi * (frame - 1) / std::max(1, frames));
    // Frames count from 1 here: four pictures give beats 1, 0, -1, 0. Each wing therefore leans
    // between 0.95 and 0.05 radians from straight up, one to each side, and the two never cross.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, 7, 5);
        cairo_rotate(cr, side * (0.5 + 0.45 * beat) - kPi / 2);
        cairo_scale(cr, 4.5, 2);
        // The circle touches the origin, so the scaled wing is 9 long, 4 wide and pivots on its
        // root. Restoring before the stroke keeps the path but drops the uneven scale, which would
        // otherwise distort the outline's width.
        cairo_arc(cr, 1, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.8, 0.92, 1.0, side > 0 ? 0.85 : 0.6);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.3, 0.4, 0.6, 0.9);
        cairo_set_line_width(cr, 0.4);
        cairo_stroke(cr);
    }
    // Painted after the wings so that its top edge, at y 4.9, covers their pivot at (7, 5).
    ellipse(cr, 7, 7.5, 4.5, 2.6);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
    cairo_fill(cr);
    cairo_arc(cr, 12, 7, 2.2, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.5);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    for (double x : {5.0, 7.0, 9.0}) {
        cairo_move_to(cr, x, 9.5);
        cairo_line_to(cr, x - 0.8, 11.5);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace paint
