/*
 * Turns the command line into a DesktopOptions, finds the default save folder and holds the help
 * text. The parser walks the arguments once from left to right and stops at the first fault,
 * leaving what it had already stored in place. A repeated option overwrites its earlier value,
 * except --press-after, which adds to a list. The parser does not call defaultSaveDir(): without
 * --save-dir, saveDir stays as the caller passed it.
 */
#include "DesktopOptions.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "drive/GameLaunch.h"

#ifndef MUSICOM_DEFAULT_ASSETS
// Used when the build defines no folder; being relative, it is looked up from the current
// directory. It has to be a string literal, because the help text joins it to its neighbours at
// compile time.
#define MUSICOM_DEFAULT_ASSETS "assets"
#endif

namespace {

// Accepts a decimal number only if it fills the whole text and lies within low..high, both
// included; `out` is left alone otherwise. For 0..2, "2" passes, while "3", "2x" and "-1" fail.
bool parseLong(const std::string& text, long low, long high, long& out) {
    // strtol would stop at once on an empty text, with *end at the terminator and the value 0,
    // which would pass wherever 0 is in range.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an older error would make a good
    // number fail.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

// The keys --press-after knows, by name.
bool parseKey(const std::string& name, platform::sdl::WindowEvent::Type& key) {
    using Type = platform::sdl::WindowEvent::Type;
    // Names must match exactly, so "f3" is refused; `key` is unchanged when none matches.
    if (name == "F3")
        key = Type::ToggleOverlay;
    else if (name == "F11")
        key = Type::ToggleFullscreen;
    else if (name == "F12")
        key = Type::Screenshot;
    else if (name == "Escape")
        key = Type::Back;
    else
        return false;
    return true;
}

}  // namespace

// Tries XDG_DATA_HOME, then HOME, then the user database. With XDG_DATA_HOME=/data the result is
// /data/musicom; with the relative value "data" it is ignored and HOME decides.
std::string defaultSaveDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/musicom";
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        // HOME may be unset or empty, as in a bare service environment. A user id without an entry
        // gives null here, and the function then returns an empty string that the caller has to
        // handle.
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || !home[0]) return "";
    return std::string(home) + "/.local/share/musicom";
}

// The ranges and defaults in this text are typed by hand, apart from the asset folder. A change to
// a limit in parseDesktopOptions() or to a default in DesktopOptions needs the same change here.
std::string desktopUsage() {
    return "Usage: musicom-desktop [options]\n"
           "\n"
           "Plays Musicom in a window. The mouse is the finger; Escape or Backspace is the back key;\n"
           "minimising the window sends the game to the background; F11 toggles full screen; F12 writes\n"
           "a screenshot into the save directory; F3 shows or hides the tester's overlay: over the play\n"
           "screen, the tap areas of its objects with their ids, its exit zones with the screens they lead\n"
           "to, the points where a walk starts a cutscene, the hero spots of its objects, its firefly and\n"
           "the stack's drop zone, each outlined and labelled.\n"
           "\n"
           "Options:\n"
           "  --window WxH            window size in pixels (default 960x720; each side 1..16384, at\n"
           "                          most 8192 x 8192 pixels in all)\n"
           "  --assets DIR            asset pack folder (default: the pack the build "
           "made, " MUSICOM_DEFAULT_ASSETS
           ")\n"
           "  --save-dir DIR          where the saves go (default: $XDG_DATA_HOME/musicom or\n"
           "                          ~/.local/share/musicom), created when missing; one running game\n"
           "                          at a time per folder\n"
           "  --record FILE           write the input as a musicom-run script, to replay the session "
           "exactly\n"
           "  --replay FILE           play the input of a musicom-run script, then hand over to the player\n"
           "                          (every command runs as in musicom-run: print writes the state line,\n"
           "                          a failed expect ends the game as musicom-run ends)\n"
           "  --play SLOT             start (or load) save slot SLOT (0..2) at once, as musicom-run's play\n"
           "                          does: the window opens on the play screen\n"
           "  --warp N                once in play, go to screen N (1..72) the way a change of world goes\n"
           "                          (with --play 0 --warp 39 the window opens on screen 39)\n"
           "  --seed N                seed of the game's random numbers (default 1, as musicom-run)\n"
           "  --mute                  no sound\n"
           "  --overlay               show the tester's overlay from the start\n"
           "  --renderer NAME         what draws the window: auto (default: opengl when the machine has\n"
           "                          a GPU whose OpenGL is not a software rasteriser such as llvmpipe,\n"
           "                          else software), software (SDL's software renderer, shown through\n"
           "                          X shared memory: the fastest without a GPU), opengl (SDL's OpenGL\n"
           "                          renderer), sdl (SDL's own choice: its first accelerated renderer)\n"
           "                          or gles (OpenGL ES 2 in a context SDL makes, drawn as the phone\n"
           "                          library draws)\n"
           "  --help                  this text\n"
           "\n"
           "Tester's options:\n"
           "  --screenshot-after N FILE   after frame N, press F12 with FILE as the screenshot's name:\n"
           "                              FILE is written as given, a relative one from the current\n"
           "                              folder, not into the save directory (the last one given counts)\n"
           "  --quit-after N              quit after N frames\n"
           "  --press-after N KEY         after frame N, press KEY (F3, F11, F12 or Escape) as if from the\n"
           "                              keyboard; may be given more than once\n"
           "\n"
           "Exit status: 0 when the game ends or its window is closed, 1 when a file or folder cannot be\n"
           "read or written, when another running game holds the save folder or an expectation of the\n"
           "replayed script fails, 2 for a fault of the command\n"
           "line, when there is no display or when a replayed command cannot be carried out.\n"
           "\n"
           "Without a display, run it under a virtual X server:\n"
           "  xvfb-run -s \"-screen 0 1280x1024x24\" musicom-desktop\n";
}

