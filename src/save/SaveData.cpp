/*
 * Moves the two shared records between memory and the save files. A read takes a block of bytes,
 * copies it into a record's image only when it has the full size, and then unpacks the image into
 * the fields. A save packs the fields first and hands pieces of the image to the file writer, main
 * file before its "bis" file. Saves that belong together are chained, each write depending on the
 * one requested just before it, so the order of the calls matters.
 */
#include "save/SaveData.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/FileUtils.h"
#include "save/DataArchive.h"
#include "save/GameArchive.h"

namespace {

constexpr int SLOT_COUNT = 3;
// The byte of a game file that no reader interprets.
constexpr std::size_t UNUSED_GAME_BYTE = 38;

bool validSlot(int slot) {
    return slot >= 0 && slot < SLOT_COUNT;
}

platform::FileUtils& fileUtils() {
    return platform::FileUtils::getInstance();
}

}  // namespace

SaveData* SaveData::dataObj = nullptr;

SaveData* SaveData::shareData() {
    if (!dataObj) dataObj = new SaveData();
    return dataObj;
}

void SaveData::deleteShareData() {
    delete dataObj;
    dataObj = nullptr;
}

// No separator is put between the two parts, so the writable path must end with one.
std::string SaveData::pathFor(const std::string& name) {
    return fileUtils().getWritablePath() + name;
}

// Slot 1 gives "ame.dat". substr throws std::out_of_range for a position past the end, and a
// negative slot becomes such a position when converted to an unsigned type, so the slot must be
// checked beforehand.
std::string SaveData::gameFileNameForSlot(int slot) {
    return std::string("game").substr(slot) + ".dat";
}

std::string SaveData::gameBisFileNameForSlot(int slot) {
    return std::string("gamebis").substr(slot) + ".dat";
}

std::string SaveData::takeSaveFailure() {
    const auto failure = fileUtils().writer().takeFailure();
    if (!failure) return "";
    return "cannot save " + failure->path + ": " + failure->reason;
}

std::string SaveData::takeCleanupFailure() {
    const auto failure = fileUtils().writer().takeCleanupFailure();
    if (!failure) return "";
    return failure->path + ": " + failure->reason;
}

std::optional<std::vector<unsigned char>> SaveData::readBlock(const std::string& name, std::size_t size) {
    // Without a writable directory there is nothing to read: never a file of the current directory.
    if (!fileUtils().hasWritablePath()) return std::nullopt;
    const std::string path = pathFor(name);
    // Bytes still waiting in the writer are newer than the file on disk, so they win. They are cut
    // to `size` to give the same bounded result as a read from disk.
    if (auto pending = fileUtils().writer().pendingBytes(path)) {
        if (pending->size() > size) pending->resize(size);
        return pending;
    }
    return platform::FileUtils::readRegularFile(path, size);
}

int SaveData::writeFile(const std::string& name, const unsigned char* bytes, std::size_t size,
                        std::size_t keepAsideBelow, bool onlyAfterPrevious) {
    platform::FileWriter& writer = fileUtils().writer();
    if (!fileUtils().hasWritablePath()) {
        writer.noteFailure(name, "no writable directory was given");
        return 0;
    }
    platform::FileWriter::Request request;
    request.path = pathFor(name);
    // The request owns a copy of the bytes, so the record may change while the write is still
    // queued.
    request.bytes.assign(bytes, bytes + size);
    request.keepAsideBelow = keepAsideBelow;
    request.onlyAfterPrevious = onlyAfterPrevious;
    if (afterTempWritten)
        request.beforeRename = [hook = afterTempWritten, name](const std::string& tempPath) {
            return hook(name, tempPath);
        };
    return writer.replace(std::move(request)) ? 1 : 0;
}

