#pragma once

#include <array>

// The word an inventory icon shows, by item number (1..21): short enough to be read on a 24-point
// bubble at one pixel a point.
namespace paint {

inline constexpr std::array<const char*, 22> kItemShortNames = {
    "",  // no item
    "stick", "quill", "wasp",  "apple", "bottle", "water", "monst", "ant",  "gem",  "bush", "potato",
    "yarn",  "lamp",  "plant", "fruit", "bug",    "chest", "bird",  "claw", "glow", "egg",
};

}  // namespace paint
