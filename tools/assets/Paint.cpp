/*
 * Draws the pictures of an asset pack with cairo, one public function per kind of picture. A
 * function takes a Canvas, gets its cairo context from it and paints back to front, so a later
 * shape covers an earlier one. Positions come either from the canvas's width and height or, for
 * full screens and cutscenes, from a fixed 320 x 240 layout whose numbers recur in several
 * functions and must stay in step. Nothing is remembered between calls: random details come from
 * generators seeded with a constant or with the arguments. Dash pattern, transformation and clip
 * belong to the context and outlive a drawing step, so code that changes them for one detail puts
 * them back before the next.
 */
#include "Paint.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "Drawing.h"
#include "Girl.h"

namespace paint {

namespace {

// Rows of world colours: sky, ground, path.
struct WorldLook {
    // The two sky colours are the ends of the gradient above the horizon. background() also
    // multiplies ground and path by factors from 0.6 to 1.3 to get shades from them, so a ground
    // channel should stay below about 0.77; the meadow's green gives 0.62 * 1.3 = 0.81.
    Rgb skyTop, skyBottom, ground, path;
};
// Numbers other than 2, 3 and 4 fall through to the meadows, so world 1 needs no case of its own
// and an unknown world still gets colours.
WorldLook worldLook(int world) {
    switch (world) {
        case 2:  // caves and rain
            return {{0.16, 0.18, 0.28}, {0.35, 0.38, 0.50}, {0.36, 0.30, 0.24}, {0.70, 0.62, 0.48}};
        case 3:  // the dark forest
            return {{0.10, 0.06, 0.18}, {0.30, 0.18, 0.40}, {0.18, 0.26, 0.20}, {0.62, 0.56, 0.40}};
        case 4:  // the tarantula's lair
            return {{0.25, 0.05, 0.06}, {0.55, 0.20, 0.12}, {0.28, 0.16, 0.12}, {0.75, 0.52, 0.35}};
        default:  // meadows
            return {{0.35, 0.62, 0.90}, {0.75, 0.88, 0.98}, {0.36, 0.62, 0.28}, {0.88, 0.80, 0.55}};
    }
}

// The name when it reads at `size` within `width`; else the object's number and the name's capitals
// ("#0 GAS" for GoldenAppleShadow), which small pictures still show legibly.
std::string fittingName(cairo_t* cr, const std::string& name, int object, double size, double width) {
    // The font has to be set before measuring, because cairo_text_extents uses whatever font the
    // context holds at that moment.
    useFont(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, name.c_str(), &ext);
    // A name may measure up to a third more than the width and still be kept: at width 60 an
    // advance of 80 passes, since 80 * 0.75 = 60. The caller hands the same width to label() for
    // the drawing.
    if (ext.x_advance * 0.75 <= width) return name;
    std::string initials;
    // Capitals and digits are kept in order. The cast to unsigned char matters because isupper and
    // isdigit are undefined for negative values, which a plain char can hold for bytes above 127.
    for (char ch : name)
        if (std::isupper(static_cast<unsigned char>(ch)) || std::isdigit(static_cast<unsigned char>(ch)))
            initials += ch;
    // A name without capitals or digits is cut to its first three characters, "door" to "doo". An
    // empty name is allowed too, as substr(0, 3) of an empty string returns an empty string.
    if (initials.empty()) initials = name.substr(0, 3);
    return "#" + numberText(object) + " " + initials;
}

// A stone slab with a word carved into it, letter by letter, and a little spider that points at
// whose name it is.
void carvedWord(cairo_t* cr, const std::string& word) {
    // The slab has a fixed place on the 320 x 240 screen, x 60 to 260 and y 42 to 68, and does not
    // grow with the word.
    const double x = 60, y = 42, w = 200, h = 26;
    roundedRect(cr, x, y, w, h, 5);
    cairo_set_source_rgba(cr, 0.55, 0.55, 0.6, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.2, 0.2, 0.25, 1);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The word must not be empty, as its length is the divisor; background() checks that before it
    // calls. Of the slab's 200 points 24 on the left go to the spider and 6 on the right stay
    // free. Five letters get a step of 170 / 5 = 34, with centres at x 101, 135, 169, 203 and 237.
    const double step = (w - 30) / double(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Letters are taken byte by byte, so the word has to consist of single-byte characters.
        // The step is also the width limit of a letter, which keeps neighbours apart.
        label(cr, std::string(1, word[i]), x + 24 + step * (double(i) + 0.5), y + h / 2, 13, step,
              {0.95, 0.95, 0.85}, {0.15, 0.12, 0.1});
    }
    // The spider on the slab's left end.
    const double sx = x + 12, sy = y + h / 2;
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.08);
    cairo_set_line_width(cr, 1);
    // Legs 0 to 3 go left and 4 to 7 go right. On either side k runs from 0 to 3 and moves knee
    // and foot down by 2.6 points a leg, which fans them out around the body.
    for (int leg = 0; leg < 8; ++leg) {
        const double side = leg < 4 ? -1 : 1, k = leg % 4;
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + side * 6, sy - 4 + 2.6 * k);
        cairo_line_to(cr, sx + side * 8, sy - 1 + 2.6 * k);
    }
    // The legs are stroked before the body's arc is begun. Were they still in the path, cairo
    // would join the last foot to the start of the arc with a line and fill the legs along with
    // the body.
    cairo_stroke(cr);
    cairo_arc(cr, sx, sy, 3.5, 0, 2 * kPi);
    cairo_fill(cr);
}

}  // namespace

void black(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
}

void sideBand(Canvas& c, int world) {
    cairo_t* cr = c.cr();
    // World 4 means the menu here, as the label further down says, not the lair that worldLook()
    // gives for 4. It therefore takes its own dark blue top colour instead of the lair's red; the
    // other worlds use their sky.
    const WorldLook look = worldLook(world == 4 ? 3 : world);
    const Rgb top = world == 4 ? Rgb{0.08, 0.06, 0.16} : look.skyTop;
    verticalGradient(cr, 0, 0, c.width(), c.height(), top, {top.r * 0.4, top.g * 0.4, top.b * 0.4});
    // A column of diamonds, so a band reads as decoration rather than a hole.
    cairo_set_line_width(cr, 1.5);
    // A diamond is 20 points high and the next starts 24 points lower, which leaves a gap of 4. On
    // a band 240 points high they start at y 10, 34 and so on to 226, ten in number, the last one
    // running over the bottom edge.
    for (double y = 10; y < c.height(); y += 24) {
        const double cx = c.width() / 2;
        cairo_move_to(cr, cx, y);
        cairo_line_to(cr, cx + 8, y + 10);
        cairo_line_to(cr, cx, y + 20);
        cairo_line_to(cr, cx - 8, y + 10);
        cairo_close_path(cr);
        colour(cr, hsv(0.1 * world, 0.5, 0.9), 0.6);
        cairo_stroke(cr);
    }
    // The name twice, once in each half: a band above or below a narrow frame's design area shows
    // only the picture's top or bottom rows, and each keeps a whole name.
    const std::string text = world == 4 ? "menu" : "world " + numberText(world);
    // The quarter turn makes the text run upwards, so its width limit of 0.3 is measured along the
    // band's height. The two names stay within 7 to 37 percent and 63 to 93 percent of it, clear
    // of the middle. Saving and restoring around each name keeps the second from being placed
    // relative to the first.
    for (const double centreY : {c.height() * 0.22, c.height() * 0.78}) {
        cairo_save(cr);
        cairo_translate(cr, c.width() / 2, centreY);
        cairo_rotate(cr, -kPi / 2);
        label(cr, text, 0, 0, 18, c.height() * 0.3);
        cairo_restore(cr);
    }
}

void logo(Canvas& c, int which, int pixelWidth) {
    cairo_t* cr = c.cr();
    // Drawn on a 320 x 240 board stretched over the picture, whatever its pixel size.
    cairo_identity_matrix(cr);
    // With the canvas's own scaling dropped, this scale alone maps the 320 x 240 board to the
    // pixels, and a picture of another shape stretches it. From here on the canvas's width() and
    // height() no longer fit the coordinates in use.
    cairo_scale(cr, c.widthPixels() / 320.0, c.heightPixels() / 240.0);
    static const char* const kNames[] = {"QUORRIN", "VANTIL", "MUSICOM"};
    static const char* const kLines[] = {"game maker", "partner", "a musical adventure"};
    const Rgb top = hsv(0.55 + 0.15 * which, 0.6, 0.5), bottom = hsv(0.65 + 0.15 * which, 0.8, 0.15);
    verticalGradient(cr, 0, 0, 320, 240, top, bottom);
    for (int i = 0; i < 12; ++i) {  // rings behind the name
        cairo_arc(cr, 160, 110, 20 + 9 * i, 0, 2 * kPi);
        colour(cr, hsv(0.1 * which + 0.04 * i, 0.5, 1.0), 0.10);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // The remainder wraps numbers above 2 back into the tables, so `which` may be large but must
    // not be negative. pixelWidth is only printed below; the size drawn comes from the canvas.
    label(cr, kNames[which % 3], 160, 105, 46, 290, {1, 0.95, 0.8});
    label(cr, kLines[which % 3], 160, 150, 16, 280);
    label(cr, numberText(pixelWidth) + " px", 160, 215, 12, 200, {0.8, 0.9, 1});
}

void loading(Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 0.5, 0.5, c.width() - 1, c.height() - 1, 4);
    cairo_set_source_rgba(cr, 0.15, 0.15, 0.2, 0.9);
    cairo_fill(cr);
    label(cr, "loading...", c.width() / 2, c.height() / 2, c.height() * 0.6, c.width() - 4);
}

