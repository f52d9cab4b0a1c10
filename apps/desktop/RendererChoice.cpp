/*
 * Turns the word given to --renderer into an option, and an option into the renderer to draw with.
 * One table pairs names with options; parsing, naming and the list of names all read it, so they
 * cannot disagree. An Auto choice is settled from the probed graphics facts, and the option picked
 * then gives the driver name handed to SDL.
 */
#include "RendererChoice.h"

#include <algorithm>
#include <cctype>

namespace {

struct Named {
    const char* name;
    RendererOption option;
};
constexpr Named kNames[] = {
    {"auto", RendererOption::Auto},     {"software", RendererOption::Software},
    {"opengl", RendererOption::OpenGL}, {"sdl", RendererOption::Sdl},
    {"gles", RendererOption::Gles},
};

}  // namespace

std::string rendererOptionNames() {
    std::string names;
    constexpr std::size_t count = sizeof kNames / sizeof kNames[0];
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) names += i + 1 == count ? " or " : ", ";
        names += kNames[i].name;
    }
    return names;
}

bool parseRendererOption(const std::string& name, RendererOption& option) {
    // The match is exact, case included; on an unknown name `option` keeps the value it had.
    for (const Named& n : kNames)
        if (name == n.name) {
            option = n.option;
            return true;
        }
    return false;
}

std::string rendererOptionName(RendererOption option) {
    for (const Named& n : kNames)
        if (n.option == option) return n.name;
    return "";
}

bool isSoftwareRasteriser(const std::string& glRenderer) {
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // The trailing space in "swr " keeps that short word from matching inside a longer one.
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swr "})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

RendererPick pickRenderer(RendererOption asked, const platform::sdl::GraphicsInfo& machine) {
    if (asked != RendererOption::Auto) return {asked, "asked for with --renderer"};
    if (!machine.gpuDevice) return {RendererOption::Software, "no GPU device (/dev/dri/renderD*)"};
    // This must come before the rasteriser test: an empty string contains none of its words and
    // would fall through to OpenGL.
    if (machine.glRenderer.empty())
        return {RendererOption::Software, "a GPU device, but no OpenGL context opens on the display"};
    if (isSoftwareRasteriser(machine.glRenderer))
        return {RendererOption::Software, "OpenGL is " + machine.glRenderer + ", a software rasteriser"};
    return {RendererOption::OpenGL, "OpenGL is " + machine.glRenderer};
}

std::string sdlRenderDriver(RendererOption option) {
    switch (option) {
        case RendererOption::Software:
            return "software";
        case RendererOption::OpenGL:
            return "opengl";
        default:
            return "";
    }
}
