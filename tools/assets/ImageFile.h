#pragma once

#include <cairo.h>

#include <string>

// A picture being painted: a Cairo image surface of whole pixels, drawn on in design points.
class Canvas {
  public:
    // widthPoints x heightPoints design points at `scale` pixels per point, fully transparent.
    Canvas(double widthPoints, double heightPoints, int scale);
    // Exactly widthPixels x heightPixels, drawn on in points of `scale` pixels.
    static Canvas ofPixels(int widthPixels, int heightPixels, int scale);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int widthPixels() const { return widthPixels_; }
    int heightPixels() const { return heightPixels_; }
    // The canvas size in design points.
    double width() const { return double(widthPixels_) / scale_; }
    double height() const { return double(heightPixels_) / scale_; }
    int scale() const { return scale_; }

    // Both return false when the file cannot be written completely.
    bool writePng(const std::string& file);
    // Flattens onto black (JPEG has no transparency).
    bool writeJpeg(const std::string& file, int quality = 88);

  private:
    Canvas(int widthPixels, int heightPixels, int scale, bool);
    int widthPixels_;
    int heightPixels_;
    int scale_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};
