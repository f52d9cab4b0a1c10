#pragma once

// The entry points the platform shell calls (the JNI wrappers, the desktop game and the headless
// driver all go through these). The caller installs a backend in the director first.
namespace native {

// Load hook: keeps the Java VM handle and returns the native interface version (0x10004).
int onLoad(void* javaVM);
// Renderer ready, with the surface size in pixels: starts the game the first time, and handles a
// recreated graphics context afterwards.
void rendererReady(int widthPixels, int heightPixels);
// One frame of the frame clock.
void renderFrame();
// Touch events in surface pixels (origin top-left, y down).
void touchBegan(int id, float x, float y);
void touchMoved(int id, float x, float y);
void touchEnded(int id, float x, float y);
void touchCancelled(int id);
void backKey();
// The app goes to the background / comes back to the foreground.
void pause();
void resume();
// Whether the game asked to quit (the back key on a splash or the menu).
bool hasEnded();
// Destroys the application object and tears the game down (audio shut down, director reset, every
// class-wide value back to its start value).
void shutdown();

}  // namespace native
