#pragma once

#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/sdl/SdlWindow.h"

// The window and backend of `--renderer gles`: a window with an OpenGL ES 2 context made by SDL,
// drawn into by the GLES backend (pictures decoded with libpng and libjpeg-turbo) and shown with a
// buffer swap, sound through SDL_mixer. Null / no renderer, with *error, when this build has no GLES
// or the machine makes no GLES 2 context.
std::unique_ptr<platform::sdl::Window> openGlesWindow(const std::string& title, int wPx, int hPx,
                                                      std::string* error);
platform::Backend makeGlesWindowBackend(platform::sdl::Window& window, bool withSound, std::string* error);
