// The files of the interactive objects and the in-game cutscenes.
#include "catalog/AssetBuilder.h"

#include <algorithm>

#include "objects/AnimationsDatabase.h"
#include "objects/Interface.h"
#include "objects/Invotory.h"
#include "objects/Popup.h"

using Entry = AssetBuilder::Entry;
using Layout = AssetBuilder::Layout;
using Art = AssetBuilder::Art;

namespace {

// A stand-in frame drawn from `position` over the object's tap area, at least a small square, at
// most a part of the design area, and never beyond its edges.
void objectFrameSize(const Animation& a, const platform::Rect& hitArea, float& w, float& h) {
    const float px = a.position.x, py = a.position.y;
    const float right = std::max(hitArea.origin.x + hitArea.size.width, px + 32.f);
    const float bottom = std::max(hitArea.origin.y + hitArea.size.height, py + 32.f);
    w = std::min({right - px, 140.f, float(AssetCatalog::kDesignWidth) - px});
    h = std::min({bottom - py, 120.f, float(AssetCatalog::kDesignHeight) - py});
}

}  // namespace

void addCutscene(AssetBuilder& b, int id, const std::string& path) {
    const Cutscene& c = AnimationsDatabase::cutscenes[id];
    const float w = std::min(120.f, float(AssetCatalog::kDesignWidth) - c.position.x);
    const float h = std::min(100.f, float(AssetCatalog::kDesignHeight) - c.position.y);
    const std::string name = path.substr(path.rfind('/') + 1);
    for (int n = 1; n <= c.frameCount; ++n) {
        Entry& e = b.add(AnimationsDatabase::cutsceneFramePath(path, n), Art::CUTSCENE_FRAME, w, h);
        e.index = id;
        e.frame = n;
        e.frameCount = c.frameCount;
        e.label = name;
    }
}

// Every state picture of the interactive objects.
void addObjects(AssetBuilder& b) {
    for (int id = 0; id < AnimationsDatabase::kObjectCount; ++id) {
        const platform::Rect& hitArea = AnimationsDatabase::record(id, 0).hitArea;
        for (int state = 0; state < AnimationsDatabase::kStateCount; ++state) {
            const Animation& a = AnimationsDatabase::record(id, state);
            float w = 0, h = 0;
            objectFrameSize(a, hitArea, w, h);
            for (int n = 1; n <= a.frameCount; ++n) {
                Entry& e = b.add(AnimationsDatabase::framePath(id, state, n), Art::OBJECT_FRAME, w, h);
                e.index = id;
                e.state = state;
                e.frame = n;
                e.frameCount = a.frameCount;
                e.label = a.name;
            }
        }
    }
}

void addCutscenes(AssetBuilder& b) {
    for (int id = 0; id < AnimationsDatabase::kCutsceneCount; ++id)
        addCutscene(b, id, AnimationsDatabase::cutscenes[id].path);
}

// The bubble is drawn at its size, the icons inside it.
void addInventory(AssetBuilder& b) {
    b.add(Invotory::BUBBLE_PICTURE, Art::BUBBLE, 32, 32);
    for (int i = 0; i < Invotory::kIconCount; ++i) {
        // 22 points: picked for use, an icon is drawn twice as large on its bubble, 42 points from the
        // hero's centre, and then still leaves the hero's face clear.
        Entry& e = b.add(Invotory::iconPath(i), Art::ITEM_ICON, 22, 22);
        e.index = i;
        e.label = Invotory::itemName(i + 1);
    }
}

// The HUD's pictures. The stand-in sizes fit how the HUD places them: the switches inside their tap
// zones at the bar's left end (x up to 30 and 30 to 60, y from 210), the quit button within its zone
// at the right end, the box's two buttons (shared with the title menu) inside its rectangle.
void addHud(AssetBuilder& b) {
    b.add(Interface::BLACK_PICTURE, Art::BLACK, 8, 8);
    const struct {
        const char* path;
        int direction;
    } arrows[] = {{Interface::ARROW_UP_PICTURE, 0},
                  {Interface::ARROW_RIGHT_PICTURE, 1},
                  {Interface::ARROW_DOWN_PICTURE, 2},
                  {Interface::ARROW_LEFT_PICTURE, 3}};
    for (const auto& a : arrows) b.add(a.path, Art::ARROW, 16, 16).index = a.direction;
    Entry& slide =
        b.add(Interface::SLIDE_ARROW_PICTURE, Art::SLIDE_HINT, 24.f * Interface::SLIDE_ARROW_FRAMES, 36);
    slide.layout = Layout::STRIP;
    slide.columns = Interface::SLIDE_ARROW_FRAMES;
    Entry& counter = b.add(Interface::COUNTER_PICTURE, Art::GLYPHS, 8.f * Interface::COUNTER_GLYPHS, 11);
    counter.layout = Layout::STRIP;
    counter.columns = Interface::COUNTER_GLYPHS;
    counter.label = "0123456789/+";
    b.add(Interface::PAUSE_PICTURE, Art::BUTTON, 24, 24).label = "II";
    b.add(Interface::MENU_BAR_PICTURE, Art::PANEL, 320, 30).label = "";
    b.add(Interface::SOUND_PICTURE, Art::TOGGLE, 25, 28).label = "Sound";
    b.add(Interface::MUSIC_PICTURE, Art::TOGGLE, 25, 28).label = "Music";
    b.add(Interface::QUIT_PICTURE, Art::BUTTON, 50, 24).label = "Quit";
    b.add(Interface::WAVE_PICTURE, Art::RIPPLE, 40, 40);
    b.add(Interface::QUIT_POPUP_PICTURE, Art::PANEL, 200, 80).label = "Quit to the title menu?";
    b.add(Interface::OK_PICTURE, Art::BUTTON, 60, 24).label = "OK";
    b.add(Interface::RETURN_PICTURE, Art::BUTTON, 60, 24).label = "Return";
}

// The two announcements: frames one frame wide and high slide them exactly onto the screen's edge
// from their rest positions (the firefly sheet's left of x 0, the artwork's above y 0).
void addPopups(AssetBuilder& b) {
    const float frameWidth = -Popup::LUCIOLE_REST.x, frameHeight = 30.f;
    Entry& fireflies = b.add(Popup::LUCIOLE_PICTURE, Art::COUNT_POPUP, frameWidth * Popup::LUCIOLE_COLUMNS,
                             frameHeight * Popup::LUCIOLE_ROWS);
    fireflies.layout = Layout::GRID;
    fireflies.columns = Popup::LUCIOLE_COLUMNS;
    fireflies.rows = Popup::LUCIOLE_ROWS;
    fireflies.frameCount = Popup::LUCIOLE_COLUMNS * Popup::LUCIOLE_ROWS;
    const float artworkWidth = AssetCatalog::kDesignWidth - 2.f * Popup::ARTWORK_REST.x;
    b.add(Popup::ARTWORK_PICTURE, Art::PANEL, artworkWidth, -Popup::ARTWORK_REST.y).label =
        "A new artwork in the gallery!";
}
