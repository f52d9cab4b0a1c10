// Whole-file replacement: order, reads of writes still queued, unique temporary names and leftovers,
// a damaged file kept aside, and two processes writing one folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/FileUtils.h"
#include "platform/FileWriter.h"
#include "support/TempFolder.h"

using platform::FileUtils;
using platform::FileWriter;
using Bytes = std::vector<unsigned char>;

namespace {

// Gives each test an empty folder of its own and a writer that has not been started. Until start()
// is called, replace() does its work in the caller and returns the result.
class FileWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = makeTempFolder("musicom-writer");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override {
        // Stopping finishes the queued writes, so none can land in the folder while it is being
        // removed.
        writer.stop();
        std::filesystem::remove_all(dir);
    }

    std::string path(const std::string& name) const { return dir + "/" + name; }
    // For file f, process 42 and number 1 this gives <dir>/f.tmp.42.1.
    std::string temporary(const std::string& name, long pid, int number) const {
        return path(name) + ".tmp." + std::to_string(pid) + "." + std::to_string(number);
    }
    // A missing file reads as empty here, the same as an empty one, so tests that care about the
    // difference ask whether the file exists.
    Bytes read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Puts a file in place directly, without the writer, to set up what a test should find. The
    // name is relative to the folder.
    void write(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Lists directories as well as files, so comparing the whole set also catches a temporary file
    // left behind.
    std::set<std::string> names() const {
        std::set<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            all.insert(entry.path().filename());
        return all;
    }
    static FileWriter::Request request(const std::string& file, Bytes bytes) {
        FileWriter::Request r;
        r.path = file;
        r.bytes = std::move(bytes);
        return r;
    }

    std::string dir;
    FileWriter writer;
};

TEST_F(FileWriterTest, OnItsThreadWritesRunInOrderWhileTheCallerNeverWaitsAndReadsSeeThem) {
    writer.start();
    ASSERT_TRUE(writer.threaded());
    // The disk stalls on the first write; every later one is still taken at once.
    std::promise<void> diskFree;
    // A shared_future can be copied into the hook below, which a plain future cannot.
    std::shared_future<void> gate = diskFree.get_future().share();
    std::vector<std::string> renamed;
    FileWriter::Request first = request(path("a"), {1});
    // The hook runs on the writer's thread between writing the temporary file and renaming it.
    // Waiting here holds up the whole queue, so the requests below must be taken while nothing can
    // finish.
    first.beforeRename = [gate, &renamed](const std::string&) {
        gate.wait();
        renamed.push_back("a1");
        return true;
    };
    ASSERT_TRUE(writer.replace(std::move(first)));
    // Builds a hook that notes its label and lets the rename go on. The list needs no lock: only
    // the writer's thread appends to it, and the test reads it after flush().
    const auto logged = [&renamed](const char* label) {
        return [&renamed, label](const std::string&) {
            renamed.push_back(label);
            return true;
        };
    };
    const std::vector<std::tuple<const char*, int, const char*>> later = {
        {"b", 2, "b2"}, {"a", 3, "a3"}, {"b", 4, "b4"}};
    for (const auto& [name, value, label] : later) {
        FileWriter::Request r = request(path(name), Bytes{static_cast<unsigned char>(value)});
        r.beforeRename = logged(label);
        EXPECT_TRUE(writer.replace(std::move(r)));
    }
    // A read gets the newest queued bytes for its path: a has 1 and 3 waiting and answers 3, b has
    // 2 and 4 and answers 4. A path with nothing queued answers with no value, not with empty
    // bytes.
    EXPECT_EQ(writer.pendingBytes(path("a")), (Bytes{3}));
    EXPECT_EQ(writer.pendingBytes(path("b")), (Bytes{4}));
    EXPECT_FALSE(writer.pendingBytes(path("c")));

    diskFree.set_value();
    writer.flush();
    // Queued writes to one path are not merged: a1 and b2 are still carried out although a3 and b4
    // replace them.
    EXPECT_EQ(renamed, (std::vector<std::string>{"a1", "b2", "a3", "b4"}));
    EXPECT_EQ(read("a"), (Bytes{3}));
    EXPECT_EQ(read("b"), (Bytes{4}));
    EXPECT_FALSE(writer.pendingBytes(path("a")));
    EXPECT_EQ(names(), (std::set<std::string>{"a", "b"}));

    // Stopping finishes what was asked for; later writes run in the caller.
    ASSERT_TRUE(writer.replace(request(path("c"), {5})));
    writer.stop();
    EXPECT_FALSE(writer.threaded());
    EXPECT_EQ(read("c"), (Bytes{5}));
    EXPECT_TRUE(writer.replace(request(path("d"), {6})));
    EXPECT_EQ(read("d"), (Bytes{6}));
}

TEST_F(FileWriterTest, EveryWriteHasItsOwnTemporaryNameAndLeftoversOfFinishedWritersGo) {
    const long self = ::getpid();
    // Names in the way are passed over, never written through: a stale directory, a name of an
    // older build.
    std::filesystem::create_directories(temporary("f", self, 0) + "/keep");
    // The entry inside keeps the directory from being empty, so neither a rename nor a plain
    // remove can take it away.
    std::filesystem::create_directories(path("f.tmp") + "/keep");
    // Leftovers of killed writes: this process's, a finished process's, and one of a process that
    // still runs (pid 1 always does).
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    // Collecting the child matters: until then its pid still counts as an existing process, and
    // its leftover would look like that of a running writer.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    // temporary() returns a full path while write() puts the folder in front again, so the folder
    // and its slash are cut off first.
    write(temporary("f", self, 7).substr(dir.size() + 1), {9});
    write(temporary("f", child, 0).substr(dir.size() + 1), {9});
    write(temporary("f", 1, 0).substr(dir.size() + 1), {9});
    write(temporary("g", self, 8).substr(dir.size() + 1), {9});  // another file's

    std::vector<std::string> temps;
    for (int i = 0; i < 2; ++i) {
        FileWriter::Request r = request(path("f"), {static_cast<unsigned char>(i)});
        r.beforeRename = [&temps](const std::string& temp) {
            temps.push_back(temp);
            return true;
        };
        ASSERT_TRUE(writer.replace(std::move(r)));
    }
    ASSERT_EQ(temps.size(), 2u);
    // Number 0 is taken by the stale directory, so the first write moves on to 1 and the second
    // takes 2.
    EXPECT_EQ(temps[0], temporary("f", self, 1));
    EXPECT_EQ(temps[1], temporary("f", self, 2));
    EXPECT_EQ(read("f"), (Bytes{1}));
    const auto stem = [&](const std::string& p) { return p.substr(dir.size() + 1); };
    // Gone are f's number 7 of this process and the finished child's file. The directories stay,
    // and so do the file of the running pid 1 and the one that belongs to g.
    EXPECT_EQ(names(), (std::set<std::string>{"f", stem(temporary("f", self, 0)), "f.tmp",
                                              stem(temporary("f", 1, 0)), stem(temporary("g", self, 8))}));
    const auto cleanup = writer.takeCleanupFailure();
    // The message is built only when the check fails, so an absent value is not dereferenced.
    EXPECT_FALSE(cleanup) << cleanup->path << ": " << cleanup->reason;
}

TEST_F(FileWriterTest, AKilledWriteLeavesTheOldFileAndStopsEveryLaterOneUntilReset) {
    for (const bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "writer thread" : "in the caller");
        if (threaded) writer.start();
        write("f", {1});
        FileWriter::Request killed = request(path("f"), {2});
        // Returning false stands for the process dying just before the rename: the temporary file
        // is written but f still has its old bytes.
        killed.beforeRename = [](const std::string&) { return false; };
        // On the thread, true means only that the request was queued, and the kill shows later in
        // halted(). In the caller the write has already been tried, so the answer is false.
        EXPECT_EQ(writer.replace(std::move(killed)), threaded);
        writer.flush();
        EXPECT_TRUE(writer.halted());
        // Once halted, a request is turned down at once in both modes, even for another file.
        EXPECT_FALSE(writer.replace(request(path("g"), {3})));
        writer.flush();
        EXPECT_EQ(read("f"), (Bytes{1}));
        EXPECT_FALSE(std::filesystem::exists(path("g")));
        EXPECT_EQ(writer.failureCount(), 0u);  // a kill is not a failure to report

        writer.reset();
        EXPECT_TRUE(writer.replace(request(path("f"), {4})));
        writer.flush();
        EXPECT_EQ(read("f"), (Bytes{4}));
        EXPECT_EQ(names(), (std::set<std::string>{"f"}));  // the killed write's temporary file went too
        writer.stop();
        std::filesystem::remove(path("f"));
    }
}

