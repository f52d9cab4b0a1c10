// Reading files of every length and kind, files that cannot be written, interrupted and stalled
// saves, a damaged data file and erasing a slot.
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <future>

#include "SaveFixture.h"

namespace {

struct LengthCase {
    int size;  // -1: no file
    int rc;
    bool taken;
};

}  // namespace

TEST_F(SaveTest, DataFileIsTakenOnlyWhenItHoldsTheWholeBlock) {
    for (const LengthCase& c : {LengthCase{-1, 0, false}, LengthCase{0, 1, false}, LengthCase{219, 1, false},
                                LengthCase{220, 1, true}, LengthCase{221, 1, true}}) {
        SCOPED_TRACE(c.size);
        resetRecords();
        std::filesystem::remove(file("data.dat"));
        if (c.size >= 0) {
            Bytes bytes(c.size, 0);  // a file of zeros: every artwork unlocked, every slot in use
            if (c.size > 220) bytes[220] = 0xFF;
            writeBytes("data.dat", bytes);
        }
        const DataArchive before = *data();
        EXPECT_EQ(files()->readDataArchive(), c.rc);
        EXPECT_EQ(files()->dataReadWhole(), c.taken);
        if (c.taken) {
            EXPECT_FALSE(data()->artworkLocked[0]);
            EXPECT_FALSE(data()->slotEmpty[2]);
            EXPECT_EQ(data()->image[220], 0);  // the extra byte is not the "bis" part
        } else {
            EXPECT_TRUE(*data() == before);
        }
    }
}

TEST_F(SaveTest, GameFileIsTakenOnlyWhenItHoldsTheWholeBlock) {
    for (const LengthCase& c : {LengthCase{-1, 0, false}, LengthCase{151, 1, false}, LengthCase{152, 1, true},
                                LengthCase{153, 1, true}}) {
        SCOPED_TRACE(c.size);
        resetRecords();
        std::filesystem::remove(file("me.dat"));
        if (c.size >= 0) {
            Bytes bytes(c.size, 0);
            put32(bytes, 136, 42);
            if (c.size > 152) bytes[152] = 1;
            writeBytes("me.dat", bytes);
        }
        // The record holds another slot's state, as after playing it; a short file must leave it.
        game()->screen = 7;
        const GameArchive before = *game();
        EXPECT_EQ(files()->readGameArchive(2), c.rc);
        EXPECT_EQ(files()->gameReadWhole(), c.taken);
        if (c.taken) {
            EXPECT_EQ(game()->screen, 42);
            EXPECT_FALSE(game()->introWorldPending[0]);
            EXPECT_FALSE(game()->colorOn);
        } else {
            EXPECT_TRUE(*game() == before);
        }
    }
}

TEST_F(SaveTest, MissingWritableDirectoryFailsTheSave) {
    platform::FileUtils::getInstance().setWritablePath(dir + "/missing");
    EXPECT_EQ(files()->saveDataArchive(), 0);
    EXPECT_EQ(files()->saveGameArchive(0), 0);
    EXPECT_EQ(files()->eraseSlot(0), 0);
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing"));
    EXPECT_NE(SaveData::takeSaveFailure().find(dir + "/missing/data.dat"), std::string::npos);
    platform::FileUtils::getInstance().setWritablePath(dir);
}

TEST_F(SaveTest, WithNoWritableDirectoryNothingIsReadFromOrWrittenToTheCurrentOne) {
    // The current directory holds a data file that unlocks every artwork: it must not be taken.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    writeBytes("data.dat", Bytes(220, 0));
    platform::FileUtils::getInstance().setWritablePath("");
    EXPECT_FALSE(platform::FileUtils::getInstance().hasWritablePath());

    EXPECT_EQ(files()->readDataArchive(), 0);
    EXPECT_TRUE(data()->artworkLocked[0]);
    EXPECT_EQ(files()->readGameArchive(0), 0);
    EXPECT_EQ(files()->saveDataArchive(), 0);
    EXPECT_EQ(files()->saveGameArchive(0), 0);
    EXPECT_EQ(SaveData::readFile("data.dat"), 0);
    const std::string failure = SaveData::takeSaveFailure();
    EXPECT_NE(failure.find("data.dat"), std::string::npos);
    EXPECT_NE(failure.find("no writable directory"), std::string::npos);
    EXPECT_EQ(SaveData::takeSaveFailure(), "");  // said once
    EXPECT_EQ(writer().failureCount(), 2u);

    std::filesystem::current_path(previous);
    platform::FileUtils::getInstance().setWritablePath(dir);
    EXPECT_EQ(listDir(), (std::set<std::string>{"data.dat"}));
    EXPECT_EQ(readBytes("data.dat"), Bytes(220, 0));
}

