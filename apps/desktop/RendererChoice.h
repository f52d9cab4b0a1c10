#pragma once

#include <string>

#include "platform/sdl/GraphicsProbe.h"

// The renderers the desktop game can draw its window with (--renderer NAME).
enum class RendererOption {
    Auto,      // picked from what the machine has (pickRenderer)
    Software,  // SDL's software renderer, shown through the window's surface (X shared memory)
    OpenGL,    // SDL's OpenGL renderer
    Sdl,       // whatever SDL picks by itself: its first accelerated renderer, else the software one
    Gles,      // the phone library's OpenGL ES 2 renderer, in a context SDL makes
};

// The names --renderer takes, as "auto, software, opengl, sdl or gles".
std::string rendererOptionNames();
bool parseRendererOption(const std::string& name, RendererOption& option);
std::string rendererOptionName(RendererOption option);

// A renderer to draw with and why it was taken.
struct RendererPick {
    RendererOption renderer = RendererOption::Sdl;
    std::string reason;
};

// An OpenGL renderer string of Mesa's or another software rasteriser (llvmpipe, softpipe, swrast, ...):
// OpenGL drawn by the CPU, slower than SDL's own software drawing.
bool isSoftwareRasteriser(const std::string& glRenderer);

// The renderer asked for; for Auto, OpenGL when the machine has a GPU whose OpenGL is not a software
// rasteriser, else the software renderer.
RendererPick pickRenderer(RendererOption asked, const platform::sdl::GraphicsInfo& machine);

// SDL's render driver name for a picked renderer ("software", "opengl"; empty: SDL's own choice, and
// for gles, which draws without SDL's renderers).
std::string sdlRenderDriver(RendererOption option);
