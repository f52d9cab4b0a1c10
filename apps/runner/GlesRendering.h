#pragma once

#include <string>

// Registers the GLES backend (an EGL pbuffer context of the frame's size, made once and kept for the
// run) as the runner's drawing backend, with the tester's overlay laid over every frame when
// `overlay`; false, with *error, when this build has no GLES (or, for the overlay, no SDL).
bool useGlesRendering(bool overlay, std::string* error);
