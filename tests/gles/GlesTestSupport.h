#pragma once

// What the tests of the GLES backend share: a GLES 2 context without a display (an EGL pbuffer),
// made once per process and current on the test's thread.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/egl/HeadlessGl.h"

namespace glestest {

// The process's context, with a pbuffer of at least wPx x hPx; null when none can be made here.
inline platform::egl::HeadlessGl* context(int wPx, int hPx, std::string* error = nullptr) {
    static std::unique_ptr<platform::egl::HeadlessGl> gl;
    static std::string why;
    if (!gl) gl = platform::egl::HeadlessGl::create(wPx, hPx, &why);
    if (gl && (gl->width() < wPx || gl->height() < hPx) && !gl->recreate(wPx, hPx)) gl.reset();
    if (error) *error = why;
    return gl.get();
}

}  // namespace glestest

// Makes the context current, or ends the test: a failure on x86-64, where Mesa's EGL must run (CI
// installs it), a skip elsewhere (an emulated ARM build may have no EGL display).
#if defined(__x86_64__)
#define GLES_REQUIRE_CONTEXT(w, h)                                                       \
    do {                                                                                 \
        std::string glWhy;                                                               \
        if (!glestest::context((w), (h), &glWhy)) FAIL() << "no EGL context: " << glWhy; \
    } while (0)
#else
#define GLES_REQUIRE_CONTEXT(w, h)                                                             \
    do {                                                                                       \
        std::string glWhy;                                                                     \
        if (!glestest::context((w), (h), &glWhy)) GTEST_SKIP() << "no EGL context: " << glWhy; \
    } while (0)
#endif