TEST_F(SaveTest, FilesThatAreNotRegularReadAsMissingWithoutBlocking) {
    struct Kind {
        const char* label;
        std::function<void(const std::filesystem::path&)> make;
        bool replacedBySave;
    };
    const std::vector<Kind> kinds = {
        {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }, true},
        {"directory", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "keep"); },
         false},
        {"symlink loop",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.filename(), p); }, true},
    };
    for (const Kind& kind : kinds) {
        for (const std::string name : {"data.dat", "me.dat"}) {
            SCOPED_TRACE(std::string(kind.label) + " as " + name);
            std::filesystem::remove_all(dir);
            std::filesystem::create_directory(dir);
            resetRecords();
            kind.make(file(name));
            const bool dataFile = name == "data.dat";

            EXPECT_EQ(dataFile ? files()->readDataArchive() : files()->readGameArchive(2), 0);
            EXPECT_FALSE(dataFile ? files()->dataReadWhole() : files()->gameReadWhole());
            EXPECT_EQ(SaveData::readFile(name), 0);

            // A save replaces a FIFO or a link, never a directory; a failure is said. What stands in
            // place of the data file is moved aside first, so a directory there is no obstacle.
            const bool replaced = kind.replacedBySave || dataFile;
            const int saved = dataFile ? files()->saveDataArchive() : files()->saveGameArchive(2);
            EXPECT_EQ(saved, replaced ? 1 : 0);
            EXPECT_EQ(SaveData::takeSaveFailure().empty(), replaced);
            if (replaced) {
                EXPECT_EQ(readBytes(name)->size(), dataFile ? 220u : 152u);
            } else {
                EXPECT_TRUE(std::filesystem::is_directory(file(name) / "keep"));
            }
        }
    }
}

// Saves written in the caller, then on the file writer's thread: same files, same guarantees.
class SaveWriteTest : public SaveTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        if (GetParam()) useWriterThread();
    }
    bool threaded() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Writes, SaveWriteTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OnTheWriterThread" : "InTheCaller";
                         });

