#pragma once

#include <string>
#include <vector>

#include "drive/StateKeys.h"

// The state keys of each group of actors, each group in a file of its own (HudKeys.cpp, ...): each
// function appends its rows, in the order the help lists them.
std::vector<StateKey> withHudKeys(std::vector<StateKey> rows);
std::vector<StateKey> withMusicomKeys(std::vector<StateKey> rows);
std::vector<StateKey> withCreatureKeys(std::vector<StateKey> rows);
std::vector<StateKey> withProgressKeys(std::vector<StateKey> rows);
std::vector<StateKey> withTarantKeys(std::vector<StateKey> rows);

// A value as the keys print it.
std::string number(long value);
std::string number(float value);
