#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "save/DataArchive.h"
#include "save/GameArchive.h"
#include "save/ImageBytes.h"

// Where each field of the two records lies in the save files: one row a field, in the order of the
// records' declarations. The records' reader and writer and the runner's `data.*` and `save.*` keys
// go through these rows. A flag is one byte, a number a little-endian 32-bit integer; a table holds
// its elements one after another.
enum class SaveFile { Data, DataBis, Game, GameBis };

template <class Record>
struct SavedField {
    const char* name;  // the record's member
    SaveFile file;
    int offset;  // in its file
    int count;   // elements, each `width` bytes
    int width;   // 1: flags, 4: integers
    bool* (*flags)(Record&);
    std::int32_t* (*ints)(Record&);

    // The "bis" companion file follows the main one in the record's image.
    bool inBis() const { return file == SaveFile::DataBis || file == SaveFile::GameBis; }
    std::size_t imageOffset() const {
        return static_cast<std::size_t>(offset) + (inBis() ? static_cast<std::size_t>(Record::FILE_SIZE) : 0);
    }
};

namespace savelayout {

template <class M>
struct Member;

template <class R, class T>
struct Member<T R::*> {
    using Record = R;
    using Type = T;
    static constexpr int count = 1;
    static constexpr T* first(T& member) { return &member; }
};

template <class R, class T, std::size_t N>
struct Member<std::array<T, N> R::*> {
    using Record = R;
    using Type = T;
    static constexpr int count = static_cast<int>(N);
    static constexpr T* first(std::array<T, N>& member) { return member.data(); }
};

// The row of member `M` (a flag, a 32-bit integer or a table of either) at `offset` of `file`.
template <auto M>
constexpr auto field(const char* name, SaveFile file, int offset) {
    using Of = Member<decltype(M)>;
    using R = typename Of::Record;
    constexpr bool flag = std::is_same_v<typename Of::Type, bool>;
    static_assert(flag || std::is_same_v<typename Of::Type, std::int32_t>);
    SavedField<R> row{name, file, offset, Of::count, flag ? 1 : 4, nullptr, nullptr};
    if constexpr (flag)
        row.flags = [](R& r) { return Of::first(r.*M); };
    else
        row.ints = [](R& r) { return Of::first(r.*M); };
    return row;
}

using D = DataArchive;
using G = GameArchive;

}  // namespace savelayout

// "data.dat" and "dataBis.dat" (bytes 169..171 of the first and 1..3 of the second are padding).
inline constexpr SavedField<DataArchive> kDataFields[] = {
    savelayout::field<&savelayout::D::artworkLocked>("artworkLocked", SaveFile::Data, 0),
    savelayout::field<&savelayout::D::slotEmpty>("slotEmpty", SaveFile::Data, 23),
    savelayout::field<&savelayout::D::gameCompleted>("gameCompleted", SaveFile::Data, 26),
    savelayout::field<&savelayout::D::lucioleCaught>("lucioleCaught", SaveFile::Data, 29),
    savelayout::field<&savelayout::D::letterLocked>("letterLocked", SaveFile::Data, 74),
    savelayout::field<&savelayout::D::ghostQuestDone>("ghostQuestDone", SaveFile::Data, 152),
    savelayout::field<&savelayout::D::sfxOn>("sfxOn", SaveFile::Data, 155),
    savelayout::field<&savelayout::D::bgmOn>("bgmOn", SaveFile::Data, 156),
    savelayout::field<&savelayout::D::bisFlag>("bisFlag", SaveFile::DataBis, 0),
    savelayout::field<&savelayout::D::tutoScreen9Done>("tutoScreen9Done", SaveFile::Data, 157),
    savelayout::field<&savelayout::D::tutoScreen16Done>("tutoScreen16Done", SaveFile::Data, 160),
    savelayout::field<&savelayout::D::tutoScreen15Done>("tutoScreen15Done", SaveFile::Data, 163),
    savelayout::field<&savelayout::D::tutoScreen5Done>("tutoScreen5Done", SaveFile::Data, 166),
    savelayout::field<&savelayout::D::pourcent>("pourcent", SaveFile::Data, 172),
    savelayout::field<&savelayout::D::lucioleCount>("lucioleCount", SaveFile::Data, 184),
    savelayout::field<&savelayout::D::letterCount>("letterCount", SaveFile::Data, 196),
    savelayout::field<&savelayout::D::reservedCount>("reservedCount", SaveFile::Data, 208),
    savelayout::field<&savelayout::D::bisValue>("bisValue", SaveFile::DataBis, 4),
};