TEST_P(SaveWriteTest, FileThatCannotBeReplacedKeepsThePreviousSaveAndSaysWhy) {
    struct Blocker {
        const char* label;
        bool dataFails;
        bool gameFails;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    // A directory in place of the file; for the data file, one that cannot be moved aside either
    // (a directory of files holds the name it would take).
    const auto directoryAt = [this](const char* name) {
        return [this, name] {
            std::filesystem::remove(file(name));
            std::filesystem::create_directories(file(name) / "keep");
            if (std::string(name) == "data.dat")
                std::filesystem::create_directories(file("data.dat.damaged") / "keep");
        };
    };
    const auto removeAt = [this](const char* name) {
        return [this, name] {
            std::filesystem::remove_all(file(name));
            std::filesystem::remove_all(file(std::string(name) + ".damaged"));
        };
    };
    rlimit previousLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    std::vector<Blocker> blockers = {
        {"a directory in place of data.dat", true, false, directoryAt("data.dat"), removeAt("data.dat")},
        {"a directory in place of ame.dat", false, true, directoryAt("ame.dat"), removeAt("ame.dat")},
        // A full disk: no file may grow past 100 bytes (SIGXFSZ ignored, so the write fails instead).
        {"a full disk", true, true,
         [&] {
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit full = previousLimit;
             full.rlim_cur = 100;
             ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
         },
         [&] { ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &previousLimit), 0); }},
    };
    // Permissions do not hold back the superuser.
    if (::geteuid() != 0)
        blockers.push_back(
            {"a read-only folder", true, true,
             [this] {
                 std::filesystem::permissions(
                     dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
             },
             [this] { std::filesystem::permissions(dir, std::filesystem::perms::owner_all); }});
    for (const Blocker& b : blockers) {
        SCOPED_TRACE(b.label);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        resetRecords();
        game()->screen = 10;
        ASSERT_EQ(files()->saveDataArchive(), 1);
        ASSERT_EQ(files()->saveGameArchive(1), 1);
        std::map<std::string, Bytes> previous;
        for (const char* name : {"data.dat", "dataBis.dat", "ame.dat", "amebis.dat"})
            previous[name] = *readBytes(name);
        b.block();
        const auto before = listDir();

        data()->artworkLocked[3] = false;
        data()->bisValue = 5;
        game()->screen = 20;
        game()->colorOn = true;
        // As the game saves: the data files, then the slot's, whatever the first call returned.
        const int dataSaved = files()->saveDataArchive();
        const int gameSaved = files()->saveGameArchive(1);
        writer().flush();
        if (!threaded()) {
            EXPECT_EQ(dataSaved, b.dataFails ? 0 : 1);
            EXPECT_EQ(gameSaved, b.gameFails ? 0 : 1);
        }
        // The first failure is there to be said, with the file it concerns.
        const std::string failure = SaveData::takeSaveFailure();
        EXPECT_NE(failure.find(file(b.dataFails ? "data.dat" : "ame.dat").string()), std::string::npos)
            << failure;
        EXPECT_EQ(writer().failureCount(), (b.dataFails ? 1u : 0u) + (b.gameFails ? 1u : 0u));

        // A file that failed and its "bis" companion are as they were; nothing is left behind.
        EXPECT_EQ(listDir(), before);
        for (const char* name : {"data.dat", "ame.dat"}) {
            if (std::filesystem::is_directory(file(name))) {
                EXPECT_TRUE(std::filesystem::is_directory(file(name) / "keep"));
            }
        }
        for (const char* name : {"data.dat", "dataBis.dat"}) {
            if (b.dataFails && std::filesystem::is_regular_file(file(name))) {
                EXPECT_EQ(readBytes(name), previous[name]) << name;
            }
        }
        for (const char* name : {"ame.dat", "amebis.dat"}) {
            if (b.gameFails && std::filesystem::is_regular_file(file(name))) {
                EXPECT_EQ(readBytes(name), previous[name]) << name;
            }
        }
        if (!b.gameFails) {
            EXPECT_NE(readBytes("ame.dat"), previous["ame.dat"]);
        }

        // Once the way is clear, the next save goes through.
        b.unblock();
        EXPECT_EQ(files()->saveDataArchive(), 1);
        EXPECT_EQ(files()->saveGameArchive(1), 1);
        EXPECT_EQ(SaveData::takeSaveFailure(), "");
        EXPECT_EQ(readBytes("amebis.dat"), (Bytes{1, 0}));
        EXPECT_EQ(readBytes("dataBis.dat")->at(4), 5);
    }
}

// The game's save writes a slot's files only after the data files: a failed data file leaves all
// four as the last save made them (the slot's files describe one moment), a failed game file leaves
// the new data files beside the slot's last game.
TEST_P(SaveWriteTest, AGameSaveWritesTheSlotsFilesOnlyAfterItsDataFiles) {
    rlimit previousLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    struct Blocker {
        const char* label;
        const char* failed;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    const std::vector<Blocker> blockers = {
        // No file may grow past 200 bytes: the data file (220) fails, the game file (152) would not.
        {"a disk that takes 200 bytes a file", "data.dat",
         [&] {
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit limited = previousLimit;
             limited.rlim_cur = 200;
             ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
         },
         [&] { ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &previousLimit), 0); }},
        {"a directory in place of ame.dat", "ame.dat",
         [this] {
             std::filesystem::remove(file("ame.dat"));
             std::filesystem::create_directories(file("ame.dat") / "keep");
         },
         [this] { std::filesystem::remove_all(file("ame.dat")); }},
    };
    const std::vector<std::string> names = {"data.dat", "dataBis.dat", "ame.dat", "amebis.dat"};
    for (const Blocker& b : blockers) {
        SCOPED_TRACE(b.label);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        resetRecords();
        data()->pourcent[1] = 4;
        game()->screen = 10;
        ASSERT_EQ(files()->saveDataAndGame(1), 1);
        std::map<std::string, Bytes> lastSave;
        for (const std::string& name : names) lastSave[name] = *readBytes(name);

        b.block();
        data()->pourcent[1] = 5;
        data()->bisValue = 6;
        game()->screen = 20;
        game()->colorOn = true;
        const int saved = files()->saveDataAndGame(1);
        writer().flush();
        if (!threaded()) {
            EXPECT_EQ(saved, 0);
        }
        const bool dataFailed = std::string(b.failed) == "data.dat";
        EXPECT_NE(SaveData::takeSaveFailure().find(file(b.failed).string()), std::string::npos);
        EXPECT_EQ(writer().failureCount(), 1u);  // a file left unwritten is no failure of its own
        for (const std::string& name : names) {
            const bool slotFile = name == "ame.dat" || name == "amebis.dat";
            if (std::filesystem::is_directory(file(name))) {
                EXPECT_TRUE(std::filesystem::is_directory(file(name) / "keep"));
            } else if (dataFailed || slotFile) {
                EXPECT_EQ(readBytes(name), lastSave[name]) << name;
            } else {
                EXPECT_NE(readBytes(name), lastSave[name]) << name;
            }
        }

        // Once the way is clear, the next save writes all four.
        b.unblock();
        ASSERT_EQ(files()->saveDataAndGame(1), 1);
        EXPECT_EQ(readBytes("data.dat")->at(172 + 4), 5);
        EXPECT_EQ(readBytes("dataBis.dat")->at(4), 6);
        EXPECT_EQ(readBytes("ame.dat")->at(136), 20);
        EXPECT_EQ(readBytes("amebis.dat"), (Bytes{1, 0}));
        EXPECT_EQ(SaveData::takeSaveFailure(), "");
    }
}

