/*
 * Keeps game progress in plain tables, most of them with entries for each save slot, and converts
 * them to and from a byte image of fixed layout. setStruct packs the tables into image and
 * getStruct unpacks them, so both must use the same offset for the same field. The constructor
 * gives everything its starting value, while reInitDatas does so for one slot. Changes to the
 * tables reach the image only at the next setStruct, and getStruct overwrites those not packed by
 * then.
 */
#include "save/DataArchive.h"

#include <cstddef>

#include "save/ImageBytes.h"

namespace {

// Byte offsets of the fields in the image.
constexpr std::size_t ARTWORK_LOCKED_AT = 0;
// The offsets are the saved layout: moving one makes images packed earlier read back wrongly. A
// flag takes one byte, so three slots fill 23 to 25 and the next table starts at 26.
constexpr std::size_t SLOT_EMPTY_AT = 23;
constexpr std::size_t GAME_COMPLETED_AT = 26;
constexpr std::size_t LUCIOLE_CAUGHT_AT = 29;
constexpr std::size_t LETTER_LOCKED_AT = 74;
constexpr std::size_t GHOST_QUEST_DONE_AT = 152;
constexpr std::size_t SFX_ON_AT = 155;
constexpr std::size_t BGM_ON_AT = 156;
constexpr std::size_t TUTO_SCREEN9_AT = 157;
constexpr std::size_t TUTO_SCREEN16_AT = 160;
constexpr std::size_t TUTO_SCREEN15_AT = 163;
constexpr std::size_t TUTO_SCREEN5_AT = 166;
// The numbers start on a multiple of four, which leaves 169 to 171 unused after the three flags at
// 166. Each table takes 12 bytes, four for each of three slots: slot 1 is at 176 here.
constexpr std::size_t POURCENT_AT = 172;
constexpr std::size_t LUCIOLE_COUNT_AT = 184;
constexpr std::size_t LETTER_COUNT_AT = 196;
constexpr std::size_t RESERVED_COUNT_AT = 208;
constexpr std::size_t BIS_FLAG_AT = 220;
constexpr std::size_t BIS_VALUE_AT = 224;

bool validSlot(int slot) {
    return slot >= 0 && slot < DataArchive::SLOT_COUNT;
}

}  // namespace

DataArchive* DataArchive::dataArchive = nullptr;

DataArchive* DataArchive::sharedInstance() {
    if (!dataArchive) dataArchive = new DataArchive();
    return dataArchive;
}

// Pointers from earlier sharedInstance calls are dangling after this. The null makes the next call
// build a new object with starting values; with no instance, nothing happens.
void DataArchive::deleteInstance() {
    delete dataArchive;
    dataArchive = nullptr;
}

// Starting values are not all zero: the locked and empty flags begin true, so a zero-filled image
// would unpack as slots in use with every letter unlocked.
DataArchive::DataArchive() {
    artworkLocked.fill(true);
    slotEmpty.fill(true);
    gameCompleted.fill(false);
    lucioleCaught.fill(false);
    letterLocked.fill(true);
    ghostQuestDone.fill(false);
    sfxOn = true;
    bgmOn = true;
    bisFlag = true;
    tutoScreen9Done.fill(false);
    tutoScreen16Done.fill(false);
    tutoScreen15Done.fill(false);
    tutoScreen5Done.fill(false);
    pourcent.fill(0);
    lucioleCount.fill(0);
    letterCount.fill(0);
    reservedCount.fill(0);
    bisValue = 2;
}

// Leaves the artwork locks and the sound settings alone, as they are shared by the slots.
void DataArchive::reInitDatas(int slot) {
    // Slots outside 0..2 would index past the per-slot tables.
    if (!validSlot(slot)) return;
    slotEmpty[slot] = true;
    gameCompleted[slot] = false;
    ghostQuestDone[slot] = false;
    pourcent[slot] = 0;
    lucioleCount[slot] = 0;
    letterCount[slot] = 0;
    reservedCount[slot] = 0;
    tutoScreen9Done[slot] = false;
    tutoScreen16Done[slot] = false;
    tutoScreen15Done[slot] = false;
    tutoScreen5Done[slot] = false;
    // The slots' letters lie one after another in a single table: slot 2 owns the entries from 2 *
    // LETTER_COUNT up to, but not including, 3 * LETTER_COUNT. The next loop uses the same layout.
    for (int i = 0; i < LETTER_COUNT; ++i) letterLocked[LETTER_COUNT * slot + i] = true;
    for (int i = 0; i < LUCIOLE_COUNT; ++i) lucioleCaught[LUCIOLE_COUNT * slot + i] = false;
}

