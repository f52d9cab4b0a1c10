#pragma once

// What the tests that draw the generated pack headless share.
#include <string>

#include "app/HeadlessGame.h"
#include "platform/sdl/SdlBackend.h"

namespace shots {

// The pack the build generated.
inline std::string generatedPack() {
    return std::string(MUSICOM_BINARY_DIR) + "/assets";
}

// Headless games made from now on draw through the SDL backend into memory.
inline void drawInMemory() {
    HeadlessGame::setRenderingBackendFactory([](int w, int h, std::string* error) {
        platform::Backend backend = platform::sdl::makeOffscreenBackend(w, h, false);
        if (!backend.renderer && error) *error = "no memory surface";
        return backend;
    });
}

}  // namespace shots