// Paints a whole screen in the order sky, hills, ground, pond, paths, objects, drop zones, carved
// word, exit signs and name. The labels come late so that scenery does not cover them. Coordinates
// are points of the 320 x 240 screen, the same in which the ScreenInfo fields are read.
void background(Canvas& c, const ScreenInfo& s) {
    cairo_t* cr = c.cr();
    const WorldLook look = worldLook(s.world);
    const double horizon = 110;
    verticalGradient(cr, 0, 0, 320, horizon, look.skyTop, look.skyBottom);
    // The seed is the screen number, so a screen does not depend on which others were painted
    // before it. The hills take the first 17 values and the tufts the following ones; a further
    // draw inserted between them would change every tuft.
    Random random(std::uint32_t(s.screen) * 977u);
    // Far hills, different on every screen.
    cairo_move_to(cr, 0, horizon);
    // The ridge points lie 8 to 40 points above the horizon, between y 70 and 102. The straight
    // line back along the horizon closes the shape.
    for (int x = 0; x <= 320; x += 20) cairo_line_to(cr, x, horizon - random.range(8, 40));
    cairo_line_to(cr, 320, horizon);
    cairo_close_path(cr);
    // Blue is darkened less than red and green, which makes the hills look further away than the
    // ground in front of them.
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
        // The rectangle starts 6 points below the pond's top, and arches of 16 points bulge into
        // that strip to make a wavy surface. Both belong to one path, so a single gradient runs
        // over them without a seam.
        cairo_rectangle(cr, s.pond.x, s.pond.y + 6, s.pond.w, s.pond.h - 6);
        cairo_move_to(cr, s.pond.x, s.pond.y + 6);
        for (double x = s.pond.x; x <= s.pond.x + s.pond.w; x += 16)
            cairo_curve_to(cr, x + 4, s.pond.y, x + 12, s.pond.y, x + 16, s.pond.y + 6);
        fillGradient(cr, s.pond.y, s.pond.h, {0.25, 0.5, 0.75}, {0.08, 0.2, 0.45});
    }

    // The walkable paths: a band where the hero's feet go, from each exit to the waypoint.
    auto feet = [&](Point p) { return Point{p.x + s.heroSize.x / 2, p.y + s.heroSize.y}; };
    // Waypoint and exits give the top-left corner of the hero's frame, while a path belongs under
    // her feet, at the frame's bottom centre. For a frame of 36 x 40 the point (100, 150) becomes
    // (118, 190).
    const Point hub = feet(s.waypoint);
    // A side point without an exit still ends the ground the hero walks on (the last screen's).
    auto walked = [&](int d) {
        // Directions count clockwise from the top: 0 up, 1 right, 2 down, 3 left, the same order
        // as the arrows on the signs. A side without a screen behind it counts as walked when its
        // point is not (0, 0), so (0, 0) serves as "no point" there.
        return s.exitScreens[d] != 0 || ((d == 1 || d == 3) && (s.exits[d].x != 0 || s.exits[d].y != 0));
    };
    // The first pass draws all bands wide and dark, the second draws them 4 points narrower in the
    // path colour, which leaves a rim of 2 points on either side. Finishing one direction before
    // the next would lay dark rims across the light bands where they meet at the waypoint.
    for (int pass = 0; pass < 2; ++pass) {
        for (int d = 0; d < 4; ++d) {
            if (!walked(d)) continue;
            Point end = feet(s.exits[d]);
            // Run the band on to the edge the exit leaves by (a top exit goes into the picture).
            if (d == 1) end.x = std::max(end.x, 330.0);
            // Here and for the other edges the band is carried 10 points past the screen, so its
            // round cap falls outside the picture. min and max leave a point alone that already
            // lies further out.
            if (d == 3) end.x = std::min(end.x, -10.0);
            if (d == 2) end.y = std::max(end.y, 250.0);
            cairo_move_to(cr, hub.x, hub.y);
            // A side path covers the first tenth of its way while changing to the exit's height
            // and then runs level. From x 160 to 330 the bend ends at 160 + 17 = 177. This gives
            // the ground the hero walks on at the side a constant height.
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
        // The path ends just below the horizon, at y 116, but rises at least 10 points: feet at y
        // 150 give 116, feet at y 120 give 110. Its width shrinks from 14 points to 4 on the way.
        const double far = std::min(top.y - 10, horizon + 6);
        cairo_move_to(cr, top.x - 7, top.y);
        cairo_line_to(cr, top.x - 2, far);
        cairo_line_to(cr, top.x + 2, far);
        cairo_line_to(cr, top.x + 7, top.y);
        cairo_close_path(cr);
        colour(cr, look.path, 0.85);
        cairo_fill(cr);
    }
    cairo_arc(cr, hub.x, hub.y, 3, 0, 2 * kPi);
    colour(cr, {look.path.r * 0.6, look.path.g * 0.6, look.path.b * 0.6});
    cairo_fill(cr);

    // The objects of the screen: dashed tap areas with their ids, labels of shared areas stacked.
    std::vector<Point> labelled;
    for (const ScreenInfo::Object& o : s.objects) {
        // An object without a tap area gets neither frame nor label, and so takes no place in the
        // stack of labels.
        if (o.hitArea.w <= 0 || o.hitArea.h <= 0) continue;
        const double dash[] = {3, 2};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, o.hitArea.x + 0.5, o.hitArea.y + 0.5, o.hitArea.w - 1, o.hitArea.h - 1);
        colour(cr, {1, 1, 0.6}, 0.8);
        cairo_stroke(cr);
        // The dash pattern stays on the context until it is changed; left on, it would break up
        // later solid strokes such as the outlines of other shapes.
        cairo_set_dash(cr, nullptr, 0, 0);
        double y = o.hitArea.y + 6;
        for (const Point& p : labelled)
            if (std::fabs(p.x - o.hitArea.x) < 1 && std::fabs(p.y - y) < 1) y += 8;
        // A label moves down 8 points for each earlier one found at its place. One pass is enough,
        // because labels of a shared area were stored from top to bottom. Three objects with an
        // area at y 40 get 46, then 54, then 62: the third meets the first at 46 and moves to 54,
        // meets the second there and moves to 62.
        labelled.push_back({o.hitArea.x, y});
        // The text is allowed at least 20 points of width, so an area 10 points wide still gets a
        // readable label that sticks out on both sides.
        label(cr, "#" + numberText(o.id) + " " + o.name, o.hitArea.x + o.hitArea.w / 2, y, 6,
              std::max(20.0, o.hitArea.w - 2), {1, 1, 0.7});
    }

    // Drop zones: a bright dashed frame with what goes there.
    for (const ScreenInfo::Zone& z : s.zones) {
        const double dash[] = {5, 3};
        // The dashes are for the frame alone and are removed before the fill. Stroking used up the
        // path, so the same rounded rectangle is built again for the fill, whose alpha of 0.18
        // lets the scenery show through.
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
    // The check is needed as well as convenient, since carvedWord() divides by the number of
    // letters.
    if (!s.carvedWord.empty()) carvedWord(cr, s.carvedWord);

    // Exit signs with the screen behind each exit, just below the path where it leaves: clear of the
    // exit arrow the game pulses above the path there, and of the hero's feet on it.
    static const char* const kArrows[] = {"\u2191", "\u2192", "\u2193", "\u2190"};
    for (int d = 0; d < 4; ++d) {
        // Signs need a screen to name, so a side that has only an end point gets a band of path
        // above but no sign here.
        if (s.exitScreens[d] == 0) continue;
        Point p = feet(s.exits[d]);
        if (d == 2) {  // the bottom edge: beside the arrow instead
            // The sign stands 36 points to the right of a bottom exit, or to the left when the
            // exit is at x 270 or beyond and the right side would run out of room.
            p.x += p.x < 270 ? 36 : -36;
            p.y = 232;
        }
        // A sign is 30 points wide, so centres from 16 to 304 keep it between x 1 and 319. A left
        // exit clamped to x 16 with its sign at y 220 then meets the corner test below and moves
        // to 46, where it spans 31 to 61. That test has to come after both clamps, or they could
        // not be relied on for its numbers.
        p.x = std::clamp(p.x, 16.0, 304.0);
        p.y = std::clamp(p.y + (d == 2 ? 0 : kPathWidth / 2 + 8), 12.0, 232.0);
        // A sign in the bottom-left corner moves right of the pause button (24 points from (5, 211)).
        if (p.x - 15 < 31 && p.y + 7 > 209) p.x = 46;
        roundedRect(cr, p.x - 15, p.y - 7, 30, 14, 3);
        cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.7);
        cairo_fill(cr);
        label(cr, std::string(kArrows[d]) + " " + numberText(s.exitScreens[d]), p.x, p.y, 9, 28);
    }

    char name[32];
    // World 1, number 5 becomes "m1_05". The overlay and the foreground add "_b" and "_c" to the
    // same name, which tells the three layers of a screen apart.
    std::snprintf(name, sizeof name, "m%d_%02d", s.world, s.numberInWorld);
    // The screen's name below the top strip, where the game draws the Musicom's hint button, the
    // firefly counter and the ghosts' words; in the sky beside the objects rather than over one.
    const Point spots[] = {{160, 48}, {160, 84}, {84, 48}, {236, 48}, {84, 84}, {236, 84}};
    Point at = spots[0];
    // The places are tried in order of preference, and the first one free of tap areas wins. The
    // two lines of text are taken to cover 75 points to each side, 9 above and 18 below: (160, 48)
    // covers x 85 to 235 and y 39 to 66. An object at (100, 50) blocks it and (160, 84) is tried
    // next. Edges that merely touch do not block. If no place is free, the first one stays.
    for (const Point& spot : spots) {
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

// Paints a layer that lies over the hero, so it covers nothing but the trunk, its crown and the
// name. The tree stands at the same place on every screen: the crown's centre, x 41, is the middle
// of the trunk from 30 to 52.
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
            // Leaves are scattered up to 45 points inwards from the side edge, to the right from
            // the left corner and to the left from the right one, and up to 60 points above the
            // bottom.
            const double x = cx + (corner == 0 ? 1 : -1) * random.range(0, 45);
            const double y = 240 - random.range(0, 60);
            // The circle is squashed and turned by the transformation of the moment. cairo keeps
            // the points already transformed, so the path stays a slanted leaf after the restore,
            // and the next leaf starts from the plain screen coordinates again.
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

// Paints a row of frames for one hero animation. The sheet number picks the movement and indexes
// kTags: 0 and 1 stand, 2 to 5 walk, 6 to 9 run, 10 falls, 11 gets up. Within the walks and runs
// the directions follow in the order right, down, left, up, which are also the values 0 to 3 of
// Pose::facing.
void heroSheet(Canvas& c, int sheet, int frames, Point frameSize) {
    cairo_t* cr = c.cr();
    static const char* const kTags[] = {"stand",       "stand 2",     "walk \u2192", "walk \u2193",
                                        "walk \u2190", "walk \u2191", "run \u2192",  "run \u2193",
                                        "run \u2190",  "run \u2191",  "fall",        "get up"};
    for (int f = 0; f < frames; ++f) {
        cairo_save(cr);
        // Each frame gets its own origin and is clipped to its own box. Without the clip a
        // swinging arm or a speed line would show up in the neighbouring frame when the strip is
        // cut.
        cairo_translate(cr, f * frameSize.x, 0);
        cairo_rectangle(cr, 0, 0, frameSize.x, frameSize.y);
        cairo_clip(cr);
        Pose pose;
        // One full turn is spread over the frames without reaching the end, so the step after the
        // last frame is frame 0 again and the walk loops smoothly. With 8 frames, frame 2 is at a
        // quarter turn, where the walking stride is at its peak of 1.
        const double phase = 2 * kPi * f / std::max(1, frames);
        const double footX = frameSize.x / 2, footY = frameSize.y - 1;
        // This is the height for an upright figure; it is limited again once the tilt is known.
        // Upright, the limit is 1.75 times the frame's width, lying flat 1.05 times. In a frame of
        // 24 x 40 she stands 36 points high and lies 25.2 points long.
        double height = frameSize.y - 4;
        if (sheet == 0) {
            pose.arms = f / 3.0;  // the fidget raises her arms, frame 0 stands still
        } else if (sheet == 1) {
            pose.facing = f % 2 == 0 ? 0 : 2;  // looking around
        } else if (sheet >= 2 && sheet <= 5) {
            pose.facing = sheet - 2;
            pose.stride = std::sin(phase);
        } else if (sheet >= 6 && sheet <= 9) {
            pose.facing = sheet - 6;
            pose.stride = 1.6 * std::sin(phase);
            // Facing values 0 and 2 are the sideways ones; only those lean, since a lean would not
            // read as running when she is seen from the front or from behind.
            pose.lean = pose.facing % 2 == 0 ? 0.25 : 0.0;
            pose.arms = 0.3 + 0.2 * std::cos(phase);
            pose.speedLines = true;
        } else if (sheet == 10) {
            pose.tilt = -1.2;  // tumbling forwards, arms up
            pose.arms = 1;
            pose.stride = 0.8;
        } else {
            // The first frame lies flat with a tilt of a quarter turn, and the last one stands
            // upright. A single frame counts as the end of the movement and shows her standing,
            // and the test also keeps the divisor from being 0.
            const double t = frames > 1 ? double(f) / (frames - 1) : 1.0;  // from lying to standing
            pose.tilt = -kPi / 2 * (1 - t);
            pose.arms = 0.5 * (1 - t);
        }
        // A body lying across the frame has only the frame's width.
        height = std::min(height, frameSize.x * 1.05 / std::max(0.6, std::fabs(std::sin(pose.tilt))));
        girl(cr, footX, footY, height, pose);
        label(cr, kTags[sheet % 12], frameSize.x / 2, 3.5, 4.5, frameSize.x - 1, {1, 1, 0.8});
        label(cr, numberText(f), frameSize.x - 3, frameSize.y - 4, 4.5, 6, {0.8, 1, 1});
        cairo_restore(cr);
    }
}

// Paints one picture of an object's animation so that object, state and frame can be told apart by
// eye. Frames count from 1 to `frames`, not from 0.
void objectFrame(Canvas& c, const std::string& name, int object, int state, int frame, int frames) {
    cairo_t* cr = c.cr();
    static const double kStateHue[] = {0.60, 0.0, 0.33,
                                       0.13};  // idle blue, failure red, success green, done gold
    static const char* const kStates[] = {"idle", "failure", "success", "done"};
    // The state chooses the main hue, and `state & 3` keeps the index within the four entries. The
    // object number shifts the hue by at most 0.08, enough to tell neighbours apart while the
    // state's colour stays recognisable.
    const Rgb base = hsv(kStateHue[state & 3] + 0.02 * (object % 5), 0.65, 0.85);
    const double w = c.width(), h = c.height();
    // Progress from 0 at the first frame to 1 at the last: of five frames the third is at 0.5. A
    // single frame stays at 0, which also avoids dividing by zero.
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
    // Three to six corners, depending on the object. The loop comes back to the first corner,
    // where the path is then closed.
    const int corners = 3 + object % 4;
    for (int i = 0; i <= corners; ++i) {
        const double a = 2 * kPi * i / corners;
        if (i == 0)
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_restore(cr);
    // The body takes the hue opposite to the state's on the colour wheel, so that it stands out
    // from the tinted box behind it.
    colour(cr, hsv(kStateHue[state & 3] + 0.5, 0.5, 1.0), 0.9);
    cairo_fill(cr);
    // Subtracting a quarter turn puts the marker at the top for the first frame. As y grows
    // downwards it runs clockwise, on an oval 5 points inside the border, and is back at the top
    // in the last frame.
    const double a = 2 * kPi * t - kPi / 2;
    cairo_arc(cr, cx + (w / 2 - 5) * std::cos(a), cy + (h / 2 - 5) * std::sin(a), 3, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);

    // Text is a sixth of the shorter side, held between 4 and 11 points: a box of 30 x 60 gets
    // size 5. The name goes above the body and the count below it; max and min pull them back when
    // the body has grown too close to an edge.
    const double text = std::clamp(std::min(w, h) / 6, 4.0, 11.0);
    label(cr, fittingName(cr, name, object, text, w - 4), cx, std::max(text, cy - r - text * 0.7), text,
          w - 4);
    const std::string count = frames > 1 ? numberText(frame) + "/" + numberText(frames) : kStates[state & 3];
    label(cr, count, cx, std::min(h - text, cy + r + text * 0.7), text, w - 4, {1, 1, 0.7});
    // A progress bar along the bottom edge.
    if (frames > 1) {
        // The bar shows frame / frames instead of t, so the first frame already has a piece of bar
        // and the last one fills the width.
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
        // The way is cut into equal steps: the first picture has her at `from`, the last at `to`,
        // both in this canvas's own coordinates. A cutscene of one picture leaves her at `from`.
        const double x = from.x + (to.x - from.x) * t, y = from.y + (to.y - from.y) * t;
        Pose pose;
        // She faces along the longer part of the way. From (10, 50) to (40, 90) she goes 30 across
        // and 40 down, so she faces down, 1. Equal parts count as sideways, and a way of no length
        // makes her face right.
        pose.facing = std::fabs(to.x - from.x) >= std::fabs(to.y - from.y) ? (to.x >= from.x ? 0 : 2)
                                                                           : (to.y >= from.y ? 1 : 3);
        // The stride repeats every four frames as 1, 0, -1, 0, however long the cutscene is, so
        // her pace of stepping does not change with the number of pictures.
        pose.stride = std::sin(kPi * frame / 2.0);
        girl(cr, x + heroSize.x / 2, y + heroSize.y, heroSize.y - 2, pose);
    }
    const double text = std::clamp(std::min(w, h) / 7, 5.0, 11.0);
    label(cr, name, w / 2, text, text, w - 4, {0.95, 0.9, 1});
    label(cr, numberText(frame) + "/" + numberText(frames), w / 2, h - text, text, w - 4, {1, 1, 0.7});
}

// Paints the whole room; variant 2 is the later room and any other number the first one. The
// wardrobe at (250, 60), 60 x 130, is drawn again by roomFrame() and endingAnimation() in the
// coordinates of their own pictures, so moving it here means moving it there.
void roomBackground(Canvas& c, int variant) {
    cairo_t* cr = c.cr();
    const bool later = variant == 2;
    verticalGradient(cr, 0, 0, 320, 150, later ? Rgb{0.55, 0.45, 0.65} : Rgb{0.75, 0.62, 0.45},
                     later ? Rgb{0.65, 0.55, 0.72} : Rgb{0.85, 0.74, 0.55});
    verticalGradient(cr, 0, 150, 320, 90, {0.55, 0.36, 0.22}, {0.38, 0.24, 0.14});
    // The lines between the boards are collected in one path and stroked once below. They lean 20
    // points to the left on the way down to suggest depth.
    for (int x = 0; x < 320; x += 32) {  // floor boards
        cairo_move_to(cr, x, 150);
        cairo_line_to(cr, x - 20, 240);
    }
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Window with the sky outside (night in the later room).
    cairo_rectangle(cr, 120, 30, 60, 50);
    colour(cr, later ? Rgb{0.08, 0.1, 0.3} : Rgb{0.55, 0.8, 1.0});
    cairo_fill(cr);
    cairo_rectangle(cr, 120, 30, 60, 50);
    cairo_move_to(cr, 150, 30);
    cairo_line_to(cr, 150, 80);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The bed on the left.
    cairo_rectangle(cr, 10, 130, 90, 40);
    cairo_set_source_rgb(cr, 0.3, 0.45, 0.75);
    cairo_fill(cr);
    cairo_rectangle(cr, 12, 122, 24, 12);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_fill(cr);
    // The wardrobe on the right, where the walk ends.
    cairo_rectangle(cr, 250, 60, 60, 130);
    cairo_set_source_rgb(cr, 0.45, 0.28, 0.16);
    cairo_fill(cr);
    cairo_rectangle(cr, 250, 60, 60, 130);
    cairo_move_to(cr, 280, 60);
    cairo_line_to(cr, 280, 190);
    cairo_set_source_rgb(cr, 0.25, 0.14, 0.08);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    label(cr, later ? "the room, later" : "the girl's room", 160, 14, 13, 300);
    label(cr, "wardrobe", 280, 120, 8, 56);
}

// Paints one picture of an animation that lies over the room: 0 is the bear, any other number the
// wardrobe. Its wardrobe starts at y 5 where the room's starts at y 60, so the two coincide when
// this picture is placed 55 points down in the room.
void roomFrame(Canvas& c, int animation, int frame, int frames, Point heroSize) {
    cairo_t* cr = c.cr();
    const double t = frames > 1 ? double(frame - 1) / (frames - 1) : 0.0;
    if (animation == 0) {
        // The teddy bear wakes, walks across the room and waves.
        const double x = 40 + 200 * t, y = 100 - 20 * std::fabs(std::sin(kPi * frame / 4.0));
        // Moving to the bear's centre, scaling and moving back enlarges him 1.8 times about that
        // centre, so his way from x 40 to 240 is not stretched and a body radius of 14 appears as
        // 25. The height follows a hop every four frames, highest in frames 2, 6 and so on.
        cairo_save(cr);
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
        cairo_rectangle(cr, 250, 5, 60, 130);
        cairo_set_source_rgb(cr, 0.1, 0.05, 0.05);
        cairo_fill(cr);
        // The first half of the animation opens the door and the second half moves the girl. At t
        // = 0.5 the door is fully open and she has not moved; at 0.75 she is halfway, at x 272 and
        // at 0.8 of her size, shrinking to 0.6 as she goes in.
        const double inside = std::max(0.0, t * 2 - 1);
        Pose pose;
        pose.facing = 3;
        pose.stride = std::sin(kPi * frame / 3.0);
        girl(cr, 262 + 20 * inside, 132, (heroSize.y - 2) * (1 - 0.4 * inside), pose);
        // The door is painted after the girl and so lies in front of her. It narrows from 34
        // points to 4, and the 4 that remain are the edge of the open door.
        cairo_rectangle(cr, 250, 5, 30 * (1 - open) + 4, 130);
        cairo_set_source_rgb(cr, 0.45, 0.28, 0.16);
        cairo_fill(cr);
        label(cr, "IntroWardrobe " + numberText(frame) + "/" + numberText(frames), 160, 170, 10, 300);
    }
}

// Plane 2 is the opaque back with sky, moon and hills. Any other number gives the front, which
// paints its hills, trees and title and leaves the rest of the canvas untouched, so the back can
// show through above it.
void menuPlane(Canvas& c, int plane) {
    cairo_t* cr = c.cr();
    if (plane == 2) {
        verticalGradient(cr, 0, 0, 320, 240, {0.02, 0.03, 0.12}, {0.15, 0.18, 0.38});
        cairo_arc(cr, 250, 50, 18, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.98, 0.96, 0.80);
        cairo_fill(cr);
        cairo_move_to(cr, 0, 200);
        for (int x = 0; x <= 320; x += 40) cairo_line_to(cr, x, 150 + 25 * std::sin(x * 0.03));
        cairo_line_to(cr, 320, 240);
        cairo_line_to(cr, 0, 240);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.10, 0.14, 0.28);
        cairo_fill(cr);
        label(cr, "back plane", 60, 20, 10, 100, {0.7, 0.8, 1});
    } else {
        cairo_move_to(cr, 0, 240);
        // The ridge swings 18 points around y 185, from 167 to 203. The trees below stand on y 200
        // and use the same colour still set on the context, so hills and trees merge into one
        // silhouette.
        for (int x = 0; x <= 320; x += 20) cairo_line_to(cr, x, 185 + 18 * std::sin(x * 0.05 + 1));
        cairo_line_to(cr, 320, 240);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.03, 0.05, 0.10);
        cairo_fill(cr);
        for (int i = 0; i < 5; ++i) {  // tree silhouettes
            const double x = 20 + 70 * i;
            cairo_move_to(cr, x, 200);
            cairo_line_to(cr, x + 10, 150 - 8 * (i % 3));
            cairo_line_to(cr, x + 20, 200);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        label(cr, "MUSICOM", 160, 90, 34, 280, {1, 0.92, 0.7});
        label(cr, "front plane", 260, 230, 8, 100, {0.6, 0.7, 0.9});
    }
}

void star(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2, cy = c.height() / 2, r = std::min(cx, cy) - 0.5;
    for (int i = 0; i <= 10; ++i) {
        // Ten steps of 36 degrees, starting at the top, alternate between the full radius and 0.45
        // of it, which gives five points. Step 10 comes back to the start.
        const double a = -kPi / 2 + kPi * i / 5, rr = i % 2 ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_set_source_rgb(cr, 1, 0.95, 0.6);
    cairo_fill(cr);
}

void panel(Canvas& c, const std::string& text) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundedRect(cr, 1, 1, w - 2, h - 2, std::min(8.0, h / 3));
    fillGradient(cr, 0, h, {0.20, 0.22, 0.40}, {0.08, 0.08, 0.20});
    // The outline is built again for the border, so the stroke does not depend on what the
    // gradient fill leaves of the path.
    roundedRect(cr, 1, 1, w - 2, h - 2, std::min(8.0, h / 3));
    cairo_set_source_rgb(cr, 0.85, 0.80, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A panel 40 points high or more takes its text as a small heading at the top and keeps its
    // middle free; a lower one centres the text.
    if (h >= 40) {
        label(cr, text, w / 2, 9, 8, w - 30, {1, 0.95, 0.75});
    } else {
        label(cr, text, w / 2, h / 2, std::min(10.0, h * 0.5), w - 10, {0.9, 0.9, 1});
    }
}

void button(Canvas& c, const std::string& text) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The radius is half the height of the inset box, which rounds both ends into half circles.
    // The text's width limit leaves 0.6 of the height free so that it keeps out of these ends.
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    fillGradient(cr, 0, h, {0.98, 0.80, 0.35}, {0.85, 0.50, 0.15});
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    cairo_set_source_rgb(cr, 0.45, 0.22, 0.05);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    label(cr, text, w / 2, h / 2, h * 0.45, w - h * 0.6);
}

void thumbnails(Canvas& c, int columns, int rows, int artworks) {
    cairo_t* cr = c.cr();
    const double cw = c.width() / columns, ch = c.height() / rows;
    // Cells run along the rows: with 5 columns, cell 7 is in column 2 of row 1. The first
    // `artworks` cells are coloured and numbered from 1, the rest show a lock. The hue divides by
    // `artworks` only where i is below it, so it cannot be zero there.
    for (int i = 0; i < columns * rows; ++i) {
        const double x = (i % columns) * cw, y = (i / columns) * ch;
        cairo_rectangle(cr, x + 1, y + 1, cw - 2, ch - 2);
        if (i < artworks) {
            colour(cr, hsv(i / double(artworks), 0.55, 0.8));
            cairo_fill(cr);
            label(cr, numberText(i + 1), x + cw / 2, y + ch / 2, ch * 0.55, cw - 3);
        } else {
            cairo_set_source_rgb(cr, 0.25, 0.25, 0.28);
            cairo_fill(cr);
            // The lock of the locked thumbnail.
            cairo_rectangle(cr, x + cw / 2 - 5, y + ch / 2 - 1, 10, 7);
            cairo_set_source_rgb(cr, 0.85, 0.75, 0.3);
            cairo_fill(cr);
            // Angles from half a turn to a full turn give the upper half of the circle, as y grows
            // downwards. This is the shackle on top of the lock's body.
            cairo_arc(cr, x + cw / 2, y + ch / 2 - 1, 3.5, kPi, 2 * kPi);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
}

// Paints one bar for each possible value, stacked from empty at the top to full at the bottom, so
// a game can show a value by choosing a row.
void gauge(Canvas& c, int rows) {
    cairo_t* cr = c.cr();
    const double w = c.width(), rh = c.height() / rows;
    for (int n = 0; n < rows; ++n) {
        const double y = n * rh;
        roundedRect(cr, 1, y + 1, w - 2, rh - 2, (rh - 2) / 2);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
        cairo_fill(cr);
        // Row n is filled to n / (rows - 1): of five rows the third, n = 2, is half full. With a
        // single row the divisor is raised to 1. Row 0 has no fill to draw and is skipped, and the
        // hue goes from red to green as the bar fills.
        const double fill = (w - 4) * n / std::max(1, rows - 1);
        if (fill > 0) {
            roundedRect(cr, 2, y + 2, fill, rh - 4, (rh - 4) / 2);
            colour(cr, hsv(0.33 * n / std::max(1, rows - 1), 0.8, 0.9));
            cairo_fill(cr);
        }
        label(cr, numberText(n) + "/" + numberText(rows - 1), w / 2, y + rh / 2, rh * 0.7, w - 6);
    }
}

void slot(Canvas& c, int number) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundedRect(cr, 1, 1, w - 2, h - 2, 6);
    colour(cr, hsv(0.12 + 0.25 * number, 0.5, 0.75));
    cairo_fill(cr);
    label(cr, numberText(number), w / 2, h / 2 - 3, h * 0.5, w - 6);
    label(cr, "slot", w / 2, h - 7, 7, w - 6, {1, 1, 0.8});
}

void artwork(Canvas& c, int number) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The artwork's number seeds the circles and also sets the gradient, so two artworks differ in
    // pattern as well as in colour.
    Random random(std::uint32_t(number) * 7919u);
    verticalGradient(cr, 0, 0, w, h, hsv(number / 23.0, 0.5, 0.9), hsv(number / 23.0 + 0.3, 0.7, 0.4));
    for (int i = 0; i < 14; ++i) {
        cairo_arc(cr, random.range(0, w), random.range(0, h), random.range(8, 50), 0, 2 * kPi);
        colour(cr, hsv(random.unit(), 0.6, 0.95), 0.45);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 4, 4, w - 8, h - 8);
    cairo_set_source_rgb(cr, 0.95, 0.85, 0.5);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    label(cr, "Artwork " + numberText(number), w / 2, h / 2, 30, w - 40);
}

void sprite(Canvas& c, const std::string& name, int hue, int frame, int frames) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double t = frames > 1 ? double(frame - 1) / (frames - 1) : 0.0;
    // `hue` serves two purposes: it picks the colour here and is the number shown in "#2 ABC"
    // further down when the name does not fit.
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
    // With several frames the name moves up by 0.6 of the text size to make room for the count
    // below the middle; a single picture has no count and centres its name.
    label(cr, fittingName(cr, name, hue, text, w - 4), w / 2, frames > 1 ? h / 2 - text * 0.6 : h / 2, text,
          w - 4);
    if (frames > 1)
        label(cr, numberText(frame) + "/" + numberText(frames), w / 2, h / 2 + text * 0.7, text, w - 4);
}

