#include <cstdio>

#include "drive/KeyGroups.h"

std::string number(long value) {
    return std::to_string(value);
}

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}
