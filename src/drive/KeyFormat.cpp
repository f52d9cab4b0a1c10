/*
 * Turns values into the text the state keys print, and stores key names made at run time.
 */
#include <cstdio>
#include <deque>
#include <utility>

#include "drive/KeyGroups.h"

std::string number(long value) {
    return std::to_string(value);
}

std::string number(float value) {
    char text[32];
    // Six significant digits without trailing zeros: 3.0 prints as 3, 0.25 as 0.25.
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

const char* keepName(std::string name) {
    // A deque does not move its elements on push_back, so pointers returned earlier stay valid; a
    // vector could relocate them.
    static std::deque<std::string> names;
    names.push_back(std::move(name));
    return names.back().c_str();
}