bool SaveData::slotFileHoldsAGame(int slot) {
    const auto bytes = readBlock(gameFileNameForSlot(slot), GameArchive::FILE_SIZE);
    if (!bytes || bytes->size() != static_cast<std::size_t>(GameArchive::FILE_SIZE)) return false;
    // Works on a copy, so the shared record is not reset by the check. The copy brings along the
    // shared image, but setStruct overwrites every byte of the main file's part except byte 38,
    // which the comparison skips.
    GameArchive fresh = *GameArchive::sharedInstance();
    fresh.reInit();
    fresh.setStruct();
    for (std::size_t i = 0; i < bytes->size(); ++i)
        if (i != UNUSED_GAME_BYTE && (*bytes)[i] != fresh.image[i]) return true;
    return false;
}

int SaveData::readDataArchive() {
    dataReadWhole_ = false;
    dataTrouble_.clear();
    const auto block = readBlock(dataFileName, DataArchive::FILE_SIZE);
    DataArchive* data = DataArchive::sharedInstance();
    // readBlock returns at most the requested size, so a file of 300 bytes also gives 220 here and
    // is accepted; only a shorter one fails the test.
    if (block && block->size() == static_cast<std::size_t>(DataArchive::FILE_SIZE)) {
        std::memcpy(data->image.data(), block->data(), block->size());
        data->getStruct();
        dataReadWhole_ = true;
        return 1;
    }
    // A data file that cannot be read whole says nothing about the slots; their own files still do.
    std::string inUse;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (!slotFileHoldsAGame(slot)) continue;
        data->slotEmpty[slot] = false;
        // With games in slots 0 and 2 this builds "game.dat, me.dat".
        inUse += (inUse.empty() ? "" : ", ") + gameFileNameForSlot(slot);
    }
    if (fileUtils().hasWritablePath()) noteDataTrouble(block ? block->size() : 0, !block, inUse);
    return block ? 1 : 0;
}

void SaveData::noteDataTrouble(std::size_t shortSize, bool unread, const std::string& inUse) {
    const std::string path = pathFor(dataFileName);
    std::error_code ec;
    // symlink_status looks at the link itself and does not follow it, so a link to nothing still
    // counts as present and is described below instead of being taken for a missing file.
    const auto entry = std::filesystem::symlink_status(path, ec);
    const bool present = std::filesystem::exists(entry);
    // A first start has neither a data file nor a game.
    if (!present && inUse.empty()) return;
    std::string what;
    if (!present) {
        what = "is missing";
    } else if (!unread) {
        what = "holds " + std::to_string(shortSize) + " of its " + std::to_string(DataArchive::FILE_SIZE) +
               " bytes";
    } else {
        switch (entry.type()) {
            case std::filesystem::file_type::directory:
                what = "is a directory";
                break;
            case std::filesystem::file_type::fifo:
                what = "is a FIFO";
                break;
            case std::filesystem::file_type::socket:
                what = "is a socket";
                break;
            case std::filesystem::file_type::block:
            case std::filesystem::file_type::character:
                what = "is a device";
                break;
            case std::filesystem::file_type::symlink:
                // status follows the link, which tells a dangling link from one whose target
                // exists.
                what = std::filesystem::exists(std::filesystem::status(path, ec))
                           ? "links to what is not a file"
                           : "is a link to nothing";
                break;
            default:
                what = "cannot be read";
                break;
        }
    }
    dataTrouble_ = path + " " + what + "; ";
    dataTrouble_ += inUse.empty()
                        ? "no game file holds a game"
                        : "the slots are taken from the game files that hold a game (" + inUse + ")";
    if (present) dataTrouble_ += ", and it is kept as " + dataFileName + ".damaged when the game next saves";
}

std::string SaveData::takeDataTrouble() {
    std::string trouble = std::move(dataTrouble_);
    // A moved-from string has an unspecified value, so it is cleared to make the next call return
    // nothing.
    dataTrouble_.clear();
    return trouble;
}

int SaveData::saveDataArchive() {
    DataArchive* data = DataArchive::sharedInstance();
    data->setStruct();
    const unsigned char* image = data->image.data();
    // A data file too short to read is kept aside before this save replaces it.
    if (!writeFile(dataFileName, image, DataArchive::FILE_SIZE, DataArchive::FILE_SIZE)) return 0;
    // With the writer's thread, the 1 returned for the main file means only that it was queued.
    // The last argument therefore makes this write depend on the real outcome of the previous one.
    return writeFile(DATA_BIS_FILE_NAME, image + DataArchive::FILE_SIZE, DataArchive::BIS_SIZE, 0, true);
}

