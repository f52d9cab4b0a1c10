// The generated pack against its own checker, the checker against broken files, and generation
// against itself. Runs the musicom-assets tool the build made.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "catalog/AssetCatalog.h"
#include "objects/AnimationsDatabase.h"
#include "support/PngChunks.h"
#include "support/ProgramRun.h"

#ifdef MUSICOM_HAVE_SDL
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#endif

namespace fs = std::filesystem;

namespace {

using Entry = AssetCatalog::Entry;
using Layout = AssetCatalog::Layout;
using Kind = AssetCatalog::Kind;

// The build passes its output folder in as MUSICOM_BINARY_DIR, so the tests run the tool that
// belongs to the same build tree.
const std::string kTool = std::string(MUSICOM_BINARY_DIR) + "/tools/assets/musicom-assets";

// The outcome of one tool run. A status of -1 means that no exit code was obtained; the cases
// expect 0, 1 or 2, so it can't be mistaken for an expected result.
struct ToolRun {
    int status = -1;
    std::string output;
};

// Runs the tool through the shell and collects stdout and stderr in one string, since messages may
// go to either. The arguments reach the shell as they are, so callers put single quotes around
// paths themselves.
ToolRun run(const std::string& args) {
    ToolRun r;
    FILE* p = popen((programrun::launch(kTool) + " " + args + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.output.append(buffer, n);
    // pclose waits for the child and returns a wait status, not an exit code. Only a normal end
    // carries an exit code, so other ends are reported as -1.
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Reads a whole file without newline conversion. A file that can't be opened gives an empty string
// and no error, so callers that compare contents see a missing file as an empty one.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the file's contents. The stream is closed on return, so the bytes are on their way to
// the file system before a caller starts the tool on it. The parent folder has to exist already.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

using pngchunks::be32;

// The smallest file whose header claims a w x h PNG: what the game and the checker read of it.
std::string pngHeader(int w, int h) {
    // The signature holds no NUL byte, so the plain literal keeps all 8 bytes.
    std::string s = "\x89PNG\r\n\x1a\n";
    s += be32(13) + "IHDR" + be32(std::uint32_t(w)) + be32(std::uint32_t(h));
    // The explicit length 5 is needed because the literal holds NUL bytes, at which a plain
    // conversion to std::string would stop. The header's checksum is written as 0 and not
    // computed: cases using this picture expect a message about its kind, size or layout, not
    // about a checksum.
    s += std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
    // A PNG chunk is length, type, data and checksum. With length 0 the checksum follows the type
    // at once, here and in the end chunk.
    s += be32(0) + "IDAT" + be32(0x35AF061Eu);
    s += be32(0) + "IEND" + be32(0xAE426082u);
    return s;
}

// Finds the first catalogue entry that satisfies the predicate. When there is none it records a
// failure without ending the case and returns an empty entry, so a caller that goes on to touch
// files must test for an empty path first.
const Entry& firstEntry(const std::function<bool(const Entry&)>& wanted) {
    for (const Entry& e : AssetCatalog::entries())
        if (wanted(e)) return e;
    ADD_FAILURE() << "the catalogue has no entry of the kind this case needs";
    // Static, so that the returned reference stays valid after the call.
    static const Entry none;
    return none;
}

// Gives an empty folder below one named after the process id, which keeps test processes running
// side by side apart. Whatever an earlier process with the same id left there is deleted first.
// Two calls with the same name in one process share, and so wipe, the same folder.
fs::path freshDir(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("musicom-assets-test-" + std::to_string(getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Removes a folder of freshDir, and the process's folder with it once that is empty.
void removeFreshDir(const fs::path& dir) {
    fs::remove_all(dir);
    std::error_code ec;
    // Unlike remove_all, this refuses a folder that still has contents. The error_code overload
    // turns that refusal into a value instead of an exception, so folders of other cases are kept.
    fs::remove(dir.parent_path(), ec);
}

// One pack generated at scale 1 for the whole suite; each case breaks a file and puts it back.
class AssetPackTest : public ::testing::Test {
  protected:
    // Runs once, before the suite's first case. The path is stored before the assertion, so the
    // teardown has a valid pointer even when generating fails.
    static void SetUpTestSuite() {
        pack_ = new fs::path(freshDir("pack"));
        const ToolRun r = run("generate '" + pack_->string() + "' --scale 1");
        ASSERT_EQ(r.status, 0) << r.output;
    }
    // Removes the whole folder of this process, which also takes away the second pack that the
    // comparison case leaves behind.
    static void TearDownTestSuite() {
        fs::remove_all(pack_->parent_path());
        delete pack_;
        pack_ = nullptr;
    }
    static const fs::path& pack() { return *pack_; }

    // Static because GoogleTest builds a new fixture object for each case, while the generated
    // pack has to outlive them all. Owned by the suite's setup and teardown.
    static fs::path* pack_;
};

fs::path* AssetPackTest::pack_ = nullptr;

TEST_F(AssetPackTest, GeneratedPackHoldsEveryFileAndPassesItsOwnCheck) {
    for (const Entry& e : AssetCatalog::entries())
        EXPECT_TRUE(fs::is_regular_file(pack() / e.path)) << e.path;
    EXPECT_EQ(AssetCatalog::readPackScale(pack().string()), 1);
    // Exit status 0 is the checker's answer for a pack without faults; the broken packs further
    // down expect 1.
    const ToolRun r = run("check '" + pack().string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST_F(AssetPackTest, GeneratingTwiceGivesIdenticalFiles) {
    const fs::path again = freshDir("again");
    const ToolRun r = run("generate '" + again.string() + "' --scale 1");
    ASSERT_EQ(r.status, 0) << r.output;
    std::size_t files = 0;
    // Walks the first pack and looks up each file under the same relative path in the second. A
    // file the second lacks reads as empty and so differs from any file with contents.
    for (const auto& item : fs::recursive_directory_iterator(pack())) {
        if (!item.is_regular_file()) continue;
        ++files;
        const fs::path relative = fs::relative(item.path(), pack());
        // Comparing inside EXPECT_TRUE keeps whole binary files out of the failure message, which
        // names just the path.
        EXPECT_TRUE(readBytes(item.path()) == readBytes(again / relative)) << relative;
    }
    // The walk above can't notice a file that exists only in the second pack; comparing the two
    // counts does.
    std::size_t againFiles = 0;
    for (const auto& item : fs::recursive_directory_iterator(again)) againFiles += item.is_regular_file();
    EXPECT_EQ(files, againFiles);
    EXPECT_EQ(files, AssetCatalog::entries().size() + 1);  // and the info file
}

#ifdef MUSICOM_HAVE_SDL
// Pixels of a PNG in the stand-in hero's dress colour (opaque, strongly red), -1 when unreadable.
int dressPixels(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return -1;
    // RGBA32 fixes the order of the bytes in memory as red, green, blue, alpha on any byte order,
    // which the indexing below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return -1;
    int count = 0;
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            // Rows may be padded, so a row starts at a multiple of pitch and not of width times 4.
            const Uint8* p = pixels + y * rgba->pitch + x * 4;
            // The comparison adds 1 or 0. An opaque (200, 60, 80) counts, while (200, 100, 80)
            // doesn't, because its green is not below 90.
            count += p[3] > 200 && p[0] > 180 && p[1] < 90 && p[2] < 120;
        }
    SDL_FreeSurface(rgba);
    return count;
}

// A cutscene that hides the hero shows a stand-in of her in its pictures; one during which the game
// shows the hero herself (the door closing on screen 71) does not, or she would be seen twice.
TEST_F(AssetPackTest, CutscenePicturesShowTheHeroOnlyWhenTheGameHidesHer) {
    for (int id = 0; id < AnimationsDatabase::kCutsceneCount; ++id) {
        const Cutscene& c = AnimationsDatabase::cutscenes[id];
        // Frames are numbered from 1, so this looks at the first and the last picture of the
        // cutscene.
        for (int n : {1, c.frameCount}) {
            const int dress = dressPixels(pack() / AnimationsDatabase::cutsceneFramePath(c.path, n));
            // Separates an unreadable picture (-1) from one that merely has no dress pixels (0).
            ASSERT_GE(dress, 0) << c.path << " " << n;
            if (c.heroShown)
                EXPECT_EQ(dress, 0) << c.path << " " << n;
            else
                EXPECT_GT(dress, 0) << c.path << " " << n;
        }
    }
}
#endif

// Works through a table of faults. Each row breaks one file of the shared pack, runs the checker,
// puts the file back and expects exit status 1 with a line made of the file's path and the row's
// message.
TEST_F(AssetPackTest, CheckerListsEachKindOfFault) {
    struct Case {
        const char* fault;
        // Picks the catalogue entry to break; the first match is used.
        std::function<bool(const Entry&)> entry;
        // Replaces the good file's bytes by broken ones.
        std::function<std::string(const Entry&, const std::string& good)> broken;
        // A function of the entry, because some messages contain numbers worked out from its
        // columns and rows.
        std::function<std::string(const Entry&)> reported;  // how the checker lists it
    };
    // The text is captured by value, since the parameter is gone by the time the returned function
    // is called.
    auto says = [](std::string text) { return [text](const Entry&) { return text; }; };
    auto kind = [](Kind k) { return [k](const Entry& e) { return e.kind == k; }; };
    auto layout = [](Layout l) { return [l](const Entry& e) { return e.layout == l; }; };
    // Read while the pack is still whole. The rows that put a file under the wrong name capture
    // these strings by reference, so they must live as long as the table.
    const std::string jpeg = readBytes(pack() / firstEntry(kind(Kind::JPEG)).path);
    const std::string wav = readBytes(pack() / firstEntry(kind(Kind::WAV)).path);
    // A null function for the broken bytes means that the file is deleted. The overlong chunk is
    // made at offset 33: 8 signature bytes plus the header chunk's 4 length, 4 type, 13 data and 4
    // checksum bytes. The length of the second chunk lies there, and it is overwritten by 6422534,
    // far beyond the end of the file.
    std::vector<Case> cases = {
        {"missing", kind(Kind::PNG), nullptr, says("missing")},
        {"empty", kind(Kind::PNG), [](const Entry&, const std::string&) { return std::string(); },
         says("unreadable: empty file")},
        {"not a picture at all", kind(Kind::PNG),
         [](const Entry&, const std::string&) { return std::string("<html>not found</html>"); },
         says("unreadable: not a PNG")},
        {"truncated PNG", kind(Kind::PNG),
         [](const Entry&, const std::string& g) { return g.substr(0, g.size() / 2); },
         says("unreadable: broken or truncated PNG")},
        {"PNG with a chunk longer than the file", kind(Kind::PNG),
         [](const Entry&, std::string g) { return g.replace(33, 4, be32(0x00620006u)); },
         says("unreadable: broken or truncated PNG")},
        {"PNG larger than a picture may be", kind(Kind::PNG),
         [](const Entry&, const std::string&) { return pngHeader(4097, 20); },
         says("too large: 4097 x 20 pixels, a picture may have at most 4096 pixels a side")},
        {"truncated JPEG", kind(Kind::JPEG),
         [](const Entry&, const std::string& g) { return g.substr(0, g.size() / 2); },
         says("unreadable: broken or truncated JPEG")},
        {"JPEG under a PNG name", kind(Kind::PNG), [&](const Entry&, const std::string&) { return jpeg; },
         says("wrong kind: a JPEG file, expected PNG")},
        {"PNG under a JPEG name", kind(Kind::JPEG),
         [](const Entry&, const std::string&) { return pngHeader(480, 360); },
         says("wrong kind: a PNG file, expected JPEG")},
        {"truncated WAV", kind(Kind::WAV),
         [](const Entry&, const std::string& g) { return g.substr(0, g.size() / 2); },
         says("unreadable: truncated WAV chunk")},
        {"WAV under an Ogg name", kind(Kind::OGG), [&](const Entry&, const std::string&) { return wav; },
         says("wrong kind: a WAV file, expected Ogg")},
        {"truncated Ogg", kind(Kind::OGG),
         [](const Entry&, const std::string& g) { return g.substr(0, g.size() - 100); },
         says("unreadable: ")},
        {"corrupted Ogg page", kind(Kind::OGG),
         [](const Entry&, std::string g) {
             // XOR with a nonzero value is certain to change the byte, and the file keeps its
             // length, so this is damage and not truncation.
             g[g.size() / 2] = char(g[g.size() / 2] ^ 0x55);
             return g;
         },
         says("unreadable: Ogg page checksum mismatch")},
        {"band not of the full height", layout(Layout::FULL_HEIGHT),
         [](const Entry&, const std::string&) { return pngHeader(160, 239); },
         says("wrong layout: 239 pixels high")},
        {"background not of the design size", layout(Layout::FULL_SCREEN),
         [](const Entry&, const std::string&) { return pngHeader(321, 240); },
         says("wrong layout: 321 x 240 pixels, a full-screen frame is 320 x 240 pixels at scale 1")},
        {"strip not made of whole frames",
         [](const Entry& e) { return e.layout == Layout::STRIP && e.columns > 1; },
         [](const Entry& e, const std::string&) { return pngHeader(24 * e.columns + 1, 40); },
         [](const Entry& e) {
             // With 4 columns the picture is 97 pixels wide, which 4 doesn't divide. The selector
             // asks for more than one column because any width divides by 1.
             return "wrong layout: " + std::to_string(24 * e.columns + 1) + " pixels wide, not " +
                    std::to_string(e.columns) + " equal frames";
         }},
        {"strip of several frames not wider than high",
         [](const Entry& e) { return e.layout == Layout::STRIP && e.widerThanHigh; },
         [](const Entry& e, const std::string&) { return pngHeader(2 * e.columns, 40); },
         [](const Entry& e) {
             // With 4 columns the picture is 8 x 40: it does split into 4 equal frames, so only
             // the rule about its shape is broken. That holds for up to 20 columns, where the
             // width reaches 40.
             return "wrong layout: " + std::to_string(2 * e.columns) + " x 40 pixels, a strip of " +
                    std::to_string(e.columns) + " frames must be wider than high";
         }},
        {"sheet whose cells do not divide",
         [](const Entry& e) { return e.layout == Layout::GRID && e.columns > 1; },
         [](const Entry& e, const std::string&) { return pngHeader(25 * e.columns, 20 * e.rows + 1); },
         [](const Entry& e) {
             // With 4 columns and 3 rows the picture is 100 x 61: the width divides and the height
             // doesn't. The entry found needs more than one row for this, as any height divides by
             // 1.
             return "wrong layout: " + std::to_string(25 * e.columns) + " x " +
                    std::to_string(20 * e.rows + 1) + " pixels do not divide into " +
                    std::to_string(e.columns) + " x " + std::to_string(e.rows) + " equal cells";
         }},
        {"logo of another width", layout(Layout::PIXEL_WIDTH),
         [](const Entry& e, const std::string&) { return pngHeader(e.pixelWidth - 1, 360); },
         says("wrong layout: 479 pixels wide, expected 480")},
    };
#ifdef MUSICOM_HAVE_SDL
    // Sound chunks and checksums, but pixels the game's decoder cannot make.
    cases.push_back({"PNG whose compressed data is not a zlib stream", kind(Kind::PNG),
                     [](const Entry&, const std::string& g) { return pngchunks::idatNotZlib(g); },
                     says("unreadable: the PNG does not decode")});
    cases.push_back({"PNG whose header gives twice its depth", kind(Kind::PNG),
                     [](const Entry&, const std::string& g) { return pngchunks::twiceTheDepth(g); },
                     says("unreadable: the PNG does not decode")});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const Entry& e = firstEntry(c.entry);
        // firstEntry has already recorded the failure. Going on with an empty path would work on
        // the pack folder itself.
        if (e.path.empty()) continue;
        const fs::path file = pack() / e.path;
        const std::string good = readBytes(file);
        if (c.broken)
            writeBytes(file, c.broken(e, good));
        else
            fs::remove(file);
        const ToolRun r = run("check '" + pack().string() + "'");
        // Put back before any expectation is looked at, so that a failing row can't spoil the pack
        // for the next one.
        writeBytes(file, good);
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find(e.path + ": " + c.reported(e)), std::string::npos) << r.output;
        // The first and the last occurrence coincide when there is just one. The leading newline
        // keeps a longer path that ends in this one from matching.
        EXPECT_EQ(r.output.find("\n" + e.path + ":"), r.output.rfind("\n" + e.path + ":")) << "listed once";
    }
    // The cases share one pack, so a file left broken here would show up as a failure elsewhere.
    EXPECT_EQ(run("check '" + pack().string() + "'").status, 0) << "every file put back";
}

TEST_F(AssetPackTest, CheckerReadsThePackScale) {
    const fs::path info = pack() / AssetCatalog::kPackInfoFile;
    const std::string good = readBytes(info);
    // The same pictures claimed at scale 2: every full-height picture is now too small.
    writeBytes(info, "scale 2\n");
    const ToolRun twice = run("check '" + pack().string() + "'");
    const Entry& band = firstEntry([](const Entry& e) { return e.layout == Layout::FULL_HEIGHT; });
    EXPECT_EQ(twice.status, 1);
    // The pictures were made at scale 1, where the full height is 240 pixels; at scale 2 the
    // checker has to expect 2 x 240 = 480.
    EXPECT_NE(
        twice.output.find(band.path + ": wrong layout: 240 pixels high, the full height is 480 at scale 2"),
        std::string::npos)
        << twice.output;

    writeBytes(info, "scale none\n");
    const ToolRun garbled = run("check '" + pack().string() + "'");
    EXPECT_EQ(garbled.status, 1);
    EXPECT_NE(garbled.output.find("pack.txt: unreadable"), std::string::npos) << garbled.output;

    // Besides testing a missing file, this leaves the path free, which the folder, fifo and
    // symlink below need in order to be created.
    fs::remove(info);
    const ToolRun missing = run("check '" + pack().string() + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("pack.txt: missing"), std::string::npos) << missing.output;

    // An info file that is not a file, or holds no sane scale, is listed; none stops or blocks it.
    struct Case {
        const char* name;
        // Creates the bad info file at a path where nothing exists yet.
        std::function<void()> make;
        const char* reported;
    };
    // Opening a fifo that has no writer would block, so the checker has to judge the type of the
    // file without waiting on it. The symlink points at itself and never resolves. The huge file
    // is 8 + 70000 bytes, above the limit of 65536, and starts with a valid line, so only its size
    // is at fault. A parser that stopped at the first non-digit would take 1e9 for the valid scale
    // 1.
    const Case cases[] = {
        {"folder", [&] { fs::create_directory(info); }, "is not a readable regular file"},
        {"fifo", [&] { ASSERT_EQ(mkfifo(info.c_str(), 0600), 0); }, "is not a readable regular file"},
        {"loop", [&] { fs::create_symlink(info, info); }, "is not a readable regular file"},
        {"empty", [&] { writeBytes(info, ""); }, "is empty"},
        {"huge", [&] { writeBytes(info, "scale 1\n" + std::string(70000, '#')); }, "is larger than 64 KiB"},
        {"zero", [&] { writeBytes(info, "scale 0\n"); }, "holds no \"scale N\" line with N in 1..16"},
        {"1e9", [&] { writeBytes(info, "scale 1e9\n"); }, "holds no \"scale N\" line"},
    };
    for (const Case& c : cases) {
        c.make();
        const ToolRun r = run("check '" + pack().string() + "'");
        // Removes an empty folder, a fifo and a file alike, and of a symlink the link itself, so
        // the next row starts with the path free.
        fs::remove(info);
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_NE(r.output.find(std::string("pack.txt: unreadable: ") + c.reported), std::string::npos)
            << c.name << ": " << r.output;
    }
    // Gives the shared pack its real scale back for the cases that follow.
    writeBytes(info, good);
}

// The build regenerates its pack when the listing's file changes: it must change with the catalogue
// and the tables the art shows, and keep its time when nothing did.
TEST(AssetToolTest, ListRewritesItsFileOnlyWhenWhatThePackIsMadeFromChanged) {
    const fs::path dir = freshDir("listing");
    const fs::path file = dir / "listing.txt";
    ASSERT_EQ(run("list '" + file.string() + "'").status, 0);
    const std::string text = readBytes(file);
    for (const Entry& e : AssetCatalog::entries())
        EXPECT_NE(text.find("\n" + e.path + " "), std::string::npos) << e.path;
    EXPECT_NE(text.find("  exit 1 "), std::string::npos);  // a background's exits are part of it
    // Without a file argument the same text goes to the output. As run also collects stderr,
    // equality means that nothing else was printed.
    EXPECT_EQ(run("list").output, text);

    // Moving the time an hour back makes a rewrite visible even where file times are coarse or
    // both runs fall in the same instant.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(file, old);
    ASSERT_EQ(run("list '" + file.string() + "'").status, 0);
    EXPECT_EQ(fs::last_write_time(file), old);

    // Contents that differ from the listing must be replaced in full, not added to.
    writeBytes(file, text + "stale\n");
    ASSERT_EQ(run("list '" + file.string() + "'").status, 0);
    EXPECT_EQ(readBytes(file), text);
    // The parent folders don't exist, so the file can't be written. That is a failure of the work,
    // status 1, and not a wrong command line, status 2.
    EXPECT_EQ(run("list '" + (dir / "no/such/folder").string() + "'").status, 1);
    removeFreshDir(dir);
}

// Status 2 stands for a command line the tool refuses, status 1 for a valid command whose work
// failed.
TEST(AssetToolTest, RejectsBadArgumentsAndAnUnwritablePack) {
    EXPECT_EQ(run("").status, 2);
    EXPECT_EQ(run("generate").status, 2);
    EXPECT_EQ(run("generate /tmp/x --scale 0").status, 2);
    EXPECT_EQ(run("generate /tmp/x --scale two").status, 2);
    EXPECT_EQ(run("check").status, 2);
    EXPECT_EQ(run("list a b").status, 2);
    // A pack root that is a file: nothing can be written under it.
    const fs::path dir = freshDir("unwritable");
    // A path below a regular file can't be created by any user, so the case also holds for an
    // account that permissions don't stop.
    writeBytes(dir / "file", "x");
    const ToolRun r = run("generate '" + (dir / "file").string() + "' --scale 1");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("incomplete"), std::string::npos) << r.output;
    removeFreshDir(dir);
}

}  // namespace
