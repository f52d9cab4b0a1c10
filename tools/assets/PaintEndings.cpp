/*
 * Paints the still pictures of the closing sequence: the landscape layers, the text cards, the
 * scenes and the grown-up girl's strip. Each function works alone on the canvas it is given and
 * paints from back to front, so the order of the fills decides what hides what. The landscapes and
 * the moonlit scene share hillBand, which only lays down a path that the caller then colours and
 * fills. Several scenes use fixed coordinates that have to agree with each other or with the
 * closing animations, notably the slope and the attic's trapdoor.
 */
#include "PaintEndings.h"

#include <algorithm>
#include <cmath>

#include "Drawing.h"
#include "Girl.h"
#include "PaintRoom.h"

namespace paint {

namespace {

// A hill line across the whole width that repeats every 320 points.
void hillBand(cairo_t* cr, double width, double height, double top, double amplitude, int waves,
              double shift) {
    // The outline starts and ends at the bottom edge so that the fill covers everything below the
    // ridge. Samples lie 4 points apart, so a width that is a multiple of 4 puts the last one
    // exactly on the right edge.
    cairo_move_to(cr, 0, height);
    for (double x = 0; x <= width + 0.5; x += 4) {
        const double a = 2 * kPi * x / 320.0;
        // The weights 0.6 and 0.4 keep the ridge within amplitude of top. The waves must be a
        // whole number: only then do both sines finish full turns in 320 points and the copies
        // join without a step.
        cairo_line_to(cr, x,
                      top + amplitude * (0.6 * std::sin(waves * a + shift) + 0.4 * std::sin(2 * waves * a)));
    }
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
}

}  // namespace

void endingLandscape(Canvas& c, int layer) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    if (layer >= 5) {
        // The far back: an evening sky, the setting sun and blue mountains.
        verticalGradient(cr, 0, 0, w, h, {0.36, 0.30, 0.62}, {0.98, 0.66, 0.42});
        // The sun comes before the mountains, which hide its lower right part: at x 210 the ridge
        // is near h - 60 while the disc reaches down to about h - 50.
        cairo_arc(cr, 200, h - 70, 22, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 1, 0.86, 0.5);
        cairo_fill(cr);
        hillBand(cr, w, h, h - 60, 22, 2, 0.7);
        cairo_set_source_rgb(cr, 0.42, 0.40, 0.66);
        cairo_fill(cr);
        label(cr, "landscape layer 5", 80, 20, 9, 150, {1, 0.95, 0.85});
        return;
    }
    // Nearer layers are darker and greener, with more waves.
    const double near = 1.0 - layer / 5.0;
    // The layer is below 5 here, so layers 0 to 4 get 5 to 1 waves. The ridge stays between 0.1
    // and 0.6 of the height, and nothing is painted above it, which lets the layers behind show.
    hillBand(cr, w, h, h * 0.35, h * 0.25, 5 - layer, layer * 1.3);
    // From layer 4 to layer 0 the colour goes from about (0.26, 0.46, 0.43) to (0.12, 0.36, 0.14).
    colour(cr, {0.30 - 0.18 * near, 0.48 - 0.12 * near, 0.50 - 0.36 * near});
    cairo_fill(cr);
    label(cr, "landscape layer " + numberText(layer), 40 + 40 * layer, h - std::min(10.0, h / 3),
          std::min(8.0, h / 3), 120, {0.95, 1, 0.85});
}

void endingText(Canvas& c, const std::string& text) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 3);
    cairo_set_source_rgba(cr, 0.05, 0.04, 0.12, 0.6);
    cairo_fill(cr);
    // The text shrinks with the card, 9.6 for a height of 24, and stops growing at 13 once the
    // height reaches 32.5.
    label(cr, text, w / 2, h / 2, std::min(13.0, h * 0.4), w - 16, {1, 0.97, 0.88});
}

