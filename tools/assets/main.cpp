// musicom-assets: generates the stand-in asset pack and checks a pack against what the game opens.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Check.h"
#include "Generate.h"
#include "Listing.h"
#include "catalog/AssetCatalog.h"

// Under the leak checker of sanitizer builds: fontconfig keeps its configuration for the life of the
// process, which is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    // The pattern covers a leak report with a matching frame in its call stack, so leaks that
    // don't pass through fontconfig still fail the run.
    return "leak:libfontconfig\n";
}
// LeakSanitizer reads this hook at start-up. By default it prints a table of the suppressions it
// matched, which would mix with the tool's own messages.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace {

// The caller picks the stream: stdout when help was asked for, stderr when the command line was
// wrong. The one %d takes the same limit that runGenerate checks --scale against.
void usage(FILE* out) {
    std::fprintf(out,
                 "usage: musicom-assets generate DIR [--scale N]\n"
                 "       musicom-assets check DIR\n"
                 "       musicom-assets list [FILE]\n"
                 "\n"
                 "generate  writes every picture and sound the game opens into DIR, each laid out as\n"
                 "          the game expects, drawn at N pixels per design point (default 2, 1..%d);\n"
                 "          exit 0 only when every file was written\n"
                 "check     lists every file of DIR that is missing, unreadable (a picture that does not\n"
                 "          decode as the game draws it, too), of the wrong kind or laid out wrongly;\n"
                 "          exit 1 when anything is listed\n"
                 "list      writes what the pack is made from (every file of the catalogue and the table\n"
                 "          values its stand-in art shows) to FILE, only when FILE does not hold it\n"
                 "          already, or to standard output; the build regenerates its pack when it changes\n",
                 AssetCatalog::kMaxPackScale);
}

// Returns 2 for a bad command line, 1 when some file failed and 0 when the pack is complete. DIR
// and --scale may come in either order; a repeated --scale overrides the earlier one, while a
// second directory is refused.
int runGenerate(int argc, char** argv) {
    generate::Options options;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // A trailing --scale without a value fails this test, then the next one because of its
        // dash, and so ends in the usage text.
        if (arg == "--scale" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            // "2x" leaves end on the x and is refused. An empty value parses as 0 with end on the
            // terminator, so it is the lower bound that catches it.
            if (!end || *end != '\0' || value < 1 || value > AssetCatalog::kMaxPackScale) {
                std::fprintf(stderr, "musicom-assets: --scale takes a whole number from 1 to %d\n",
                             AssetCatalog::kMaxPackScale);
                return 2;
            }
            options.scale = int(value);
        } else if (options.root.empty() && !arg.empty() && arg[0] != '-') {
            options.root = arg;
        } else {
            usage(stderr);
            return 2;
        }
    }
    if (options.root.empty()) {
        usage(stderr);
        return 2;
    }
    // Progress is meant for a person at a terminal; with stderr redirected, the log gets neither
    // progress nor the closing summary, only failures.
    options.progress = isatty(STDERR_FILENO) != 0;
    // A steady clock keeps the measured time right if the system time is changed during the run.
    const auto start = std::chrono::steady_clock::now();
    const auto& entries = AssetCatalog::entries();
    const std::vector<std::string> failures = generate::generatePack(options, entries);
    for (const std::string& f : failures) std::fprintf(stderr, "musicom-assets: %s\n", f.c_str());
    if (!failures.empty()) {
        std::fprintf(stderr,
                     "musicom-assets: %zu of %zu files could not be written; the pack is incomplete\n",
                     failures.size(), entries.size());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (options.progress)
        std::fprintf(stderr, "musicom-assets: %zu files at scale %d in %s (%.1f s)\n", entries.size(),
                     options.scale, options.root.c_str(), seconds);
    return 0;
}

int runCheck(int argc, char** argv) {
    if (argc != 3 || argv[2][0] == '-') {
        usage(stderr);
        return 2;
    }
    const std::string root = argv[2];
    const auto& entries = AssetCatalog::entries();
    const std::vector<check::Problem> problems = check::checkPack(root, entries);
    // Problems are this command's result, so they go to stdout and can be piped; only usage errors
    // go to stderr.
    for (const check::Problem& p : problems) std::printf("%s: %s\n", p.path.c_str(), p.what.c_str());
    if (problems.empty()) {
        std::printf("%s: all %zu files present and laid out as the game expects\n", root.c_str(),
                    entries.size());
        return 0;
    }
    std::printf("%s: %zu problems\n", root.c_str(), problems.size());
    return 1;
}

int runList(int argc, char** argv) {
    // main has already matched argv[1], so argc is at least 2 here: 2 means standard output, 3
    // means a file.
    if (argc > 3 || (argc == 3 && argv[2][0] == '-')) {
        usage(stderr);
        return 2;
    }
    const std::string text = listing::listing(AssetCatalog::entries());
    if (argc == 2) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    std::string error;
    // A file that already holds the text is left alone, so a build that compares file times sees
    // no change and keeps its pack.
    if (!listing::writeIfChanged(argv[2], text, &error)) {
        std::fprintf(stderr, "musicom-assets: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

// Help is recognised only as the first argument: "generate --help" reaches runGenerate, which
// refuses it with 2. Each test checks argc first because argv[1] is null when no argument is
// given.
int main(int argc, char** argv) {
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        usage(stdout);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "generate") == 0) return runGenerate(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "check") == 0) return runCheck(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "list") == 0) return runList(argc, argv);
    usage(stderr);
    return 2;
}