// Paints a grid of numbered cells, filled along the rows, each clipped so that text cannot run
// into the next one.
void sheet(Canvas& c, const std::string& name, int columns, int rows) {
    cairo_t* cr = c.cr();
    const double cw = c.width() / columns, ch = c.height() / rows;
    for (int i = 0; i < columns * rows; ++i) {
        cairo_save(cr);
        cairo_translate(cr, (i % columns) * cw, (i / columns) * ch);
        cairo_rectangle(cr, 0, 0, cw, ch);
        cairo_clip(cr);
        roundedRect(cr, 0.5, 0.5, cw - 1, ch - 1, std::min(cw, ch) * 0.2);
        colour(cr, hsv(double(i) / (columns * rows), 0.55, 0.85), 0.8);
        cairo_fill(cr);
        const double text = std::clamp(std::min(cw, ch) / 3, 3.0, 10.0);
        // A name exactly as long as the number of cells is read as the glyphs themselves, one a
        // cell. A grid of 5 x 2 with a name of ten characters shows its letters instead of numbers
        // and name, so the length of the name decides what is painted.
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

void letter(Canvas& c, char glyph) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), r = std::min(w, h) / 2 - 0.5;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    // Letters from 'a' to 'z' spread over hues from 0 to 25 / 27, which stops short of a full turn
    // so that 'z' does not look like 'a'.
    colour(cr, hsv((glyph - 'a') / 27.0, 0.5, 0.95));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.1, 0.3);
    cairo_set_line_width(cr, std::max(0.5, r / 10));
    cairo_stroke(cr);
    label(cr, std::string(1, glyph), w / 2, h / 2, r * 1.3, r * 1.6);
}

