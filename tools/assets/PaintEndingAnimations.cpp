#include "PaintEndingAnimations.h"

#include <algorithm>
#include <cmath>

#include "Drawing.h"
#include "Girl.h"

namespace paint {

namespace {

// The small tarantula, centred on (cx, cy), `size` points across; the legs step with `phase`.
void smallTarantula(cairo_t* cr, double cx, double cy, double size, double phase, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, size / 48.0, size / 48.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.2);
    // Four legs a side, knees above the body and feet on the ground; the far side darker.
    for (int side = -1; side <= 1; side += 2) {
        cairo_set_source_rgb(cr, side < 0 ? 0.14 : 0.26, side < 0 ? 0.07 : 0.14, side < 0 ? 0.06 : 0.11);
        for (int leg = 0; leg < 4; ++leg) {
            const double step = std::sin(phase + leg * kPi / 2 + (side > 0 ? kPi : 0)) * 3;
            const double rootX = -8 + 5 * leg;
            cairo_move_to(cr, rootX, 1);
            cairo_line_to(cr, rootX + (leg - 1.5) * 6 + side * 1.5 + step * 0.5, -9);
            cairo_line_to(cr, rootX + (leg - 1.5) * 11 + side * 2 + step, 13);
        }
        cairo_stroke(cr);
    }
    // Body and head, then eyes that smile.
    cairo_save(cr);
    cairo_scale(cr, 1.3, 1);
    cairo_arc(cr, -6, 0, 8, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.38, 0.20, 0.14);
    cairo_fill(cr);
    cairo_arc(cr, 9, 0, 6, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.48, 0.26, 0.18);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 0.95, 0.6);
    cairo_arc(cr, 10, -2, 1.3, 0, 2 * kPi);
    cairo_arc(cr, 13, -2, 1.3, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.9);
    cairo_arc(cr, 11.5, 1, 2, 0.2, kPi - 0.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void endingTarantula(Canvas& c, int frame, int frames, bool climbing) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The slope rises 3 points for every 4: the climbing tarantula leans with it.
    const double angle = climbing ? -std::atan(0.75) : 0.0;
    smallTarantula(cr, w / 2, h / 2 + (climbing ? 0 : 2), std::min(w, h * 1.5) * (climbing ? 0.8 : 1.0),
                   2 * kPi * frame / 4.0, angle);
    label(cr, numberText(frame) + "/" + numberText(frames), w - 9, 5, 5, 18, {1, 1, 0.8});
}

void endingAnimation(Canvas& c, int animation, int frame, int frames) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double t = frames > 1 ? double(frame - 1) / (frames - 1) : 0.0;
    const std::string count = numberText(frame) + "/" + numberText(frames);
    switch (animation) {
        case 0: {  // the girl and the tarantula walk home along the path
            const double x = 30 + 205 * t;
            Pose pose;
            pose.facing = 0;
            pose.stride = std::sin(kPi * frame / 2.0);
            girl(cr, x, 206, 34, pose);
            smallTarantula(cr, x - 30, 198, 28, kPi * frame / 2.0, 0);
            label(cr, "homecoming " + count, 160, 228, 9, 200, {0.9, 0.9, 1});
            break;
        }
        case 1: {  // back in the room: the wardrobe opens and the girl steps out and stretches
            // The picture's origin lies at (139, 55) of the room; the wardrobe stands at (111, 5).
            const double open = std::min(1.0, t * 3);
            const double walk = std::clamp((t - 0.3) / 0.3, 0.0, 1.0);
            cairo_rectangle(cr, 111, 5, 60, 130);
            cairo_set_source_rgb(cr, 0.1, 0.05, 0.05);
            cairo_fill(cr);
            Pose pose;
            pose.facing = walk < 1 ? 2 : 1;
            pose.stride = walk < 1 && walk > 0 ? std::sin(kPi * frame / 3.0) : 0;
            pose.arms = t > 0.7 ? std::sin(kPi * (t - 0.7) / 0.3) : 0;
            girl(cr, 141 - 100 * walk, 133, 38, pose);
            cairo_rectangle(cr, 111, 5, 4 + 30 * (1 - open), 130);
            cairo_set_source_rgb(cr, 0.45, 0.28, 0.16);
            cairo_fill(cr);
            label(cr, "chambrefin " + count, w / 2, h - 10, 9, w - 10, {1, 1, 0.8});
            break;
        }
        case 2: {  // the trapdoor swings down from its hinge on the left
            const double angle = t * kPi / 2;
            cairo_rectangle(cr, 150, 0, 100 * t + 1, 12);
            cairo_set_source_rgb(cr, 0.08, 0.05, 0.03);
            cairo_fill(cr);
            const Point swung{150 + 100 * std::cos(angle), 12 * std::cos(angle) + 100 * std::sin(angle)};
            polygon(cr, {{150, 0}, swung, {swung.x + 4, swung.y + 6}, {154, 12}});
            cairo_set_source_rgb(cr, 0.55, 0.38, 0.22);
            cairo_fill(cr);
            label(cr, "trapdoor " + count, 200, 130, 10, 110, {1, 1, 0.85});
            break;
        }
        default: {  // a chest of drawers drops through the trapdoor, bounces once and says hello
            // The picture's origin lies at (139, 0) of the attic. The grown-up girl stands where her
            // walk stopped (her 36-point frame at x 250, feet at y 226): she turns to the falling chest
            // and waves when it says hello.
            Pose her;
            her.facing = t < 0.3 ? 0 : 1;
            her.arms = frame == frames ? 1.0 : (t > 0.6 ? 0.4 : 0.0);
            girl(cr, 250 - 139 + 18, 226, 76, her);
            const double fall = std::min(1.0, t / 0.6);
            double bottom = 12 + (h - 12) * fall * fall;
            if (t > 0.6 && t < 0.8) bottom -= 14 * std::sin(kPi * (t - 0.6) / 0.2);
            const double top = bottom - 62;
            cairo_rectangle(cr, 25, top, 70, 62);
            cairo_set_source_rgb(cr, 0.55, 0.32, 0.18);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.85, 0.70, 0.35);
            for (int i = 0; i < 3; ++i) {
                cairo_rectangle(cr, 30, top + 5 + 19 * i, 60, 15);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                cairo_arc(cr, 60, top + 12.5 + 19 * i, 2, 0, 2 * kPi);
                cairo_fill(cr);
            }
            if (frame == frames) {
                roundedRect(cr, 20, top - 34, 80, 24, 10);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_fill(cr);
                label(cr, "hello!", 60, top - 22, 12, 70, {0.2, 0.1, 0.3}, {1, 1, 1});
            }
            label(cr, "furniture " + count, w / 2, 30, 9, w - 10, {1, 1, 0.85});
            break;
        }
    }
}

}  // namespace paint
