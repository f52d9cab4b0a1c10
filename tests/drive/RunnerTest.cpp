// musicom-run as a user runs it: its command line, its scripts and its save folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/PngChunks.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string kRunner = std::string(MUSICOM_BINARY_DIR) + "/apps/musicom-run";
const fs::path kPack = fs::path(MUSICOM_BINARY_DIR) / "assets";

using programrun::countOf;
using programrun::Outcome;
using programrun::slurp;

class RunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kRunner)) << "build musicom-run first";
        dir_ = makeTempFolder("musicom-runner");
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

    Outcome run(const std::vector<std::string>& args) { return programrun::run(dir_, "", kRunner, args); }

    fs::path dir_;
};

TEST_F(RunnerTest, OutOfRangeFramesCoordinatesAndScriptsThatAreNotFilesAreUsageErrors) {
    write("far.run", "wait 1\ntap 1e308 1e308\n");
    write("ok.run", "wait 1\n");
    fs::create_directories(dir_ / "folder.run");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--frame", "2147483647x1", "ok.run"}, "--frame needs WxH in pixels, each side 1..16384"},
        {{"--frame", "0x240", "ok.run"}, "--frame needs WxH"},
        {{"--frame", "16384x16384", "ok.run"}, "at most 67108864 pixels in all"},
        {{"--frame", "320x240x", "ok.run"}, "--frame needs WxH"},
        {{"--frame", "99999999999999999999x2", "ok.run"}, "--frame needs WxH"},
        {{"far.run"}, "far.run:2: tap: X must be a number from -1000000 to 1000000, not '1e308'"},
        {{"folder.run"}, "cannot read folder.run: a directory, not a script"},
        {{"missing.run"}, "cannot read missing.run: No such file or directory"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args[0] << " " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// A save folder that does not exist is made; a save that fails is said once, and the run goes on.
TEST_F(RunnerTest, AMissingSaveFolderIsMadeAndAFailedSaveIsSaidOnceWhileTheGamePlaysOn) {
    write("play.run",
          "play 0\nwarp 2\nwarp 3\nwait 10\nexpect screen == 3\n"
          "expect saves == data.dat,dataBis.dat,game.dat,gamebis.dat\n");
    Outcome r = run({"--save-dir", "new/deeper", "play.run"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(fs::file_size(dir_ / "new/deeper/data.dat"), 220u);

    // "data.dat" is a folder that cannot be moved aside (a folder of files holds the name it would
    // take): that is said once, every save of it fails, and no game file is written after it.
    fs::create_directories(dir_ / "blocked/data.dat");
    fs::create_directories(dir_ / "blocked/data.dat.damaged/keep");
    write("blocked.run", "play 0\nwarp 2\nwarp 3\nwait 10\nexpect screen == 3\n");
    r = run({"--save-dir", "blocked", "blocked.run"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(countOf(r.err, "musicom-run: blocked/data.dat is a directory"), 1) << r.err;
    EXPECT_EQ(countOf(r.err, "musicom-run: cannot save blocked/data.dat"), 1) << r.err;
    EXPECT_NE(r.err.find("the game goes on without saving"), std::string::npos) << r.err;
    EXPECT_EQ(countOf(r.err, "cannot save"), 1) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "blocked/game.dat"));
    EXPECT_FALSE(fs::exists(dir_ / "blocked/gamebis.dat"));

    // A save folder that cannot be made is a usage error.
    write("file", "x");
    r = run({"--save-dir", "file/saves", "play.run"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("cannot make the save directory file/saves"), std::string::npos) << r.err;
}

// A pack whose info file is a folder, a FIFO or records no sane scale neither stops nor holds up the
// run: the file is named once on stderr, and the pictures are taken at scale 1.
TEST_F(RunnerTest, ABadPackInfoFileIsSaidOnceAndTheRunGoesOn) {
    write("ok.run", "wait 30\nexpect top == 0\n");
    const fs::path pack = dir_ / "pack";
    const fs::path info = pack / "pack.txt";
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reported;
    };
    const Case cases[] = {
        {"folder", [&] { fs::create_directory(info); }, "is not a readable regular file"},
        {"fifo", [&] { ASSERT_EQ(mkfifo(info.c_str(), 0600), 0); }, "is not a readable regular file"},
        {"empty", [&] { std::ofstream(info) << ""; }, "is empty"},
        {"minus one", [&] { std::ofstream(info) << "scale -1\n"; }, "holds no \"scale N\" line"},
        {"1e9", [&] { std::ofstream(info) << "scale 1e9\n"; }, "holds no \"scale N\" line"},
        {"text", [&] { std::ofstream(info) << "scale big\n"; }, "holds no \"scale N\" line"},
    };
    for (const Case& c : cases) {
        fs::remove_all(pack);
        fs::create_directories(pack);
        c.make();
        const Outcome r = run({"--assets", pack.string(), "ok.run"});
        EXPECT_EQ(r.exitCode, 0) << c.name << ": " << r.err;
        const std::string said = "the asset pack's pack.txt in " + pack.string() + " " + c.reported;
        EXPECT_EQ(countOf(r.err, said), 1) << c.name << ": " << r.err;
        EXPECT_EQ(countOf(r.err, "pack.txt"), 1) << c.name << ": " << r.err;
    }
}

// The generated pack with one picture whose pixels cannot be made (its structure and checksums
// sound): drawn through either renderer, the run names that file once on stderr, in one line with
// the checker's command and nothing of the decoder's own, and plays on to the next splash.
TEST_F(RunnerTest, APictureOfThePackThatDoesNotDecodeIsNamedOnceAndTheGamePlaysOn) {
    ASSERT_TRUE(fs::exists(kPack / "pack.txt")) << "generate the pack first";
    const fs::path pack = dir_ / "pack";
    // Links to the generated files, but for the broken one.
    fs::create_directories(pack);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kPack)) {
        const fs::path to = pack / fs::relative(e.path(), kPack);
        if (e.is_directory())
            fs::create_directories(to);
        else
            fs::create_symlink(e.path(), to);
    }
    // The maker's logo, the first picture drawn in a 320 x 240 frame.
    const std::string broken = "Images/logoquorrin/logo480.png";
    const std::string good = slurp(kPack / broken);
    write("splash.run", "wait 500\nexpect top == 1\n");
    const std::string said = "musicom-run: the asset pack in " + pack.string() +
                             " holds a picture that does not decode (" + broken +
                             "); the game runs without it. List every file missing or that does not "
                             "decode with: musicom-assets check " +
                             pack.string() + "; make a pack with: musicom-assets generate " + pack.string() +
                             "\n";
    using Spoil = std::string (*)(const std::string&);
    for (const Spoil spoil : {Spoil(pngchunks::idatNotZlib), Spoil(pngchunks::twiceTheDepth)}) {
        fs::remove(pack / broken);
        std::ofstream(pack / broken, std::ios::binary) << spoil(good);
        // Not through GLES in an emulated build, where Mesa's rasteriser runs under emulation too.
        std::vector<std::string> renderers;
        if (std::string(MUSICOM_EMULATOR).empty()) renderers.push_back("gles");
#ifdef MUSICOM_HAVE_SDL
        renderers.push_back("sdl");
#endif
        for (const std::string& renderer : renderers) {
            const Outcome r =
                run({"--assets", pack.string(), "--frame", "320x240", "--renderer", renderer, "splash.run"});
            // A build without GLES cannot draw through it.
            if (renderer == "gles" && r.exitCode == 2 && r.err.find("no GLES renderer") != std::string::npos)
                continue;
            EXPECT_EQ(r.exitCode, 0) << renderer << ": " << r.out << r.err;
            EXPECT_EQ(r.err, said) << renderer;
        }
    }
#ifdef MUSICOM_HAVE_SDL
    // The monkey starts the game again from its splash on the same run: said once all the same.
    const Outcome r = run({"--assets", pack.string(), "--frame", "320x240", "--monkey", "9",
                           "--monkey-frames", "4000", "--monkey-draw"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::size_t starts = r.out.find(" starts, ");
    ASSERT_NE(starts, std::string::npos) << r.out;
    EXPECT_GE(std::stoi(r.out.substr(r.out.rfind(' ', starts - 1) + 1)), 2) << r.out;
    EXPECT_EQ(r.err, said);
#endif
}

}  // namespace