// A slot's game file and its "bis" file (byte 38 of the game file is unused).
inline constexpr SavedField<GameArchive> kGameFields[] = {
    savelayout::field<&savelayout::G::objectDone>("objectDone", SaveFile::Game, 0),
    savelayout::field<&savelayout::G::froggsSolved>("froggsSolved", SaveFile::Game, 37),
    savelayout::field<&savelayout::G::trioSolved>("trioSolved", SaveFile::Game, 39),
    savelayout::field<&savelayout::G::coconsSolved>("coconsSolved", SaveFile::Game, 40),
    savelayout::field<&savelayout::G::introWorldPending>("introWorldPending", SaveFile::Game, 41),
    savelayout::field<&savelayout::G::caveLit>("caveLit", SaveFile::Game, 45),
    savelayout::field<&savelayout::G::bugJoined>("bugJoined", SaveFile::Game, 46),
    savelayout::field<&savelayout::G::catJoined>("catJoined", SaveFile::Game, 47),
    savelayout::field<&savelayout::G::musicomOwned>("musicomOwned", SaveFile::Game, 48),
    savelayout::field<&savelayout::G::froggsListening>("froggsListening", SaveFile::Game, 49),
    savelayout::field<&savelayout::G::gameCompleted>("gameCompleted", SaveFile::Game, 50),
    savelayout::field<&savelayout::G::replayAfterEnding>("replayAfterEnding", SaveFile::Game, 51),
    savelayout::field<&savelayout::G::slotItems>("slotItems", SaveFile::Game, 52),
    savelayout::field<&savelayout::G::hiddenItems>("hiddenItems", SaveFile::Game, 76),
    savelayout::field<&savelayout::G::world>("world", SaveFile::Game, 132),
    savelayout::field<&savelayout::G::screen>("screen", SaveFile::Game, 136),
    savelayout::field<&savelayout::G::tarantQuestion>("tarantQuestion", SaveFile::Game, 140),
    savelayout::field<&savelayout::G::playerX>("playerX", SaveFile::Game, 144),
    savelayout::field<&savelayout::G::playerY>("playerY", SaveFile::Game, 148),
    savelayout::field<&savelayout::G::colorOn>("colorOn", SaveFile::GameBis, 0),
    savelayout::field<&savelayout::G::maskOn>("maskOn", SaveFile::GameBis, 1),
};

namespace savelayout {

// Moves each row's elements between the record's fields and its image. To the image every row goes
// (padding keeps what the image holds); back, only the main file's rows: the "bis" fields are
// written, never read back.
template <class Record, std::size_t N>
void transfer(Record& record, const SavedField<Record> (&rows)[N], bool toImage) {
    unsigned char* image = record.image.data();
    for (const SavedField<Record>& f : rows) {
        if (!toImage && f.inBis()) continue;
        for (int i = 0; i < f.count; ++i) {
            const std::size_t at = f.imageOffset() + static_cast<std::size_t>(f.width * i);
            if (f.width == 1) {
                bool& flag = f.flags(record)[i];
                if (toImage)
                    imagebytes::putFlag(image, at, flag);
                else
                    flag = imagebytes::getFlag(image, at);
            } else {
                std::int32_t& value = f.ints(record)[i];
                if (toImage)
                    imagebytes::putInt(image, at, value);
                else
                    value = imagebytes::getInt(image, at);
            }
        }
    }
}

template <class Record, std::size_t N>
void pack(Record& record, const SavedField<Record> (&rows)[N]) {
    transfer(record, rows, true);
}

template <class Record, std::size_t N>
void unpack(Record& record, const SavedField<Record> (&rows)[N]) {
    transfer(record, rows, false);
}

}  // namespace savelayout
