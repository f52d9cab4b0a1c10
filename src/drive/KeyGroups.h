#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/PlayLayer.h"
#include "drive/StateKeys.h"

// The state keys of each group of actors, each group in a file of its own (HudKeys.cpp, ...): each
// function appends its rows, in the order the help lists them.
std::vector<StateKey> withHudKeys(std::vector<StateKey> rows);
std::vector<StateKey> withMusicomKeys(std::vector<StateKey> rows);
std::vector<StateKey> withCreatureKeys(std::vector<StateKey> rows);
std::vector<StateKey> withProgressKeys(std::vector<StateKey> rows);
std::vector<StateKey> withTarantKeys(std::vector<StateKey> rows);
std::vector<StateKey> withSoundKeys(std::vector<StateKey> rows);
std::vector<StateKey> withSpeakerKeys(std::vector<StateKey> rows);
std::vector<StateKey> withActorKeys(std::vector<StateKey> rows);

// The keys of what is drawn (SceneKeys.cpp): shown.NAME and its fields, made when first named.
const StateKey* findShownKey(std::string_view name);
const std::vector<StateKeyPattern>& shownKeyPatterns();
// The sounds started in the last frame as the trace shows them, "sounds effects=... letters=...
// volume=..."; empty when none started (SoundKeys.cpp).
std::string soundsLine();

// A value as the keys print it.
std::string number(long value);
std::string number(float value);

// A number of the play layer, or -1 out of play.
template <class F>
std::string fromPlay(F read) {
    const Game* game = playLayer();
    return game ? number(read(*game)) : number(-1L);
}

// Text of the play layer, or "none" out of play.
template <class F>
std::string textFromPlay(F read) {
    const Game* game = playLayer();
    return game ? read(*game) : std::string("none");
}

// A key's name made at start-up, kept for the life of the program.
const char* keepName(std::string name);