void endingScene(Canvas& c, int scene) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    switch (scene) {
        case 0: {  // the slope the tarantula climbs: it rises 3 points for every 4
            verticalGradient(cr, 0, 0, w, h, {0.55, 0.75, 0.95}, {0.90, 0.92, 0.85});
            // The edge climbs 164 points over 219, close to 3 in 4. endingTarantula leans its
            // climber by the same ratio, so the two must change together.
            polygon(cr, {{0, 164}, {219, 0}, {w, 0}, {w, h}, {0, h}});
            fillGradient(cr, 0, h, {0.45, 0.62, 0.30}, {0.25, 0.40, 0.18});
            label(cr, "up the slope", 250, 170, 14, 130, {1, 1, 0.85});
            break;
        }
        case 1: {  // the slope's foreground: rocks and grass along the bottom
            // Rocks and grass draw from one generator in turn, so changing the number of rocks
            // also alters the blades. No backdrop is painted, as this picture lies in front of the
            // slope.
            Random random(31);
            for (int i = 0; i < 12; ++i) {
                const double x = random.range(0, w), r = random.range(6, 16);
                // With y pointing down, these angles give the upper half of the circle, and the
                // fill closes it with a flat base. A radius of 10 makes a dome from h - 14 to h -
                // 4.
                cairo_arc(cr, x, h - r * 0.4, r, kPi, 2 * kPi);
                colour(cr, hsv(0.08, 0.2, random.range(0.35, 0.55)));
                cairo_fill(cr);
            }
            cairo_set_line_width(cr, 1.2);
            cairo_set_source_rgb(cr, 0.18, 0.38, 0.12);
            for (double x = 2; x < w; x += 5) {
                cairo_move_to(cr, x, h);
                cairo_line_to(cr, x + random.range(-3, 3), h - random.range(6, 16));
            }
            cairo_stroke(cr);
            label(cr, "foreground", w - 40, h - 24, 8, 70, {0.95, 1, 0.85});
            break;
        }
        case 2: {  // the way home under the moon
            verticalGradient(cr, 0, 0, w, h, {0.02, 0.03, 0.14}, {0.12, 0.16, 0.36});
            Random random(47);
            cairo_set_source_rgb(cr, 1, 1, 0.9);
            for (int i = 0; i < 40; ++i) {
                cairo_arc(cr, random.range(0, w), random.range(0, h * 0.6), random.range(0.4, 1.2), 0,
                          2 * kPi);
                cairo_fill(cr);
            }
            cairo_arc(cr, 70, 55, 24, 0, 2 * kPi);
            cairo_set_source_rgb(cr, 0.98, 0.96, 0.82);
            cairo_fill(cr);
            // This disc covers the moon's upper right, so its colour has to stay close to the
            // sky's at that height or its edge will show.
            cairo_arc(cr, 80, 48, 22, 0, 2 * kPi);  // a crescent
            colour(cr, {0.05, 0.06, 0.18});
            cairo_fill(cr);
            hillBand(cr, w, h, 195, 8, 2, 0.5);
            cairo_set_source_rgb(cr, 0.06, 0.10, 0.16);
            cairo_fill(cr);
            // The house at the end of the path, its window lit.
            cairo_rectangle(cr, 245, 160, 50, 45);
            cairo_set_source_rgb(cr, 0.18, 0.14, 0.20);
            cairo_fill(cr);
            polygon(cr, {{240, 162}, {270, 135}, {300, 162}});
            cairo_fill(cr);
            cairo_rectangle(cr, 275, 172, 12, 10);
            cairo_set_source_rgb(cr, 1, 0.85, 0.4);
            cairo_fill(cr);
            label(cr, "home by moonlight", 190, 24, 12, 200, {0.85, 0.9, 1});
            break;
        }
        case 3:
            // The bedroom is the room painter's own picture, so changes made there show up here
            // too.
            roomBackground(c, 2);
            break;
        case 4: {  // the attic: roof beams, boxes, the closed trapdoor in the ceiling
            verticalGradient(cr, 0, 0, w, h, {0.40, 0.28, 0.18}, {0.62, 0.46, 0.30});
            cairo_rectangle(cr, 0, 228, w, h - 228);
            cairo_set_source_rgb(cr, 0.32, 0.20, 0.12);
            cairo_fill(cr);
            cairo_set_line_width(cr, 6);
            cairo_set_source_rgb(cr, 0.28, 0.17, 0.10);
            for (double x = 20; x < w; x += 75) {
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x + 25, 228);
            }
            cairo_stroke(cr);
            // The open trapdoor below and the one swinging in endingAnimation use this same 100 x
            // 12 opening at x 150; move all three together.
            cairo_rectangle(cr, 150, 0, 100, 12);
            cairo_set_source_rgb(cr, 0.50, 0.34, 0.20);
            cairo_fill(cr);
            for (int i = 0; i < 3; ++i) {
                // What is taken off the top is added to the height, so every box stands on the
                // floor at 228: 200 + 28, or 182 + 46 for the middle one.
                cairo_rectangle(cr, 10 + 28 * i, 200 - 18 * (i % 2), 26, 28 + 18 * (i % 2));
                colour(cr, hsv(0.08, 0.5, 0.5 + 0.1 * i));
                cairo_fill(cr);
            }
            label(cr, "the attic", 60, 40, 14, 110, {1, 0.92, 0.75});
            break;
        }
        default: {  // the open trapdoor, light pouring down, and where to tap
            cairo_rectangle(cr, 150, 0, 100, 12);
            cairo_set_source_rgb(cr, 1, 0.95, 0.7);
            cairo_fill(cr);
            // The light widens from the 100-point opening to 150 points at the floor line.
            polygon(cr, {{150, 12}, {250, 12}, {275, 228}, {125, 228}});
            cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.25);
            cairo_fill(cr);
            const double dashes[] = {4, 3};
            cairo_set_dash(cr, dashes, 2, 0);
            roundedRect(cr, 224, 84, 92, 112, 8);
            cairo_set_source_rgba(cr, 1, 1, 0.8, 0.8);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            // The dash pattern stays set in the context, so it is cleared to keep later strokes
            // solid.
            cairo_set_dash(cr, nullptr, 0, 0);
            label(cr, "tap here", 270, 140, 11, 84, {1, 1, 0.85});
            break;
        }
    }
}

void endingGirl(Canvas& c, int frames) {
    cairo_t* cr = c.cr();
    const double fw = c.width() / frames, h = c.height();
    for (int i = 0; i < frames; ++i) {
        Pose pose;
        // Walking frames face right; the single standing picture faces the viewer with no stride.
        pose.facing = frames > 1 ? 0 : 1;
        pose.stride = frames > 1 ? std::sin(2 * kPi * i / frames) : 0;
        girl(cr, fw * i + fw / 2, h - 1, h - 4, pose);
    }
}

}  // namespace paint
