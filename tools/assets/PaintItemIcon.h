#pragma once

#include <string>

#include "ImageFile.h"

// The inventory's item icons, and the cave's light, which is the lantern's icon.
namespace paint {

// Inventory icon `number` (the picture of item number + 1), showing the item's name when it has one.
void itemIcon(Canvas& c, int number, const std::string& name);
// The cave's light over the hero's head, which is also the lantern's icon: a glowing lantern.
void caveLight(Canvas& c);

}  // namespace paint
