/*
 * Gathers catalogue entries in call order, using a set of seen paths to catch repeats, and derives
 * a file's kind or number from its name.
 */
#include "catalog/AssetBuilder.h"

#include <cctype>

namespace {

bool endsWith(const std::string& s, const char* suffix) {
    const std::string end(suffix);
    // The size test comes first, as the unsigned subtraction would wrap for a shorter string.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

AssetBuilder::Entry& AssetBuilder::add(const std::string& path, Art art, float width, float height) {
    if (!seen_.insert(path).second) {
        // Cleared so that edits made for an earlier duplicate do not carry over.
        scratch_ = Entry{};
        return scratch_;
    }
    Entry e;
    e.path = path;
    e.kind = kindOf(path);
    e.art = art;
    e.width = width;
    e.height = height;
    entries_.push_back(e);
    // Valid only until the next new path: growing the vector can move its entries.
    return entries_.back();
}

AssetBuilder::Kind AssetBuilder::kindOf(const std::string& path) {
    if (endsWith(path, ".jpg")) return Kind::JPEG;
    if (endsWith(path, ".wav")) return Kind::WAV;
    if (endsWith(path, ".ogg")) return Kind::OGG;
    return Kind::PNG;
}

int AssetBuilder::numberInName(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    std::size_t start = dot;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(path[start - 1]))) --start;
    return start < dot ? std::stoi(path.substr(start, dot - start)) : 0;
}
