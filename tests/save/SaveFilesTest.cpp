// Reading files of every length, files that cannot be written, interrupted saves and erasing a slot.
#include <unistd.h>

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
    platform::FileUtils::getInstance().setWritablePath(dir);
}

TEST_F(SaveTest, FileThatCannotBeReplacedKeepsThePreviousSave) {
    // Either the temporary file cannot be created, or the rename over the target fails.
    struct Blocker {
        const char* target;
        const char* blockedAt;
    };
    for (const Blocker& b : {Blocker{"data.dat", "data.dat.tmp"}, Blocker{"ame.dat", "ame.dat.tmp"},
                             Blocker{"data.dat", "data.dat"}, Blocker{"ame.dat", "ame.dat"}}) {
        SCOPED_TRACE(b.blockedAt);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        resetRecords();
        game()->screen = 10;
        ASSERT_EQ(files()->saveDataArchive(), 1);
        ASSERT_EQ(files()->saveGameArchive(1), 1);
        std::filesystem::remove(file(b.blockedAt));
        std::filesystem::create_directories(file(b.blockedAt) / "keep");
        const auto before = listDir();
        const auto bisData = readBytes("dataBis.dat");
        const auto gameFile = readBytes("ame.dat");
        const auto bisGame = readBytes("amebis.dat");

        data()->artworkLocked[3] = false;
        game()->screen = 20;
        const bool dataBlocked = std::string(b.target) == "data.dat";
        EXPECT_EQ(files()->saveDataArchive(), dataBlocked ? 0 : 1);
        EXPECT_EQ(files()->saveGameArchive(1), dataBlocked ? 1 : 0);

        // The failing file and its "bis" companion are as they were; nothing is left behind.
        EXPECT_EQ(listDir(), before);
        EXPECT_TRUE(std::filesystem::is_directory(file(b.blockedAt) / "keep"));
        if (dataBlocked) {
            EXPECT_EQ(readBytes("dataBis.dat"), bisData);
        } else {
            EXPECT_EQ(readBytes("ame.dat"), gameFile);
            EXPECT_EQ(readBytes("amebis.dat"), bisGame);
        }

        // Once the way is clear, the next save goes through.
        std::filesystem::remove_all(file(b.blockedAt));
        EXPECT_EQ(files()->saveDataArchive(), 1);
        EXPECT_EQ(files()->saveGameArchive(1), 1);
    }
}

TEST_F(SaveTest, SaveKilledAtAnyByteLeavesThePreviousFileWhole) {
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
            // As the game saves: the data files, then the slot's, and nothing more once dead.
            if (files()->saveDataArchive()) files()->saveGameArchive(1);

            for (std::size_t f = 0; f < order.size(); ++f) {
                const std::string& name = order[f].first;
                EXPECT_EQ(*readBytes(name), f < killed ? newBytes[name] : oldBytes[name]) << name;
            }

            // The next run reads whole files and its first save replaces the leftover temporary file.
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
