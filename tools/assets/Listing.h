#pragma once

#include <string>
#include <vector>

#include "catalog/AssetCatalog.h"

// What the generated pack is made from, as text: every entry of the catalogue with all its fields,
// and the table values the stand-in art paints (a background's paths, exits and objects, a
// cutscene's walk). The build regenerates the default pack when this text changes.
namespace listing {

std::string listing(const std::vector<AssetCatalog::Entry>& entries);
// Writes the text to `file` unless the file holds it already, so that its time changes only with its
// content. False with the reason when it cannot be written.
bool writeIfChanged(const std::string& file, const std::string& text, std::string* error);

}  // namespace listing
