#include "PaintWorlds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "Drawing.h"
#include "PaintData.h"

namespace paint {

namespace {

// The look of world 1..4; the meadows' for any other.
WorldLook worldLook(int world) {
    return world >= 1 && world <= int(kWorldLooks.size()) ? kWorldLooks[std::size_t(world - 1)]
                                                          : kWorldLooks[0];
}

// A stone slab with a word carved into it, letter by letter, and a little spider that points at
// whose name it is.
void carvedWord(cairo_t* cr, const std::string& word) {
    const double x = 60, y = 42, w = 200, h = 26;
    roundedRect(cr, x, y, w, h, 5);
    cairo_set_source_rgba(cr, 0.55, 0.55, 0.6, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.2, 0.2, 0.25, 1);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double step = (w - 30) / double(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        label(cr, std::string(1, word[i]), x + 24 + step * (double(i) + 0.5), y + h / 2, 13, step,
              {0.95, 0.95, 0.85}, {0.15, 0.12, 0.1});
    }
    // The spider on the slab's left end.
    const double sx = x + 12, sy = y + h / 2;
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.08);
    cairo_set_line_width(cr, 1);
    for (int leg = 0; leg < 8; ++leg) {
        const double side = leg < 4 ? -1 : 1, k = leg % 4;
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + side * 6, sy - 4 + 2.6 * k);
        cairo_line_to(cr, sx + side * 8, sy - 1 + 2.6 * k);
    }
    cairo_stroke(cr);
    cairo_arc(cr, sx, sy, 3.5, 0, 2 * kPi);
    cairo_fill(cr);
}

}  // namespace

void sideBand(Canvas& c, int world) {
    cairo_t* cr = c.cr();
    const WorldLook look = worldLook(world == 4 ? 3 : world);
    const Rgb top = world == 4 ? Rgb{0.08, 0.06, 0.16} : look.skyTop;
    verticalGradient(cr, 0, 0, c.width(), c.height(), top, {top.r * 0.4, top.g * 0.4, top.b * 0.4});
    // A column of diamonds, so a band reads as decoration rather than a hole.
    cairo_set_line_width(cr, 1.5);
    for (double y = 10; y < c.height(); y += 24) {
        const double cx = c.width() / 2;
        polygon(cr, {{cx, y}, {cx + 8, y + 10}, {cx, y + 20}, {cx - 8, y + 10}});
        colour(cr, hsv(0.1 * world, 0.5, 0.9), 0.6);
        cairo_stroke(cr);
    }
    // The name twice, once in each half: a band above or below a narrow frame's design area shows
    // only the picture's top or bottom rows, and each keeps a whole name.
    const std::string text = world == 4 ? "menu" : "world " + numberText(world);
    for (const double centreY : {c.height() * 0.22, c.height() * 0.78}) {
        cairo_save(cr);
        cairo_translate(cr, c.width() / 2, centreY);
        cairo_rotate(cr, -kPi / 2);
        label(cr, text, 0, 0, 18, c.height() * 0.3);
        cairo_restore(cr);
    }
}

