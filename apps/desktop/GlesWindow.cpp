/*
 * Opens an SDL window fit for OpenGL ES 2 and builds a backend that draws into it.
 * openGlesWindow() comes first, because the attributes it sets shape both the window and the
 * context that makeGlesWindowBackend() creates for it. Without MUSICOM_HAVE_GLES both functions
 * only report that the renderer is not built in.
 */
#include "GlesWindow.h"

#ifdef MUSICOM_HAVE_GLES
#include <SDL.h>

#include "platform/gles/GlesBackend.h"
#include "platform/sdl/SdlAudioDevice.h"

std::unique_ptr<platform::sdl::Window> openGlesWindow(const std::string& title, int wPx, int hPx,
                                                      std::string* error) {
    // The context's kind is chosen before the window, whose pixel format follows from it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    auto window = platform::sdl::Window::open(title, wPx, hPx, error, SDL_WINDOW_OPENGL);
    // SDL counts the initialisations, so this gives back only the one made above, also when the
    // window failed to open.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the window holds its own
    return window;
}

platform::Backend makeGlesWindowBackend(platform::sdl::Window& window, bool withSound, std::string* error) {
    platform::Backend backend;
    // The context lives as long as the renderer drawing with it, and the window as long as both.
    struct Context {
        std::shared_ptr<SDL_Window> window;
        SDL_GLContext gl = nullptr;
        // The destructor's body runs before the members are released, so the context is deleted
        // while its window still exists.
        ~Context() {
            if (gl) SDL_GL_DeleteContext(gl);
        }
    };
    // The two callbacks below share this object; the context goes when the last of them does, or
    // on return if its creation fails.
    auto context = std::make_shared<Context>();
    context->window = window.sdlWindow();
    context->gl = SDL_GL_CreateContext(context->window.get());
    if (!context->gl) {
        if (error) *error = std::string("no OpenGL ES 2 context: ") + SDL_GetError();
        return backend;
    }
    // The frame loop keeps the 60 Hz clock itself.
    SDL_GL_SetSwapInterval(0);
    platform::gles::GlesOutput output;
    output.throughFrameTexture = true;
    output.drawableSize = [context](int& w, int& h) {
        SDL_GL_GetDrawableSize(context->window.get(), &w, &h);
    };
    output.present = [context] { SDL_GL_SwapWindow(context->window.get()); };
    backend =
        platform::gles::makeBackend(window.frameWidth(), window.frameHeight(), error, std::move(output));
    // Has to follow the assignment of `backend`, which would overwrite it.
    backend.audio = std::make_unique<platform::sdl::SdlAudioDevice>(withSound);
    return backend;
}
#else
// Same signatures as above, so callers compile unchanged and learn of the lack at run time.
std::unique_ptr<platform::sdl::Window> openGlesWindow(const std::string&, int, int, std::string* error) {
    if (error) *error = "this build has no GLES renderer";
    return nullptr;
}

platform::Backend makeGlesWindowBackend(platform::sdl::Window&, bool, std::string* error) {
    if (error) *error = "this build has no GLES renderer";
    return {};
}
#endif