TEST_P(SaveWriteTest, SaveKilledAtAnyByteLeavesThePreviousFileWhole) {
    // A save writes its four files in this order; a kill while one of them is being written leaves
    // the earlier ones new and that one and the later ones old, each of them whole.
    const std::vector<std::pair<std::string, int>> order = {
        {"data.dat", 220}, {"dataBis.dat", 8}, {"ame.dat", 152}, {"amebis.dat", 2}};

    // Previous save: state A. State B differs in every file.
    ASSERT_EQ(files()->saveDataArchive(), 1);
    game()->screen = 10;
    ASSERT_EQ(files()->saveGameArchive(1), 1);
    std::map<std::string, Bytes> oldBytes;
    for (const auto& [name, size] : order) oldBytes[name] = *readBytes(name);
    const auto setStateB = [] {
        data()->pourcent[1] = 7;
        data()->bisValue = 3;
        game()->screen = 20;
        game()->colorOn = true;
    };
    setStateB();
    ASSERT_EQ(files()->saveDataArchive(), 1);
    ASSERT_EQ(files()->saveGameArchive(1), 1);
    std::map<std::string, Bytes> newBytes;
    for (const auto& [name, size] : order) newBytes[name] = *readBytes(name);
    for (const auto& [name, size] : order) ASSERT_NE(oldBytes[name], newBytes[name]) << name;

    for (std::size_t killed = 0; killed < order.size(); ++killed) {
        const std::string& target = order[killed].first;
        for (int cut = 0; cut <= order[killed].second; ++cut) {
            SCOPED_TRACE(target + " cut at " + std::to_string(cut));
            for (const auto& [name, size] : order) writeBytes(name, oldBytes[name]);
            resetRecords();
            setStateB();
            files()->afterTempWritten = [&](const std::string& name, const std::string& tempPath) {
                if (name != target) return true;
                EXPECT_EQ(::truncate(tempPath.c_str(), cut), 0);
                return false;
            };
            // As the game saves: the data files, then the slot's, and nothing more once dead (on
            // the writer's thread, what was queued after the kill is never written).
            if (files()->saveDataArchive()) files()->saveGameArchive(1);

            for (std::size_t f = 0; f < order.size(); ++f) {
                const std::string& name = order[f].first;
                EXPECT_EQ(*readBytes(name), f < killed ? newBytes[name] : oldBytes[name]) << name;
            }

            // The next run reads whole files and its first save removes the leftover temporary file.
            resetRecords();
            EXPECT_EQ(files()->readDataArchive(), 1);
            EXPECT_TRUE(files()->dataReadWhole());
            EXPECT_EQ(data()->pourcent[1], killed > 0 ? 7 : 0);
            EXPECT_EQ(files()->readGameArchive(1), 1);
            EXPECT_TRUE(files()->gameReadWhole());
            EXPECT_EQ(game()->screen, killed > 2 ? 20 : 10);
            setStateB();
            ASSERT_EQ(files()->saveDataArchive(), 1);
            ASSERT_EQ(files()->saveGameArchive(1), 1);
            for (const auto& [name, size] : order) EXPECT_EQ(*readBytes(name), newBytes[name]) << name;
            EXPECT_EQ(listDir().size(), order.size());
        }
    }
}

