#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "platform/FolderLock.h"
#include "sdl/SdlTestSupport.h"
#include "support/PngChunks.h"
#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

const std::string kDesktop = std::string(MUSICOM_BINARY_DIR) + "/apps/musicom-desktop";

using programrun::countOf;
using programrun::Outcome;
using programrun::quote;
using programrun::slurp;

// Runs the desktop game, bounded in time, with a prefix such as "env -u DISPLAY" or "xvfb-run ...".
class DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = sdltest::makeTempDir();
        ASSERT_TRUE(fs::exists(kDesktop)) << "build musicom-desktop first: " << kDesktop;
    }
    void TearDown() override {
        std::error_code ignored;  // the X server may still be closing its authority file
        fs::remove_all(dir_, ignored);
    }

    Outcome run(const std::string& prefix, const std::vector<std::string>& args) {
        return programrun::run(dir_, prefix, kDesktop, args);
    }
    // No X11 or Wayland display, as on a build machine.
    Outcome runWithoutDisplay(const std::vector<std::string>& args) {
        return run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", args);
    }
    static bool haveXvfb() {
        return std::system(
                   "{ command -v xvfb-run && command -v Xvfb && command -v xauth; } >/dev/null 2>&1") == 0;
    }
    Outcome runUnderXvfb(const std::vector<std::string>& args) {
        // The X server's GL stack loaded into the game keeps memory to the end: no leak report there.
        // Tests run side by side: each looks for a free display from a number of its own, so that two
        // never race for the same one.
        // The X authority file lives in the test's own folder: xvfb-run then makes no temporary
        // folder of its own, whose removal can fail while the server shuts down and turn the game's
        // exit status into xvfb-run's 5.
        static int runs = 0;
        const int number = runs++;
        const int firstDisplay = 100 + static_cast<int>((::getpid() * 16 + number) % 20000);
        const fs::path authority = dir_ / ("Xauthority." + std::to_string(number));
        return run("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " +
                       std::to_string(firstDisplay) + " -f '" + authority.string() +
                       "' -s '-screen 0 1280x1024x24'",
                   args);
    }

    // The headless runner built beside the game.
    static std::string runnerPath() { return std::string(MUSICOM_BINARY_DIR) + "/apps/musicom-run"; }
    // The game in a 320 x 240 window with no asset pack, muted, saving in dir_/save, replaying
    // `script` (written to dir_/name first) and recording to again.run; `more` options follow.
    Outcome replayAndRecord(const std::string& name, const std::string& script,
                            const std::vector<std::string>& more) {
        sdltest::writeBytes(dir_ / name, script);
        std::vector<std::string> args = {"--window",   "320x240",
                                         "--assets",   (dir_ / "none").string(),
                                         "--save-dir", (dir_ / "save").string(),
                                         "--mute",     "--replay",
                                         name,         "--record",
                                         "again.run"};
        args.insert(args.end(), more.begin(), more.end());
        return runUnderXvfb(args);
    }
    // The runner plays `script` as dir_/check.run with a fresh save folder; its exit status, with
    // what it printed in dir_/runner.txt.
    int playInRunner(const std::string& script) {
        sdltest::writeBytes(dir_ / "check.run", script);
        const std::string command = "cd " + quote(dir_.string()) + " && timeout 120 " + quote(runnerPath()) +
                                    " --save-dir save2 check.run >runner.txt 2>&1";
        fs::create_directories(dir_ / "save2");
        return std::system(command.c_str());
    }

    fs::path dir_;
};

