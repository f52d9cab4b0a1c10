/*
 * Turns table indexes and letters into sound file paths, and lists them all through the same three
 * functions. An index or letter out of range gives an empty string, which SFX takes as nothing to
 * play.
 */
#include "audio/SoundFiles.h"

#include <cstdio>

namespace sound_files {

namespace {
// Paths are short: every name of the tables fits well within this buffer.
constexpr std::size_t kPathBuffer = 64;
}  // namespace

std::string musicPath(int music) {
    // Must precede the table lookup, which has no bounds check of its own.
    if (music < 0 || music >= static_cast<int>(MUSIC_NAMES.size())) return {};
    char path[kPathBuffer];
    std::snprintf(path, sizeof path, "Sounds/BGM/%s.ogg", MUSIC_NAMES[music]);
    return path;
}

std::string effectPath(int effect) {
    if (effect < 0 || effect >= static_cast<int>(EFFECT_NAMES.size())) return {};
    char path[kPathBuffer];
    std::snprintf(path, sizeof path, "Sounds/MISC/%s.wav", EFFECT_NAMES[effect]);
    return path;
}

std::string letterPath(char letter) {
    if (letter < FIRST_LETTER || letter > LAST_LETTER) return {};
    char path[kPathBuffer];
    std::snprintf(path, sizeof path, "Sounds/MISC/lettres/%c.wav", letter);
    return path;
}

std::vector<std::string> allPaths() {
    std::vector<std::string> paths;
    for (int i = 0; i < static_cast<int>(MUSIC_NAMES.size()); ++i) paths.push_back(musicPath(i));
    for (int i = 0; i < static_cast<int>(EFFECT_NAMES.size()); ++i) paths.push_back(effectPath(i));
    // '{' follows 'z' in ASCII, so this adds 27 paths to the 10 tracks and 7 effects.
    for (char c = FIRST_LETTER; c <= LAST_LETTER; ++c) paths.push_back(letterPath(c));
    return paths;
}

}  // namespace sound_files