void bubble(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), r = std::min(w, h) / 2 - 1;
    // A soap bubble: a clear inside, a bright ring and a glint.
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.75, 0.9, 1.0, 0.18);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.95);
    cairo_set_line_width(cr, std::max(1.0, r / 8));
    cairo_stroke(cr);
    // The glint sits up and to the left of the centre, inside the ring, and is nearly opaque so
    // that it shows on the almost clear bubble.
    cairo_arc(cr, w / 2 - r * 0.4, h / 2 - r * 0.4, r * 0.18, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
}

// Paints a row of frames for a cat. Facing is numbered differently here than for the hero: 0 is
// right, 1 left, 3 towards the viewer, and anything else is seen from behind.
void cat(Canvas& c, int facing, int frames, bool running) {
    cairo_t* cr = c.cr();
    const double fw = c.width() / frames, fh = c.height();
    for (int f = 0; f < frames; ++f) {
        cairo_save(cr);
        cairo_translate(cr, f * fw, 0);
        cairo_rectangle(cr, 0, 0, fw, fh);
        cairo_clip(cr);
        // One factor for both directions keeps the cat in proportion; if the frame has another
        // shape, room is left at the right or the bottom. After the scaling all numbers, line
        // widths too, are units of the 24 x 18 drawing.
        const double u = std::min(fw / 24, fh / 18);
        cairo_scale(cr, u, u);
        // Drawn facing right on a 24 x 18 frame; mirrored for the left, head-on for up and down.
        const bool side = facing == 0 || facing == 1;
        if (facing == 1) {
            // Shifting by the width and then flipping x sends a point x to 24 - x, so the mirrored
            // cat stays within the same frame: its eye at 20 appears at 4.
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
            cairo_curve_to(cr, 1, 8, 1, 3 + step, 3, 2 + step);
            colour(cr, fur);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 1.6);
            // The two legs of a pair swing in opposite directions, by up to 2 units when walking
            // and 3 when running. With one frame step is 0 and the legs hang straight.
            for (double x : {7.0, 15.0}) {
                cairo_move_to(cr, x, 13);
                cairo_line_to(cr, x + step * 2 * stretch, 17);
                cairo_move_to(cr, x + 2, 13);
                cairo_line_to(cr, x + 2 - step * 2 * stretch, 17);
            }
            colour(cr, dark);
            cairo_stroke(cr);
            ellipse(cr, 11, 11, 7, 3.6);
            colour(cr, fur);
            cairo_fill(cr);
            cairo_arc(cr, 18.5, 7, 3.6, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_move_to(cr, 16, 4.5);
            cairo_line_to(cr, 16.5, 1);
            cairo_line_to(cr, 18.5, 3.5);
            cairo_move_to(cr, 19.5, 3.5);
            cairo_line_to(cr, 21.5, 1);
            cairo_line_to(cr, 21.5, 4.8);
            cairo_fill(cr);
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
            // Seen from the front or behind, the legs are not drawn; the movement shows as the
            // body bobbing up and down by half a unit, or 0.75 when running.
            ellipse(cr, 12, 12 + step * 0.5 * stretch, 5, 5);
            colour(cr, fur);
            cairo_fill(cr);
            cairo_arc(cr, 12, 6, 4, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_move_to(cr, 8.6, 4.5);
            cairo_line_to(cr, 8.8, 0.5);
            cairo_line_to(cr, 11, 3);
            cairo_move_to(cr, 13, 3);
            cairo_line_to(cr, 15.2, 0.5);
            cairo_line_to(cr, 15.4, 4.5);
            cairo_fill(cr);
            if (front) {
                cairo_set_source_rgb(cr, 0.1, 0.3, 0.1);
                cairo_arc(cr, 10.5, 5.8, 0.7, 0, 2 * kPi);
                cairo_arc(cr, 13.5, 5.8, 0.7, 0, 2 * kPi);
                cairo_fill(cr);
            } else {
                // The tail is visible only from behind. It swings at its middle with the step
                // while both ends stay in place.
                cairo_move_to(cr, 12, 15);
                cairo_curve_to(cr, 12 + 4 * step, 17, 16, 15, 15, 11);
                colour(cr, dark);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
        }
        cairo_restore(cr);
    }
}

void fly(Canvas& c, bool facingLeft, int frame, int frames) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_save(cr);
    // Unlike the cat, the fly is stretched to fill the canvas in both directions. The 16 x 12
    // units hold until the restore at the end.
    cairo_scale(cr, w / 16, h / 12);
    if (facingLeft) {
        cairo_translate(cr, 16, 0);
        cairo_scale(cr, -1, 1);
    }
    // Two wings beating over the loop, a dark body and a big red eye looking ahead.
    const double beat = std::cos(2 * kPi * (frame - 1) / std::max(1, frames));
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, 7, 5);
        // A wing points straight up when its angle is 0 and opens to its side by 0.05 to 0.95
        // radians as the beat goes from -1 to 1.
        cairo_rotate(cr, side * (0.5 + 0.45 * beat) - kPi / 2);
        cairo_scale(cr, 4.5, 2);
        // The unit circle touches the origin, so after the scaling it is an oval 9 units long that
        // starts at the wing's root and turns about it. The restore comes before the outline is
        // stroked; otherwise the pen would be stretched along with the wing.
        cairo_arc(cr, 1, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.8, 0.92, 1.0, side > 0 ? 0.85 : 0.6);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.3, 0.4, 0.6, 0.9);
        cairo_set_line_width(cr, 0.4);
        cairo_stroke(cr);
    }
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