TEST_F(SaveTest, ReadsSeeEverySaveWhileItsWriteWaitsForTheDisk) {
    useWriterThread();
    game()->screen = 10;
    ASSERT_EQ(files()->saveDataArchive(), 1);
    ASSERT_EQ(files()->saveGameArchive(1), 1);
    writer().flush();

    // The disk stalls on the first file of the next save: the saves after it still return at once.
    std::promise<void> diskFree;
    std::shared_future<void> gate = diskFree.get_future().share();
    files()->afterTempWritten = [gate](const std::string&, const std::string&) {
        gate.wait();
        return true;
    };
    data()->pourcent[1] = 40;
    game()->screen = 20;
    EXPECT_EQ(files()->saveDataArchive(), 1);
    EXPECT_EQ(files()->saveGameArchive(1), 1);
    data()->pourcent[1] = 41;
    game()->screen = 21;
    EXPECT_EQ(files()->saveDataArchive(), 1);
    EXPECT_EQ(files()->saveGameArchive(1), 1);

    // A restarted record reads what the last save made, not what the disk holds yet.
    DataArchive::deleteInstance();
    GameArchive::releaseInstance();
    EXPECT_EQ(files()->readDataArchive(), 1);
    EXPECT_EQ(data()->pourcent[1], 41);
    EXPECT_EQ(files()->readGameArchive(1), 1);
    EXPECT_EQ(game()->screen, 21);
    EXPECT_EQ(SaveData::readFile("ame.dat"), 1);

    diskFree.set_value();
    Bytes want(152, 0);
    for (int i = 41; i < 45; ++i) want[i] = 1;
    put32(want, 132, 1);
    put32(want, 136, 21);
    EXPECT_EQ(readBytes("ame.dat"), want);
    EXPECT_EQ(readBytes("data.dat")->at(172 + 4), 41);
    EXPECT_FALSE(writer().pendingBytes(file("ame.dat").string()));
}