TEST_F(DesktopTest, WithoutADisplayItSaysSoAndHowToRunUnderXvfb) {
    const Outcome r = runWithoutDisplay({"--save-dir", (dir_ / "save").string(), "--mute"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("xvfb-run -s \"-screen 0 1280x1024x24\" musicom-desktop"), std::string::npos)
        << r.err;
}

TEST_F(DesktopTest, FaultsOfTheCommandLineStopItBeforeAWindowIsOpened) {
    sdltest::writeBytes(dir_ / "bad.run", "wait 10\n# a comment\ntap 12\n");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {{"--record", "/no/such/folder/session.run"},
         1,
         "cannot write the recording to /no/such/folder/session.run"},
        {{"--replay", "bad.run"}, 1, "bad.run:3: tap"},
        {{"--replay", "missing.run"}, 1, "missing.run: cannot be read"},
        {{"--window", "960"}, 2, "--window needs a size like 960x720"},
        {{"--warp", "73"}, 2, "--warp needs a screen number from 1 to 72"},
        {{"--play", "3"}, 2, "--play needs a save slot: 0, 1 or 2"},
        {{"--window", "2147483647x1"}, 2, "--window needs a size like 960x720, each side 1..16384"},
        {{"--window", "16384x16384"}, 2, "at most 67108864 pixels in all"},
        {{"--replay", "."}, 1, ".: cannot be read: a directory, not a script"},
        {{"--fast"}, 2, "unknown option --fast"},
        {{"--press-after", "10", "F5"},
         2,
         "--press-after needs a frame number and a key: F3, F11, F12 or Escape"},
        {{"--press-after", "F3"}, 2, "--press-after needs a frame number and a key"},
        {{"--renderer", "fast"}, 2, "--renderer needs a renderer: auto, software, opengl, sdl or gles"},
        {{"--renderer"}, 2, "--renderer needs a renderer"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--save-dir", (dir_ / "save").string()});
        const Outcome r = runWithoutDisplay(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("no display"), std::string::npos) << r.err;
    }
}

// --help names the renderer auto picks on this machine and why: without a GPU device, SDL's software
// renderer (OpenGL there would be a software rasteriser).
TEST_F(DesktopTest, HelpSaysWhichRendererAutoPicksOnThisMachine) {
    const Outcome r = runWithoutDisplay({"--help"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("--renderer NAME"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("On this machine --renderer auto draws with "), std::string::npos) << r.out;
    std::error_code ec;
    if (!fs::exists("/dev/dri", ec)) {
        EXPECT_NE(r.out.find("auto draws with software: no GPU device"), std::string::npos) << r.out;
    }
}

// A save folder another running game holds is refused before any window opens, saying which process
// holds it; once that game is gone the folder is free again.
TEST_F(DesktopTest, ASaveFolderHeldByAnotherRunningGameIsRefused) {
    const fs::path save = dir_ / "save";
    fs::create_directories(save);
    {
        platform::FolderLock other;
        ASSERT_TRUE(other.acquire(save.string(), nullptr));
        const Outcome r = runWithoutDisplay({"--save-dir", save.string(), "--mute"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(save.string() + " is in use by another running game (process " +
                             std::to_string(getpid()) + ")"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("give another folder with --save-dir DIR"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("no display"), std::string::npos) << r.err;
    }
    const Outcome r = runWithoutDisplay({"--save-dir", save.string(), "--mute"});
    EXPECT_EQ(r.exitCode, 2);  // on to the window, which there is no display for
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
}

TEST_F(DesktopTest, UnderXvfbItReplaysAScriptRecordsWhatItGaveTheGameAndWritesTheF12Screenshot) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run, Xvfb or xauth is not installed";
    const fs::path pack = dir_ / "pack";
    sdltest::writeLogoPack(pack);
    // The touches land on the maker's splash; the back key there ends the game.
    sdltest::writeBytes(
        dir_ / "session.run",
        "wait 239\ndown 100 100\nmove 120.5 110.25\nup 120.5 110.25\nwait 1\nback\nwait 5000\n");

    const fs::path save = dir_ / "save" / "musicom";
    const Outcome r =
        runUnderXvfb({"--window", "320x240", "--assets", pack.string(), "--save-dir", save.string(), "--mute",
                      "--replay", "session.run", "--record", "again.run", "--screenshot-after", "240",
                      "shot.png", "--quit-after", "1000"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::is_directory(save));
    EXPECT_NE(r.out.find("screenshot written to shot.png"), std::string::npos) << r.out;

    // The splash has cleared its 240-frame reveal: the red logo fills the window.
    const auto shot = sdltest::readPicture(dir_ / "shot.png");
    ASSERT_EQ(shot.size(), 240u);
    ASSERT_EQ(shot[0].size(), 320u);
    EXPECT_EQ(shot[120][160], 'R');
    EXPECT_EQ(shot[5][5], 'R');

    // What the game received, on the frames it received it; the game ended on the back key.
    std::istringstream recorded(slurp(dir_ / "again.run"));
    std::string line, lines;
    while (std::getline(recorded, line))
        if (!line.empty() && line[0] != '#') lines += line + "\n";
    EXPECT_EQ(lines, "wait 239\ndown 100 100\nmove 120.5 110.25\nup 120.5 110.25\nwait 1\nback\nwait 1\n");
}

// Every renderer --renderer names draws the window: the splash's red logo is in the F12 screenshot.
TEST_F(DesktopTest, UnderXvfbEachRendererDrawsTheWindow) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run, Xvfb or xauth is not installed";
    const fs::path pack = dir_ / "pack";
    sdltest::writeLogoPack(pack);
    for (const std::string renderer : {"software", "opengl", "sdl", "gles"}) {
        SCOPED_TRACE(renderer);
        const std::string shot = renderer + ".png";
        const Outcome r = runUnderXvfb({"--renderer", renderer, "--window", "320x240", "--assets",
                                        pack.string(), "--save-dir", (dir_ / "save").string(), "--mute",
                                        "--screenshot-after", "240", shot, "--quit-after", "250"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto rows = sdltest::readPicture(dir_ / shot);
        ASSERT_EQ(rows.size(), 240u);
        EXPECT_EQ(rows[120][160], 'R');
    }
}

TEST_F(DesktopTest, UnderXvfbWarpWaitsForThePlayScreenAndTheRecordingReplaysInMusicomRun) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run, Xvfb or xauth is not installed";
    ASSERT_TRUE(fs::exists(runnerPath())) << "build musicom-run first";
    const Outcome r = replayAndRecord("session.run", "play 0\nwait 30\ntap 200 150\nwait 20\n",
                                      {"--warp", "7", "--quit-after", "400"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string recorded = slurp(dir_ / "again.run");
    EXPECT_NE(recorded.find("play 0\nwarp 7\nwait 30\ndown 200 150\nwait 1\nup 200 150\n"), std::string::npos)
        << recorded;

    // The headless runner plays the recording to the same screen.
    EXPECT_EQ(playInRunner(recorded + "expect screen == 7\n"), 0) << slurp(dir_ / "runner.txt");
}

// The replay runs musicom-run's own interpreter: its state keys and checks work in the window too.
TEST_F(DesktopTest, UnderXvfbAReplayPrintsTheStateAndEndsOnAFailedExpectationAsTheRunnerDoes) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run, Xvfb or xauth is not installed";
    sdltest::writeBytes(dir_ / "checks.run",
                        "wait 10\nprint\nexpect top == 0\nexpect frame == 99\nwait 5000\n");
    const Outcome r =
        runUnderXvfb({"--window", "320x240", "--assets", (dir_ / "none").string(), "--save-dir",
                      (dir_ / "save").string(), "--mute", "--replay", "checks.run", "--quit-after", "1000"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.out.find("frame=10 top=0 "), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("checks.run:4: expect frame == 99 failed: frame=10"), std::string::npos) << r.err;
}

// The tester commands tap in the window as in the runner; the recording keeps their taps and the
// one shortcut among them, and plays back to the same state in musicom-run.
TEST_F(DesktopTest, UnderXvfbTesterCommandsPlayInAReplayAndTheirRecordingInTheRunner) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run, Xvfb or xauth is not installed";
    ASSERT_TRUE(fs::exists(runnerPath())) << "build musicom-run first";
    const Outcome r = replayAndRecord(
        "puzzle.run",
        "play 0\nwarp 2\ntouch 0\nuntil object.0.state == success\ngive 13\nexpect items == 13\n",
        {"--quit-after", "450"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string recorded = slurp(dir_ / "again.run");
    EXPECT_NE(recorded.find("give 13\n"), std::string::npos) << recorded;
    EXPECT_EQ(playInRunner(recorded + "until object.0.state == done\nexpect items == 13,4\n"), 0)
        << slurp(dir_ / "runner.txt");
}

// The Musicom's commands in a window: the recording keeps the shortcut and the taps and drag they
// made, and the runner plays it back to the same ring of letters.
TEST_F(DesktopTest, UnderXvfbTheStaffAndSayPlayInAReplayAndTheirRecordingInTheRunner) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run, Xvfb or xauth is not installed";
    ASSERT_TRUE(fs::exists(runnerPath())) << "build musicom-run first";
    const Outcome r = replayAndRecord(
        "words.run",
        "play 0\nwarp 2\ngive musicom\nsay \"h i\"\nexpect musicom.shown == 1\n"
        "staff close\nexpect musicom.shown == 0\nexpect played == 000000000000000000000000hi\n",
        {"--quit-after", "600"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string recorded = slurp(dir_ / "again.run");
    EXPECT_NE(recorded.find("give musicom\n"), std::string::npos) << recorded;
    EXPECT_EQ(recorded.find("say "), std::string::npos) << recorded;
    EXPECT_EQ(
        playInRunner(recorded + "expect musicom.shown == 0\nexpect played == 000000000000000000000000hi\n"),
        0)
        << slurp(dir_ / "runner.txt");
}

TEST_F(DesktopTest, UnderXvfbAnEmptyAssetFolderIsReportedOnceAndTheGameKeepsRunning) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run, Xvfb or xauth is not installed";
    fs::create_directories(dir_ / "empty");
    const Outcome r = runUnderXvfb({"--window", "320x240", "--assets", (dir_ / "empty").string(),
                                    "--save-dir", (dir_ / "save").string(), "--mute", "--quit-after", "30"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(countOf(r.err, "no asset pack in " + (dir_ / "empty").string()), 1) << r.err;
}

// A picture that does not decode is named once, with nothing of the decoder's own, and the game
// keeps running.
TEST_F(DesktopTest, UnderXvfbAPictureThatDoesNotDecodeIsReportedOnceAndTheGameKeepsRunning) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run, Xvfb or xauth is not installed";
    const fs::path pack = dir_ / "pack";
    sdltest::writeBytes(pack / "pack.txt", "scale 1\n");
    sdltest::writePicture(pack / "Images/blackImage.png", {"..", ".."});
    sdltest::writePicture(pack / "Images/logo.png", std::vector<std::string>(24, std::string(32, 'R')));
    sdltest::writeBytes(pack / "Images/logoquorrin/logo480.png",
                        pngchunks::idatNotZlib(sdltest::readBytes(pack / "Images/logo.png")));
    const Outcome r = runUnderXvfb({"--window", "320x240", "--assets", pack.string(), "--save-dir",
                                    (dir_ / "save").string(), "--mute", "--quit-after", "30"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(countOf(r.err, "musicom-desktop: the asset pack in " + pack.string() +
                                 " holds a picture that does not decode (Images/logoquorrin/logo480.png)"),
              1)
        << r.err;
    EXPECT_EQ(countOf(r.err, "does not decode ("), 1) << r.err;
    EXPECT_EQ(countOf(r.err, "libpng"), 0) << r.err;
}

// --play starts the slot at once: with --warp the window opens on that screen. A save that fails there
// is said once and the game plays on.
TEST_F(DesktopTest, UnderXvfbPlayAndWarpOpenTheWindowOnTheScreenAndAFailedSaveIsSaidOnce) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run, Xvfb or xauth is not installed";
    const fs::path save = dir_ / "save";
    // A folder that cannot be moved aside (a folder of files holds the name it would take): every
    // save of the data file fails, and no game file is written after it.
    fs::create_directories(save / "data.dat");
    fs::create_directories(save / "data.dat.damaged/keep");
    sdltest::writeBytes(dir_ / "checks.run",
                        "wait 1\nexpect top == 5\nexpect screen == 39\nexpect input == 1\nwait 30\n");
    const Outcome r = runUnderXvfb({"--window", "320x240", "--assets", (dir_ / "none").string(), "--save-dir",
                                    save.string(), "--mute", "--play", "0", "--warp", "39", "--replay",
                                    "checks.run", "--record", "again.run", "--quit-after", "600"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(countOf(r.err, "musicom-desktop: cannot save " + (save / "data.dat").string()), 1) << r.err;
    EXPECT_EQ(countOf(r.err, "cannot save"), 1) << r.err;
    EXPECT_EQ(countOf(r.err, "musicom-desktop: " + (save / "data.dat").string() + " is a directory"), 1)
        << r.err;
    EXPECT_FALSE(fs::exists(save / "game.dat"));
    const std::string recorded = slurp(dir_ / "again.run");
    EXPECT_NE(recorded.find("\nplay 0\nwarp 39\nwait "), std::string::npos) << recorded;
}

// F3 shows and hides the tester's overlay over the play screen (--overlay shows it from the start),
// drawn by the SDL renderer the machine picks and by the GLES one, which lays the same marks over its
// frame; F12's screenshots keep what the window shows. The key never reaches the game: the recording
// holds only the shortcuts and the frames.
TEST_F(DesktopTest, UnderXvfbF3ShowsAndHidesTheOverlayAndTheGameNeverSeesIt) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run, Xvfb or xauth is not installed";
    const std::string pack = std::string(MUSICOM_BINARY_DIR) + "/assets";
    ASSERT_TRUE(fs::exists(pack + "/pack.txt")) << "no generated pack in " << pack;
    std::map<std::string, std::vector<sdltest::Pixels>> shots;
    for (const std::string renderer : {"auto", "gles"}) {
        const fs::path save = dir_ / ("save-" + renderer);
        const std::string recording = renderer + ".run";
        std::vector<std::string> args = {"--window",   "960x720",     "--assets", pack,
                                         "--save-dir", save.string(), "--mute",   "--renderer",
                                         renderer,     "--play",      "0",        "--warp",
                                         "39",         "--overlay",   "--record", recording};
        // Shot with the overlay, F3, shot without, F3, shot with it again.
        for (const char* const press : {"450 F12", "460 F3", "470 F12", "480 F3", "490 F12"}) {
            const std::string p = press;
            args.insert(args.end(), {"--press-after", p.substr(0, 3), p.substr(4)});
        }
        args.insert(args.end(), {"--quit-after", "500"});
        const Outcome r = runUnderXvfb(args);
        ASSERT_EQ(r.exitCode, 0) << renderer << ": " << r.err;
        // The drop zone's left edge and the inner edge of the exit to 40, at 3 pixels a design point.
        std::vector<sdltest::Pixels>& taken = shots[renderer];
        const auto marked = [&](const std::string& name) {
            taken.push_back(sdltest::readPixels(save / name));
            const sdltest::Pixels& shot = taken.back();
            EXPECT_EQ(shot.width, 960) << renderer << ": " << name;
            if (shot.width != 960) return false;
            const bool drop = sdltest::sameColour(shot.at(330, 450), 255, 128, 0);
            const bool exit = sdltest::sameColour(shot.at(855, 500), 0, 255, 255);
            EXPECT_EQ(drop, exit) << renderer << ": " << name;
            return drop && exit;
        };
        EXPECT_TRUE(marked("screenshot-001.png")) << renderer;
        EXPECT_FALSE(marked("screenshot-002.png")) << renderer;
        EXPECT_TRUE(marked("screenshot-003.png")) << renderer;

        const std::string text = slurp(dir_ / recording);
        EXPECT_NE(text.find("\nplay 0\nwarp 39\nwait "), std::string::npos) << text;
        std::istringstream recorded(text);
        std::string line;
        while (std::getline(recorded, line)) {
            if (line.empty() || line[0] == '#') continue;
            EXPECT_TRUE(line == "play 0" || line == "warp 39" || line.rfind("wait ", 0) == 0) << line;
        }
    }
    // Each pixel of a coloured mark or label the overlay drew over the SDL renderer's frame (its
    // colour, at full or half strength, where the frame without the overlay has another) is the same
    // in the GLES renderer's frame. White (the hero's frame) is left out: the rain is white too, and
    // the two renderers place its drops a pixel apart.
    const std::vector<sdltest::Pixels>& sdl = shots["auto"];
    const std::vector<sdltest::Pixels>& gles = shots["gles"];
    ASSERT_EQ(sdl.size(), 3u);
    ASSERT_EQ(gles.size(), 3u);
    ASSERT_EQ(gles[0].colours.size(), sdl[0].colours.size());
    ASSERT_EQ(sdl[1].colours.size(), sdl[0].colours.size());
    const int marks[][3] = {{255, 128, 0}, {255, 255, 0}, {0, 255, 255}, {0, 128, 255},
                            {0, 160, 0},   {0, 255, 0},   {255, 0, 255}, {255, 0, 0}};
    const auto isMark = [&](sdltest::Rgba c) {
        for (const auto& m : marks)
            if (sdltest::sameColour(c, m[0], m[1], m[2]) ||
                sdltest::sameColour(c, m[0] / 2, m[1] / 2, m[2] / 2))
                return true;
        return false;
    };
    int drawn = 0, unlike = 0;
    for (std::size_t i = 0; i < sdl[0].colours.size(); ++i) {
        const sdltest::Rgba on = sdl[0].colours[i], off = sdl[1].colours[i];
        if (!isMark(on) || sdltest::sameColour(off, on.r, on.g, on.b)) continue;
        ++drawn;
        const sdltest::Rgba other = gles[0].colours[i];
        if (std::max({std::abs(on.r - other.r), std::abs(on.g - other.g), std::abs(on.b - other.b)}) > 4)
            ++unlike;
    }
    EXPECT_GT(drawn, 5000);
    EXPECT_EQ(unlike, 0) << "of " << drawn;
}

}  // namespace

// --renderer gles draws through the GLES backend in a context SDL makes: the darkening splash (its F12
// screenshot, read back from the frame's texture) is the SDL renderer's, within the rounding of
// blending (four steps a channel, see tests/jvm/JvmGlesDrive.java).
TEST_F(DesktopTest, UnderXvfbTheGlesRendererShowsWhatTheSdlRendererShows) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run, Xvfb or xauth is not installed";
    const std::string pack = std::string(MUSICOM_BINARY_DIR) + "/assets";
    std::map<std::string, sdltest::Pixels> shots;
    for (const std::string renderer : {"sdl", "gles"}) {
        const Outcome r =
            runUnderXvfb({"--window", "640x480", "--assets", pack, "--save-dir",
                          (dir_ / ("save-" + renderer)).string(), "--mute", "--renderer", renderer,
                          "--screenshot-after", "300", renderer + ".png", "--quit-after", "301"});
        ASSERT_EQ(r.exitCode, 0) << renderer << ": " << r.err;
        shots[renderer] = sdltest::readPixels(dir_ / (renderer + ".png"));
    }
    const sdltest::Pixels& sdl = shots["sdl"];
    const sdltest::Pixels& gles = shots["gles"];
    ASSERT_EQ(sdl.width, 640);
    ASSERT_EQ(gles.width, 640);
    ASSERT_EQ(gles.colours.size(), sdl.colours.size());
    int worst = 0;
    for (std::size_t i = 0; i < sdl.colours.size(); ++i) {
        const sdltest::Rgba a = sdl.colours[i], b = gles.colours[i];
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_LE(worst, 4);
}
