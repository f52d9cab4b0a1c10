/*
 * Plays the headless game with seeded random moves until the frame budget is spent or a fault is
 * found. Monkey::run() starts the game again and again on one save directory; MonkeyMoves supplies
 * batches of lines, and each line goes either to ownMove() or through the script parser and
 * interpreter. Both act on the MonkeySink, which forwards to the game, counts frames and hands
 * each one to the MonkeyWatch. The frame counter and the report are shared by reference, so a
 * fault noted in the sink ends the loops in run().
 */
#include "drive/Monkey.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "app/MainScene.h"
#include "app/NativeEntry.h"
#include "audio/SFX.h"
#include "drive/MonkeyMoves.h"
#include "drive/MonkeyRandom.h"
#include "drive/Script.h"
#include "drive/ScriptRunner.h"
#include "drive/StateKeys.h"
#include "platform/FileUtils.h"
#include "platform/Ref.h"
#include "world/Game.h"

namespace {

// Kept at file level rather than in the Monkey, so they can still be read after run() has returned
// or its object is gone.
std::uint64_t runningSeed_ = 0;
long runningFrame_ = 0;

// The headless game as the interpreter sees it, with the watch after every frame, the frames
// counted over the whole run and no frame past the run's end or a fault.
class MonkeySink : public InputSink {
  public:
    // Holds references to locals of Monkey::run(), so a sink must not outlive the start it was
    // made for.
    MonkeySink(HeadlessGame& game, MonkeyWatch& watch, long& frame, long end, Monkey::Report& report)
        : game_(game), watch_(watch), frame_(frame), end_(end), report_(report) {}

    void runFrame(bool counted) override {
        if (!runsFrames()) return;
        const unsigned long before = game_.frame();
        game_.runFrame(counted);
        if (game_.frame() == before) return;  // in the background: no frame ran
        runningFrame_ = ++frame_;
        std::string fault = watch_.afterFrame(frame_);
        if (!fault.empty()) {
            // The first fault is the one kept: once failure is set, runsFrames() is false and no
            // later frame is judged.
            report_.failure = std::move(fault);
            report_.frame = frame_;
        }
    }
    bool runsFrames() const override {
        // With end_ at 10000, a "wait 200" begun at frame 9950 runs 50 frames and the rest pass
        // without running.
        return game_.runsFrames() && report_.failure.empty() && frame_ < end_;
    }

    // A second finger, in design points, and a new surface size: inputs of the monkey's own that the
    // scripts have no command for.
    void secondFinger(const std::string& what, float x, float y) {
        // The native entries take pixels, while the moves are written in design points.
        const platform::Vec2 p = game_.designToPixels(x, y);
        if (what == "down") native::touchBegan(kSecondFinger, p.x, p.y);
        if (what == "move") native::touchMoved(kSecondFinger, p.x, p.y);
        if (what == "up") native::touchEnded(kSecondFinger, p.x, p.y);
        if (what == "cancel") native::touchCancelled(kSecondFinger);
    }
    void surface(int width, int height) { native::rendererReady(width, height); }

    void touchDown(float x, float y) override { game_.touchDown(x, y); }
    void touchMove(float x, float y) override { game_.touchMove(x, y); }
    void touchUp(float x, float y) override { game_.touchUp(x, y); }
    void touchCancel() override { game_.touchCancel(); }
    void backKey() override { game_.backKey(); }
    void enterBackground() override { game_.enterBackground(); }
    void enterForeground() override { game_.enterForeground(); }
    void loseGraphicsContext() override { game_.loseGraphicsContext(); }
    bool screenshot(const std::string&) override { return false; }
    bool started() const override { return game_.started(); }
    bool hasEnded() const override { return game_.hasEnded(); }
    unsigned long frame() const override { return game_.frame(); }
    const std::string& writableDir() const override { return game_.writableDir(); }

  private:
    // Differs from the id 0 of the headless game's own touches, so both fingers can be down at
    // once.
    static constexpr int kSecondFinger = 1;
    HeadlessGame& game_;
    MonkeyWatch& watch_;
    long& frame_;
    long end_;
    Monkey::Report& report_;
};

std::string makeTemporaryDirectory() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "musicom-monkey-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary save directory in " + base.string());
    return pattern;
}

// Moves that ran no frame in a row before the monkey brings the app back to the foreground.
constexpr int kMovesWithoutFrames = 50;
// The last moves kept for a report.
constexpr std::size_t kRecentMoves = 40;
// In a thousand moves, those that end the app as a kill would and start it again on the same folder.
constexpr int kRestartPerMille = 2;

// "finger2 down|move|up|cancel X Y" and "surface W H": the moves the scripts cannot make.
bool ownMove(MonkeySink& sink, const std::string& line) {
    std::istringstream in(line);
    std::string word, what;
    in >> word;
    if (word == "finger2") {
        // "finger2 cancel" carries no coordinates; x and y then stay 0 and the cancel ignores
        // them.
        float x = 0, y = 0;
        in >> what >> x >> y;
        sink.secondFinger(what, x, y);
        return true;
    }
    if (word == "surface") {
        int w = 0, h = 0;
        in >> w >> h;
        sink.surface(w, h);
        return true;
    }
    // Not one of the monkey's own moves: the caller passes the line to the script parser.
    return false;
}

}  // namespace