// Does not check what the image holds, so it must be filled before this call.
void DataArchive::getStruct() {
    const unsigned char* in = image.data();
    imagebytes::unpackFlags(in, ARTWORK_LOCKED_AT, artworkLocked);
    imagebytes::unpackFlags(in, SLOT_EMPTY_AT, slotEmpty);
    imagebytes::unpackFlags(in, GAME_COMPLETED_AT, gameCompleted);
    imagebytes::unpackFlags(in, LUCIOLE_CAUGHT_AT, lucioleCaught);
    imagebytes::unpackFlags(in, LETTER_LOCKED_AT, letterLocked);
    imagebytes::unpackFlags(in, GHOST_QUEST_DONE_AT, ghostQuestDone);
    sfxOn = imagebytes::getFlag(in, SFX_ON_AT);
    bgmOn = imagebytes::getFlag(in, BGM_ON_AT);
    imagebytes::unpackFlags(in, TUTO_SCREEN9_AT, tutoScreen9Done);
    imagebytes::unpackFlags(in, TUTO_SCREEN16_AT, tutoScreen16Done);
    imagebytes::unpackFlags(in, TUTO_SCREEN15_AT, tutoScreen15Done);
    imagebytes::unpackFlags(in, TUTO_SCREEN5_AT, tutoScreen5Done);
    imagebytes::unpackInts(in, POURCENT_AT, pourcent);
    imagebytes::unpackInts(in, LUCIOLE_COUNT_AT, lucioleCount);
    imagebytes::unpackInts(in, LETTER_COUNT_AT, letterCount);
    imagebytes::unpackInts(in, RESERVED_COUNT_AT, reservedCount);
}

void DataArchive::setStruct() {
    unsigned char* out = image.data();
    imagebytes::packFlags(out, ARTWORK_LOCKED_AT, artworkLocked);
    imagebytes::packFlags(out, SLOT_EMPTY_AT, slotEmpty);
    imagebytes::packFlags(out, GAME_COMPLETED_AT, gameCompleted);
    imagebytes::packFlags(out, LUCIOLE_CAUGHT_AT, lucioleCaught);
    imagebytes::packFlags(out, LETTER_LOCKED_AT, letterLocked);
    imagebytes::packFlags(out, GHOST_QUEST_DONE_AT, ghostQuestDone);
    imagebytes::putFlag(out, SFX_ON_AT, sfxOn);
    imagebytes::putFlag(out, BGM_ON_AT, bgmOn);
    imagebytes::packFlags(out, TUTO_SCREEN9_AT, tutoScreen9Done);
    imagebytes::packFlags(out, TUTO_SCREEN16_AT, tutoScreen16Done);
    imagebytes::packFlags(out, TUTO_SCREEN15_AT, tutoScreen15Done);
    imagebytes::packFlags(out, TUTO_SCREEN5_AT, tutoScreen5Done);
    imagebytes::packInts(out, POURCENT_AT, pourcent);
    imagebytes::packInts(out, LUCIOLE_COUNT_AT, lucioleCount);
    imagebytes::packInts(out, LETTER_COUNT_AT, letterCount);
    imagebytes::packInts(out, RESERVED_COUNT_AT, reservedCount);
    // getStruct does not read these two back, so the values packed are those in memory, whatever
    // an earlier image held.
    imagebytes::putFlag(out, BIS_FLAG_AT, bisFlag);
    imagebytes::putInt(out, BIS_VALUE_AT, bisValue);
}

// Counts the locks themselves and does not use letterCount, so the result follows letterLocked
// even where the two differ. An invalid slot gives 0, the same as a slot with every letter locked.
int DataArchive::unlockedLetterCount(int slot) const {
    if (!validSlot(slot)) return 0;
    int count = 0;
    for (int i = 0; i < LETTER_COUNT; ++i) {
        if (!letterLocked[LETTER_COUNT * slot + i]) ++count;
    }
    return count;
}
