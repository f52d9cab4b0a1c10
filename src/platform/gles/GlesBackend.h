#pragma once

// The OpenGL ES 2 backend: pictures decoded with libpng and libjpeg-turbo (ahead on a worker
// thread), drawn with GLES 2 into the context current on the calling thread. Sound is the caller's.
#include <string>

#include "platform/Backend.h"
#include "platform/gles/GlesImageSource.h"
#include "platform/gles/GlesRenderer.h"

namespace platform::gles {

// The image source and renderer of a wPx x hPx frame on the current context, sharing one loader;
// the renderer is null (with *error) when the context cannot run it. No audio device.
Backend makeBackend(int wPx, int hPx, std::string* error = nullptr, GlesRenderer::Output output = {});

// The GLES renderer of the director's current backend, or null when another backend is installed.
GlesRenderer* currentRenderer();

}  // namespace platform::gles