Monkey::Monkey(Settings settings) : settings_(std::move(settings)) {}

std::uint64_t Monkey::runningSeed() {
    return runningSeed_;
}

long Monkey::runningFrame() {
    return runningFrame_;
}

Monkey::Report Monkey::run() {
    Report report;
    MonkeyRandom random(settings_.seed);
    MonkeyWatch watch;
    runningSeed_ = settings_.seed;
    runningFrame_ = 0;

    const bool ownDir = settings_.options.writableDir.empty();
    // Made once, outside the loop, so that each restart finds the saves of the starts before it.
    const std::string dir = ownDir ? makeTemporaryDirectory() : settings_.options.writableDir;
    platform::FileWriter& writer = platform::FileUtils::getInstance().writer();
    // A stream without a buffer discards what is written to it.
    std::ostream quiet(nullptr);
    std::set<int> playScreens, topScreens;
    std::deque<std::string> recent;
    MonkeyMoves moves;
    long frame = 0;

    while (frame < settings_.frames && report.failure.empty()) {
        writer.flush();
        HeadlessOptions options = settings_.options;
        options.writableDir = dir;
        // Each start gets its own seed, still reproducible: seed 7 gives 7 to the first start and
        // 8 to the second. The mask keeps the sum in 31 bits, so the cast to long cannot turn it
        // negative.
        options.seed =
            static_cast<long>((settings_.seed + static_cast<std::uint64_t>(report.starts)) & 0x7fffffff);
        {
            // The block ends the game's life before the objects are counted below; the sink,
            // declared later, goes first.
            HeadlessGame game(options);
            game.start();
            ++report.starts;
            watch.gameStarted();
            MonkeySink sink(game, watch, frame, settings_.frames, report);
            script::RunSettings run;
            run.name = "monkey";
            run.trace = settings_.trace != nullptr;
            std::ostream& traceOut = settings_.trace ? *settings_.trace : quiet;
            int idle = 0;
            while (sink.runsFrames()) {
                // Drawn once per batch of moves, not per frame. While the watch is patient no
                // number is drawn and no restart happens.
                if (!watch.patient() && random.chance(kRestartPerMille)) break;
                const long before = frame;
                for (const std::string& line : moves.next(random, watch.patient())) {
                    // The run can end in the middle of a batch; the remaining lines are then
                    // neither played nor recorded.
                    if (!sink.runsFrames()) break;
                    recent.push_back("frame " + std::to_string(frame) + ": " + line);
                    if (recent.size() > kRecentMoves) recent.pop_front();
                    ++report.moves;
                    if (settings_.trace) traceOut << "# frame " << frame << ": " << line << '\n';
                    if (ownMove(sink, line)) continue;
                    const script::ParseResult parsed = script::parse(line);
                    // A line the parser refuses is a mistake in the move generator, not a finding
                    // about the game, so it throws instead of filling the report.
                    if (!parsed.ok())
                        throw std::logic_error("the monkey made a line the scripts do not take: " + line);
                    script::run(sink, parsed.commands, run, traceOut, quiet);
                }
                if (const MainScene* machine = MainScene::mainScene) {
                    topScreens.insert(machine->activeScreen);
                    // The cast gives null for a layer that is not a Game, so menus and other
                    // screens add nothing to playScreens.
                    if (const auto* g = dynamic_cast<const Game*>(MainScene::currentLayer))
                        playScreens.insert(g->screen);
                }
                // Counts batches, not lines. A game left in the background runs no frames, so
                // without this the loop could go on without nearing its end; the 51st such batch
                // in a row brings it to the foreground.
                idle = frame == before ? idle + 1 : 0;
                if (idle > kMovesWithoutFrames) {
                    game.enterForeground();
                    idle = 0;
                }
            }
            if (report.failure.empty()) {
                // Asked only of a start without a fault, so the closing verdict cannot overwrite
                // an earlier one.
                report.failure = watch.finish();
                if (!report.failure.empty()) report.frame = frame;
            }
            // Read while the game is still alive, since the keys look at its layers.
            report.stateLine = stateLine(sink);
            watch.gameStopped();
        }
        writer.flush();
        // Every start tears down what it made: between two starts only the process's singletons live.
        const std::size_t refs = platform::Ref::aliveCount();
        // With SFX::sfx set, one living object passes and two are reported as growth.
        const std::size_t singletons = SFX::sfx ? 1 : 0;
        if (refs > singletons && report.failure.empty()) {
            report.failure = "memory grows: " + std::to_string(refs) + " objects alive after start " +
                             std::to_string(report.starts) + " was torn down, where only " +
                             std::to_string(singletons) + " of the process's singletons should be";
            report.frame = frame;
        }
    }
    // On a failure, report.frame already holds the frame of the fault and must not be replaced by
    // the total.
    if (report.failure.empty()) report.frame = frame;
    report.playScreens = static_cast<int>(playScreens.size());
    report.topScreens = static_cast<int>(topScreens.size());
    report.peaks = watch.peaks();
    report.longestControlOff = watch.longestControlOff();
    report.longestControlOffScreen = watch.longestControlOffScreen();
    report.longestChange = watch.longestChange();
    report.places = watch.placesSampled();
    for (const std::string& line : recent) report.recentMoves += line + '\n';
    // A directory given by the caller is left in place with its saves.
    if (ownDir) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return report;
}
