// What a save costs the frame that makes it: the four files of Game::saveGame written in the caller
// (temporary file, fsync, rename, directory fsync each) against handed to the file writer's thread.
// The saves go to the folder in MUSICOM_BENCH_SAVE_DIR, else to a temporary folder on disk (not
// /dev/shm: the point is the disk).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/FileUtils.h"
#include "save/DataArchive.h"
#include "save/GameArchive.h"
#include "save/SaveData.h"

namespace {

class SaveFolder {
  public:
    SaveFolder() {
        const char* chosen = std::getenv("MUSICOM_BENCH_SAVE_DIR");
        const std::filesystem::path base = chosen ? chosen : std::filesystem::temp_directory_path();
        dir_ = base / ("save-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        platform::FileUtils::getInstance().setWritablePath(dir_.string());
    }
    ~SaveFolder() {
        platform::FileUtils::getInstance().writer().stop();
        SaveData::deleteShareData();
        DataArchive::deleteInstance();
        GameArchive::releaseInstance();
        std::filesystem::remove_all(dir_);
    }

  private:
    std::filesystem::path dir_;
};

void saveOnce(int i) {
    GameArchive::sharedInstance()->playerX = i;
    SaveData* files = SaveData::shareData();
    files->saveDataArchive();
    files->saveGameArchive(0);
}

void BM_SaveInTheCaller(benchmark::State& state) {
    SaveFolder folder;
    int i = 0;
    for (auto _ : state) saveOnce(++i);
}
BENCHMARK(BM_SaveInTheCaller)->Unit(benchmark::kMicrosecond);

void BM_SaveOnTheWriterThread(benchmark::State& state) {
    SaveFolder folder;
    platform::FileWriter& writer = platform::FileUtils::getInstance().writer();
    writer.start();
    int i = 0;
    for (auto _ : state) {
        saveOnce(++i);
        // The disk work of this save is not the frame's: wait for it outside the measure, as the
        // frames between two saves would.
        state.PauseTiming();
        writer.flush();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveOnTheWriterThread)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
