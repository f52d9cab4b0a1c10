/*
 * Opens an SDL window, turns SDL's raw event queue into the few events a game shell needs, and
 * builds the backend that draws into the window. The window is held by a shared pointer that a
 * renderer also keeps, and its deleter closes SDL's video subsystem after destroying it. Events
 * flow from pollEvent through translate, which uses toFrame to map pointer positions to frame
 * pixels. Two flags carried from event to event pair presses with releases and minimising with
 * restoring. Synthetic key presses enter the same queue, so they take the same path as real ones.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/ImageLoader.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlImageSource.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform::sdl {

std::unique_ptr<Window> Window::open(const std::string& title, int wPx, int hPx, std::string* error,
                                     std::uint32_t extraFlags) {
    if (wPx <= 0 || hPx <= 0) {
        if (error) *error = "the window size must be positive";
        return nullptr;
    }
    // A click that focuses the window is also a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL counts these calls, so each way out from here on needs one matching SDL_QuitSubSystem:
    // the failure returns make it themselves, and after success the window's deleter does.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; a window there is no window,
    // unless someone asked for that driver by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER=dummy the names match and the window opens; with the variable unset,
    // asked is null and the same driver is refused.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
        if (error) *error = "no X11 or Wayland display found";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Window* raw =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wPx, hPx, extraFlags);
    if (!raw) {
        // The message is copied before the subsystem is shut down, as SDL calls made there could
        // replace it.
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Shared with the renderer drawn on it: the window goes when the last of the two does.
    std::shared_ptr<SDL_Window> window(raw, [](SDL_Window* w) {
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    });
    return std::unique_ptr<Window>(new Window(std::move(window), wPx, hPx));
}

Window::Window(std::shared_ptr<SDL_Window> window, int w, int h)
    : window_(std::move(window)), frameW_(w), frameH_(h) {}

Window::~Window() = default;

// The image source and the renderer share one loader, so pictures decoded ahead through it are
// there for the renderer to draw. The backend comes back with its images and audio set even when
// the renderer is null, so callers must check that member.
Backend Window::makeBackend(bool withSound, std::string* error, const std::string& renderDriver) {
    Backend backend;
    auto loader = std::make_shared<ImageLoader>();
    backend.images = std::make_unique<SdlImageSource>(loader);
    backend.renderer = SdlRenderer::createForWindow(window_, frameW_, frameH_, error, loader, renderDriver);
    backend.audio = std::make_unique<SdlAudioDevice>(withSound);
    return backend;
}

// Writes the clamped position even when it returns false, which lets a drag carry on outside the
// frame. For an 800x600 frame in a 1600x900 window of equal pixel size, the picture is 1200x900 at
// x 200: a pointer at (800, 450) gives (400, 300), while one at x 100 gives about -67, stored as 0
// and reported as outside.
bool Window::toFrame(int windowX, int windowY, WindowEvent& event) const {
    int winW = 0, winH = 0, pixW = 0, pixH = 0;
    SDL_GetWindowSize(window_.get(), &winW, &winH);
    SDL_GetWindowSizeInPixels(window_.get(), &pixW, &pixH);
    // Mouse positions come in window units, which can be larger than pixels on high-density
    // displays: 100 in a window 800 wide with 1600 pixels becomes 200.
    const double px = winW > 0 ? windowX * double(pixW) / winW : windowX;
    const double py = winH > 0 ? windowY * double(pixH) / winH : windowY;
    const Viewport vp = letterbox(frameW_, frameH_, pixW, pixH);
    const double fx = (px - vp.x) * frameW_ / vp.w;
    const double fy = (py - vp.y) * frameH_ / vp.h;
    event.x = float(std::clamp(fx, 0.0, double(frameW_ - 1)));
    event.y = float(std::clamp(fy, 0.0, double(frameH_ - 1)));
    return fx >= 0 && fy >= 0 && fx < frameW_ && fy < frameH_;
}

bool Window::translate(const void* sdlEvent, WindowEvent& event) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    using Type = WindowEvent::Type;
    switch (e.type) {
        case SDL_QUIT:
            event.type = Type::Quit;
            return true;
        case SDL_KEYDOWN:
            // A held key sends repeats; dropping them keeps a long F11 press from toggling more
            // than once.
            if (e.key.repeat) return false;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE:
                case SDLK_AC_BACK:
                    event.type = Type::Back;
                    return true;
                case SDLK_F11:
                    event.type = Type::ToggleFullscreen;
                    return true;
                case SDLK_F12:
                    event.type = Type::Screenshot;
                    return true;
                case SDLK_F3:
                    event.type = Type::ToggleOverlay;
                    return true;
                default:
                    return false;
            }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || pointerDown_) return false;
            // A press on the side bars leaves pointerDown_ false, so the moves and the release
            // that follow it are dropped too.
            if (!toFrame(e.button.x, e.button.y, event)) return false;
            pointerDown_ = true;
            event.type = Type::PointerDown;
            return true;
        case SDL_MOUSEMOTION:
            if (!pointerDown_) return false;
            toFrame(e.motion.x, e.motion.y, event);
            event.type = Type::PointerMove;
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !pointerDown_) return false;
            // The result is ignored so that a release outside the frame still ends the press, at
            // the nearest edge.
            toFrame(e.button.x, e.button.y, event);
            pointerDown_ = false;
            event.type = Type::PointerUp;
            return true;
        case SDL_WINDOWEVENT:
            // Some window managers only unmap a minimised window: hidden counts as minimised.
            if ((e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) &&
                !minimized_) {
                // One minimise can send both events; the flag lets through the first and also
                // swallows a SHOWN event that follows no minimise.
                minimized_ = true;
                event.type = Type::Minimized;
                return true;
            }
            if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                 e.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
                minimized_) {
                minimized_ = false;
                event.type = Type::Restored;
                return true;
            }
            return false;
        default:
            return false;
    }
}

// Skips events that translate to nothing until one does or the queue is empty. Read event only
// after true: its default type is Quit.
bool Window::pollEvent(WindowEvent& event) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        event = WindowEvent{};
        if (translate(&e, event)) return true;
    }
    return false;
}

void Window::setFullscreen(bool on) {
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::isFullscreen() const {
    // This constant includes the plain SDL_WINDOW_FULLSCREEN bit, so either kind of full screen
    // answers true.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::pushScreenshotKey() {
    pushKey(WindowEvent::Type::Screenshot);
}

// The reverse of the key table in translate; the two must change together.
void Window::pushKey(WindowEvent::Type type) {
    SDL_Keycode sym = SDLK_UNKNOWN;
    switch (type) {
        case WindowEvent::Type::Back:
            sym = SDLK_ESCAPE;
            break;
        case WindowEvent::Type::ToggleFullscreen:
            sym = SDLK_F11;
            break;
        case WindowEvent::Type::Screenshot:
            sym = SDLK_F12;
            break;
        case WindowEvent::Type::ToggleOverlay:
            sym = SDLK_F3;
            break;
        default:
            return;
    }
    // Zeroing leaves repeat at 0, without which translate would drop the press.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window_.get());
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
}

}  // namespace platform::sdl