void background(Canvas& c, const ScreenInfo& s) {
    cairo_t* cr = c.cr();
    const WorldLook look = worldLook(s.world);
    const double horizon = 110;
    verticalGradient(cr, 0, 0, 320, horizon, look.skyTop, look.skyBottom);
    Random random(std::uint32_t(s.screen) * 977u);
    // Far hills, different on every screen.
    cairo_move_to(cr, 0, horizon);
    for (int x = 0; x <= 320; x += 20) cairo_line_to(cr, x, horizon - random.range(8, 40));
    cairo_line_to(cr, 320, horizon);
    cairo_close_path(cr);
    colour(cr, {look.ground.r * 0.7, look.ground.g * 0.7, look.ground.b * 0.8});
    cairo_fill(cr);
    verticalGradient(cr, 0, horizon, 320, 240 - horizon, look.ground,
                     {look.ground.r * 0.6, look.ground.g * 0.6, look.ground.b * 0.6});
    for (int i = 0; i < 40; ++i) {  // tufts on the ground
        const double x = random.range(0, 320), y = random.range(horizon + 5, 238);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 2, y - 4);
        cairo_line_to(cr, x + 4, y);
        colour(cr, {look.ground.r * 1.3, look.ground.g * 1.3, look.ground.b * 1.2}, 0.8);
        cairo_fill(cr);
    }

    // A pond, still visible while the water overlays shimmer in and out.
    if (s.pond.w > 0 && s.pond.h > 0) {
        cairo_rectangle(cr, s.pond.x, s.pond.y + 6, s.pond.w, s.pond.h - 6);
        cairo_move_to(cr, s.pond.x, s.pond.y + 6);
        for (double x = s.pond.x; x <= s.pond.x + s.pond.w; x += 16)
            cairo_curve_to(cr, x + 4, s.pond.y, x + 12, s.pond.y, x + 16, s.pond.y + 6);
        fillGradient(cr, s.pond.y, s.pond.h, {0.25, 0.5, 0.75}, {0.08, 0.2, 0.45});
    }

    // The walkable paths: a band where the hero's feet go, from each exit to the waypoint.
    auto feet = [&](Point p) { return Point{p.x + s.heroSize.x / 2, p.y + s.heroSize.y}; };
    const Point hub = feet(s.waypoint);
    // A side point without an exit still ends the ground the hero walks on (the last screen's).
    auto walked = [&](int d) {
        return s.exitScreens[d] != 0 || ((d == 1 || d == 3) && (s.exits[d].x != 0 || s.exits[d].y != 0));
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int d = 0; d < 4; ++d) {
            if (!walked(d)) continue;
            Point end = feet(s.exits[d]);
            // Run the band on to the edge the exit leaves by (a top exit goes into the picture).
            if (d == 1) end.x = std::max(end.x, 330.0);
            if (d == 3) end.x = std::min(end.x, -10.0);
            if (d == 2) end.y = std::max(end.y, 250.0);
            cairo_move_to(cr, hub.x, hub.y);
            if (d == 1 || d == 3) cairo_line_to(cr, hub.x + (end.x - hub.x) * 0.1, feet(s.exits[d]).y);
            cairo_line_to(cr, end.x, d == 1 || d == 3 ? feet(s.exits[d]).y : end.y);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        if (pass == 0) {
            cairo_set_line_width(cr, kPathWidth);
            colour(cr, {look.path.r * 0.7, look.path.g * 0.7, look.path.b * 0.7});
        } else {
            cairo_set_line_width(cr, kPathWidth - 4);
            colour(cr, look.path);
        }
        cairo_stroke(cr);
    }
    // A top exit's path goes on into the picture, narrowing towards the horizon.
    if (s.exitScreens[0] != 0) {
        const Point top = feet(s.exits[0]);
        const double far = std::min(top.y - 10, horizon + 6);
        polygon(cr, {{top.x - 7, top.y}, {top.x - 2, far}, {top.x + 2, far}, {top.x + 7, top.y}});
        colour(cr, look.path, 0.85);
        cairo_fill(cr);
    }
    cairo_arc(cr, hub.x, hub.y, 3, 0, 2 * kPi);
    colour(cr, {look.path.r * 0.6, look.path.g * 0.6, look.path.b * 0.6});
    cairo_fill(cr);

    // The objects of the screen: dashed tap areas with their ids, labels of shared areas stacked.
    std::vector<Point> labelled;
    for (const ScreenInfo::Object& o : s.objects) {
        if (o.hitArea.w <= 0 || o.hitArea.h <= 0) continue;
        const double dash[] = {3, 2};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, o.hitArea.x + 0.5, o.hitArea.y + 0.5, o.hitArea.w - 1, o.hitArea.h - 1);
        colour(cr, {1, 1, 0.6}, 0.8);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        double y = o.hitArea.y + 6;
        for (const Point& p : labelled)
            if (std::fabs(p.x - o.hitArea.x) < 1 && std::fabs(p.y - y) < 1) y += 8;
        labelled.push_back({o.hitArea.x, y});
        label(cr, "#" + numberText(o.id) + " " + o.name, o.hitArea.x + o.hitArea.w / 2, y, 6,
              std::max(20.0, o.hitArea.w - 2), {1, 1, 0.7});
    }

    // Drop zones: a bright dashed frame with what goes there.
    for (const ScreenInfo::Zone& z : s.zones) {
        const double dash[] = {5, 3};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 2);
        roundedRect(cr, z.area.x + 1, z.area.y + 1, z.area.w - 2, z.area.h - 2, 6);
        cairo_set_source_rgba(cr, 1, 0.55, 0.1, 0.95);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        roundedRect(cr, z.area.x + 1, z.area.y + 1, z.area.w - 2, z.area.h - 2, 6);
        cairo_set_source_rgba(cr, 1, 0.6, 0.2, 0.18);
        cairo_fill(cr);
        label(cr, z.name, z.area.x + z.area.w / 2, z.area.y + 9, 7, z.area.w - 6, {1, 0.9, 0.7});
    }
    if (!s.carvedWord.empty()) carvedWord(cr, s.carvedWord);

    // Exit signs with the screen behind each exit, just below the path where it leaves: clear of the
    // exit arrow the game pulses above the path there, and of the hero's feet on it.
    for (int d = 0; d < 4; ++d) {
        if (s.exitScreens[d] == 0) continue;
        Point p = feet(s.exits[d]);
        if (d == 2) {  // the bottom edge: beside the arrow instead
            p.x += p.x < 270 ? 36 : -36;
            p.y = 232;
        }
        p.x = std::clamp(p.x, 16.0, 304.0);
        p.y = std::clamp(p.y + (d == 2 ? 0 : kPathWidth / 2 + 8), 12.0, 232.0);
        // A sign in the bottom-left corner moves right of the pause button (24 points from (5, 211)).
        if (p.x - 15 < 31 && p.y + 7 > 209) p.x = 46;
        roundedRect(cr, p.x - 15, p.y - 7, 30, 14, 3);
        cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.7);
        cairo_fill(cr);
        label(cr, std::string(kExitArrows[std::size_t(d)]) + " " + numberText(s.exitScreens[d]), p.x, p.y, 9,
              28);
    }

    char name[32];
    std::snprintf(name, sizeof name, "m%d_%02d", s.world, s.numberInWorld);
    // The screen's name below the top strip, where the game draws the Musicom's hint button, the
    // firefly counter and the ghosts' words; in the sky beside the objects rather than over one.
    Point at = kScreenNameSpots[0];
    for (const Point& spot : kScreenNameSpots) {
        const bool clear = std::none_of(s.objects.begin(), s.objects.end(), [&](const ScreenInfo::Object& o) {
            return o.hitArea.x < spot.x + 75 && spot.x - 75 < o.hitArea.x + o.hitArea.w &&
                   o.hitArea.y < spot.y + 18 && spot.y - 9 < o.hitArea.y + o.hitArea.h;
        });
        if (clear) {
            at = spot;
            break;
        }
    }
    label(cr, "screen " + numberText(s.screen) + "  \u00b7  world " + numberText(s.world), at.x, at.y, 12,
          150);
    label(cr, name, at.x, at.y + 13, 8, 150, {0.9, 0.95, 1});
}

