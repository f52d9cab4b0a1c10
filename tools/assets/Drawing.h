#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Geometry.h"
#include "ImageFile.h"

// The drawing helpers the painters share: colours, a seeded random source, shapes, gradients and
// outlined text. All draw on a Cairo context in design points.
namespace paint {

inline constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

// The colour of `hue` (0..1, wrapping round) at saturation s and value v.
Rgb hsv(double hue, double s, double v);
void colour(cairo_t* cr, Rgb c, double alpha = 1.0);

// A generator of our own with a fixed seed per picture, so the art never depends on the C library.
class Random {
  public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double unit() {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24);
    }
    double range(double a, double b) { return a + (b - a) * unit(); }

  private:
    std::uint32_t state_;
};

// A closed ellipse centred on (cx, cy) with radii rx and ry, added to the path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A closed polygon through `corners`, added to the path.
void polygon(cairo_t* cr, std::initializer_list<Point> corners);
// A rectangle whose corners are rounded by r (at most half a side), added to the path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Selects the labels' bold font at `size`, unhinted, so that text keeps its shape at every scale.
void useFont(cairo_t* cr, double size);
// Text centred on (cx, cy), shrunk to fit maxWidth, drawn with a dark outline so it reads on any
// ground.
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth,
           Rgb fill = {1, 1, 1}, Rgb outline = {0.05, 0.05, 0.1});
// Text centred on (cx, cy), shrunk to fit `maxWidth`, outlined so it reads on any ground.
void text(Canvas& c, const std::string& text, double cx, double cy, double size, double maxWidth);
// Fills the current path with a gradient running down from y to y + h.
void fillGradient(cairo_t* cr, double y, double h, Rgb top, Rgb bottom);
// A rectangle filled with a gradient running down it.
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
// Paints `frames` frames side by side, each frameWidth x height points: paintFrame(f) draws frame f
// with the frame's top-left corner as the origin, clipped to the frame.
template <typename PaintFrame>
void eachFrame(cairo_t* cr, int frames, double frameWidth, double height, PaintFrame&& paintFrame) {
    for (int f = 0; f < frames; ++f) {
        cairo_save(cr);
        cairo_translate(cr, f * frameWidth, 0);
        cairo_rectangle(cr, 0, 0, frameWidth, height);
        cairo_clip(cr);
        paintFrame(f);
        cairo_restore(cr);
    }
}
// A rounded box filled with a gradient running down it, framed by a one-point border.
void framedBox(cairo_t* cr, Box b, double radius, Rgb top, Rgb bottom, Rgb border);
// The decimal digits of n.
std::string numberText(int n);

}  // namespace paint
