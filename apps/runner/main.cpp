// musicom-run: plays a script of the headless game and checks its expectations.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "GlesRendering.h"
#include "MonkeyRun.h"
#include "RunnerOptions.h"
#include "app/HeadlessGame.h"
#include "common/AssetWatch.h"
#include "common/SaveWatch.h"
#include "common/ScriptFile.h"
#include "drive/Monkey.h"
#include "drive/Script.h"
#include "drive/ScriptRunner.h"
#include "platform/FileUtils.h"

#ifdef MUSICOM_HAVE_SDL
#include "overlay/RendererOverlay.h"
#include "platform/null/NullBackend.h"
#include "platform/sdl/SdlBackend.h"
#endif

namespace {

// The options are written out by hand and must be kept in step with parseRunnerOptions, defaults
// and limits included. The lists of commands and state keys come from the script module instead.
void printHelp(std::ostream& out) {
    out << "usage: musicom-run [options] SCRIPT\n"
           "\n"
           "Plays SCRIPT (\"-\" for standard input) on the game without a window, one command a line;\n"
           "\"#\" starts a comment. Exit code 0 when every expectation holds, 1 when one fails, 2 for a\n"
           "fault of the script or the command line (reported with its line).\n"
           "\n"
           "options:\n"
           "  --assets DIR      the asset pack (default: none, every picture and sound is missing)\n"
           "  --save-dir DIR    the writable directory of the save files, made when missing (default: a\n"
           "                    fresh temporary one)\n"
           "  --frame WxH       the device frame in pixels (default 320x240; each side 1..16384, at\n"
           "                    most 8192 x 8192 pixels in all)\n"
           "  --seed N          seed of the random numbers (default 1)\n"
           "  --trace           print the state line after every frame (with a script, after a frame that\n"
           "                    started sounds also \"sounds effects=NAMES letters=LETTERS volume=V\";\n"
           "                    with --monkey, also each move as \"# frame F: LINE\", a line of the\n"
           "                    scripts)\n"
           "  --overlay         draw the tester's overlay over the play screen in the screenshots: the tap\n"
           "                    areas of its objects, its exit zones, cutscene triggers, hero spots, "
           "firefly\n"
           "                    and the stack's drop zone, each labelled (as F3 in musicom-desktop), with\n"
           "                    either renderer\n"
           "  --renderer NAME   draw every frame into memory with the renderer NAME: sdl (SDL's software\n"
           "                    renderer) or gles (OpenGL ES 2 in an EGL pbuffer, no display needed).\n"
           "                    Without it, frames are drawn only for a script's screenshots, with sdl\n"
           "  --monkey SEED     no script: a seeded random player plays the game (taps and drags aimed at\n"
           "                    what answers them, the back key, pause and resume, context loss, the\n"
           "                    tester's shortcuts, restarts on the same save folder) and checks every\n"
           "                    frame: a soft-lock (control off in play longer than the game's longest\n"
           "                    scripted sequence), a stuck screen machine, memory that grows. Exit code\n"
           "                    1 for a fault, printed with its seed, its frame and the command that\n"
           "                    replays it; the same seed and options replay the same run\n"
           "  --monkey-frames N the monkey's frames in all (default 10000)\n"
           "  --monkey-draw     the monkey's frames are drawn into memory as for screenshots, so that\n"
           "                    pictures are decoded, dropped on a lost context and decoded again\n"
           "  --monkey-bounds   print how long the game may keep control away, from its content tables\n"
           "  --help            this text\n"
           "\n"
           "commands (X Y are design points: origin top-left, y down, 320 x 240; each from -1000000 to\n"
           "1000000):\n"
        << script::commandsHelp()
        << "\n"
           "state keys (print, expect, until):\n"
        << script::keysHelp();
}

// Returns the exit code as well as printing, so that main can report a fault and leave in one
// statement.
int usageError(const std::string& message) {
    std::cerr << "musicom-run: " << message << "\n(musicom-run --help for the options)\n";
    return script::EXIT_SCRIPT_ERROR;
}

}  // namespace

