/*
 * Gives scripts and traces a readable view of the running game. A table pairs key names with
 * reader functions that return text; findStateKey looks up a single key and stateLine prints the
 * whole table. Some readers ask the headless game, others the class-wide state of the screen
 * machine, the music or the director, so they must cope with a game that has not started.
 */
#include "app/StateKeys.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/HeadlessGame.h"
#include "app/MainScene.h"
#include "audio/SFX.h"
#include "platform/AudioEngine.h"
#include "platform/Director.h"

namespace {

// Callers cast to long because a plain int would be ambiguous between this overload and the float
// one.
std::string number(long value) {
    return std::to_string(value);
}

std::string number(float value) {
    char text[32];
    // Six significant digits without trailing zeros: 0.5 gives "0.5", 1 gives "1" and a third
    // gives "0.333333".
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

std::string readFrame(const HeadlessGame& game) {
    return number(static_cast<long>(game.frame()));
}

std::string readTop(const HeadlessGame&) {
    return number(MainScene::mainScene ? static_cast<long>(MainScene::mainScene->activeScreen) : -1L);
}

std::string readFade(const HeadlessGame&) {
    const MainScene* machine = MainScene::mainScene;
    // No machine or no fade layer reads as 0, the same as a fully transparent overlay.
    return number(static_cast<long>(machine && machine->fade ? machine->fade->opacity() : 0));
}

std::string readMusic(const HeadlessGame&) {
    return number(static_cast<long>(SFX::bgmPlaying));
}

std::string readVolume(const HeadlessGame& game) {
    // Before the start the volume reads 0 and the director is not touched.
    if (!game.started()) return number(0.f);
    return number(platform::Director::getInstance()->getAudioEngine().getBackgroundMusicVolume());
}

std::string readPlaying(const HeadlessGame& game) {
    const bool playing =
        game.started() && platform::Director::getInstance()->getAudioEngine().isBackgroundMusicPlaying();
    return number(playing ? 1L : 0L);
}

std::string readEnded(const HeadlessGame& game) {
    return number(game.hasEnded() ? 1L : 0L);
}

std::string readSaves(const HeadlessGame& game) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code a directory that cannot be opened gives an empty list instead of an
    // exception. Subdirectories are left out.
    for (const auto& entry : std::filesystem::directory_iterator(game.writableDir(), ec))
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting keeps the text the same between runs.
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ",") + name;
    return list;
}

// The row order is also the order of the state line and of the help.
const std::vector<StateKey> keys = {
    {"frame", true, "frames run since the start", readFrame},
    {"top", true,
     "the screen machine's active screen: 0 maker splash, 1 partner splash, 2 menu, 3 room, "
     "4 title, 5 play, 6 endings (-1 before the machine exists)",
     readTop},
    {"fade", true, "opacity 0..255 of the screen machine's black overlay", readFade},
    {"music", true, "the music track last started, 0..9 (-1 before the first)", readMusic},
    {"volume", true, "music volume 0..1", readVolume},
    {"playing", true, "1 while the music channel plays (not paused, not stopped)", readPlaying},
    {"ended", true, "1 once the app has ended (the back key on a splash or the menu)", readEnded},
    {"saves", false, "the files of the writable directory, sorted, comma-separated", readSaves},
};

}  // namespace

const std::vector<StateKey>& stateKeys() {
    return keys;
}

// The name must match exactly, case included. The pointer refers into the constant table, so
// callers need not free it.
const StateKey* findStateKey(std::string_view name) {
    for (const StateKey& key : keys)
        if (name == key.name) return &key;
    return nullptr;
}

// Gives pairs such as "frame=12 top=2 fade=0"; an empty value still prints its key, as in
// "saves=".
std::string stateLine(const HeadlessGame& game) {
    std::string line;
    for (const StateKey& key : keys) {
        if (!line.empty()) line += ' ';
        line += key.name;
        line += '=';
        line += key.read(game);
    }
    return line;
}
