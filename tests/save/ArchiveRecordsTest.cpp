// The records in memory: creation, resets and slot erasing.
#include "SaveFixture.h"

// Moves the fields away from their reset values, copies the record before the reset and applies to
// the copy only what slot 1 should lose. Comparing whole records then also catches a stray write
// to another slot or to a shared field.
TEST_F(SaveTest, ReInitDatasResetsOnlyThatSlot) {
    DataArchive* d = data();
    d->artworkLocked.fill(false);
    d->sfxOn = d->bgmOn = d->bisFlag = false;
    d->bisValue = 9;
    d->slotEmpty.fill(false);
    d->gameCompleted.fill(true);
    d->ghostQuestDone.fill(true);
    d->lucioleCaught.fill(true);
    d->letterLocked.fill(false);
    for (auto* tuto : {&d->tutoScreen9Done, &d->tutoScreen16Done, &d->tutoScreen15Done, &d->tutoScreen5Done})
        tuto->fill(true);
    for (auto* count : {&d->pourcent, &d->lucioleCount, &d->letterCount, &d->reservedCount}) count->fill(8);
    DataArchive want = *d;

    d->reInitDatas(1);

    want.slotEmpty[1] = true;
    want.gameCompleted[1] = want.ghostQuestDone[1] = false;
    want.tutoScreen9Done[1] = want.tutoScreen16Done[1] = want.tutoScreen15Done[1] = want.tutoScreen5Done[1] =
        false;
    want.pourcent[1] = want.lucioleCount[1] = want.letterCount[1] = want.reservedCount[1] = 0;
    // The slots lie one after another, 26 letters and 15 lucioles each, so slot 1 covers 26 to 51
    // here and 15 to 29 below.
    for (int i = 26; i < 52; ++i) want.letterLocked[i] = true;
    for (int i = 15; i < 30; ++i) want.lucioleCaught[i] = false;
    EXPECT_TRUE(*d == want);
}

TEST_F(SaveTest, UnlockedLettersAreCountedPerSlot) {
    DataArchive* d = data();
    d->letterLocked[26 * 0 + 3] = false;
    // Indices 26 and 51 are the first and last letters of slot 1, so a range off by one at either
    // end would miscount.
    d->letterLocked[26 * 1 + 0] = false;
    d->letterLocked[26 * 1 + 25] = false;
    EXPECT_EQ(d->unlockedLetterCount(0), 1);
    EXPECT_EQ(d->unlockedLetterCount(1), 2);
    EXPECT_EQ(d->unlockedLetterCount(2), 0);
    for (int i = 52; i < 78; ++i) d->letterLocked[i] = false;
    EXPECT_EQ(d->unlockedLetterCount(2), 26);
}

TEST_F(SaveTest, GameRecordResetKeepsTheRecordAndItsImage) {
    GameArchive* g = game();
    EXPECT_EQ(g->world, 1);
    EXPECT_EQ(g->screen, 1);
    EXPECT_EQ(g->introWorldPending, (std::array<bool, 4>{true, true, true, true}));

    Bytes file(152, 0);
    file[38] = 0x42;
    put32(file, 136, 50);
    put32(file, 140, 4);
    writeBytes("game.dat", file);
    ASSERT_EQ(files()->readGameArchive(0), 1);
    ASSERT_EQ(g->tarantQuestion, 4);

    GameArchive::deleteInstance();
    // The reset happens in place: pointers taken earlier stay valid.
    EXPECT_EQ(GameArchive::sharedInstance(), g);
    EXPECT_EQ(g->screen, 1);
    EXPECT_EQ(g->tarantQuestion, 0);
    EXPECT_EQ(g->image[38], 0x42);
    // The raw bytes outlive the reset, so image[136] still holds the 50 read from the file while
    // screen is back to 1.
    EXPECT_EQ(g->image[136], 50);
}
