/*
 * Draws one figure from plain Cairo shapes, posed by a handful of numbers. The position, tilt and
 * scale go into the context's transform first, so all later coordinates are on a 40-unit figure
 * with the feet at the origin and y negative upwards. The parts are then painted from back to
 * front: speed lines, legs, dress, arms, head. The order matters, as later parts cover earlier
 * ones and the lean applies only from the dress on.
 */
#include "Girl.h"

#include <cmath>

#include "Drawing.h"

namespace paint {

void girl(cairo_t* cr, double footX, double footY, double height, const Pose& pose) {
    const double u = height / 40.0;  // drawn on a 40-point figure
    cairo_save(cr);
    // A tilted body turns about its middle, lowered towards the ground as it lies down.
    const double lying = std::fabs(std::sin(pose.tilt));
    // Upright, the middle is half the height, so the feet stay on footY. At a quarter turn it
    // sinks to 7 units above the ground, so she lies on it instead of floating.
    const double middle = height / 2 * (1 - lying) + 7 * u * lying;
    cairo_translate(cr, footX, footY - middle);
    cairo_rotate(cr, pose.tilt);
    // Still in points, since the scale comes next; it moves the origin from the middle back to the
    // feet.
    cairo_translate(cr, 0, height / 2);
    cairo_scale(cr, u, u);
    const double facingSign = pose.facing == 2 ? -1 : 1;
    const bool profile = pose.facing == 0 || pose.facing == 2;

    if (pose.speedLines) {
        cairo_set_line_width(cr, 1.2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        for (int i = 0; i < 3; ++i) {
            const double y = -30 + 8 * i;
            // Lines trail behind her: facing right they run from x = -7 to -12. In the other views
            // they rise above the head.
            const double back = profile ? -facingSign : 0;
            if (back != 0) {
                cairo_move_to(cr, back * 7, y);
                cairo_line_to(cr, back * 12, y);
            } else {
                cairo_move_to(cr, -9 + 9 * i, -37);
                cairo_line_to(cr, -9 + 9 * i, -40);
            }
            cairo_stroke(cr);
        }
    }

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Legs.
    cairo_set_line_width(cr, 2.4);
    cairo_set_source_rgb(cr, 0.25, 0.16, 0.12);
    // In profile a stride of 1 puts the feet at 4.5 and -4.5. In the other views they move less,
    // and one foot lifts by up to 2 units.
    const double spread = pose.stride * (profile ? 6 : 3);
    cairo_move_to(cr, -1.5, -12);
    cairo_line_to(cr, -1.5 + spread, 0);
    cairo_move_to(cr, 1.5, -12);
    cairo_line_to(cr, 1.5 - spread, profile ? 0 : -std::fabs(pose.stride) * 2);
    cairo_stroke(cr);

    // Turned after the legs are drawn, so the feet stay planted; the sign makes a positive lean go
    // forward when facing left too.
    cairo_rotate(cr, pose.lean * facingSign);
    // Dress.
    cairo_move_to(cr, -3.5, -27);
    cairo_line_to(cr, 3.5, -27);
    cairo_line_to(cr, 7, -11);
    cairo_line_to(cr, -7, -11);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.86, 0.20, 0.32);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.40, 0.05, 0.12);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Arms: from the shoulders, swinging with the stride or raised.
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.96, 0.78, 0.62);
    const double swing = pose.stride * 4;
    const double raise = pose.arms * 14;
    cairo_move_to(cr, -3.5, -25);
    // At stride 1 the hands are at -3 and 3 in profile, -11 and 11 otherwise. Fully raised arms
    // bring them to y = -30, above the shoulders.
    cairo_line_to(cr, -7 - swing * (profile ? 0 : 1) + (profile ? swing : 0), -16 - raise);
    cairo_move_to(cr, 3.5, -25);
    cairo_line_to(cr, 7 + swing * (profile ? 0 : 1) - (profile ? swing : 0), -16 - raise);
    cairo_stroke(cr);
    // Head and hair; the face shows where she looks.
    cairo_arc(cr, 0, -32, 5.5, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.96, 0.78, 0.62);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.42, 0.24, 0.10);
    if (pose.facing == 3) {
        cairo_arc(cr, 0, -32, 5.8, 0, 2 * kPi);  // seen from behind: all hair
        cairo_fill(cr);
    } else {
        // With y pointing down, this range is the upper half of the circle, leaving the face free.
        cairo_arc(cr, 0, -33, 5.8, kPi, 2 * kPi);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.2);
        if (profile) {
            cairo_arc(cr, facingSign * 2.8, -31.5, 0.9, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_move_to(cr, facingSign * 5.3, -31);  // nose
            cairo_line_to(cr, facingSign * 7, -30);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        } else {
            cairo_arc(cr, -2, -31.5, 0.9, 0, 2 * kPi);
            // Cairo joins the two eyes with a line, but it encloses no area and so the fill does
            // not show it.
            cairo_arc(cr, 2, -31.5, 0.9, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace paint
