#pragma once

#include <array>
#include <cstdint>

// The game record: the full state of the slot being played, or last loaded or saved. `image` is the
// exact bytes of the slot's game file (0..151) followed by those of its "bis" file (152..153);
// SaveData moves it to and from disk.
class GameArchive {
  public:
    static constexpr int OBJECT_COUNT = 37;
    static constexpr int WORLD_COUNT = 4;
    static constexpr int SLOT_ITEM_COUNT = 6;
    static constexpr int HIDDEN_ITEM_COUNT = 14;
    static constexpr int FILE_SIZE = 152;
    static constexpr int BIS_SIZE = 2;
    static constexpr int IMAGE_SIZE = FILE_SIZE + BIS_SIZE;

    // The record, created on the first call with its reset values and a zero-filled image.
    static GameArchive* sharedInstance();
    // Applies reInit() to the record; it is not freed.
    static void deleteInstance();
    // Frees the record (image included); the next sharedInstance() creates a fresh one. For tests.
    static void releaseInstance();

    // Every working field to its reset value; the image is not touched.
    void reInit();
    // Image bytes 0..151, byte 38 excluded -> working fields. colorOn and maskOn are never unpacked.
    void getStruct();
    // Working fields -> image, colorOn and maskOn included. Byte 38 keeps what the image holds.
    void setStruct();

    bool operator==(const GameArchive&) const = default;

    std::array<bool, OBJECT_COUNT> objectDone;
    bool froggsSolved;
    bool trioSolved;
    bool coconsSolved;
    std::array<bool, WORLD_COUNT> introWorldPending;
    bool caveLit;
    bool bugJoined;
    bool catJoined;
    bool musicomOwned;
    bool froggsListening;
    bool gameCompleted;
    bool replayAfterEnding;
    std::array<std::int32_t, SLOT_ITEM_COUNT> slotItems;
    std::array<std::int32_t, HIDDEN_ITEM_COUNT> hiddenItems;
    std::int32_t world;
    std::int32_t screen;
    std::int32_t tarantQuestion;
    std::int32_t playerX;
    std::int32_t playerY;
    bool colorOn;
    bool maskOn;

    std::array<unsigned char, IMAGE_SIZE> image{};

    static GameArchive* gameArchive;

  private:
    GameArchive();
};
