#pragma once

#include <array>
#include <cstdint>

// The global data record: unlocked artworks, the sound switches and the per-slot summaries the title
// menu shows. Per-slot tables hold the slots one after another (letter i of slot s is element
// 26 s + i, firefly i of slot s is element 15 s + i). `image` is the exact bytes of "data.dat"
// (0..219) followed by those of "dataBis.dat" (220..227); SaveData moves it to and from disk.
class DataArchive {
  public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr int ARTWORK_COUNT = 23;
    static constexpr int LUCIOLE_COUNT = 15;
    static constexpr int LETTER_COUNT = 26;
    static constexpr int FILE_SIZE = 220;
    static constexpr int BIS_SIZE = 8;
    static constexpr int IMAGE_SIZE = FILE_SIZE + BIS_SIZE;

    // The record, created with its initial values on the first call.
    static DataArchive* sharedInstance();
    // Frees the record; the next sharedInstance() creates a fresh one.
    static void deleteInstance();

    // Erases slot `slot` (0..2) in the working fields; other slots and the global fields stay.
    void reInitDatas(int slot);
    // Image bytes 0..219 -> working fields. bisFlag and bisValue are never unpacked.
    void getStruct();
    // Working fields -> image, bisFlag and bisValue included. Padding bytes keep what the image holds.
    void setStruct();

    // Letters of slot `slot` stored as unlocked (what letterCount counts).
    int unlockedLetterCount(int slot) const;

    bool operator==(const DataArchive&) const = default;

    std::array<bool, ARTWORK_COUNT> artworkLocked;
    std::array<bool, SLOT_COUNT> slotEmpty;
    std::array<bool, SLOT_COUNT> gameCompleted;
    std::array<bool, LUCIOLE_COUNT * SLOT_COUNT> lucioleCaught;
    std::array<bool, LETTER_COUNT * SLOT_COUNT> letterLocked;
    std::array<bool, SLOT_COUNT> ghostQuestDone;
    bool sfxOn;
    bool bgmOn;
    bool bisFlag;
    std::array<bool, SLOT_COUNT> tutoScreen9Done;
    std::array<bool, SLOT_COUNT> tutoScreen16Done;
    std::array<bool, SLOT_COUNT> tutoScreen15Done;
    std::array<bool, SLOT_COUNT> tutoScreen5Done;
    std::array<std::int32_t, SLOT_COUNT> pourcent;
    std::array<std::int32_t, SLOT_COUNT> lucioleCount;
    std::array<std::int32_t, SLOT_COUNT> letterCount;
    std::array<std::int32_t, SLOT_COUNT> reservedCount;
    std::int32_t bisValue;

    std::array<unsigned char, IMAGE_SIZE> image{};

    static DataArchive* dataArchive;

  private:
    DataArchive();
};
