#pragma once

#include <array>
#include <string>
#include <vector>

// The file names of every music track, sound effect and letter sound, and the paths built from them.
// The sound manager plays them; the asset generator and checker enumerate them from here.
namespace sound_files {

// Music tracks, indexed by SFX::Musics: "Sounds/BGM/<name>.ogg", played looping.
inline constexpr std::array<const char*, 10> MUSIC_NAMES = {
    "00room",   "01teaser", "02leavesandgrass", "03shadows", "04tarant",
    "05cavern", "06lac",    "07city",           "08rain",    "09grey",
};

// Sound effects, indexed by SFX::Sounds: "Sounds/MISC/<name>.wav", played once.
inline constexpr std::array<const char*, 7> EFFECT_NAMES = {
    "newgame", "openitem", "closeitem", "musicomok", "getitem", "enigma", "indice",
};

// Letter sounds: "Sounds/MISC/lettres/<c>.wav" for every character from 'a' to '{'.
inline constexpr char FIRST_LETTER = 'a';
inline constexpr char LAST_LETTER = '{';
inline constexpr int LETTER_COUNT = LAST_LETTER - FIRST_LETTER + 1;

// Paths for an index of the tables above (or a letter in FIRST_LETTER..LAST_LETTER); empty outside.
std::string musicPath(int music);
std::string effectPath(int effect);
std::string letterPath(char letter);

// Every sound path: the music tracks, then the effects, then the letters, each in table order.
std::vector<std::string> allPaths();

}  // namespace sound_files
