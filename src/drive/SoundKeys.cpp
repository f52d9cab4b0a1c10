// The state keys of the audio channels: the effects and letter sounds started in the last frame, the
// effects' volume, the music's track and pause.
#include <string>

#include "audio/SoundFiles.h"
#include "drive/InputSink.h"
#include "drive/KeyGroups.h"
#include "platform/AudioEngine.h"
#include "platform/Director.h"

namespace {

// Null while no director exists, so callers test the pointer before use. The engine belongs to the
// director; nothing here keeps the pointer between reads.
const platform::AudioEngine* engine() {
    platform::Director* director = platform::Director::existing();
    return director ? &director->getAudioEngine() : nullptr;
}

// An effect's name in the effects' table, or the path when it is none.
std::string effectName(const std::string& path) {
    // Compares the path with the one built for each table index, so names follow the table without
    // a second list to maintain.
    for (std::size_t i = 0; i < sound_files::EFFECT_NAMES.size(); ++i)
        if (path == sound_files::effectPath(static_cast<int>(i))) return sound_files::EFFECT_NAMES[i];
    return path;
}

// The letter a letter sound is of, or 0.
char letterOf(const std::string& path) {
    // The 0 returned for other paths is no letter, which lets callers use the result as a yes or
    // no as well.
    for (char c = sound_files::FIRST_LETTER; c <= sound_files::LAST_LETTER; ++c)
        if (path == sound_files::letterPath(c)) return c;
    return 0;
}

// The effects (or the letters) started in the last frame, in order, comma-separated.
std::string started(bool letters) {
    // Letters and effects share one list in the engine, and this splits it. If a frame started the
    // letter a, openitem and the letter b, started(true) gives "a,b" and started(false) gives
    // "openitem". Without an engine the result is empty, just as for a silent frame.
    const platform::AudioEngine* audio = engine();
    std::string list;
    if (!audio) return list;
    for (const std::string& path : audio->effectsOfLastFrame()) {
        const char letter = letterOf(path);
        // Keeps a path when its kind matches the one asked for; a path that is no letter counts as
        // an effect, even when the effects' table lacks it.
        if ((letter != 0) != letters) continue;
        list += (list.empty() ? "" : ",") + (letters ? std::string(1, letter) : effectName(path));
    }
    return list;
}

// A key's reader receives just the sink, so the choice between effects and letters is fixed in
// these two wrappers.
std::string readEffectsStarted(const InputSink&) {
    return started(false);
}

std::string readLettersStarted(const InputSink&) {
    return started(true);
}

// Reads 0 before the game has started, even if an engine is already there.
std::string readEffectsVolume(const InputSink& game) {
    const platform::AudioEngine* audio = engine();
    return number(game.started() && audio ? audio->getEffectsVolume() : 0.f);
}

// The track's name in the music table ("02leavesandgrass"), or "none".
std::string readTrack(const InputSink& game) {
    // The tests run from left to right, so the path is asked for only once the engine is known to
    // exist.
    const platform::AudioEngine* audio = engine();
    if (!game.started() || !audio || audio->backgroundMusicPath().empty()) return "none";
    const std::string& path = audio->backgroundMusicPath();
    for (std::size_t i = 0; i < sound_files::MUSIC_NAMES.size(); ++i)
        if (path == sound_files::musicPath(static_cast<int>(i))) return sound_files::MUSIC_NAMES[i];
    // A track outside the table is reported by its path, which keeps it distinct from "none".
    return path;
}

// 0 does not mean that music plays: it also covers a game not started and a missing engine.
std::string readPaused(const InputSink& game) {
    const platform::AudioEngine* audio = engine();
    return number(game.started() && audio && audio->isBackgroundMusicPaused() ? 1L : 0L);
}

}  // namespace

// Empty when the last frame started no sound, so a caller can skip silent frames. With one kind
// alone the other stays blank, as in "sounds effects=openitem letters= volume=" followed by the
// number.
std::string soundsLine() {
    const std::string effects = started(false), letters = started(true);
    if (effects.empty() && letters.empty()) return {};
    const platform::AudioEngine* audio = engine();
    return "sounds effects=" + effects + " letters=" + letters +
           " volume=" + number(audio ? audio->getEffectsVolume() : 0.f);
}

// Takes the rows by value and hands them back longer, so such calls can be nested; the order of
// the pushes is the order of the keys.
std::vector<StateKey> withSoundKeys(std::vector<StateKey> rows) {
    rows.push_back({"effects.started", false,
                    "the sound effects started in the last frame, by name (enigma, openitem, ...), in order, "
                    "comma-separated; touches delivered before a frame count in it, so the sound of a tap "
                    "shows after the frame that follows the tap",
                    readEffectsStarted});
    rows.push_back({"effects.letters", false,
                    "the letter sounds started in the last frame (a..z), in order, comma-separated",
                    readLettersStarted});
    rows.push_back({"effects.volume", true, "the effect channel's volume 0..1, as the last effect set it",
                    readEffectsVolume});
    rows.push_back({"music.track", false,
                    "the name of the music track the channel plays or holds paused (02leavesandgrass, ...), "
                    "none once stopped",
                    readTrack});
    rows.push_back({"music.paused", true,
                    "1 while the music track is paused (the music switch off, the app "
                    "in the background)",
                    readPaused});
    return rows;
}
