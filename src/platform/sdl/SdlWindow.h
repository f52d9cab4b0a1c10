#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Backend.h"

struct SDL_Window;

namespace platform::sdl {

// What happened in the window, in the terms a game shell needs. Pointer positions are frame pixels
// (origin top-left, y down) even when the frame is shown scaled, e.g. full screen.
struct WindowEvent {
    enum class Type {
        Quit,              // the window was closed (or the process interrupted)
        PointerDown,       // left button pressed on the frame (presses on the side bars are dropped)
        PointerMove,       // moved while the left button is held, kept to the frame
        PointerUp,         // left button released, kept to the frame
        Back,              // Escape or Backspace
        ToggleFullscreen,  // F11
        Screenshot,        // F12
        ToggleOverlay,     // F3
        Minimized,
        Restored,  // shown again after being minimised
    };
    Type type = Type::Quit;
    float x = 0.f;
    float y = 0.f;
};

// A desktop window showing a frame of fixed pixel size, letterboxed when the window is larger.
class Window {
  public:
    // Opens a window whose frame is wPx x hPx pixels, with SDL_CreateWindow's extraFlags (e.g.
    // SDL_WINDOW_OPENGL for a GL context of its own). Null, with the reason in *error, when there is
    // no display to open it on.
    static std::unique_ptr<Window> open(const std::string& title, int wPx, int hPx, std::string* error,
                                        std::uint32_t extraFlags = 0);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A backend that draws into this window's frame, reads pictures and sounds from the asset
    // folder and plays sound through SDL_mixer when withSound (silently when no output opens).
    // Its renderer is null when the window cannot be drawn into; *error says why. It draws with
    // SDL's render driver of that name, or SDL's default for an empty one (SdlRenderer::createForWindow).
    Backend makeBackend(bool withSound, std::string* error = nullptr, const std::string& renderDriver = "");

    // The SDL window, for a GL context made on it.
    std::shared_ptr<SDL_Window> sdlWindow() const { return window_; }
    int frameWidth() const { return frameW_; }
    int frameHeight() const { return frameH_; }

    // The next pending event, if any.
    bool pollEvent(WindowEvent& event);

    void setFullscreen(bool on);
    bool isFullscreen() const;
    // Queues an F12 press as if it came from the keyboard.
    void pushScreenshotKey();
    // Queues the press of the key that makes a Back (Escape), ToggleFullscreen (F11), Screenshot
    // (F12) or ToggleOverlay (F3) event, as if it came from the keyboard; nothing for other types.
    void pushKey(WindowEvent::Type type);

  private:
    Window(std::shared_ptr<SDL_Window> window, int w, int h);
    bool translate(const void* sdlEvent, WindowEvent& event);
    // Window coordinates to frame pixels; false when outside the frame.
    bool toFrame(int windowX, int windowY, WindowEvent& event) const;

    std::shared_ptr<SDL_Window> window_;
    int frameW_;
    int frameH_;
    bool pointerDown_ = false;
    bool minimized_ = false;
};

}  // namespace platform::sdl
