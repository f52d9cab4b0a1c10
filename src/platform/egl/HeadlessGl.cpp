/*
 * Sets up an OpenGL ES 2 context that draws into an off-screen pbuffer, so no window is needed.
 * create picks a display and a configuration once, then make builds the context and surface and
 * binds them to the calling thread. recreate repeats only the make step after destroy, reusing the
 * stored display and configuration.
 */
#include "platform/egl/HeadlessGl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace platform::egl {

namespace {

std::string eglFault(const char* what) {
    char code[16];
    // eglGetError also resets the stored error, so this must run before another EGL call replaces
    // the code of the failed one.
    std::snprintf(code, sizeof code, "0x%04x", unsigned(eglGetError()));
    return std::string(what) + " (EGL error " + code + ")";
}

// Matches whole names in a space-separated list: looking for "EGL_a" in "EGL_a_b EGL_a" passes
// over the first hit, which is followed by '_', and accepts the second. A null list, which
// eglQueryString returns on failure, holds nothing.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

// Prefers Mesa's surfaceless platform, which works without a display server, and falls back to the
// default display when the extension, its entry point or the display is unavailable.
EGLDisplay openDisplay() {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY) return display;
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

std::unique_ptr<HeadlessGl> HeadlessGl::create(int wPx, int hPx, std::string* error) {
    std::unique_ptr<HeadlessGl> gl(new HeadlessGl());
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        if (error) *error = eglFault("no EGL display");
        return nullptr;
    }
    // Stored only once initialisation has succeeded; until then destroy returns at once, so the
    // early return above makes no EGL calls on a display that isn't ready.
    gl->display_ = display;
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1 ||
        !eglBindAPI(EGL_OPENGL_ES_API)) {
        if (error) *error = eglFault("no EGL configuration with GLES 2 and a pbuffer");
        return nullptr;
    }
    gl->config_ = config;
    // On failure the unique_ptr destroys the object, whose destructor frees whatever make had
    // already created.
    if (!gl->make(wPx, hPx, error)) return nullptr;
    return gl;
}

// Needs display_ and config_ set, and no live context or surface, since it overwrites both
// handles. A failure part way leaves the earlier handles in place for destroy to free.
bool HeadlessGl::make(int wPx, int hPx, std::string* error) {
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, contextAttributes);
    if (context_ == EGL_NO_CONTEXT) {
        context_ = nullptr;
        if (error) *error = eglFault("cannot make a GLES 2 context");
        return false;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, wPx, EGL_HEIGHT, hPx, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config_, surfaceAttributes);
    if (surface_ == EGL_NO_SURFACE) {
        surface_ = nullptr;
        if (error) *error = eglFault("cannot make a pbuffer");
        return false;
    }
    width_ = wPx;
    height_ = hPx;
    if (!makeCurrent()) {
        if (error) *error = eglFault("cannot make the context current");
        return false;
    }
    return true;
}

bool HeadlessGl::makeCurrent() {
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

void HeadlessGl::destroy() {
    if (!display_) return;
    // Unbinds first, because EGL puts off the real destruction of a context or surface while it is
    // current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    // Cleared handles make a second call harmless, while display_ and config_ stay for recreate.
    surface_ = context_ = nullptr;
}

// Textures, programs and buffers of the old context are gone afterwards and must be made again by
// their owners. The reason for a failure isn't reported, only false.
bool HeadlessGl::recreate(int wPx, int hPx) {
    destroy();
    return make(wPx, hPx, nullptr);
}

HeadlessGl::~HeadlessGl() {
    destroy();
    // The display stays initialised: another context of this process may still use it.
}

}  // namespace platform::egl
