#pragma once

#include <memory>
#include <string>

namespace platform::egl {

// An OpenGL ES 2 context with no display: Mesa's surfaceless EGL platform (else the default
// display), drawing into a pbuffer of a fixed size, current on the thread that made it. For the
// headless runner, tests and benchmarks; a phone's shell makes its own context.
class HeadlessGl {
  public:
    // Null, with *error, when no EGL display or GLES 2 context can be made here.
    static std::unique_ptr<HeadlessGl> create(int wPx, int hPx, std::string* error = nullptr);
    ~HeadlessGl();
    HeadlessGl(const HeadlessGl&) = delete;
    HeadlessGl& operator=(const HeadlessGl&) = delete;

    // The context and its pbuffer are destroyed and made anew (of wPx x hPx), as a phone loses
    // its context: every object of the old one is gone. False when the new one cannot be made.
    bool recreate(int wPx, int hPx);
    // Makes the context current on the calling thread again.
    bool makeCurrent();
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    HeadlessGl() = default;
    bool make(int wPx, int hPx, std::string* error);
    void destroy();

    void* display_ = nullptr;
    void* config_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform::egl
