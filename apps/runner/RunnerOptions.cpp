/*
 * Turns the argument list into a RunnerOptions in one pass from left to right, then checks the
 * combination once the pass is over. Each branch takes its value by moving the loop index, so the
 * end of the loop body knows which words belonged to the option and can copy them into the replay
 * command. A refused argument ends the parse at once with a message, leaving the fields set before
 * it as they are.
 */
#include "RunnerOptions.h"

#include <cerrno>
#include <cstdlib>

#include "drive/GameLaunch.h"

namespace {

// The first character must be a digit because strtoull also takes spaces and a sign: "-1" would
// come back as a huge count. errno is cleared first, as strtoull sets it on overflow but does not
// reset it.
bool parseCount(const std::string& text, unsigned long long& count) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    char* end = nullptr;
    errno = 0;
    count = std::strtoull(text.c_str(), &end, 10);
    return *end == '\0' && errno == 0;
}

// Signs are allowed here. The empty text needs its own test, since strtol stops at its terminator
// and would pass it as 0.
bool parseSeed(const std::string& text, long& seed) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') return false;
    seed = value;
    return true;
}

}  // namespace

bool parseRunnerOptions(int argc, char** argv, RunnerOptions& o, std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const int first = i;
        const std::string arg = argv[i];
        // Steps i onto the value, so the loop goes on after it; false when the option is the last
        // word.
        const auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            o.answer = RunnerOptions::Answer::Help;
            return true;
        } else if (arg == "--assets") {
            if (!value(o.game.assetRoot)) return fail("--assets needs a directory");
        } else if (arg == "--save-dir") {
            if (!value(o.game.writableDir)) return fail("--save-dir needs a directory");
        } else if (arg == "--frame") {
            if (!value(text) || !parseFrameSize(text, o.game.frameWidth, o.game.frameHeight))
                return fail("--frame needs WxH in pixels, " + frameSizeRule());
        } else if (arg == "--seed") {
            if (!value(text) || !parseSeed(text, o.game.seed)) return fail("--seed needs a whole number");
        } else if (arg == "--trace") {
            o.settings.trace = true;
        } else if (arg == "--overlay") {
            o.overlay = true;
        } else if (arg == "--renderer") {
            if (!value(o.renderer) || (o.renderer != "sdl" && o.renderer != "gles"))
                return fail("--renderer needs sdl or gles");
        } else if (arg == "--monkey") {
            if (!value(text) || !parseCount(text, o.monkeySeed))
                return fail("--monkey needs a seed, a whole number from 0");
            o.monkey = true;
        } else if (arg == "--monkey-frames") {
            if (!value(text) || !parseCount(text, o.monkeyFrames) || o.monkeyFrames > 1000000000ULL)
                return fail("--monkey-frames needs a whole number of frames, at most 1000000000");
            // Skips the replay line below, so the frame count and its option stay out of it.
            continue;
        } else if (arg == "--monkey-draw") {
            o.monkeyDraws = true;
        } else if (arg == "--monkey-bounds") {
            o.answer = RunnerOptions::Answer::Bounds;
            return true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return fail("unknown option " + arg);
        } else if (o.scriptPath.empty()) {
            o.scriptPath = arg;
        } else {
            return fail("one script at a time");
        }
        // For "--seed 5" at positions 1 and 2, first is 1 and i is 2, which appends " --seed 5".
        for (int k = first; k <= i; ++k) o.replay += std::string(" ") + argv[k];
    }
    // Tested after the loop so that the options may come in any order.
    if (o.monkey && !o.scriptPath.empty()) return fail("--monkey plays no script");
    if (!o.monkey && o.scriptPath.empty()) return fail("no script given");
    return true;
}
