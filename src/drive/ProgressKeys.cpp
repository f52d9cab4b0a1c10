// The state keys of the fireflies, the completion points, the artworks and the saved records.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "app/MainScene.h"
#include "drive/KeyGroups.h"
#include "menu/GameMenu.h"
#include "platform/FileUtils.h"
#include "save/DataArchive.h"
#include "save/SaveData.h"
#include "save/SaveLayout.h"
#include "world/Game.h"

namespace {

// Clamped because the result indexes the archive's per-slot arrays: a currentSlot of -1 reads slot
// 0, and one past the end reads the last slot.
int slotInUse() {
    return std::clamp(Game::currentSlot, 0, DataArchive::SLOT_COUNT - 1);
}

// Gives the index of the first firefly whose home is the current screen, caught or not, and -1
// when none lives there.
std::string readFirefly(const InputSink&) {
    return fromPlay([](const Game& g) {
        for (std::size_t i = 0; i < g.lucioles.size(); ++i)
            if (g.lucioles[i]->screen == g.screen) return static_cast<long>(i);
        return -1L;
    });
}
// The firefly's number is a template argument, so each key has a plain function of its own with
// nothing captured. N must be below the size of lucioles, as it is not checked here.
template <int N>
std::string readFireflyCaught(const InputSink&) {
    return fromPlay([](const Game& g) { return g.lucioles[N]->caught ? 1L : 0L; });
}
template <int N>
std::string readFireflyShown(const InputSink&) {
    return fromPlay([](const Game& g) { return g.lucioles[N]->shown ? 1L : 0L; });
}
// Read from the archive, not from the game, so it does not depend on a play layer being there.
std::string readFireflies(const InputSink&) {
    return number(static_cast<long>(DataArchive::sharedInstance()->lucioleCount[slotInUse()]));
}
std::string readPourcent(const InputSink&) {
    return fromPlay([](const Game& g) { return static_cast<long>(g.checkPourcent()); });
}
std::string readCompleted(const InputSink&) {
    return number(DataArchive::sharedInstance()->gameCompleted[slotInUse()] ? 1L : 0L);
}
std::string readReplay(const InputSink&) {
    return fromPlay([](const Game& g) { return g.replayAfterEnding ? 1L : 0L; });
}

// The row of its sheet a slot's gauge shows in the title menu's load panel.
template <int N>
std::string readMenuGauge(const InputSink&) {
    const auto* menu = dynamic_cast<const GameMenu*>(MainScene::currentLayer);
    if (!menu) return number(-1L);
    const platform::Sprite* gauge = menu->slotGauges[N].get();
    // Without a sprite or texture there is no picture to measure, so the row is worked out from
    // the slot's points.
    if (!gauge || !gauge->getTexture())
        return number(static_cast<long>(GameMenu::gaugeRow(menu->slotPourcent[N])));
    // The row is found back from the top of the texture rectangle. With rows 40 high and a top at
    // 120, 120 / 40 + 0.5 is 3.5, cut to row 3; the half keeps a quotient such as 2.9999 from
    // falling to row 2.
    const float rowHeight = gauge->getTexture()->getContentSize().height / GameMenu::GAUGE_ROWS;
    return number(static_cast<long>(gauge->getTextureRect().origin.y / rowHeight + 0.5f));
}

// The save files as the save layout gives them, read here without the records, so that a script
// checks what reached the disk.
struct SavedRow {
    const char* prefix;
    const char* name;
    SaveFile file;
    // In bytes from the start of the file, for element 0; the others follow without gaps.
    int offset;
    int count;
    // Bytes per element. readSavedElement takes 1 as a single byte and decodes any other width as
    // four bytes, so a new width needs a change there.
    int width;
};

using SavedRows = std::array<SavedRow, std::size(kDataFields) + std::size(kGameFields)>;

// k is shared between calls, so each one goes on where the last stopped. The array must have room
// for the fields of both records.
template <class Record, std::size_t N>
constexpr void addRows(SavedRows& rows, std::size_t& k, const char* prefix,
                       const SavedField<Record> (&fields)[N]) {
    for (const SavedField<Record>& f : fields)
        rows[k++] = {prefix, f.name, f.file, f.offset, f.count, f.width};
}

// Both records' fields in the order of their declaration, the data record first.
constexpr auto savedRows() {
    SavedRows rows{};
    std::size_t k = 0;
    addRows(rows, k, "data.", kDataFields);
    addRows(rows, k, "save.", kGameFields);
    return rows;
}

// Built at compile time, so a row written past the array's end would stop the build.
constexpr auto kSavedFields = savedRows();

// One readable value: field is the row in kSavedFields, index the element within that field.
struct SavedElement {
    int field;
    int index;
};

// Has to be a constant expression, since it sizes the array that savedElements fills.
constexpr std::size_t savedElementCount() {
    std::size_t n = 0;
    for (const SavedRow& f : kSavedFields) n += static_cast<std::size_t>(f.count);
    return n;
}

// Flattens the fields into single elements. Two fields with counts 1 and 3 give {0,0}, {1,0},
// {1,1}, {1,2}. The position in this list is the K of readSavedElement and the index of its
// reader.
constexpr std::array<SavedElement, savedElementCount()> savedElements() {
    std::array<SavedElement, savedElementCount()> elements{};
    std::size_t k = 0;
    for (int f = 0; f < static_cast<int>(std::size(kSavedFields)); ++f)
        for (int i = 0; i < kSavedFields[f].count; ++i) elements[k++] = {f, i};
    return elements;
}

constexpr auto kSavedElements = savedElements();

// The slot is looked up at each read, so the same key follows the player to another slot's files.
std::string fileName(SaveFile file) {
    switch (file) {
        case SaveFile::Data:
            return SaveData::shareData()->dataFileName;
        case SaveFile::DataBis:
            return SaveData::DATA_BIS_FILE_NAME;
        case SaveFile::Game:
            return SaveData::gameFileNameForSlot(slotInUse());
        case SaveFile::GameBis:
            return SaveData::gameBisFileNameForSlot(slotInUse());
    }
    return {};
}

// The element as last written to disk (the slot in use for the game files), -1 while its file is
// missing or too short to hold it.
template <std::size_t K>
std::string readSavedElement(const InputSink&) {
    const SavedElement e = kSavedElements[K];
    const SavedRow& f = kSavedFields[e.field];
    platform::FileUtils& files = platform::FileUtils::getInstance();
    if (!files.hasWritablePath()) return number(-1L);
    // Pending writes have to be finished before the file is read, or the key would show the save
    // before the last one.
    files.writer().flush();
    // The position just after the element: with offset 8, width 4 and index 2 it is 8 + 3 * 4 =
    // 20, so the element starts at byte 16 and a file of 19 bytes gives -1.
    const std::size_t end = static_cast<std::size_t>(f.offset + (e.index + 1) * f.width);
    const auto bytes = platform::FileUtils::readRegularFile(SaveData::pathFor(fileName(f.file)), end);
    if (!bytes || bytes->size() < end) return number(-1L);
    const std::size_t at = end - static_cast<std::size_t>(f.width);
    if (f.width == 1) return number(static_cast<long>((*bytes)[at]));
    std::uint32_t v = 0;
    // The lowest byte is stored first, so the loop starts from the highest: the bytes 2C 01 00 00
    // become 0x12C, which is 300.
    for (int b = 3; b >= 0; --b) v = (v << 8) | (*bytes)[at + static_cast<std::size_t>(b)];
    // Going through the signed 32-bit type keeps negative values where long is wider: FF FF FF FF
    // gives -1 and not 4294967295.
    return number(static_cast<long>(static_cast<std::int32_t>(v)));
}

// The two folds run one after the other, so all the caught keys come before the first shown key.
template <std::size_t... N>
void addFireflyKeys(std::vector<StateKey>& rows, std::index_sequence<N...>) {
    (rows.push_back({keepName("firefly." + std::to_string(N) + ".caught"), true,
                     "in play: 1 once firefly N (0..14) is caught in this slot",
                     readFireflyCaught<static_cast<int>(N)>}),
     ...);
    (rows.push_back({keepName("firefly." + std::to_string(N) + ".shown"), true,
                     "in play: 1 while firefly N is revealed (glowing and drifting on its screen)",
                     readFireflyShown<static_cast<int>(N)>}),
     ...);
}

template <std::size_t... N>
void addGaugeKeys(std::vector<StateKey>& rows, std::index_sequence<N...>) {
    (rows.push_back({keepName("menu.gauge." + std::to_string(N)), true,
                     "the row 0..11 of the completion gauge save slot N shows in the title menu (-1 off the "
                     "menu)",
                     readMenuGauge<static_cast<int>(N)>}),
     ...);
}

using KeyReader = std::string (*)(const InputSink&);

// A template argument cannot come from a loop variable. This table holds one instance of
// readSavedElement for each K, so that run-time code can pick it by index.
template <std::size_t... K>
constexpr std::array<KeyReader, sizeof...(K)> savedReaders(std::index_sequence<K...>) {
    return {readSavedElement<K>...};
}

void addSavedKeys(std::vector<StateKey>& rows) {
    static constexpr auto readers = savedReaders(std::make_index_sequence<kSavedElements.size()>());
    // readers and kSavedElements share the index k; reordering one without the other would give
    // keys the values of other fields.
    for (std::size_t k = 0; k < kSavedElements.size(); ++k) {
        const SavedRow& f = kSavedFields[kSavedElements[k].field];
        const bool data = f.file == SaveFile::Data || f.file == SaveFile::DataBis;
        const char* help = nullptr;
        if (f.count > 1)
            help =
                data ? "element N of the data record's field as last written to \"data.dat\" (-1 while the "
                       "file is missing or short)"
                     : "element N of the game record's field as last written to the game file of the slot in "
                       "use (-1 while the file is missing or short)";
        else
            help = data
                       ? "the data record's field as last written to \"data.dat\" or \"dataBis.dat\" (-1 "
                         "while the file is missing or short)"
                       : "the game record's field as last written to the game file of the slot in use or its "
                         "\"bis\" file (-1 while the file is missing or short)";
        // Only fields with several elements get a number: a field "x" of the data record gives
        // "data.x" with one element, and "data.x.0", "data.x.1" with two.
        const std::string name = std::string(f.prefix) + f.name +
                                 (f.count > 1 ? "." + std::to_string(kSavedElements[k].index) : "");
        rows.push_back({keepName(name), true, help, readers[k]});
    }
}

}  // namespace

// Takes the table by value and gives it back longer, so the rows already in it keep their place at
// the front.
std::vector<StateKey> withProgressKeys(std::vector<StateKey> rows) {
    rows.push_back({"firefly", true, "in play: the firefly (0..14) that lives on the screen, -1 when none",
                    readFirefly});
    addFireflyKeys(rows, std::make_index_sequence<DataArchive::LUCIOLE_COUNT>());
    rows.push_back(
        {"fireflies", true, "the fireflies caught in the slot in use (the HUD's counter)", readFireflies});
    rows.push_back(
        {"pourcent", true, "in play: the completion points the next save would store now", readPourcent});
    rows.push_back(
        {"completed", true, "1 while the slot in use is recorded as played to the end", readCompleted});
    rows.push_back(
        {"replay", true, "in play: 1 while a completed slot is played again from the start", readReplay});
    addGaugeKeys(rows, std::make_index_sequence<GameMenu::SLOT_COUNT>());
    addSavedKeys(rows);
    return rows;
}
