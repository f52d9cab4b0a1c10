#pragma once

#include <array>

#include "Drawing.h"
#include "Geometry.h"

// The constant tables the painters draw from.
namespace paint {

// The colours of a world's backgrounds and side bands.
struct WorldLook {
    Rgb skyTop, skyBottom, ground, path;
};
// By world, from world 1.
inline constexpr std::array<WorldLook, 4> kWorldLooks = {{
    {{0.35, 0.62, 0.90}, {0.75, 0.88, 0.98}, {0.36, 0.62, 0.28}, {0.88, 0.80, 0.55}},  // meadows
    {{0.16, 0.18, 0.28}, {0.35, 0.38, 0.50}, {0.36, 0.30, 0.24}, {0.70, 0.62, 0.48}},  // caves and rain
    {{0.10, 0.06, 0.18}, {0.30, 0.18, 0.40}, {0.18, 0.26, 0.20}, {0.62, 0.56, 0.40}},  // the dark forest
    {{0.25, 0.05, 0.06}, {0.55, 0.20, 0.12}, {0.28, 0.16, 0.12}, {0.75, 0.52, 0.35}},  // the tarantula's lair
}};

// The arrows of the exit signs, by exit: top, right, bottom, left.
inline constexpr std::array<const char*, 4> kExitArrows = {"\u2191", "\u2192", "\u2193", "\u2190"};

// Where a background may show the screen's name, best first.
inline constexpr std::array<Point, 6> kScreenNameSpots = {{
    {160, 48},
    {160, 84},
    {84, 48},
    {236, 48},
    {84, 84},
    {236, 84},
}};

// The splash and title logos, by logo: the name and the line below it.
inline constexpr std::array<const char*, 3> kLogoNames = {"QUORRIN", "VANTIL", "MUSICOM"};
inline constexpr std::array<const char*, 3> kLogoLines = {"game maker", "partner", "a musical adventure"};

// What each hero sheet shows, by sheet.
inline constexpr std::array<const char*, 12> kHeroSheetTags = {
    "stand",      "stand 2",    "walk \u2192", "walk \u2193", "walk \u2190", "walk \u2191",
    "run \u2192", "run \u2193", "run \u2190",  "run \u2191",  "fall",        "get up",
};

// An object's states: the hue of its pictures and the word a still picture shows.
inline constexpr std::array<double, 4> kObjectStateHues = {0.60, 0.0, 0.33, 0.13};  // blue, red, green, gold
inline constexpr std::array<const char*, 4> kObjectStateNames = {"idle", "failure", "success", "done"};

}  // namespace paint
