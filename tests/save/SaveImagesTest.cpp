// The two file images byte for byte, in both directions, and the slot file names.
#include "SaveFixture.h"

namespace {

// Pins the save format by filling a record with a seeded pattern and building the file it should
// produce by hand from literal offsets, then comparing the two after a save or a read. Each fill
// function has a partner that builds the bytes, and both must use the same seed for the same
// field. The tests run inside the fixture's temporary directory on fresh records, and cover
// initial values, writing, reading, file names and rejected slot numbers.
void fillDataPattern(DataArchive* d) {
    fillPattern(d->artworkLocked, 1);
    fillPattern(d->slotEmpty, 2);
    fillPattern(d->gameCompleted, 3);
    fillPattern(d->lucioleCaught, 4);
    fillPattern(d->letterLocked, 5);
    fillPattern(d->ghostQuestDone, 6);
    d->sfxOn = false;
    d->bgmOn = true;
    fillPattern(d->tutoScreen9Done, 7);
    fillPattern(d->tutoScreen16Done, 8);
    fillPattern(d->tutoScreen15Done, 9);
    fillPattern(d->tutoScreen5Done, 10);
    fillPattern(d->pourcent, 11);
    fillPattern(d->lucioleCount, 12);
    fillPattern(d->letterCount, 13);
    fillPattern(d->reservedCount, 14);
}

// "data.dat" for fillDataPattern, from the layout's offsets; padding 169..171 left zero.
Bytes dataPatternFile(unsigned char trueByte = 1) {
    // The flags end at byte 168 and the integers start at 172, the next multiple of four; twelve
    // of them bring the size to 220.
    Bytes b(220, 0);
    expectFlags(b, 0, 23, 1, trueByte);
    expectFlags(b, 23, 3, 2, trueByte);
    expectFlags(b, 26, 3, 3, trueByte);
    expectFlags(b, 29, 45, 4, trueByte);
    expectFlags(b, 74, 78, 5, trueByte);
    expectFlags(b, 152, 3, 6, trueByte);
    b[155] = 0;
    b[156] = trueByte;
    // Flag patterns repeat every three seeds, so neighbouring fields need seeds that differ modulo
    // 3. Seeds 7, 8, 9 and 10 set bytes 159, 161, 163 and 168, so exchanging two adjacent fields
    // changes the image.
    expectFlags(b, 157, 3, 7, trueByte);
    expectFlags(b, 160, 3, 8, trueByte);
    expectFlags(b, 163, 3, 9, trueByte);
    expectFlags(b, 166, 3, 10, trueByte);
    // Element 0 with seed 11 is 0x0B16212C, stored as 2C 21 16 0B; element 1 is negative.
    expectInts(b, 172, 3, 11);
    expectInts(b, 184, 3, 12);
    expectInts(b, 196, 3, 13);
    expectInts(b, 208, 3, 14);
    return b;
}

void fillGamePattern(GameArchive* g) {
    fillPattern(g->objectDone, 1);
    // Neighbouring single flags alternate so that any two swapped offsets show.
    g->froggsSolved = true;
    g->trioSolved = true;
    g->coconsSolved = false;
    fillPattern(g->introWorldPending, 2);
    g->caveLit = true;
    g->bugJoined = false;
    g->catJoined = true;
    g->musicomOwned = false;
    g->froggsListening = true;
    g->gameCompleted = false;
    g->replayAfterEnding = true;
    fillPattern(g->slotItems, 3);
    fillPattern(g->hiddenItems, 4);
    g->world = 4;
    g->screen = 72;
    g->tarantQuestion = -3;
    g->playerX = 123;
    // Too large for 16 bits, so a truncated write would show: -70000 is stored as 90 EE FE FF.
    g->playerY = -70000;
    // These two flags have no byte in the slot's main file; they are written to its "bis" file, so
    // gamePatternFile leaves them out.
    g->colorOn = true;
    g->maskOn = false;
}

// The slot's game file for fillGamePattern; byte 38 left zero.
Bytes gamePatternFile(unsigned char trueByte = 1) {
    Bytes b(152, 0);
    expectFlags(b, 0, 37, 1, trueByte);
    b[37] = trueByte;
    b[39] = trueByte;
    b[40] = 0;
    expectFlags(b, 41, 4, 2, trueByte);
    b[45] = trueByte;
    b[46] = 0;
    b[47] = trueByte;
    b[48] = 0;
    b[49] = trueByte;
    b[50] = 0;
    b[51] = trueByte;
    expectInts(b, 52, 6, 3);
    expectInts(b, 76, 14, 4);
    put32(b, 132, 4);
    put32(b, 136, 72);
    put32(b, 140, -3);
    put32(b, 144, 123);
    put32(b, 148, -70000);
    return b;
}

}  // namespace

