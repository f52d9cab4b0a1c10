#include "platform/sdl/GraphicsProbe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace platform::sdl {

namespace {

bool canOpenRenderNode() {
    // NVIDIA's own driver without its DRM module has no render node, only its control device.
    if (::access("/dev/nvidiactl", R_OK | W_OK) == 0) return true;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) != 0) continue;
        const int fd = ::open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
}

// In the child: GL_RENDERER of a hidden window's context, written to fd.
[[noreturn]] void answerInChild(int fd) {
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        using GetString = const unsigned char* (*)(unsigned int);
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned int kGlRenderer = 0x1F01;
        if (context && getString)
            if (const unsigned char* text = getString(kGlRenderer))
                name = reinterpret_cast<const char*>(text);
    }
    ssize_t written = 0;
    while (written < ssize_t(name.size())) {
        const ssize_t n = ::write(fd, name.data() + written, name.size() - std::size_t(written));
        if (n <= 0) break;
        written += n;
    }
    ::_exit(0);  // no atexit handlers or SDL teardown of the parent's copy
}

}  // namespace

GraphicsInfo probeGraphics() {
    GraphicsInfo info;
    info.gpuDevice = canOpenRenderNode();
    if (!info.gpuDevice) return info;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return info;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return info;
    }
    if (child == 0) {
        ::close(fds[0]);
        answerInChild(fds[1]);
    }
    ::close(fds[1]);
    // A driver that hangs does not hold the game: five seconds, then the child is stopped.
    std::string name;
    char buffer[256];
    pollfd wait{fds[0], POLLIN, 0};
    while (::poll(&wait, 1, 5000) > 0) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        name.append(buffer, std::size_t(n));
    }
    ::close(fds[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    info.glRenderer = name;
    return info;
}

}  // namespace platform::sdl
