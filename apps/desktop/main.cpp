// musicom-desktop: the game in a desktop window, driven through the native entry points the phone
// shell uses.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "DesktopOptions.h"
#include "GameInput.h"
#include "InputRecorder.h"
#include "ReplayPlayer.h"
#include "app/AssetCatalog.h"
#include "app/NativeEntry.h"
#include "app/PlayShortcuts.h"
#include "common/AssetWatch.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/sdl/SdlBackend.h"

namespace {

const char* const kName = "musicom-desktop";

std::string nextScreenshotName(const std::string& dir) {
    for (int i = 1;; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "screenshot-%03d.png", i);
        const std::filesystem::path file = std::filesystem::path(dir) / name;
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) return file.string();
    }
}

void writeScreenshot(const std::string& file) {
    platform::Renderer* renderer = platform::Director::getInstance()->renderer();
    if (renderer && renderer->saveScreenshot(file))
        std::printf("%s: screenshot written to %s\n", kName, file.c_str());
    else
        std::fprintf(stderr, "%s: cannot write the screenshot %s\n", kName, file.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    std::string error;
    if (!parseDesktopOptions(argc, argv, options, &error)) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", kName, error.c_str(), kName);
        return 2;
    }
    if (options.help) {
        std::fputs(desktopUsage().c_str(), stdout);
        return 0;
    }

    // Everything that can go wrong without a window is checked before one opens.
    // The script is read whole first: it may be the very file the recording then replaces.
    ReplayPlayer replay;
    if (!options.replayFile.empty() && !replay.load(options.replayFile, &error)) {
        std::fprintf(stderr, "%s: cannot replay %s\n", kName, error.c_str());
        return 1;
    }
    InputRecorder recorder;
    if (!options.recordFile.empty() && !recorder.open(options.recordFile, &error)) {
        std::fprintf(stderr, "%s: cannot write the recording to %s: %s\n", kName, options.recordFile.c_str(),
                     error.c_str());
        return 1;
    }
    std::string saveDir = options.saveDir.empty() ? defaultSaveDir() : options.saveDir;
    if (saveDir.empty()) {
        std::fprintf(stderr, "%s: no home directory for the saves; give one with --save-dir DIR\n", kName);
        return 1;
    }
    {
        std::error_code ec;
        std::filesystem::create_directories(saveDir, ec);
        if (ec || !std::filesystem::is_directory(saveDir)) {
            std::fprintf(stderr, "%s: cannot make the save directory %s: %s\n", kName, saveDir.c_str(),
                         ec ? ec.message().c_str() : "not a directory");
            return 1;
        }
    }

    auto window = platform::sdl::Window::open("Musicom", options.windowWidth, options.windowHeight, &error);
    if (!window) {
        std::fprintf(stderr,
                     "%s: no display to open the game window on (%s).\n"
                     "To run it without a screen, start it under a virtual X server:\n"
                     "  xvfb-run -s \"-screen 0 1280x1024x24\" %s\n",
                     kName, error.c_str(), kName);
        return 2;
    }
    platform::Backend backend = window->makeBackend(!options.mute, &error);
    if (!backend.renderer) {
        std::fprintf(stderr, "%s: cannot draw into the window: %s\n", kName, error.c_str());
        return 1;
    }
    auto watch = std::make_unique<AssetWatch>(std::move(backend.images), options.assetDir, kName);
    AssetWatch* assets = watch.get();
    backend.images = std::move(watch);

    platform::Director::reset();
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.setAssetRoot(options.assetDir);
    files.setWritablePath(saveDir);
    srand48(options.seed);
    platform::Director::getInstance()->setBackend(std::move(backend));
    AssetCatalog::applyPackScale();
    assets->checkFolder();

    const int frameW = window->frameWidth();
    const int frameH = window->frameHeight();
    const std::string setting = std::to_string(frameW) + "x" + std::to_string(frameH) + " --seed " +
                                std::to_string(options.seed) + " --assets " + options.assetDir;
    recorder.comment("recorded by musicom-desktop; replay with: musicom-desktop --window " + setting +
                     " --replay FILE, or musicom-run --frame " + setting + " FILE");

    native::onLoad(nullptr);
    native::rendererReady(frameW, frameH);
    GameInput input(frameW, frameH, recorder.isOpen() ? &recorder : nullptr);

    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    auto next = Clock::now();
    long frames = 0;
    PlayShortcuts shortcuts;
    int pendingWarp = options.warpScreen;
    bool replaying = !replay.empty();
    bool paused = false;
    std::string pendingShot;
    bool quit = false;

    while (!quit) {
        platform::sdl::WindowEvent event;
        while (window->pollEvent(event)) {
            using Type = platform::sdl::WindowEvent::Type;
            switch (event.type) {
                case Type::Quit:
                    quit = true;
                    break;
                case Type::ToggleFullscreen:
                    window->setFullscreen(!window->isFullscreen());
                    break;
                case Type::Screenshot:
                    writeScreenshot(pendingShot.empty() ? nextScreenshotName(saveDir) : pendingShot);
                    pendingShot.clear();
                    break;
                default:
                    // The player's input waits until a replay or a shortcut is over, so that a
                    // recording replays exactly.
                    if (replaying || shortcuts.busy()) break;
                    if (event.type == Type::PointerDown)
                        input.touchAtPixel(script::CommandKind::Down, event.x, event.y);
                    else if (event.type == Type::PointerMove)
                        input.touchAtPixel(script::CommandKind::Move, event.x, event.y);
                    else if (event.type == Type::PointerUp)
                        input.touchAtPixel(script::CommandKind::Up, event.x, event.y);
                    else if (event.type == Type::Back)
                        input.back();
                    else if (event.type == Type::Minimized && !paused) {
                        paused = true;
                        input.pause();
                    } else if (event.type == Type::Restored && paused) {
                        paused = false;
                        input.resume();
                    }
                    break;
            }
        }
        if (quit || (options.quitAfter >= 0 && frames >= options.quitAfter)) break;

        // --warp goes to its screen as soon as the play screen can take it, before any further input.
        if (pendingWarp && !shortcuts.busy() && PlayShortcuts::inPlay() && shortcuts.startWarp(pendingWarp)) {
            script::Command warp;
            warp.kind = script::CommandKind::Warp;
            warp.numbers = {double(pendingWarp)};
            input.note(warp);
            pendingWarp = 0;
        }
        if (replaying) replay.beforeFrame(input, shortcuts, writeScreenshot);
        // The frames of a shortcut belong to it: neither the recording nor the replay counts them.
        const bool counted = !shortcuts.busy();
        input.frame(counted);
        ++frames;
        shortcuts.afterFrame();
        if (shortcuts.gaveUp()) {
            std::fprintf(stderr, "%s: a play or warp shortcut did not reach its screen; going on\n", kName);
            shortcuts = PlayShortcuts();
        }
        if (replaying) {
            if (counted) replay.afterFrame();
            if (replay.finished()) {
                replaying = false;
                std::fprintf(stderr, "%s: replay of %s finished at frame %ld\n", kName,
                             options.replayFile.c_str(), frames);
            }
        }
        if (native::hasEnded()) break;
        if (frames == options.screenshotAfter) {
            pendingShot = options.screenshotFile;
            window->pushScreenshotKey();
        }

        next += period;
        const auto now = Clock::now();
        if (next < now - 4 * period) next = now;  // far behind (a stall): do not race to catch up
        std::this_thread::sleep_until(next);
    }

    recorder.finish();
    native::shutdown();
    return 0;
}
