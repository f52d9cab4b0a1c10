/*
 * Keeps one shared record in two forms, working fields and a byte image, and converts between them
 * through the rows of kDataFields. A load fills `image` first and then calls getStruct; a save
 * calls setStruct first and then reads `image`. Resetting a slot changes the working fields alone,
 * so the image shows it only after the next setStruct.
 */
#include "save/DataArchive.h"

#include <cstddef>

#include "save/SaveLayout.h"

namespace {

bool validSlot(int slot) {
    return slot >= 0 && slot < DataArchive::SLOT_COUNT;
}

}  // namespace

DataArchive* DataArchive::dataArchive = nullptr;

DataArchive* DataArchive::sharedInstance() {
    if (!dataArchive) dataArchive = new DataArchive();
    return dataArchive;
}

void DataArchive::deleteInstance() {
    delete dataArchive;
    dataArchive = nullptr;
}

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
    // For slot 2 this covers letters 52..77, and the next loop fireflies 30..44.
    for (int i = 0; i < LETTER_COUNT; ++i) letterLocked[LETTER_COUNT * slot + i] = true;
    for (int i = 0; i < LUCIOLE_COUNT; ++i) lucioleCaught[LUCIOLE_COUNT * slot + i] = false;
}

void DataArchive::getStruct() {
    savelayout::unpack(*this, kDataFields);
}

void DataArchive::setStruct() {
    savelayout::pack(*this, kDataFields);
}

// Counts from the lock flags rather than from letterCount, so the result does not depend on that
// stored number being up to date. A slot out of range gives 0.
int DataArchive::unlockedLetterCount(int slot) const {
    if (!validSlot(slot)) return 0;
    int count = 0;
    for (int i = 0; i < LETTER_COUNT; ++i) {
        if (!letterLocked[LETTER_COUNT * slot + i]) ++count;
    }
    return count;
}