TEST_F(FileWriterTest, FailuresAreKeptForTheCallerToSayOnceAndAFollowerWaitsForItsLeader) {
    writer.start();
    // A directory with something in it cannot be replaced by a file, which makes the rename fail
    // for any user, root included.
    std::filesystem::create_directories(path("blocked") + "/keep");
    writer.replace(request(path("blocked"), {1}));
    FileWriter::Request follower = request(path("follower"), {2});
    // The condition looks at the write queued just before, whatever its path. That one fails, so
    // the follower is dropped.
    follower.onlyAfterPrevious = true;
    writer.replace(std::move(follower));
    writer.replace(request(path("missing/x"), {3}));
    FileWriter::Request second = request(path("second"), {4});
    second.onlyAfterPrevious = true;
    writer.replace(request(path("first"), {5}));
    writer.replace(std::move(second));
    writer.flush();

    // Two failures are blocked and missing/x, whose folder is not created for it. The dropped
    // follower does not count as a failure.
    EXPECT_EQ(writer.failureCount(), 2u);
    const auto failure = writer.takeFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, path("blocked"));
    EXPECT_NE(failure->reason.find("Is a directory"), std::string::npos) << failure->reason;
    EXPECT_FALSE(writer.takeFailure());  // the later ones are counted, not kept
    EXPECT_FALSE(std::filesystem::exists(path("follower")));
    EXPECT_EQ(read("second"), (Bytes{4}));
    // Taking the first failure emptied the slot, so this one is kept. The count goes on from 2 to
    // 3, as taking does not lower it.
    writer.noteFailure("data.dat", "no writable directory was given");
    EXPECT_EQ(writer.takeFailure()->reason, "no writable directory was given");
    EXPECT_EQ(writer.failureCount(), 3u);
}

