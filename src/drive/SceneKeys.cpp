// The keys of what the scene draws: shown.NAME, the count of the pictures of that name drawn now,
// and the place, size, opacity and scale of the first of them.
#include <deque>
#include <string>
#include <vector>

#include "drive/KeyGroups.h"
#include "drive/SceneList.h"

namespace {

enum class Field { Count, X, Y, W, H, Opacity, Scale };

struct FieldName {
    const char* suffix;
    Field field;
};
// No suffix here is the end of another, so their order does not matter to findShownKey. A new one
// must keep to that or stand before the shorter one.
constexpr FieldName kFields[] = {{".x", Field::X},
                                 {".y", Field::Y},
                                 {".w", Field::W},
                                 {".h", Field::H},
                                 {".opacity", Field::Opacity},
                                 {".scale", Field::Scale}};

constexpr const char* kPrefix = "shown.";

// The pictures a player sees: drawn this frame and not wholly transparent.
bool seen(const ScenePicture& p) {
    return p.visible && p.opacity > 0;
}

// One pass finds both the count and the first match in drawing order. The list is built anew at
// each read, and first points into it, so pictures must stay alive until the switch is done.
std::string readShown(const std::string& name, Field field) {
    long count = 0;
    const ScenePicture* first = nullptr;
    const std::vector<ScenePicture> pictures = SceneList::pictures();
    for (const ScenePicture& p : pictures) {
        if (!seen(p) || !SceneList::names(p.picture, name)) continue;
        if (!first) first = &p;
        ++count;
    }
    switch (field) {
        case Field::Count:
            return number(count);
        case Field::X:
            return number(first ? first->box.origin.x : -1.f);
        case Field::Y:
            return number(first ? first->box.origin.y : -1.f);
        case Field::W:
            return number(first ? first->box.size.width : -1.f);
        case Field::H:
            return number(first ? first->box.size.height : -1.f);
        case Field::Opacity:
            return number(first ? static_cast<long>(first->opacity) : -1L);
        case Field::Scale:
            return number(first ? first->scaleX : -1.f);
    }
    return number(-1L);
}

// The size is tested first, because substr would throw on a start that wraps below 0.
bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

// Splits a key into picture and field: "shown.a.png.w" asks for the width of "a.png", while
// "shown.a.png" has no known suffix and asks for the count. A key without the prefix, or with no
// name left, such as "shown..x", gives null.
const StateKey* findShownKey(std::string_view key) {
    if (key.substr(0, std::string_view(kPrefix).size()) != kPrefix) return nullptr;
    std::string_view name = key.substr(std::string_view(kPrefix).size());
    Field field = Field::Count;
    for (const FieldName& f : kFields) {
        // Only one suffix is taken off, so "shown.a.x.y" reads the y of a picture named "a.x".
        if (endsWith(name, f.suffix)) {
            name.remove_suffix(std::string_view(f.suffix).size());
            field = f.field;
            break;
        }
    }
    if (name.empty()) return nullptr;
    // Each key named once is kept, so that its row lives as long as the table's.
    static std::deque<StateKey> made;
    // Rows are handed out by address, which works because push_back on a deque leaves references
    // to its elements valid; a vector would move them as it grows.
    for (const StateKey& row : made)
        if (key == row.name) return &row;
    // name is only a view into the caller's key, so the reader keeps its own copy of the text.
    made.push_back(
        {keepName(std::string(key)), true, "",
         [picture = std::string(name), field](const InputSink&) { return readShown(picture, field); }});
    return &made.back();
}

const std::vector<StateKeyPattern>& shownKeyPatterns() {
    static const std::vector<StateKeyPattern> patterns = {
        {"shown.NAME", true,
         "how many pictures of that name the scene draws now with an opacity above 0 (the scene command "
         "lists them all); NAME is the picture's path in the pack or its end after a '/' "
         "(shown.b_pauseingame.png, shown.Cocons/cocon_e.png); not in print"},
        {"shown.NAME.x", true,
         "the top-left x of the first of them in drawing order, in design points (-1 when none)"},
        {"shown.NAME.y", true, "its top-left y (-1 when none)"},
        {"shown.NAME.w", true, "its width as drawn, scale included (-1 when none)"},
        {"shown.NAME.h", true, "its height as drawn (-1 when none)"},
        {"shown.NAME.opacity", true, "its opacity 1..255 (-1 when none)"},
        {"shown.NAME.scale", true, "its horizontal scale (-1 when none)"},
    };
    return patterns;
}