int SaveData::readGameArchive(int slot) {
    // Cleared before any check, so a rejected slot or a missing file also leaves it false.
    gameReadWhole_ = false;
    // Other slot numbers have no file name.
    if (!validSlot(slot)) return 0;
    gameFileName = gameFileNameForSlot(slot);
    const auto block = readBlock(gameFileName, GameArchive::FILE_SIZE);
    if (!block) return 0;
    if (block->size() == static_cast<std::size_t>(GameArchive::FILE_SIZE)) {
        GameArchive* game = GameArchive::sharedInstance();
        // Fills image bytes 0..151 only; the two "bis" bytes behind them stay as they were.
        std::memcpy(game->image.data(), block->data(), block->size());
        game->getStruct();
        gameReadWhole_ = true;
    }
    return 1;
}

std::optional<GameArchive> SaveData::storedGame(int slot) {
    if (!validSlot(slot)) return std::nullopt;
    const auto block = readBlock(gameFileNameForSlot(slot), GameArchive::FILE_SIZE);
    if (!block || block->size() != static_cast<std::size_t>(GameArchive::FILE_SIZE)) return std::nullopt;
    // The result starts as a copy of the shared record, and getStruct does not read the "bis"
    // fields, so colorOn and maskOn in the result are those of the shared record, not of the
    // slot's files.
    GameArchive record = *GameArchive::sharedInstance();
    std::memcpy(record.image.data(), block->data(), block->size());
    record.getStruct();
    return record;
}

int SaveData::saveGameArchive(int slot) {
    return writeGameFiles(slot, false);
}

int SaveData::saveDataAndGame(int slot) {
    const int dataSaved = saveDataArchive();
    // Called even when the data save returned 0; the `true` is what makes the writer hold the game
    // files back. An invalid slot is refused only here, after the data files have been requested.
    const int gameSaved = writeGameFiles(slot, true);
    return dataSaved && gameSaved ? 1 : 0;
}

int SaveData::writeGameFiles(int slot, bool onlyAfterData) {
    if (!validSlot(slot)) return 0;
    GameArchive* game = GameArchive::sharedInstance();
    game->setStruct();
    const unsigned char* image = game->image.data();
    gameFileName = gameFileNameForSlot(slot);
    // In a combined save the chain is data.dat, dataBis.dat, the game file, then its "bis" file.
    // No other write may be requested in between, since each link refers to the request just
    // before it.
    if (!writeFile(gameFileName, image, GameArchive::FILE_SIZE, 0, onlyAfterData)) return 0;
    return writeFile(gameBisFileNameForSlot(slot), image + GameArchive::FILE_SIZE, GameArchive::BIS_SIZE, 0,
                     true);
}

int SaveData::eraseSlot(int slot) {
    // Checked first, so a bad slot changes neither record and writes nothing.
    if (!validSlot(slot)) return 0;
    DataArchive::sharedInstance()->reInitDatas(slot);
    const int dataSaved = saveDataArchive();
    // Only byte 38 of what is read here can reach the rewritten file: reInit covers every field.
    readGameArchive(slot);
    // The shared game record ends up reset even if it held another slot's game, so that game has
    // to be read again before play continues.
    GameArchive::sharedInstance()->reInit();
    // A slot still shown in use keeps its game.
    const int gameSaved = writeGameFiles(slot, true);
    return dataSaved && gameSaved ? 1 : 0;
}

int SaveData::saveFile(const std::string& name) {
    // A null pointer with size 0 is a valid empty range, so the file is replaced with no bytes.
    // The outcome is ignored here; a failure still shows in takeSaveFailure.
    shareData()->writeFile(name, nullptr, 0);
    return 0;
}

int SaveData::readFile(const std::string& name) {
    // Asks for 0 bytes because only the presence of a block counts: an empty block still gives 1,
    // and so does a write still waiting in the writer.
    return readBlock(name, 0) ? 1 : 0;
}