void pondWater(Canvas& c, int layer, double top) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // However low the surface is asked for, at least 8 points of water remain at the bottom. The
    // canvas must be at least 8 points high, since std::clamp needs its lower limit not to exceed
    // the upper one.
    top = std::clamp(top, 0.0, h - 8);
    // Translucent water darkening downwards below a rippled edge, with ripples that differ between the
    // two layers; nothing above the edge, so the bank and the path show.
    cairo_move_to(cr, 0, top + 3);
    for (double x = 0; x < w; x += 16) cairo_curve_to(cr, x + 4, top, x + 12, top, x + 16, top + 3);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    // The gradient starts at the surface and not at the picture's top, so a low pond is as dark at
    // the bottom as a full one. cairo_set_source takes its own reference to the pattern, so
    // destroying ours after the fill just gives up the one created here.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.35, 0.65, 0.9, layer == 0 ? 0.55 : 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.25, 0.55, layer == 0 ? 0.8 : 0.4);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Random random(layer == 0 ? 11u : 23u);
    cairo_set_line_width(cr, 1.2);
    // The number of ripples follows the depth so that they stay equally dense: 32 when the water
    // reaches the top, 18 when it fills half the height.
    const int ripples = int(28 * (h - top) / h) + 4;
    for (int i = 0; i < ripples; ++i) {
        const double x = random.range(0, w), y = random.range(top + 5, h - 2), len = random.range(8, 22);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len / 3, y - 2, x + 2 * len / 3, y + 2, x + len, y);
        cairo_set_source_rgba(cr, 0.85, 0.95, 1, layer == 0 ? 0.55 : 0.8);
        cairo_stroke(cr);
    }
    // The two layers write their names at opposite ends, so both can be read when one lies over
    // the other.
    label(cr, layer == 0 ? "water 0" : "water 1", layer == 0 ? 28 : w - 30, h - 6, 6, 50, {0.85, 0.95, 1});
}