TEST_F(SaveTest, AShortDataFileIsKeptAsideAndNoGameInProgressIsTakenForAnEmptySlot) {
    // Three games in progress, then the data file is cut to 219 bytes.
    for (int s = 0; s < 3; ++s) data()->slotEmpty[s] = false;
    data()->pourcent = {10, 20, 30};
    ASSERT_EQ(files()->saveDataArchive(), 1);
    for (int s = 0; s < 3; ++s) {
        game()->screen = 5 + s;
        game()->playerX = 100;
        ASSERT_EQ(files()->saveGameArchive(s), 1);
    }
    Bytes damaged = *readBytes("data.dat");
    damaged.resize(219);
    writeBytes("data.dat", damaged);
    std::map<std::string, Bytes> games;
    for (const char* name : {"game.dat", "ame.dat", "me.dat"}) games[name] = *readBytes(name);

    resetRecords();
    EXPECT_EQ(files()->readDataArchive(), 1);
    EXPECT_FALSE(files()->dataReadWhole());
    // Every slot is in use; what only the data file held starts afresh.
    EXPECT_EQ(data()->slotEmpty, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(data()->pourcent, (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_TRUE(data()->artworkLocked[0]);

    // The game goes on in slot 0 and saves: the damaged file is kept, no other slot is touched.
    ASSERT_EQ(files()->readGameArchive(0), 1);
    ASSERT_TRUE(files()->gameReadWhole());
    EXPECT_EQ(game()->screen, 5);
    game()->screen = 6;
    ASSERT_EQ(files()->saveDataArchive(), 1);
    ASSERT_EQ(files()->saveGameArchive(0), 1);
    EXPECT_EQ(readBytes("data.dat.damaged"), damaged);
    const Bytes saved = *readBytes("data.dat");
    ASSERT_EQ(saved.size(), 220u);
    EXPECT_EQ(saved[23], 0);
    EXPECT_EQ(saved[24], 0);
    EXPECT_EQ(saved[25], 0);
    EXPECT_EQ(readBytes("ame.dat"), games["ame.dat"]);
    EXPECT_EQ(readBytes("me.dat"), games["me.dat"]);

    // A whole data file is not kept aside again.
    ASSERT_EQ(files()->saveDataArchive(), 1);
    EXPECT_EQ(readBytes("data.dat.damaged"), damaged);
}

// A data file that cannot be read at all hides no game: the slots whose game files hold one stay in
// progress, what stands in the data file's place is moved aside whole before the first save replaces
// it, and what was made of it is said once. A first start (no data file, no game) says nothing.
TEST_F(SaveTest, AnUnreadableDataFileHidesNoGameAndIsKeptAside) {
    struct Case {
        const char* label;
        std::function<void(const std::filesystem::path&)> make;  // nothing: no data file
        std::filesystem::file_type keptAs;
        const char* said;
    };
    using Type = std::filesystem::file_type;
    std::vector<Case> cases = {
        {"missing", nullptr, Type::not_found, "is missing"},
        {"a directory",
         [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "keep"); },
         Type::directory, "is a directory"},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
         Type::fifo, "is a FIFO"},
        {"a socket",
         [](const std::filesystem::path& p) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(fd, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(p.string().size(), sizeof(address.sun_path));
             std::strcpy(address.sun_path, p.c_str());
             ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
             ::close(fd);
         },
         Type::socket, "is a socket"},
        {"a link to nothing",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("gone.dat", p); },
         Type::symlink, "is a link to nothing"},
        {"a device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); },
         Type::symlink, "links to what is not a file"},
    };
    // Permissions do not hold back the superuser.
    if (::geteuid() != 0)
        cases.push_back({"a whole file that cannot be read",
                         [](const std::filesystem::path& p) {
                             std::ofstream(p, std::ios::binary) << std::string(220, '\0');
                             std::filesystem::permissions(p, std::filesystem::perms::none);
                         },
                         Type::regular, "cannot be read"});
    for (const bool withGames : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (withGames ? ", games in slots 0 and 2" : ", no game"));
            std::filesystem::remove_all(dir);
            std::filesystem::create_directory(dir);
            resetRecords();
            std::map<std::string, Bytes> games;
            if (withGames) {
                for (int s : {0, 2}) {
                    game()->screen = 5 + s;
                    ASSERT_EQ(files()->saveGameArchive(s), 1);
                }
                games = {{"game.dat", *readBytes("game.dat")}, {"me.dat", *readBytes("me.dat")}};
                resetRecords();
            }
            if (c.make) c.make(file("data.dat"));

            files()->readDataArchive();
            EXPECT_FALSE(files()->dataReadWhole());
            EXPECT_EQ(data()->slotEmpty, (std::array<bool, 3>{!withGames, true, !withGames}));
            const std::string said = files()->takeDataTrouble();
            if (withGames || c.make) {
                EXPECT_NE(said.find(file("data.dat").string() + " " + c.said), std::string::npos) << said;
                EXPECT_EQ(said.find("game.dat, me.dat") != std::string::npos, withGames) << said;
            } else {
                EXPECT_EQ(said, "");  // a first start
            }
            EXPECT_EQ(files()->takeDataTrouble(), "");

            // The game goes on in slot 0 and saves; the slot left in slot 2 stays as it was.
            game()->screen = 8;
            ASSERT_EQ(files()->saveDataAndGame(0), 1);
            EXPECT_EQ(readBytes("data.dat")->size(), 220u);
            EXPECT_EQ(readBytes("data.dat")->at(23 + 2), withGames ? 0 : 1);
            if (withGames) {
                EXPECT_EQ(readBytes("me.dat"), games["me.dat"]);
            }
            std::error_code ec;
            EXPECT_EQ(std::filesystem::symlink_status(file("data.dat.damaged"), ec).type(), c.keptAs);
            if (c.keptAs == Type::directory) {
                EXPECT_TRUE(std::filesystem::is_directory(file("data.dat.damaged") / "keep"));
            }
            if (c.keptAs == Type::symlink) {
                EXPECT_EQ(
                    std::filesystem::read_symlink(file("data.dat.damaged")),
                    std::filesystem::path(c.label == std::string("a device") ? "/dev/null" : "gone.dat"));
            }
            if (c.keptAs == Type::regular)
                std::filesystem::permissions(file("data.dat.damaged"), std::filesystem::perms::owner_all);
        }
    }
}