// Starts with a line break so that it stands as a paragraph of its own after the usage text, which
// ends with one.
std::string rendererChosenLine(const RendererPick& pick) {
    return "\nOn this machine --renderer auto draws with " + rendererOptionName(pick.renderer) + ": " +
           pick.reason + ".\n";
}

bool parseDesktopOptions(int argc, char** argv, DesktopOptions& o, std::string* error) {
    o.assetDir = MUSICOM_DEFAULT_ASSETS;
    // Returns false so that a check can report and leave in one statement; the message is dropped
    // when the caller passes no `error`.
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves `i` past it, so the loop does not read it as an
        // option. It does not look at the content: in "--record --mute" the file is named "--mute"
        // and the sound stays on.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a fault later on the line still makes the call
            // fail.
            o.help = true;
        } else if (arg == "--mute") {
            o.mute = true;
        } else if (arg == "--overlay") {
            o.overlay = true;
        } else if (arg == "--renderer") {
            if (!value(v) || !parseRendererOption(v, o.renderer))
                return fail("--renderer needs a renderer: " + rendererOptionNames());
        } else if (arg == "--window") {
            if (!value(v) || !parseFrameSize(v, o.windowWidth, o.windowHeight))
                return fail("--window needs a size like 960x720, " + frameSizeRule());
        } else if (arg == "--assets") {
            // The test for an empty value catches an argument given as "", for instance from an
            // unset shell variable in quotes.
            if (!value(o.assetDir) || o.assetDir.empty()) return fail("--assets needs a folder");
        } else if (arg == "--save-dir") {
            if (!value(o.saveDir) || o.saveDir.empty()) return fail("--save-dir needs a folder");
        } else if (arg == "--record") {
            if (!value(o.recordFile) || o.recordFile.empty()) return fail("--record needs a file");
        } else if (arg == "--replay") {
            if (!value(o.replayFile) || o.replayFile.empty()) return fail("--replay needs a file");
        } else if (arg == "--play") {
            long n = 0;
            if (!value(v) || !parseLong(v, 0, 2, n)) return fail("--play needs a save slot: 0, 1 or 2");
            // Slot 0 is a real slot, hence -1 for none; screens start at 1, so warpScreen can use
            // 0 for that. The range check makes both casts to int lossless.
            o.playSlot = int(n);
        } else if (arg == "--warp") {
            long n = 0;
            if (!value(v) || !parseLong(v, 1, 72, n))
                return fail("--warp needs a screen number from 1 to 72");
            o.warpScreen = int(n);
        } else if (arg == "--seed") {
            // The upper limit is 2147483647, the largest signed 32-bit number; negative seeds are
            // refused.
            if (!value(v) || !parseLong(v, 0, 0x7fffffffL, o.seed)) return fail("--seed needs a number");
        } else if (arg == "--screenshot-after") {
            // The limit of 100000000 frames is about 19 days at 60 Hz and fits a 32-bit long.
            if (!value(v) || !parseLong(v, 0, 100000000L, o.screenshotAfter))
                return fail("--screenshot-after needs a frame number and a file");
            // Takes a second argument: "--screenshot-after 90 a.png" stores 90 and then a.png.
            if (!value(o.screenshotFile) || o.screenshotFile.empty())
                return fail("--screenshot-after needs a frame number and a file");
        } else if (arg == "--press-after") {
            KeyPress press;
            std::string key;
            // The tests run left to right, number first and key second, and the press joins the
            // list only when both are good.
            if (!value(v) || !parseLong(v, 0, 100000000L, press.afterFrame) || !value(key) ||
                !parseKey(key, press.key))
                return fail("--press-after needs a frame number and a key: F3, F11, F12 or Escape");
            o.presses.push_back(press);
        } else if (arg == "--quit-after") {
            // Starts at 1, unlike the other frame numbers: with a limit of 0 the loop would close
            // before its first frame.
            if (!value(v) || !parseLong(v, 1, 100000000L, o.quitAfter))
                return fail("--quit-after needs a number of frames");
        } else {
            // Words without dashes end up here too, since the program takes no positional
            // arguments.
            return fail("unknown option " + arg);
        }
    }
    return true;
}
