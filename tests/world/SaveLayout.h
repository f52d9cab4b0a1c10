#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The save files as their byte layout gives them, for checks made without the game's records:
// offsets of every field, and the files a fresh record would write, to change field by field.
// Flags are one byte; numbers are little-endian 32-bit integers.
namespace save_layout {

// "data.dat", 220 bytes; per-slot tables hold the slots one after another.
constexpr int ARTWORK_LOCKED = 0;      // 23 flags
constexpr int SLOT_EMPTY = 23;         // 3
constexpr int GAME_COMPLETED = 26;     // 3
constexpr int LUCIOLE_CAUGHT = 29;     // 45, 15 a slot
constexpr int LETTER_LOCKED = 74;      // 78, 26 a slot
constexpr int GHOST_QUEST_DONE = 152;  // 3
constexpr int SFX_ON = 155;
constexpr int BGM_ON = 156;
constexpr int TUTO_SCREEN9 = 157;  // 3 each
constexpr int TUTO_SCREEN16 = 160;
constexpr int TUTO_SCREEN15 = 163;
constexpr int TUTO_SCREEN5 = 166;
constexpr int POURCENT = 172;  // 3 numbers each
constexpr int LUCIOLE_COUNT = 184;
constexpr int LETTER_COUNT = 196;
constexpr int RESERVED_COUNT = 208;
constexpr int DATA_SIZE = 220;
// "dataBis.dat", 8 bytes.
constexpr int BIS_FLAG = 0;
constexpr int BIS_VALUE = 4;

// The game file of a slot, 152 bytes.
constexpr int OBJECT_DONE = 0;  // 37 flags
constexpr int FROGGS_SOLVED = 37;
constexpr int TRIO_SOLVED = 39;
constexpr int COCONS_SOLVED = 40;
constexpr int INTRO_WORLD_PENDING = 41;  // 4
constexpr int CAVE_LIT = 45;
constexpr int BUG_JOINED = 46;
constexpr int CAT_JOINED = 47;
constexpr int MUSICOM_OWNED = 48;
constexpr int FROGGS_LISTENING = 49;
constexpr int GAME_COMPLETED_FLAG = 50;
constexpr int REPLAY_AFTER_ENDING = 51;
constexpr int SLOT_ITEMS = 52;    // 6 numbers
constexpr int HIDDEN_ITEMS = 76;  // 14
constexpr int WORLD = 132;
constexpr int SCREEN = 136;
constexpr int TARANT_QUESTION = 140;
constexpr int PLAYER_X = 144;
constexpr int PLAYER_Y = 148;
constexpr int GAME_SIZE = 152;
// The game "bis" file, 2 bytes.
constexpr int COLOR_ON = 0;
constexpr int MASK_ON = 1;

using Bytes = std::vector<unsigned char>;

inline Bytes fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void putInt32(Bytes& bytes, int offset, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<unsigned char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
}

inline std::int32_t int32At(const Bytes& bytes, int offset) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes.at(offset + i);
    return static_cast<std::int32_t>(v);
}

// What a first launch's data record writes: every artwork locked, every slot empty with its letters
// locked, both sound switches on.
struct DataFiles {
    Bytes data = Bytes(DATA_SIZE, 0);
    Bytes bis = {1, 0, 0, 0, 2, 0, 0, 0};
    DataFiles() {
        for (int i = 0; i < 23; ++i) data[ARTWORK_LOCKED + i] = 1;
        for (int i = 0; i < 3; ++i) data[SLOT_EMPTY + i] = 1;
        for (int i = 0; i < 78; ++i) data[LETTER_LOCKED + i] = 1;
        data[SFX_ON] = data[BGM_ON] = 1;
    }
    void letterLocked(int slot, int letter, bool locked) {
        data[LETTER_LOCKED + 26 * slot + letter] = locked;
    }
    void lucioleCaught(int slot, int firefly, bool caught) {
        data[LUCIOLE_CAUGHT + 15 * slot + firefly] = caught;
    }
    void perSlot(int offset, int slot, bool v) { data[offset + slot] = v; }
    void perSlotInt(int offset, int slot, std::int32_t v) { putInt32(data, offset + 4 * slot, v); }
};

// What a reset game record writes: world 1, screen 1, every arrival pending, all else 0.
struct GameFiles {
    Bytes game = Bytes(GAME_SIZE, 0);
    Bytes bis = Bytes(2, 0);
    GameFiles() {
        for (int i = 0; i < 4; ++i) game[INTRO_WORLD_PENDING + i] = 1;
        putInt32(game, WORLD, 1);
        putInt32(game, SCREEN, 1);
    }
    void int32(int offset, std::int32_t v) { putInt32(game, offset, v); }
};

}  // namespace save_layout