TEST_F(FileWriterTest, AShortFileIsKeptAsideWholeBeforeItIsReplaced) {
    struct Case {
        const char* label;
        Bytes before;
        bool keptAside;
    };
    // The limit is 220 bytes and is exclusive: 219 and 0 bytes are kept aside, 220 and 300 are
    // simply replaced.
    for (const Case& c : {Case{"short", Bytes(219, 7), true}, Case{"empty", Bytes{}, true},
                          Case{"whole", Bytes(220, 7), false}, Case{"longer", Bytes(300, 7), false}}) {
        SCOPED_TRACE(c.label);
        // Each case starts from an empty folder, or a damaged copy from the case before would
        // answer for this one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        write("data.dat", c.before);
        FileWriter::Request r = request(path("data.dat"), Bytes(220, 1));
        r.keepAsideBelow = 220;
        EXPECT_TRUE(writer.replace(std::move(r)));
        EXPECT_EQ(read("data.dat"), Bytes(220, 1));
        EXPECT_EQ(std::filesystem::exists(path("data.dat.damaged")), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(read("data.dat.damaged"), c.before);
        }
    }
    // When the damaged file cannot be kept, it is not replaced either.
    write("data.dat", Bytes(10, 3));
    std::filesystem::remove(path("data.dat.damaged"));
    std::filesystem::create_directories(path("data.dat.damaged") + "/keep");
    FileWriter::Request r = request(path("data.dat"), Bytes(220, 1));
    r.keepAsideBelow = 220;
    EXPECT_FALSE(writer.replace(std::move(r)));
    EXPECT_EQ(read("data.dat"), Bytes(10, 3));
    // The failure names the copy that could not be made, not the file that was to be replaced.
    EXPECT_EQ(writer.takeFailure()->path, path("data.dat.damaged"));
}

TEST_F(FileWriterTest, TwoProcessesWritingOneFileNeverShowAPartOfIt) {
    constexpr int kWrites = 300;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it does not run the fixture's teardown and remove the
    // folder the parent still uses. Its exit code carries its failures back.
    if (child == 0) {
        // Temporary names hold the pid, so the two writers never share one although both count
        // from the same start.
        FileWriter own;
        for (int i = 0; i < kWrites; ++i) own.replace(request(path("data.dat"), Bytes(220, 2)));
        ::_exit(own.failureCount() == 0 ? 0 : 1);
    }
    int partial = 0;
    for (int i = 0; i < kWrites; ++i) {
        writer.replace(request(path("data.dat"), Bytes(220, 1)));
        // The limit of 1000 is well above 220, so a file that is too long would show up as well as
        // one cut short. The parent has already written once, so a missing file also counts
        // against the writer.
        const auto seen = FileUtils::readRegularFile(path("data.dat"), 1000);
        if (!seen || seen->size() != 220) ++partial;
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(writer.failureCount(), 0u);
    EXPECT_EQ(names(), (std::set<std::string>{"data.dat"}));
}

TEST_F(FileWriterTest, OnlyRegularFilesAreReadAndNeverWithAWait) {
    write("regular", Bytes(50, 4));
    // A plain open for reading would block here until somebody opened the other end, and the test
    // would hang.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0666), 0);
    std::filesystem::create_directory(path("directory"));
    // A link to itself can never be resolved.
    std::filesystem::create_symlink("loop", path("loop"));
    std::filesystem::create_symlink("regular", path("link"));
    // The limit cuts the result instead of failing the read: 20 of the 50 bytes come back.
    EXPECT_EQ(FileUtils::readRegularFile(path("regular"), 20), Bytes(20, 4));
    EXPECT_EQ(FileUtils::readRegularFile(path("regular"), 1000), Bytes(50, 4));
    // The link is followed to the regular file, and a limit of 0 gives a value holding no bytes,
    // unlike the refusals below, which give no value.
    EXPECT_EQ(FileUtils::readRegularFile(path("link"), 0), Bytes{});
    for (const char* name : {"fifo", "directory", "loop", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileUtils::readRegularFile(path(name), 10));
    }
    // It opens and would supply bytes without end, so the refusal has to come from its type.
    EXPECT_FALSE(FileUtils::readRegularFile("/dev/zero", 10));
}

}  // namespace