void branchStrip(Canvas& c, int frames) {
    cairo_t* cr = c.cr();
    const double fw = c.width() / frames, fh = c.height();
    for (int f = 0; f < frames; ++f) {
        cairo_save(cr);
        cairo_translate(cr, f * fw, 0);
        cairo_rectangle(cr, 0, 0, fw, fh);
        cairo_clip(cr);
        // The branch comes in from the right and dips a little more in every frame.
        const double sway = (f < frames / 2 ? f : frames - f) * fh * 0.12;
        cairo_move_to(cr, fw, fh * 0.25);
        cairo_curve_to(cr, fw * 0.6, fh * 0.2 + sway, fw * 0.3, fh * 0.35 + sway, 2, fh * 0.45 + sway);
        cairo_set_source_rgb(cr, 0.4, 0.26, 0.12);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (int leaf = 0; leaf < 5; ++leaf) {
            // Leaf 0 hangs near the free tip on the left and follows the full sway, while leaf 4
            // near the right edge follows 0.28 of it, because the branch is held on the right and
            // bends most at its tip.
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
        cairo_restore(cr);
    }
}

// Paints one row for each letter and one column for each step of the jump. The letters are taken
// byte by byte, so they have to be single-byte characters.
void frogSheet(Canvas& c, int columns, int rows, const std::string& letters) {
    cairo_t* cr = c.cr();
    const double cw = c.width() / columns, ch = c.height() / rows;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            cairo_save(cr);
            cairo_translate(cr, col * cw, row * ch);
            cairo_rectangle(cr, 0, 0, cw, ch);
            cairo_clip(cr);
            // Sitting in column 0, stretching out further in each step of the jump.
            const double t = columns > 1 ? double(col) / (columns - 1) : 0;
            // Over the jump the body grows from 0.42 to 0.67 of the cell's height and narrows from
            // 0.78 to 0.58 of its width. The centre is worked out from the height, so the lower
            // edge stays 1 point above the cell's bottom.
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
            // A row beyond the end of the letters shows "?" instead of asking substr for a
            // position past the end, which would throw.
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
    // Streaks start a spacing above the top, so that no gap opens there as they move down. Odd
    // columns lie half a spacing lower, which keeps the streaks from forming straight rows.
    for (int col = 0; col < 6; ++col) {
        const double x = 3 + (w - 6) * col / 5.0;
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
    // The cocoon reaches from 0.18 to 0.98 of the height, so its top meets the end of the thread.
    // The three threads across it lie at 0.38, 0.58 and 0.78, and the letter is painted last, over
    // the middle one.
    ellipse(cr, w / 2, h * 0.58, w / 2 - 1, h * 0.4);
    colour(cr, hsv(0.1 + (glyph - 'a') / 60.0, 0.25, 0.92));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.38, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int band = 1; band <= 3; ++band) {
        const double y = h * 0.58 + (band - 2) * h * 0.2;
        cairo_move_to(cr, 3, y);
        cairo_curve_to(cr, w / 3, y + 2, 2 * w / 3, y + 2, w - 3, y);
    }
    cairo_set_source_rgba(cr, 0.6, 0.52, 0.42, 0.7);
    cairo_stroke(cr);
    label(cr, std::string(1, glyph), w / 2, h * 0.58, std::min(w, h) * 0.6, w * 0.8, {0.2, 0.1, 0.3},
          {1, 1, 0.95});
}

void rainDrop(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, w / 2, 0);
    // The two curves mirror each other: from the point at the top out to one side and round to the
    // bottom, then back up the other side.
    cairo_curve_to(cr, w, h * 0.6, w, h, w / 2, h);
    cairo_curve_to(cr, 0, h, 0, h * 0.6, w / 2, 0);
    cairo_set_source_rgba(cr, 0.7, 0.85, 1, 0.9);
    cairo_fill(cr);
}

void rainSheet(Canvas& c, int index, int count) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Random random(std::uint32_t(index) * 131u + 3u);
    // Slanting streaks; every picture its own set, so the rain seems to fall as they take turns.
    cairo_set_line_width(cr, 1);
    // Starting points reach 20 points past the left edge and 10 above the top, so streaks also
    // enter from outside and the borders are not left dry. Gathering all of them in one stroke
    // keeps the translucent white even where streaks cross.
    for (int i = 0; i < 90; ++i) {
        const double x = random.range(-20, w), y = random.range(-10, h), len = random.range(8, 16);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len * 0.3, y + len);
    }
    cairo_set_source_rgba(cr, 0.8, 0.88, 1, 0.55);
    cairo_stroke(cr);
    label(cr, "rain " + numberText(index + 1) + "/" + numberText(count), w - 24, h - 6, 5, 40,
          {0.85, 0.9, 1});
}

void rainImpact(Canvas& c, int screen, int index, int count) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Screen and index both go into the seed, so the splashes lie at other places on another
    // screen and in the next picture of the same screen.
    Random random(std::uint32_t(screen) * 17u + std::uint32_t(index) * 5u);
    // Rings on the ground, growing over the three pictures.
    const double grow = 1 + double(index) / std::max(1, count - 1);
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 24; ++i) {
        const double x = random.range(0, w), y = random.range(h * 0.6, h - 2),
                     r = random.range(1.5, 3) * grow;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.4);
        // Each ring starts a path of its own; without this, cairo would draw a line from the end
        // of the last ring to the start of the next. The squashing ends before the common stroke,
        // so the flat rings keep a line of even width.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        cairo_restore(cr);
    }
    cairo_set_source_rgba(cr, 0.85, 0.92, 1, 0.7);
    cairo_stroke(cr);
    label(cr, "splash " + numberText(index + 1) + "/" + numberText(count), 24, h - 6, 5, 40, {0.85, 0.9, 1});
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
                // The same ten-step star as in star(), with both radii taken from the height and
                // the centre 0.3 of the width from the left.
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
    cairo_move_to(cr, w * 0.35, 0);
    cairo_line_to(cr, w * 0.65, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb tint = hsv(0.14 + 0.02 * index, 0.3, 1);
    // The light is opaque at the top and fades to 0.15 at the lower edge. The index shifts the hue
    // by 0.02 at a time, so several beams differ slightly in tint.
    cairo_pattern_add_color_stop_rgba(p, 0, tint.r, tint.g, tint.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, tint.r, tint.g, tint.b, 0.15);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

namespace {

// The small tarantula, centred on (cx, cy), `size` points across; the legs step with `phase`.
void tarantula(cairo_t* cr, double cx, double cy, double size, double phase, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The body is drawn in units of which 48 make up the full width from foot to foot. It faces
    // right at angle 0, with the head on the positive x side. The save above and the restore at
    // the end leave the caller's transformation as it was.
    cairo_scale(cr, size / 48.0, size / 48.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.2);
    // Four legs a side, knees above the body and feet on the ground; the far side darker.
    for (int side = -1; side <= 1; side += 2) {
        // Side -1 is painted first and darker, so the near legs lie over the far ones, and the
        // body drawn afterwards hides the roots of both.
        cairo_set_source_rgb(cr, side < 0 ? 0.14 : 0.26, side < 0 ? 0.07 : 0.14, side < 0 ? 0.06 : 0.11);
        for (int leg = 0; leg < 4; ++leg) {
            // Neighbouring legs are a quarter turn apart and the two sides half a turn, so when a
            // leg on one side reaches forward its partner on the other reaches back. The foot
            // moves by up to 3 units and the knee by half of that.
            const double step = std::sin(phase + leg * kPi / 2 + (side > 0 ? kPi : 0)) * 3;
            // Roots lie 5 units apart, at x -8, -3, 2 and 7. The factor leg - 1.5 spreads the legs
            // outwards: before side and step are added, the first foot stands at -24.5 and the
            // last at 23.5, which gives the 48 units of width.
            const double rootX = -8 + 5 * leg;
            cairo_move_to(cr, rootX, 1);
            cairo_line_to(cr, rootX + (leg - 1.5) * 6 + side * 1.5 + step * 0.5, -9);
            cairo_line_to(cr, rootX + (leg - 1.5) * 11 + side * 2 + step, 13);
        }
        cairo_stroke(cr);
    }
    // Body and head, then eyes that smile.
    cairo_save(cr);
    // Stretching x turns the circle into the long hind part. It moves the centre as well, from -6
    // to -7.8, and is undone before the head is drawn.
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
    // As y grows downwards, angles between 0 and half a turn make the lower part of the circle,
    // which reads as a smile.
    cairo_arc(cr, 11.5, 1, 2, 0.2, kPi - 0.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A hill line across the whole width that repeats every 320 points.
void hillBand(cairo_t* cr, double width, double height, double top, double amplitude, int waves,
              double shift) {
    // Leaves the closed shape as the current path; the caller has to choose a colour and fill it.
    // The shape goes down to `height`, so everything below the hill line is covered.
    cairo_move_to(cr, 0, height);
    // The extra half point lets the line reach the right edge when the width is a little under a
    // multiple of 4: at 319.7 the last point is x 320. The two waves have weights 0.6 and 0.4, so
    // the line stays within `amplitude` of `top`. It repeats after 320 points because `waves` is a
    // whole number.
    for (double x = 0; x <= width + 0.5; x += 4) {
        const double a = 2 * kPi * x / 320.0;
        cairo_line_to(cr, x,
                      top + amplitude * (0.6 * std::sin(waves * a + shift) + 0.4 * std::sin(2 * waves * a)));
    }
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
}

// A firefly's glowing body with wings, centred on (cx, cy), r points across its halo.
void fireflyShape(cairo_t* cr, double cx, double cy, double r, bool neutral) {
    const Rgb glow = neutral ? Rgb{0.75, 0.95, 1.0} : Rgb{1.0, 0.95, 0.35};
    // r is the radius of the halo. The glow fades to fully clear at that radius, so the circle
    // filled with it shows no edge. Wings, head and tail are fractions of r and keep their
    // proportions at any size.
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(halo, 0, glow.r, glow.g, glow.b, 0.95);
    cairo_pattern_add_color_stop_rgba(halo, 0.45, glow.r, glow.g, glow.b, 0.45);
    cairo_pattern_add_color_stop_rgba(halo, 1, glow.r, glow.g, glow.b, 0);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, halo);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    // Wings and a dark head above the glowing tail.
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, cx + side * r * 0.22, cy - r * 0.18, r * 0.22, r * 0.12);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy - r * 0.32, r * 0.1, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.2, 0.15, 0.1);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy + r * 0.08, r * 0.16, 0, 2 * kPi);
    colour(cr, neutral ? Rgb{0.9, 1, 1} : Rgb{1, 1, 0.7});
    cairo_fill(cr);
}