TEST_F(SaveTest, FirstLaunchDataFilesHoldTheInitialValues) {
    // The directory is still empty, so the read reports 0 and the save that follows writes the
    // record's initial values.
    EXPECT_EQ(files()->readDataArchive(), 0);
    ASSERT_EQ(files()->saveDataArchive(), 1);

    Bytes want(220, 0);
    for (int i = 0; i < 23; ++i) want[i] = 1;    // every artwork locked
    for (int i = 23; i < 26; ++i) want[i] = 1;   // every slot empty
    for (int i = 74; i < 152; ++i) want[i] = 1;  // every letter locked
    want[155] = 1;                               // effects on
    want[156] = 1;                               // music on
    EXPECT_EQ(readBytes("data.dat"), want);
    // The flag takes byte 0 and the value starts at byte 4, with zeros between. The extra
    // parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(readBytes("dataBis.dat"), (Bytes{1, 0, 0, 0, 2, 0, 0, 0}));
}

TEST_F(SaveTest, DataRecordIsWrittenAtItsOffsets) {
    fillDataPattern(data());
    data()->bisFlag = true;
    data()->bisValue = -77777;
    ASSERT_EQ(files()->saveDataArchive(), 1);

    EXPECT_EQ(readBytes("data.dat"), dataPatternFile());
    Bytes bis(8, 0);
    bis[0] = 1;
    put32(bis, 4, -77777);
    EXPECT_EQ(readBytes("dataBis.dat"), bis);
}

TEST_F(SaveTest, DataFileIsReadFromItsOffsetsAndItsPaddingKept) {
    // Any non-zero byte is a set flag; the padding carries junk that must survive a save.
    Bytes file = dataPatternFile(0x5A);
    file[169] = 0xE1;
    file[170] = 0xE2;
    file[171] = 0xE3;
    writeBytes("data.dat", file);
    // The "bis" file is never read back: its values here must not reach the record.
    writeBytes("dataBis.dat", Bytes{0, 9, 9, 9, 99, 0, 0, 0});

    ASSERT_EQ(files()->readDataArchive(), 1);
    EXPECT_TRUE(files()->dataReadWhole());
    // Starting from a copy of the record just read carries over whatever the pattern does not set,
    // so the comparison rests on the patterned fields and the two "bis" values set below.
    DataArchive expected = *data();
    fillDataPattern(&expected);
    expected.bisFlag = true;  // the "bis" values stay the initial ones
    expected.bisValue = 2;
    EXPECT_TRUE(*data() == expected);

    ASSERT_EQ(files()->saveDataArchive(), 1);
    // Flags read as 0x5A come back out as 1: the save writes flags in normal form and keeps only
    // the padding as it was found.
    Bytes rewritten = dataPatternFile(1);
    rewritten[169] = 0xE1;
    rewritten[170] = 0xE2;
    rewritten[171] = 0xE3;
    EXPECT_EQ(readBytes("data.dat"), rewritten);
    EXPECT_EQ(readBytes("dataBis.dat"), (Bytes{1, 0, 0, 0, 2, 0, 0, 0}));
}

