#pragma once

#include <string>

// Registers the GLES backend (an EGL pbuffer context of the frame's size, made once and kept for the
// run) as the runner's drawing backend; false, with *error, when this build has no GLES.
bool useGlesRendering(std::string* error);