void backgroundOverlay(Canvas& c, const ScreenInfo& s) {
    cairo_t* cr = c.cr();
    // A trunk that the hero walks behind.
    cairo_rectangle(cr, 30, 40, 22, 170);
    cairo_set_source_rgba(cr, 0.35, 0.22, 0.12, 0.95);
    cairo_fill(cr);
    cairo_arc(cr, 41, 45, 34, 0, 2 * kPi);
    colour(cr, hsv(0.3, 0.6, 0.45), 0.9);
    cairo_fill(cr);
    char name[32];
    std::snprintf(name, sizeof name, "m%d_%02d_b", s.world, s.numberInWorld);
    label(cr, name, 41, 45, 9, 60);
}

void backgroundForeground(Canvas& c, const ScreenInfo& s) {
    cairo_t* cr = c.cr();
    // Leaves in the near corners, in front of the hero.
    Random random(std::uint32_t(s.screen) * 31u + 7u);
    for (int corner = 0; corner < 2; ++corner) {
        const double cx = corner == 0 ? 0 : 320;
        for (int i = 0; i < 9; ++i) {
            const double x = cx + (corner == 0 ? 1 : -1) * random.range(0, 45);
            const double y = 240 - random.range(0, 60);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, random.range(-1.2, 1.2));
            cairo_scale(cr, 1, 0.45);
            cairo_arc(cr, 0, 0, random.range(10, 18), 0, 2 * kPi);
            cairo_restore(cr);
            colour(cr, hsv(0.28 + 0.05 * s.world, 0.7, random.range(0.2, 0.45)), 0.95);
            cairo_fill(cr);
        }
    }
    char name[32];
    std::snprintf(name, sizeof name, "m%d_%02d_c", s.world, s.numberInWorld);
    // In the right-hand leaves: the pause button stands in the bottom-left corner.
    label(cr, name, 288, 230, 8, 56);
}

}  // namespace paint