// Settles everything that can be refused cheaply first (command line, script text), then registers
// the drawing backend, completes the game's options with hooks and directories, and only then
// starts the writer and the game. The order matters: the game is built from these options and from
// the registered factory, so both must be final before the try block.
int main(int argc, char** argv) {
    RunnerOptions o;
    std::string error;
    if (!parseRunnerOptions(argc, argv, o, &error)) return usageError(error);
    // Help and bounds are answered before a script is looked for, since the parser returns for
    // them without checking that one was given.
    if (o.answer == RunnerOptions::Answer::Help) {
        printHelp(std::cout);
        return script::EXIT_OK;
    }
    if (o.answer == RunnerOptions::Answer::Bounds) {
        std::cout << Monkey::bounds().describe();
        return script::EXIT_OK;
    }
    HeadlessOptions& options = o.game;
    script::RunSettings& settings = o.settings;
    const std::string& scriptPath = o.scriptPath;
    const bool overlay = o.overlay;
    const bool monkey = o.monkey;

    // Stays without commands for a monkey run, so needsRendering below sees none from a script.
    script::ParseResult parsed;
    if (!monkey) {
        std::string text;
        if (scriptPath == "-") {
            text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        } else {
            std::string why;
            if (!readScriptFile(scriptPath, text, &why))
                return usageError("cannot read " + scriptPath + ": " + why);
        }
        settings.name = scriptPath == "-" ? "stdin" : scriptPath;
        parsed = script::parse(text);
        // The whole script is parsed before anything is run, so a typing error in its last line is
        // reported without a frame played or a save directory made.
        if (!parsed.ok()) {
            std::cerr << settings.name << ':' << parsed.errorLine << ": " << parsed.error << '\n';
            return script::EXIT_SCRIPT_ERROR;
        }
    }

#ifdef MUSICOM_HAVE_SDL
    // Registered whether or not frames will be drawn; options.render is set separately below. The
    // overlay flag is captured by value, so the factory does not depend on main's local variable.
    HeadlessGame::setRenderingBackendFactory([overlay](int w, int h, std::string* error) {
        platform::Backend backend = platform::sdl::makeOffscreenBackend(w, h, false);
        if (!backend.renderer && error) *error = "SDL cannot make a memory surface";
        if (overlay) RendererOverlay::install(backend.renderer.get(), [] { return true; });
        // The recording audio device keeps the music state that the state keys report.
        backend.audio = std::make_unique<platform::null::NullAudioDevice>();
        return backend;
    });
#else
    (void)overlay;  // no screenshots without SDL
#endif
    // Comes after the SDL registration because useGlesRendering registers its factory through the
    // same setter, and the later call has to be the one that counts. The name "sdl" needs no
    // branch: the parser lets only these two through.
    if (o.renderer == "gles") {
        std::string why;
        if (!useGlesRendering(overlay, &why)) return usageError("--renderer gles: " + why);
    }
    // Drawing is asked for in three cases: the script has commands that need it, the monkey was
    // told to draw, or a renderer was named. Otherwise the run goes without it.
    options.render =
        script::needsRendering(parsed.commands) || (monkey && o.monkeyDraws) || !o.renderer.empty();
    if (!options.assetRoot.empty()) {
        // One for the whole run: the monkey's restarts say nothing said before.
        auto said = std::make_shared<AssetWatch::Said>();
        // The folder and the shared record are captured by value, so the hook owns what it needs.
        // Each backend it is called for gets its own AssetWatch, while all of them share the one
        // record.
        options.prepareBackend = [folder = options.assetRoot, said](platform::Backend& backend) {
            // The watch takes over the backend's own image source and then stands in its place, so
            // image requests pass through it. The folder is checked before the exchange.
            auto watch = std::make_unique<AssetWatch>(std::move(backend.images), folder, "musicom-run", said);
            watch->checkFolder();
            backend.images = std::move(watch);
        };
    }

    // A save directory that does not exist yet is made, as the desktop game makes its own.
    if (!options.writableDir.empty()) {
        // The result of create_directories is not used, as it is also false for a directory that
        // already exists. What decides is whether a directory is there afterwards; a plain file of
        // that name ends in the "not a directory" message or the system's own.
        std::error_code ec;
        std::filesystem::create_directories(options.writableDir, ec);
        if (!std::filesystem::is_directory(options.writableDir, ec))
            return usageError("cannot make the save directory " + options.writableDir + ": " +
                              (ec ? ec.message() : "not a directory"));
    }

    // Saves go to disk on the writer's thread, off the frames, as in the desktop game; a failed one is
    // said once and the run goes on. So is a picture that does not decode.
    platform::FileWriter& writer = platform::FileUtils::getInstance().writer();
    // Declared outside the try block because the hook below holds a reference to it: it must
    // outlive the game, which is built inside the block and destroyed first.
    SaveWatch saves("musicom-run");
    options.afterFrame = [&saves] {
        saves.poll();
        AssetWatch::pollRunning();
    };
    try {
        // Started before either kind of run, so that the writer's thread is there for the first
        // save.
        writer.start();
        if (monkey) {
            // The cast cannot lose anything: the parser refuses more than 1000000000 frames, which
            // fits even a 32-bit long.
            const int code = runMonkey(o.monkeySeed, static_cast<long>(o.monkeyFrames), options,
                                       settings.trace, o.replay, std::cout, std::cerr);
            // No frame follows to call the hook, so the last saves are flushed and then polled
            // once by hand. Polling first could miss a failure among the writes still waiting.
            writer.flush();
            saves.poll();
            return code;
        }
        HeadlessGame game(options);
        game.start();
        // The code is kept while the saves are finished, so a failed expectation still leaves its
        // files written.
        const int code = script::run(game, parsed.commands, settings, std::cout, std::cerr);
        writer.flush();
        saves.poll();
        return code;
    } catch (const std::exception& e) {
        // Catches exceptions from both the monkey and the script run, and ends with the same exit
        // code as a faulty script, not that of a failed expectation.
        std::cerr << "musicom-run: " << e.what() << '\n';
        return script::EXIT_SCRIPT_ERROR;
    }
}
