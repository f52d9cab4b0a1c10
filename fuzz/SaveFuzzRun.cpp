/*
 * Runs the headless game on save files made of given bytes. realSaves plays a short game once and
 * keeps its two files in memory; runOnSaves writes a pair of files, starts a game on them and
 * plays. Both work in one folder and empty it first, so they must not overlap: realSaves has to be
 * done before runOnSaves writes its files.
 */
#include "SaveFuzzRun.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/HeadlessGame.h"
#include "save/SaveData.h"

namespace fs = std::filesystem;

namespace {

// One folder for the whole run, in memory when the machine has it (saves flush to disk).
const fs::path& folder() {
    static const fs::path dir = [] {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "musicom-save-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so pattern then holds the real path.
        if (!mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return dir;
}

void put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(folder() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A missing file gives an empty vector.
std::vector<std::uint8_t> take(const std::string& name) {
    std::ifstream in(folder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void emptyFolder() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder(), ec)) fs::remove_all(entry.path(), ec);
}

HeadlessOptions options() {
    HeadlessOptions o;
    o.writableDir = folder().string();
    return o;
}

}  // namespace

const RealSaves& realSaves() {
    static const RealSaves saves = [] {
        emptyFolder();
        {
            // The inner block ends this game before its files are read back.
            HeadlessGame game(options());
            game.start();
            // A new game in slot 0, then into world 2: the change of world saves both files.
            if (!game.play(0) || !game.warp(20) || !game.warp(21)) std::abort();
            game.step(30);
        }
        RealSaves made{take("data.dat"), take(SaveData::gameFileNameForSlot(0))};
        // Any other size, a missing file's 0 included, stops the run.
        if (made.data.size() != 220 || made.game.size() != 152) std::abort();
        return made;
    }();
    return saves;
}

void runOnSaves(const std::vector<std::uint8_t>& data, const std::vector<std::uint8_t>& game) {
    emptyFolder();
    if (!data.empty()) put("data.dat", data);
    if (!game.empty()) put(SaveData::gameFileNameForSlot(0), game);
    HeadlessGame run(options());
    run.start();
    if (!run.play(0)) return;
    // Taps at x 40, 90 and so on up to 290; 6 x 90 + 60 makes the 600 frames.
    for (int i = 0; i < 6; ++i) {
        run.step(90);
        run.tap(40.f + 50.f * float(i), 150.f);
    }
    run.step(60);
}