// An arrow pointing up inside a w x h box at the origin, drawn with a dark outline.
void upArrow(cairo_t* cr, double w, double h, Rgb fill) {
    // The head takes the upper half of the box and the shaft the middle 36 percent of its width.
    // The arrow is drawn at the origin, so callers move it into place, and a point is kept free
    // around it for the outline.
    cairo_move_to(cr, w / 2, 1);
    cairo_line_to(cr, w - 1, h * 0.5);
    cairo_line_to(cr, w * 0.68, h * 0.5);
    cairo_line_to(cr, w * 0.68, h - 1);
    cairo_line_to(cr, w * 0.32, h - 1);
    cairo_line_to(cr, w * 0.32, h * 0.5);
    cairo_line_to(cr, 1, h * 0.5);
    cairo_close_path(cr);
    colour(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.05);
    cairo_set_line_width(cr, std::max(0.6, std::min(w, h) / 16));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

// Layer 5 and above is the opaque back; lower numbers paint only their hills, so that the layers
// behind show above them. Layer 0 is the nearest.
void endingLandscape(Canvas& c, int layer) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    if (layer >= 5) {
        // The far back: an evening sky, the setting sun and blue mountains.
        verticalGradient(cr, 0, 0, w, h, {0.36, 0.30, 0.62}, {0.98, 0.66, 0.42});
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
    // Layer 0 has five waves and layer 4 has one, always a whole number, which hillBand() needs
    // for its repeat after 320 points. The phase shifts by 1.3 a layer, so the hills do not line
    // up.
    hillBand(cr, w, h, h * 0.35, h * 0.25, 5 - layer, layer * 1.3);
    // `near` falls from 1 for layer 0 to 0.2 for layer 4. The colour goes from a dark green (0.12,
    // 0.36, 0.14) to a hazy (0.26, 0.46, 0.43).
    colour(cr, {0.30 - 0.18 * near, 0.48 - 0.12 * near, 0.50 - 0.36 * near});
    cairo_fill(cr);
    label(cr, "landscape layer " + numberText(layer), 40 + 40 * layer, h - std::min(10.0, h / 3),
          std::min(8.0, h / 3), 120, {0.95, 1, 0.85});
}

void endingTarantula(Canvas& c, int frame, int frames, bool climbing) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The slope rises 3 points for every 4: the climbing tarantula leans with it.
    const double angle = climbing ? -std::atan(0.75) : 0.0;
    // The negative angle, about 37 degrees, lifts the head on the right, to match the slope of
    // scene 0, which rises 164 points over 219. The tilted body needs more room, so it is drawn at
    // 0.8 of the size. Its legs go through one cycle in four frames.
    tarantula(cr, w / 2, h / 2 + (climbing ? 0 : 2), std::min(w, h * 1.5) * (climbing ? 0.8 : 1.0),
              2 * kPi * frame / 4.0, angle);
    label(cr, numberText(frame) + "/" + numberText(frames), w - 9, 5, 5, 18, {1, 1, 0.8});
}

void endingText(Canvas& c, const std::string& text) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 3);
    cairo_set_source_rgba(cr, 0.05, 0.04, 0.12, 0.6);
    cairo_fill(cr);
    label(cr, text, w / 2, h / 2, std::min(13.0, h * 0.4), w - 16, {1, 0.97, 0.88});
}

// Paints a still picture of the ending. Scenes 0, 2, 3 and 4 cover the screen; scene 1 and the
// last one paint parts only and are laid over another picture.
void endingScene(Canvas& c, int scene) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    switch (scene) {
        case 0: {  // the slope the tarantula climbs: it rises 3 points for every 4
            verticalGradient(cr, 0, 0, w, h, {0.55, 0.75, 0.95}, {0.90, 0.92, 0.85});
            // The slope's edge runs from (0, 164) to (219, 0), and 164 / 219 is 0.75.
            // endingTarantula() leans by the arc tangent of that value, so the two have to change
            // together.
            cairo_move_to(cr, 0, 164);
            cairo_line_to(cr, 219, 0);
            cairo_line_to(cr, w, 0);
            cairo_line_to(cr, w, h);
            cairo_line_to(cr, 0, h);
            cairo_close_path(cr);
            fillGradient(cr, 0, h, {0.45, 0.62, 0.30}, {0.25, 0.40, 0.18});
            label(cr, "up the slope", 250, 170, 14, 130, {1, 1, 0.85});
            break;
        }
        case 1: {  // the slope's foreground: rocks and grass along the bottom
            Random random(31);
            for (int i = 0; i < 12; ++i) {
                const double x = random.range(0, w), r = random.range(6, 16);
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
            cairo_arc(cr, 80, 48, 22, 0, 2 * kPi);  // a crescent
            // The second circle takes a bite out of the moon by painting it in a dark blue close
            // to the night sky, not by removing anything.
            colour(cr, {0.05, 0.06, 0.18});
            cairo_fill(cr);
            // The hills come after moon and stars and before the house, which stands on them with
            // its base at y 205.
            hillBand(cr, w, h, 195, 8, 2, 0.5);
            cairo_set_source_rgb(cr, 0.06, 0.10, 0.16);
            cairo_fill(cr);
            // The house at the end of the path, its window lit.
            cairo_rectangle(cr, 245, 160, 50, 45);
            cairo_set_source_rgb(cr, 0.18, 0.14, 0.20);
            cairo_fill(cr);
            cairo_move_to(cr, 240, 162);
            cairo_line_to(cr, 270, 135);
            cairo_line_to(cr, 300, 162);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_rectangle(cr, 275, 172, 12, 10);
            cairo_set_source_rgb(cr, 1, 0.85, 0.4);
            cairo_fill(cr);
            label(cr, "home by moonlight", 190, 24, 12, 200, {0.85, 0.9, 1});
            break;
        }
        case 3:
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
            // The trapdoor lies at x 150 to 250 and is 12 points thick. The open trapdoor in the
            // last scene and the one that swings down in endingAnimation() use the same numbers,
            // so the pictures fit over each other.
            cairo_rectangle(cr, 150, 0, 100, 12);
            cairo_set_source_rgb(cr, 0.50, 0.34, 0.20);
            cairo_fill(cr);
            for (int i = 0; i < 3; ++i) {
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
            // The light starts as wide as the opening, 100 points, and spreads to 150 at the floor
            // line, y 228.
            cairo_move_to(cr, 150, 12);
            cairo_line_to(cr, 250, 12);
            cairo_line_to(cr, 275, 228);
            cairo_line_to(cr, 125, 228);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.25);
            cairo_fill(cr);
            const double dashes[] = {4, 3};
            cairo_set_dash(cr, dashes, 2, 0);
            roundedRect(cr, 224, 84, 92, 112, 8);
            cairo_set_source_rgba(cr, 1, 1, 0.8, 0.8);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            // The dashes belong to the tap frame alone, so they are switched off again before
            // anything else is stroked.
            cairo_set_dash(cr, nullptr, 0, 0);
            label(cr, "tap here", 270, 140, 11, 84, {1, 1, 0.85});
            break;
        }
    }
}

