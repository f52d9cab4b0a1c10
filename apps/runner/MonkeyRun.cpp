/*
 * Runs the seeded random player and turns its report into text and an exit code. Because the game
 * may kill the process on the way, runMonkey first stores the replay command in a static buffer
 * and installs the death hooks. A hook cannot be handed the run's arguments, so it reads that
 * buffer and the seed and frame that Monkey keeps while running. A run that returns is reported
 * through the two streams, a run that dies through sayWhere on standard error.
 */
#include "MonkeyRun.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ostream>

#include "drive/Monkey.h"
#include "drive/ScriptRunner.h"

#if defined(__SANITIZE_ADDRESS__)
#define MUSICOM_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MUSICOM_MONKEY_SANITIZED 1
#endif
#endif
#ifdef MUSICOM_MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Filled before the hooks are installed; a command longer than 1023 characters is cut.
char replayLine[1024];

// Says which run died: formatted into a buffer of its own, written in one call.
void sayWhere(const char* what) {
    char text[1400];
    const int n =
        std::snprintf(text, sizeof text, "monkey: seed %llu, frame %ld: %s\nreplay: %s --monkey-frames %ld\n",
                      static_cast<unsigned long long>(Monkey::runningSeed()), Monkey::runningFrame(), what,
                      replayLine, Monkey::runningFrame());
    if (n > 0) {
        // snprintf returns the length the whole text would need, which can exceed the buffer. A
        // text of 1500 characters is therefore written as the 1399 that fit, without the
        // terminator.
        const ssize_t written = write(
            STDERR_FILENO, text, static_cast<std::size_t>(n < int(sizeof text) ? n : int(sizeof text) - 1));
        (void)written;
    }
}

#ifdef MUSICOM_MONKEY_SANITIZED
void onSanitizerDeath() {
    sayWhere("the sanitizer report above");
}
#else
void onSignal(int signal) {
    sayWhere(signal == SIGSEGV   ? "crashed (SIGSEGV)"
             : signal == SIGABRT ? "crashed (SIGABRT)"
             : signal == SIGFPE  ? "crashed (SIGFPE)"
             : signal == SIGBUS  ? "crashed (SIGBUS)"
                                 : "crashed (SIGILL)");
    // With the default action back, the raised signal ends the process, so the parent still sees a
    // death by that signal. With the handler left in place it would be entered again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

// Under the sanitizers their own handlers report a fault and then call back; elsewhere the fatal
// signals do.
void noteDeaths() {
#ifdef MUSICOM_MONKEY_SANITIZED
    __sanitizer_set_death_callback(onSanitizerDeath);
#else
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, onSignal);
#endif
}

}  // namespace

int runMonkey(std::uint64_t seed, long frames, const HeadlessOptions& options, bool trace,
              const std::string& replay, std::ostream& out, std::ostream& err) {
    // The "%s" keeps a percent sign in the command from being read as a format.
    std::snprintf(replayLine, sizeof replayLine, "%s", replay.c_str());
    noteDeaths();
    Monkey::Settings settings;
    settings.seed = seed;
    settings.frames = frames;
    settings.options = options;
    if (trace) settings.trace = &out;
    const Monkey::Report report = Monkey(settings).run();
    const SequenceBounds bounds = Monkey::bounds();
    // An empty failure text means no fault was found. The replay command gets the frame of the
    // fault as its count: a fault at frame 500 of 100000 replays with 500.
    if (!report.failure.empty()) {
        err << "monkey: seed " << seed << ", frame " << report.frame << ": " << report.failure << '\n'
            << "replay: " << replay << " --monkey-frames " << report.frame << '\n'
            << "the last moves:\n"
            << report.recentMoves << "state: " << report.stateLine << '\n';
        return script::EXIT_EXPECTATION;
    }
    out << "monkey: seed " << seed << ", " << report.frame << " frames, " << report.starts << " starts, "
        << report.moves << " moves, " << report.playScreens << " play screens, " << report.topScreens
        << " top-level screens\n"
        << "monkey: longest control off " << report.longestControlOff << " frames on screen "
        << report.longestControlOffScreen << " (bound " << bounds.longest() << "), longest change "
        << report.longestChange << " (bound " << bounds.machineChange << "), " << report.places
        << " resting places sampled\n"
        << "monkey: peaks: " << report.peaks.describe() << '\n'
        << "state: " << report.stateLine << '\n';
    return script::EXIT_OK;
}
