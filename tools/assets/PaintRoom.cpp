/*
 * Paints the opening's room and the pictures of the two animations that play in it, in fixed
 * points of a 320 by 240 screen. The background is built from back to front: wall and floor, then
 * window, bed and wardrobe, with `variant` changing only colours and the title. An animation
 * picture turns its frame number, counted from 1, into a progress from 0 to 1 and places
 * everything by that.
 */
#include "PaintRoom.h"

#include <algorithm>
#include <cmath>

#include "Drawing.h"
#include "Girl.h"

namespace paint {

namespace {

// A filled rectangle with a line down its middle: a window's frame, a wardrobe's two doors.
void dividedRect(cairo_t* cr, Box b, Rgb fill, Rgb line, double lineWidth) {
    // cairo_fill uses up the path, so the rectangle is laid out again for the outline, which is
    // stroked last to cover the fill's edge.
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    colour(cr, fill);
    cairo_fill(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_move_to(cr, b.x + b.w / 2, b.y);
    cairo_line_to(cr, b.x + b.w / 2, b.y + b.h);
    colour(cr, line);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

}  // namespace

void roomBackground(Canvas& c, int variant) {
    cairo_t* cr = c.cr();
    // Any variant other than 2 gives the day room.
    const bool later = variant == 2;
    verticalGradient(cr, 0, 0, 320, 150, later ? Rgb{0.55, 0.45, 0.65} : Rgb{0.75, 0.62, 0.45},
                     later ? Rgb{0.65, 0.55, 0.72} : Rgb{0.85, 0.74, 0.55});
    verticalGradient(cr, 0, 150, 320, 90, {0.55, 0.36, 0.22}, {0.38, 0.24, 0.14});
    for (int x = 0; x < 320; x += 32) {  // floor boards
        cairo_move_to(cr, x, 150);
        cairo_line_to(cr, x - 20, 240);
    }
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Window with the sky outside (night in the later room).
    dividedRect(cr, {120, 30, 60, 50}, later ? Rgb{0.08, 0.1, 0.3} : Rgb{0.55, 0.8, 1.0}, {0.95, 0.95, 0.9},
                3);
    // The bed on the left.
    cairo_rectangle(cr, 10, 130, 90, 40);
    cairo_set_source_rgb(cr, 0.3, 0.45, 0.75);
    cairo_fill(cr);
    cairo_rectangle(cr, 12, 122, 24, 12);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_fill(cr);
    // The wardrobe on the right, where the walk ends.
    dividedRect(cr, {250, 60, 60, 130}, {0.45, 0.28, 0.16}, {0.25, 0.14, 0.08}, 1.5);
    label(cr, later ? "the room, later" : "the girl's room", 160, 14, 13, 300);
    label(cr, "wardrobe", 280, 120, 8, 56);
}

void roomFrame(Canvas& c, int animation, int frame, int frames, Point heroSize) {
    cairo_t* cr = c.cr();
    // Frame 1 gives 0 and the last frame 1; a single picture stays at 0 instead of dividing by
    // zero.
    const double t = frames > 1 ? double(frame - 1) / (frames - 1) : 0.0;
    if (animation == 0) {
        // The teddy bear wakes, walks across the room and waves.
        const double x = 40 + 200 * t, y = 100 - 20 * std::fabs(std::sin(kPi * frame / 4.0));
        cairo_save(cr);
        // Scales the bear by 1.8 about its body's centre: without the move back by (-x, -y), its
        // place in the room would be scaled too.
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.8, 1.8);
        cairo_translate(cr, -x, -y);
        cairo_set_source_rgb(cr, 0.62, 0.40, 0.20);
        cairo_arc(cr, x, y, 14, 0, 2 * kPi);  // body
        cairo_fill(cr);
        cairo_arc(cr, x, y - 20, 9, 0, 2 * kPi);  // head
        cairo_arc(cr, x - 8, y - 28, 4, 0, 2 * kPi);
        cairo_arc(cr, x + 8, y - 28, 4, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.05, 0.0);
        cairo_arc(cr, x - 3, y - 21, 1.2, 0, 2 * kPi);
        cairo_arc(cr, x + 3, y - 21, 1.2, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_restore(cr);
        label(cr, "IntroTeddy " + numberText(frame) + "/" + numberText(frames), 160, 170, 10, 300);
    } else {
        // The wardrobe door opens and the girl steps in.
        const double open = std::min(1.0, t * 2);
        // Same x, width and height as the wardrobe in roomBackground, but 55 points higher (5
        // against 60), so the two line up when this picture lies 55 points further down.
        cairo_rectangle(cr, 250, 5, 60, 130);
        cairo_set_source_rgb(cr, 0.1, 0.05, 0.05);
        cairo_fill(cr);
        const double inside = std::max(0.0, t * 2 - 1);
        Pose pose;
        // Facing 3 is up the screen, the value cutsceneFrame picks for a move upwards.
        pose.facing = 3;
        pose.stride = std::sin(kPi * frame / 3.0);
        // Going in, she moves 20 points right and shrinks to 60% of her height, which reads as
        // depth.
        girl(cr, 262 + 20 * inside, 132, (heroSize.y - 2) * (1 - 0.4 * inside), pose);
        // Painted after the girl so that the door hides her until it opens; it narrows from 34
        // points to a 4-point edge.
        cairo_rectangle(cr, 250, 5, 30 * (1 - open) + 4, 130);
        cairo_set_source_rgb(cr, 0.45, 0.28, 0.16);
        cairo_fill(cr);
        label(cr, "IntroWardrobe " + numberText(frame) + "/" + numberText(frames), 160, 170, 10, 300);
    }
}

}  // namespace paint