// Paints one picture of an ending animation, with frames counted from 1. t runs from 0 to 1 over
// the animation, and the moments at which things happen are fractions of it, so they move along
// when the number of frames changes.
void endingAnimation(Canvas& c, int animation, int frame, int frames) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double t = frames > 1 ? double(frame - 1) / (frames - 1) : 0.0;
    const std::string count = numberText(frame) + "/" + numberText(frames);
    switch (animation) {
        case 0: {  // the girl and the tarantula walk home along the path
            // The girl goes from x 30 to 235 with the tarantula 30 points behind her, so the
            // tarantula starts out centred on the left edge. Both step in a cycle of four frames,
            // whatever the length of the walk.
            const double x = 30 + 205 * t;
            Pose pose;
            pose.facing = 0;
            pose.stride = std::sin(kPi * frame / 2.0);
            girl(cr, x, 206, 34, pose);
            tarantula(cr, x - 30, 198, 28, kPi * frame / 2.0, 0);
            label(cr, "homecoming " + count, 160, 228, 9, 200, {0.9, 0.9, 1});
            break;
        }
        case 1: {  // back in the room: the wardrobe opens and the girl steps out and stretches
            // The picture's origin lies at (139, 55) of the room; the wardrobe stands at (111, 5).
            const double open = std::min(1.0, t * 3);
            // The door is open at t = 1/3. The walk begins slightly earlier, at 0.3, and ends at
            // 0.6; clamp holds it at 0 before and at 1 after, which gives x 141 at the start and
            // 41 at the end.
            const double walk = std::clamp((t - 0.3) / 0.3, 0.0, 1.0);
            cairo_rectangle(cr, 111, 5, 60, 130);
            cairo_set_source_rgb(cr, 0.1, 0.05, 0.05);
            cairo_fill(cr);
            Pose pose;
            // She walks to the left and turns to the viewer once she has arrived. From t = 0.7 her
            // arms follow half a sine wave: up to the full height at 0.85 and down again at the
            // end.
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
            cairo_move_to(cr, 150, 0);
            // The free end moves on an arc about the hinge at (150, 0), from (250, 12) when closed
            // to (150, 100) when it hangs down. The dark opening behind it grows with t, up to 101
            // points wide.
            cairo_line_to(cr, 150 + 100 * std::cos(angle), 12 * std::cos(angle) + 100 * std::sin(angle));
            cairo_line_to(cr, 150 + 100 * std::cos(angle) + 4,
                          12 * std::cos(angle) + 100 * std::sin(angle) + 6);
            cairo_line_to(cr, 154, 12);
            cairo_close_path(cr);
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
            // Her frame's x in the attic is turned into this picture's by taking away the origin,
            // and half the frame width leads to her middle: 250 - 139 + 18 = 129. The feet keep
            // their y, as the picture starts at the attic's top.
            girl(cr, 250 - 139 + 18, 226, 76, her);
            const double fall = std::min(1.0, t / 0.6);
            // Squaring makes the chest speed up: halfway through the fall, at t = 0.3, it has
            // covered a quarter of the distance. It starts with its lower edge at y 12, just under
            // the ceiling, and the rest of its 62 points above the picture.
            double bottom = 12 + (h - 12) * fall * fall;
            // The bounce lasts from 0.6 to 0.8 and lifts the chest by up to 14 points at 0.7. The
            // sine is 0 at both ends, so it joins the fall and the rest without a jump.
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
            // The greeting appears in the last frame alone, the same one in which she raises her
            // arms fully.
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

void endingGirl(Canvas& c, int frames) {
    cairo_t* cr = c.cr();
    const double fw = c.width() / frames, h = c.height();
    for (int i = 0; i < frames; ++i) {
        Pose pose;
        // More than one frame means a walk to the right, spread as one full cycle over the strip;
        // a single frame shows her standing and facing the viewer.
        pose.facing = frames > 1 ? 0 : 1;
        pose.stride = frames > 1 ? std::sin(2 * kPi * i / frames) : 0;
        girl(cr, fw * i + fw / 2, h - 1, h - 4, pose);
    }
}

void arrow(Canvas& c, int direction) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Directions are quarter turns clockwise from up: 1 is right, 2 down, 3 left. `direction & 3`
    // wraps larger numbers.
    cairo_rotate(cr, kPi / 2 * (direction & 3));
    const bool across = direction % 2 == 1;
    // Sideways arrows are laid out with width and height exchanged, so that they fill the canvas
    // after the turn. For a canvas of 40 x 20 and direction 1 the arrow is drawn 20 wide and 40
    // high, then turned to cover 40 x 20.
    const double aw = across ? h : w, ah = across ? w : h;
    cairo_translate(cr, -aw / 2, -ah / 2);
    upArrow(cr, aw, ah, {1.0, 0.85, 0.3});
    cairo_restore(cr);
}

void slideHint(Canvas& c, int frames) {
    cairo_t* cr = c.cr();
    const double fw = c.width() / frames, h = c.height();
    for (int f = 0; f < frames; ++f) {
        cairo_save(cr);
        cairo_translate(cr, f * fw, 0);
        cairo_rectangle(cr, 0, 0, fw, h);
        cairo_clip(cr);
        // A faint track and the fingertip climbing it.
        cairo_save(cr);
        // The arrow's box is moved into the middle of the frame, 40 percent of its width and 84 of
        // its height. It is painted before the fingertip, which lies over it.
        cairo_translate(cr, fw * 0.3, h * 0.08);
        upArrow(cr, fw * 0.4, h * 0.84, {1.0, 0.9, 0.6});
        cairo_restore(cr);
        const double t = frames > 1 ? double(f) / (frames - 1) : 0.0;
        // The fingertip climbs from 0.85 of the height in the first frame to 0.15 in the last; a
        // single frame leaves it at the bottom.
        const double y = h * (0.85 - 0.7 * t);
        cairo_arc(cr, fw / 2, y, std::min(fw, h) * 0.16, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        label(cr, numberText(f + 1) + "/" + numberText(frames), fw / 2, h - 3, std::min(5.0, h / 6), fw - 1,
              {1, 1, 0.8});
        cairo_restore(cr);
    }
}

void glyphStrip(Canvas& c, const std::string& glyphs) {
    cairo_t* cr = c.cr();
    // The width is shared equally, one cell per byte of the string: ten digits on 100 points get
    // cells of 10, centred at 5, 15 and so on. For an empty string the divisor becomes 1 and the
    // loop draws nothing.
    const double cw = c.width() / std::max<std::size_t>(1, glyphs.size()), h = c.height();
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        label(cr, glyphs.substr(i, 1), cw * (double(i) + 0.5), h / 2, h * 0.9, cw - 0.5, {1.0, 0.92, 0.4});
}

void toggle(Canvas& c, const std::string& name) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    framedBox(cr, {1, 1, w - 2, h - 2}, std::min(w, h) * 0.25, {0.35, 0.75, 0.95}, {0.15, 0.40, 0.70},
              {0.05, 0.15, 0.35});
    label(cr, name, w / 2, h * 0.33, h * 0.3, w - 3);
    label(cr, "on/off", w / 2, h * 0.72, h * 0.26, w - 3, {1, 1, 0.75});
}

void ripple(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2, cy = c.height() / 2, r = std::min(cx, cy);
    for (int i = 1; i <= 3; ++i) {
        cairo_arc(cr, cx, cy, r * i / 3.0 - 1, 0, 2 * kPi);
        // Outer rings are fainter, with alpha 0.75, 0.5 and 0.25. For a radius of 30 the rings lie
        // at 9, 19 and 29.
        cairo_set_source_rgba(cr, 1, 1, 1, 1.0 - 0.25 * i);
        cairo_set_line_width(cr, std::max(0.8, r / 10));
        cairo_stroke(cr);
    }
}

void countPopup(Canvas& c, int columns, int rows, int total) {
    cairo_t* cr = c.cr();
    const double cw = c.width() / columns, ch = c.height() / rows;
    for (int f = 0; f < columns * rows; ++f) {
        cairo_save(cr);
        // Cells run down the columns here, not along the rows as in sheet(): with five rows, f = 7
        // goes to column 1, row 2, and shows the count 8.
        cairo_translate(cr, (f / rows) * cw, (f % rows) * ch);
        framedBox(cr, {0.5, 0.5, cw - 1, ch - 1}, std::min(cw, ch) * 0.3, {0.12, 0.10, 0.30},
                  {0.05, 0.04, 0.15}, {1.0, 0.85, 0.35});
        // The firefly takes a square as wide as the cell is high, and the count is centred in what
        // remains to its right, so a cell has to be clearly wider than high. `total` is only
        // printed and may differ from the number of cells.
        fireflyShape(cr, ch * 0.5, ch * 0.5, ch * 0.42, false);
        label(cr, numberText(f + 1) + "/" + numberText(total), ch + (cw - ch) / 2, ch / 2, ch * 0.42,
              cw - ch - 3, {1, 0.95, 0.6});
        cairo_restore(cr);
    }
}

void firefly(Canvas& c, bool neutral) {
    const double cx = c.width() / 2, cy = c.height() / 2;
    fireflyShape(c.cr(), cx, cy, std::min(cx, cy), neutral);
}

}  // namespace paint