TEST_F(SaveTest, WithAShortDataFileOnlyAWholeSavedGameMarksItsSlotInUse) {
    struct Case {
        const char* label;
        std::function<void()> makeSlotFile;
        bool inUse;
    };
    const std::vector<Case> cases = {
        {"a saved game",
         [] {
             game()->screen = 12;
             ASSERT_EQ(files()->saveGameArchive(1), 1);
         },
         true},
        {"an erased slot's file",
         [this] {
             Bytes erased(152, 0);
             for (int i = 41; i < 45; ++i) erased[i] = 1;
             put32(erased, 132, 1);
             put32(erased, 136, 1);
             erased[38] = 0x55;  // the byte no reader interprets
             writeBytes("ame.dat", erased);
         },
         false},
        {"151 bytes", [this] { writeBytes("ame.dat", Bytes(151, 7)); }, false},
        {"no file", [] {}, false},
        {"a directory", [this] { std::filesystem::create_directory(file("ame.dat")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        resetRecords();
        c.makeSlotFile();
        writeBytes("data.dat", Bytes(100, 0));
        resetRecords();
        EXPECT_EQ(files()->readDataArchive(), 1);
        EXPECT_EQ(data()->slotEmpty[1], !c.inUse);
        EXPECT_TRUE(data()->slotEmpty[0]);
        EXPECT_TRUE(data()->slotEmpty[2]);
    }
}

TEST_F(SaveTest, ErasingSlot1LeavesSlots0And2Untouched) {
    // Three slots in play, with a summary in every per-slot field.
    DataArchive* d = data();
    d->artworkLocked[4] = false;
    d->sfxOn = false;
    for (int s = 0; s < 3; ++s) {
        d->slotEmpty[s] = false;
        d->gameCompleted[s] = true;
        d->ghostQuestDone[s] = true;
        d->tutoScreen9Done[s] = d->tutoScreen16Done[s] = d->tutoScreen15Done[s] = d->tutoScreen5Done[s] =
            true;
        d->pourcent[s] = 5 + s;
        d->lucioleCount[s] = 10 + s;
        d->letterCount[s] = 20 + s;
        d->reservedCount[s] = 30 + s;
        for (int i = 0; i < 26; ++i) d->letterLocked[26 * s + i] = false;
        for (int i = 0; i < 15; ++i) d->lucioleCaught[15 * s + i] = true;
    }
    ASSERT_EQ(files()->saveDataArchive(), 1);
    for (int s = 0; s < 3; ++s) {
        game()->screen = 30 + s;
        game()->world = 2;
        game()->objectDone[s] = true;
        game()->slotItems[0] = 5;
        game()->colorOn = true;
        ASSERT_EQ(files()->saveGameArchive(s), 1);
    }
    Bytes slot1 = *readBytes("ame.dat");
    slot1[38] = 0x77;  // an unused byte left by an older save
    writeBytes("ame.dat", slot1);
    const Bytes dataBefore = *readBytes("data.dat");
    const Bytes dataBisBefore = *readBytes("dataBis.dat");
    std::map<std::string, Bytes> others;
    for (const char* name : {"game.dat", "gamebis.dat", "me.dat", "mebis.dat"})
        others[name] = *readBytes(name);

    // The menu erases in a fresh run: the data record comes from the file.
    resetRecords();
    ASSERT_EQ(files()->readDataArchive(), 1);
    ASSERT_EQ(files()->eraseSlot(1), 1);

    for (const auto& [name, bytes] : others) EXPECT_EQ(readBytes(name), bytes) << name;
    Bytes wantGame(152, 0);
    for (int i = 41; i < 45; ++i) wantGame[i] = 1;
    put32(wantGame, 132, 1);
    put32(wantGame, 136, 1);
    wantGame[38] = 0x77;
    EXPECT_EQ(readBytes("ame.dat"), wantGame);
    EXPECT_EQ(readBytes("amebis.dat"), (Bytes{0, 0}));

    Bytes wantData = dataBefore;
    wantData[23 + 1] = 1;
    wantData[26 + 1] = 0;
    for (int i = 0; i < 15; ++i) wantData[29 + 15 + i] = 0;
    for (int i = 0; i < 26; ++i) wantData[74 + 26 + i] = 1;
    wantData[152 + 1] = 0;
    for (int off : {157, 160, 163, 166}) wantData[off + 1] = 0;
    for (int off : {172, 184, 196, 208}) put32(wantData, off + 4, 0);
    EXPECT_EQ(readBytes("data.dat"), wantData);
    EXPECT_EQ(readBytes("dataBis.dat"), dataBisBefore);
}
