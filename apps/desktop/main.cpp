// musicom-desktop: the game in a desktop window, driven through the native entry points the phone
// shell uses.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "DesktopLoop.h"
#include "DesktopOptions.h"
#include "GameInput.h"
#include "GlesWindow.h"
#include "InputRecorder.h"
#include "RendererChoice.h"
#include "app/NativeEntry.h"
#include "common/AssetWatch.h"
#include "common/ScriptFile.h"
#include "drive/GameLaunch.h"
#include "drive/PlayShortcuts.h"
#include "drive/Script.h"
#include "drive/ScriptRunner.h"
#include "overlay/RendererOverlay.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/FolderLock.h"
#include "platform/sdl/GraphicsProbe.h"
#include "platform/sdl/SdlBackend.h"

namespace {

const char* const kName = "musicom-desktop";

// Reads and checks the whole script; false with "FILE:LINE: fault" (or why it cannot be read).
bool loadScript(const std::string& file, std::vector<script::Command>& commands, std::string* error) {
    std::string text;
    std::string why;
    if (!readScriptFile(file, text, &why)) {
        *error = file + ": cannot be read: " + why;
        return false;
    }
    script::ParseResult parsed = script::parse(text);
    if (!parsed.ok()) {
        *error = file + ":" + std::to_string(parsed.errorLine) + ": " + parsed.error;
        return false;
    }
    commands = std::move(parsed.commands);
    return true;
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
        std::fputs(
            rendererChosenLine(pickRenderer(RendererOption::Auto, platform::sdl::probeGraphics())).c_str(),
            stdout);
        return 0;
    }

    // Everything that can go wrong without a window is checked before one opens.
    // The script is read whole first: it may be the very file the recording then replaces.
    std::vector<script::Command> replay;
    if (!options.replayFile.empty() && !loadScript(options.replayFile, replay, &error)) {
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
    // One running game per save folder: a second one would write over the first one's saves.
    platform::FolderLock lock;
    if (!lock.acquire(saveDir, &error)) {
        std::fprintf(stderr, "%s: %s; close that game first or give another folder with --save-dir DIR\n",
                     kName, error.c_str());
        return 1;
    }

    // Asked before the window opens: the question about OpenGL is put in a child process.
    const RendererPick renderer = pickRenderer(options.renderer, options.renderer == RendererOption::Auto
                                                                     ? platform::sdl::probeGraphics()
                                                                     : platform::sdl::GraphicsInfo{});
    const bool gles = renderer.renderer == RendererOption::Gles;
    auto window =
        gles ? openGlesWindow("Musicom", options.windowWidth, options.windowHeight, &error)
             : platform::sdl::Window::open("Musicom", options.windowWidth, options.windowHeight, &error);
    if (!window) {
        std::fprintf(stderr,
                     "%s: no display to open the game window on (%s).\n"
                     "To run it without a screen, start it under a virtual X server:\n"
                     "  xvfb-run -s \"-screen 0 1280x1024x24\" %s\n",
                     kName, error.c_str(), kName);
        return 2;
    }
    platform::Backend backend =
        gles ? makeGlesWindowBackend(*window, !options.mute, &error)
             : window->makeBackend(!options.mute, &error, sdlRenderDriver(renderer.renderer));
    if (!backend.renderer) {
        std::fprintf(stderr, "%s: cannot draw into the window: %s\n", kName, error.c_str());
        return 1;
    }
    auto watch = std::make_unique<AssetWatch>(std::move(backend.images), options.assetDir, kName);
    AssetWatch* assets = watch.get();
    backend.images = std::move(watch);

    // A missing pack is told before the game opens its first picture.
    assets->checkFolder();

    const int frameW = window->frameWidth();
    const int frameH = window->frameHeight();
    const std::string setting = std::to_string(frameW) + "x" + std::to_string(frameH) + " --seed " +
                                std::to_string(options.seed) + " --assets " + options.assetDir;
    recorder.comment("recorded by musicom-desktop; replay with: musicom-desktop --window " + setting +
                     " --replay FILE, or musicom-run --frame " + setting + " FILE");

    LaunchSettings launch;
    launch.frameWidth = frameW;
    launch.frameHeight = frameH;
    launch.assetRoot = options.assetDir;
    launch.writableDir = saveDir;
    launch.seed = options.seed;
    // Saves go to disk on the writer's thread, so that no frame waits on the disk.
    platform::FileUtils::getInstance().writer().start();
    launchGame(std::move(backend), launch);

    GameInput input(frameW, frameH, recorder.isOpen() ? &recorder : nullptr);
    DesktopLoop::Settings settings;
    settings.saveDir = saveDir;
    settings.warpScreen = options.warpScreen;
    settings.screenshotAfter = options.screenshotAfter;
    settings.screenshotFile = options.screenshotFile;
    settings.quitAfter = options.quitAfter;
    settings.presses = options.presses;
    settings.overlay = options.overlay;
    DesktopLoop loop(*window, input, settings);
    // The tester's overlay, drawn over each frame while F3 has it shown.
    const auto windowRenderer = [] {
        platform::Director* director = platform::Director::existing();
        return director ? director->renderer() : nullptr;
    };
    RendererOverlay::install(windowRenderer(), [&loop] { return loop.overlayShown(); });

    // --play starts (or loads) the slot at once, as the runner's play does.
    if (options.playSlot >= 0 && !PlayShortcuts::play(loop, options.playSlot) && !loop.closed())
        std::fprintf(stderr, "%s: slot %d did not reach the play screen; going on\n", kName,
                     options.playSlot);

    // A replay runs every musicom-run command through the runner's own interpreter; a failed
    // expectation or a command that cannot be carried out ends the game with the runner's exit code.
    int status = 0;
    if (!replay.empty()) {
        script::RunSettings run;
        run.name = options.replayFile;
        status = script::run(loop, replay, run, std::cout, std::cerr);
        std::cout.flush();
        if (status == 0 && !loop.closed())
            std::fprintf(stderr, "%s: replay of %s finished at frame %ld\n", kName,
                         options.replayFile.c_str(), loop.frames());
    }
    loop.setLive(true);
    while (status == 0 && !loop.closed()) loop.runFrame(true);

    recorder.finish();
    platform::FileUtils::getInstance().writer().flush();
    loop.reportSaves();
    RendererOverlay::remove(windowRenderer());
    native::shutdown();
    return status;
}
