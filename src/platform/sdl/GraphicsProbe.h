#pragma once

#include <string>

namespace platform::sdl {

// What the machine has to draw a window with, found without keeping a graphics driver loaded in
// this process: OpenGL is asked in a child process, whose memory goes with it.
struct GraphicsInfo {
    // A GPU's render node (/dev/dri/renderD*, or NVIDIA's /dev/nvidiactl) this process can open.
    bool gpuDevice = false;
    // GL_RENDERER of an OpenGL context on the display ("llvmpipe (LLVM 15.0.6, 256 bits)", ...);
    // empty when there is no GPU device to ask about, or no context opens.
    std::string glRenderer;
};

// Call before SDL's video is started in this process: the OpenGL question forks.
GraphicsInfo probeGraphics();

}  // namespace platform::sdl
