#include "save/SaveData.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/FileUtils.h"
#include "save/DataArchive.h"
#include "save/GameArchive.h"

namespace {

constexpr int SLOT_COUNT = 3;

bool validSlot(int slot) {
    return slot >= 0 && slot < SLOT_COUNT;
}

// Makes a finished rename durable. Some file systems refuse to sync a directory; the file itself is
// already in place then, so the result is not a failure of the save.
void syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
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

std::string SaveData::pathFor(const std::string& name) {
    return platform::FileUtils::getInstance().getWritablePath() + name;
}

std::string SaveData::gameFileNameForSlot(int slot) {
    return std::string("game").substr(slot) + ".dat";
}

std::string SaveData::gameBisFileNameForSlot(int slot) {
    return std::string("gamebis").substr(slot) + ".dat";
}

long SaveData::readBlock(const std::string& name, unsigned char* out, std::size_t size) const {
    std::FILE* file = std::fopen(pathFor(name).c_str(), readMode.c_str());
    if (!file) return -1;
    const std::size_t count = std::fread(out, 1, size, file);
    std::fclose(file);
    return static_cast<long>(count);
}

int SaveData::writeFile(const std::string& name, const unsigned char* bytes, std::size_t size) {
    const std::string path = pathFor(name);
    const std::string tempPath = path + ".tmp";
    std::FILE* file = std::fopen(tempPath.c_str(), writeMode.c_str());
    if (!file) return 0;
    bool written = size == 0 || std::fwrite(bytes, 1, size, file) == size;
    written = written && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    if (std::fclose(file) != 0) written = false;
    if (!written) {
        std::remove(tempPath.c_str());
        return 0;
    }
    if (afterTempWritten && !afterTempWritten(name, tempPath)) return 0;
    if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
        std::remove(tempPath.c_str());
        return 0;
    }
    syncDirectory(platform::FileUtils::getInstance().getWritablePath());
    return 1;
}

int SaveData::readDataArchive() {
    dataReadWhole_ = false;
    unsigned char block[DataArchive::FILE_SIZE];
    const long count = readBlock(dataFileName, block, sizeof block);
    if (count < 0) return 0;
    if (count == DataArchive::FILE_SIZE) {
        DataArchive* data = DataArchive::sharedInstance();
        std::memcpy(data->image.data(), block, sizeof block);
        data->getStruct();
        dataReadWhole_ = true;
    }
    return 1;
}

int SaveData::saveDataArchive() {
    DataArchive* data = DataArchive::sharedInstance();
    data->setStruct();
    const unsigned char* image = data->image.data();
    if (!writeFile(dataFileName, image, DataArchive::FILE_SIZE)) return 0;
    return writeFile(DATA_BIS_FILE_NAME, image + DataArchive::FILE_SIZE, DataArchive::BIS_SIZE);
}

int SaveData::readGameArchive(int slot) {
    gameReadWhole_ = false;
    // Other slot numbers have no file name.
    if (!validSlot(slot)) return 0;
    gameFileName = gameFileNameForSlot(slot);
    unsigned char block[GameArchive::FILE_SIZE];
    const long count = readBlock(gameFileName, block, sizeof block);
    if (count < 0) return 0;
    if (count == GameArchive::FILE_SIZE) {
        GameArchive* game = GameArchive::sharedInstance();
        std::memcpy(game->image.data(), block, sizeof block);
        game->getStruct();
        gameReadWhole_ = true;
    }
    return 1;
}

int SaveData::saveGameArchive(int slot) {
    if (!validSlot(slot)) return 0;
    GameArchive* game = GameArchive::sharedInstance();
    game->setStruct();
    const unsigned char* image = game->image.data();
    gameFileName = gameFileNameForSlot(slot);
    if (!writeFile(gameFileName, image, GameArchive::FILE_SIZE)) return 0;
    return writeFile(gameBisFileNameForSlot(slot), image + GameArchive::FILE_SIZE, GameArchive::BIS_SIZE);
}

int SaveData::eraseSlot(int slot) {
    if (!validSlot(slot)) return 0;
    DataArchive::sharedInstance()->reInitDatas(slot);
    const int dataSaved = saveDataArchive();
    // Only byte 38 of what is read here can reach the rewritten file: reInit covers every field.
    readGameArchive(slot);
    GameArchive::sharedInstance()->reInit();
    const int gameSaved = saveGameArchive(slot);
    return dataSaved && gameSaved ? 1 : 0;
}

int SaveData::saveFile(const std::string& name) {
    shareData()->writeFile(name, nullptr, 0);
    return 0;
}

int SaveData::readFile(const std::string& name) {
    std::FILE* file = std::fopen(pathFor(name).c_str(), shareData()->readMode.c_str());
    if (!file) return 0;
    std::fclose(file);
    return 1;
}