TEST_F(SaveTest, GameRecordIsWrittenAtItsOffsets) {
    fillGamePattern(game());
    ASSERT_EQ(files()->saveGameArchive(0), 1);
    EXPECT_EQ(readBytes("game.dat"), gamePatternFile());
    EXPECT_EQ(readBytes("gamebis.dat"), (Bytes{1, 0}));

    // Flipping both flags shows that each byte follows its own flag: colorOn goes to byte 0 and
    // maskOn to byte 1.
    game()->colorOn = false;
    game()->maskOn = true;
    ASSERT_EQ(files()->saveGameArchive(0), 1);
    EXPECT_EQ(readBytes("gamebis.dat"), (Bytes{0, 1}));
}

TEST_F(SaveTest, GameFileIsReadFromItsOffsetsAndByte38NeverInterpreted) {
    Bytes file = gamePatternFile(0x80);
    file[38] = 0xAB;
    writeBytes("ame.dat", file);
    // Both bytes are set so that reading them by mistake would turn on flags that are expected to
    // stay false.
    writeBytes("amebis.dat", Bytes{1, 1});

    ASSERT_EQ(files()->readGameArchive(1), 1);
    EXPECT_TRUE(files()->gameReadWhole());
    GameArchive expected = *game();
    // The pattern also turns colorOn on, which is why the "bis" flags have to be put back
    // afterwards.
    fillGamePattern(&expected);
    expected.colorOn = false;  // the "bis" bytes are not read back
    expected.maskOn = false;
    EXPECT_TRUE(*game() == expected);

    ASSERT_EQ(files()->saveGameArchive(1), 1);
    Bytes rewritten = gamePatternFile(1);
    rewritten[38] = 0xAB;
    EXPECT_EQ(readBytes("ame.dat"), rewritten);
}

TEST_F(SaveTest, EachSlotHasItsOwnFileNames) {
    struct Case {
        int slot;
        const char* game;
        const char* bis;
    };
    // Slot n uses the name "game" without its first n letters, for both files.
    for (const Case& c : {Case{0, "game.dat", "gamebis.dat"}, Case{1, "ame.dat", "amebis.dat"},
                          Case{2, "me.dat", "mebis.dat"}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(SaveData::gameFileNameForSlot(c.slot), c.game);
        EXPECT_EQ(SaveData::gameBisFileNameForSlot(c.slot), c.bis);

        // Files from the previous slot would otherwise remain and break the exact listing below.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        ASSERT_EQ(files()->saveDataArchive(), 1);
        ASSERT_EQ(files()->saveGameArchive(c.slot), 1);
        EXPECT_EQ(files()->gameFileName, c.game);
        // Exactly the four files, at their sizes, and no temporary file left behind.
        EXPECT_EQ(listDir(), (std::set<std::string>{"data.dat", "dataBis.dat", c.game, c.bis}));
        // file_size does not wait for pending writes itself; the listDir call above has already
        // flushed them.
        EXPECT_EQ(std::filesystem::file_size(file("data.dat")), 220u);
        EXPECT_EQ(std::filesystem::file_size(file("dataBis.dat")), 8u);
        EXPECT_EQ(std::filesystem::file_size(file(c.game)), 152u);
        EXPECT_EQ(std::filesystem::file_size(file(c.bis)), 2u);

        // A dummy name makes sure the check sees the name set by the read, not the one left by the
        // save.
        files()->gameFileName = "x";
        files()->readGameArchive(c.slot);
        EXPECT_EQ(files()->gameFileName, c.game);
    }
}

TEST_F(SaveTest, SlotNumbersOutsideTheThreeSlotsTouchNothing) {
    const DataArchive dataBefore = *data();
    const GameArchive gameBefore = *game();
    // The nearest invalid numbers on either side of the valid range 0 to 2.
    for (int slot : {-1, 3}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(files()->saveGameArchive(slot), 0);
        EXPECT_EQ(files()->readGameArchive(slot), 0);
        EXPECT_EQ(files()->eraseSlot(slot), 0);
        // No result is checked here; a change made by this call would show in the record
        // comparisons after the loop.
        data()->reInitDatas(slot);
    }
    // The fixture starts with an empty directory, so even a stray temporary file would fail this.
    EXPECT_TRUE(listDir().empty());
    EXPECT_TRUE(*data() == dataBefore);
    EXPECT_TRUE(*game() == gameBefore);
}
