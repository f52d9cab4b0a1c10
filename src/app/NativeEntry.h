#pragma once

// The entry points the platform shell calls (the JNI wrappers, the desktop game and the headless
// driver all go through these). The caller installs a backend in the director first.
namespace native {

// The largest surface side taken, in pixels; a side outside 1..MAX_SURFACE_SIDE is clamped into it.
constexpr int MAX_SURFACE_SIDE = 16384;

// Load hook: keeps the Java VM handle and returns the native interface version (0x10004).
int onLoad(void* javaVM);
// Renderer ready, with the surface size in pixels: starts the game the first time, and handles a
// recreated graphics context afterwards, taking the surface's new size.
void rendererReady(int widthPixels, int heightPixels);
// One frame of the frame clock. Once the game has asked to quit, the saves still being written are
// finished before this returns.
void renderFrame();
// Touch events in surface pixels (origin top-left, y down). A position that is not a number within
// reach of the surface is dropped (an end there cancels the touch).
void touchBegan(int id, float x, float y);
void touchMoved(int id, float x, float y);
void touchEnded(int id, float x, float y);
void touchCancelled(int id);
void backKey();
// The app goes to the background (the saves still being written are finished before this returns) /
// comes back to the foreground.
void pause();
void resume();
// Whether the game asked to quit (the back key on a splash or the menu).
bool hasEnded();
// Destroys the application object and tears the game down (audio shut down, director reset, every
// class-wide value back to its start value), after the saves still being written; the file writer's
// thread ends.
void shutdown();

}  // namespace native
