#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class InputSink;

// The state a scripted run can print and check, one key per row. A feature adds the keys a tester
// asks of it as rows of the table in StateKeys.cpp; the runner's help, print and expect follow.
struct StateKey {
    const char* name;
    // Numeric keys compare as numbers and take every comparison; the others compare as text, for
    // equality only.
    bool numeric;
    const char* help;
    std::function<std::string(const InputSink& game)> read;
};

// A family of keys named by a pattern (shown.NAME...), made when a script names one; print leaves
// them out. As the help shows them.
struct StateKeyPattern {
    const char* name;
    bool numeric;
    const char* help;
};

const std::vector<StateKey>& stateKeys();
const std::vector<StateKeyPattern>& stateKeyPatterns();
// The row of a key, or of a key of a pattern, or null.
const StateKey* findStateKey(std::string_view name);
// "key=value" for every key, in table order, separated by spaces.
std::string stateLine(const InputSink& game);
