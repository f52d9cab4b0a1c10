#pragma once

// The SDL2 backend: pictures through SDL_image, drawing through SDL's renderer into a window or a
// memory surface, sound through SDL_mixer.
#include "platform/Backend.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlImageSource.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {

// Draws into a wPx x hPx memory surface with the software renderer: needs no display, and the
// renderer's saveScreenshot writes the last frame as PNG. Silent unless withSound, in which case
// sound goes to the audio output when one opens. The renderer is null if the surface cannot be made.
Backend makeOffscreenBackend(int wPx, int hPx, bool withSound = false);

// The SDL renderer of the director's current backend, or null when another backend is installed.
SdlRenderer* currentRenderer();
SdlAudioDevice* currentAudio();

}  // namespace platform::sdl
