#include "app/AssetCatalog.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "app/FadeInOut.h"
#include "app/LogoLayer.h"
#include "app/MainScene.h"
#include "app/OrskSplash.h"
#include "app/Placement.h"
#include "app/QuorrinSplash.h"
#include "app/Title.h"
#include "audio/SoundFiles.h"
#include "menu/GameMenu.h"
#include "objects/AnimationsDatabase.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "story/Room.h"
#include "world/Game.h"
#include "world/PathsLevels.h"
#include "world/Player.h"

namespace {

using Entry = AssetCatalog::Entry;
using Kind = AssetCatalog::Kind;
using Layout = AssetCatalog::Layout;
using Art = AssetCatalog::Art;

bool endsWith(const std::string& s, const char* suffix) {
    const std::string end(suffix);
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The kind of file the game's loaders expect, from the extension of the path they open.
Kind kindOf(const std::string& path) {
    if (endsWith(path, ".jpg")) return Kind::JPEG;
    if (endsWith(path, ".wav")) return Kind::WAV;
    if (endsWith(path, ".ogg")) return Kind::OGG;
    return Kind::PNG;
}

// The number a picture's name ends with ("Images/inventaire/i_12.png" is icon 12); 0 without one.
int numberInName(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    std::size_t start = dot;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(path[start - 1]))) --start;
    return start < dot ? std::stoi(path.substr(start, dot - start)) : 0;
}

// Collects entries in order, each path once: a file shared by several users (the black sheet, the
// OK button) keeps its first description.
class Builder {
  public:
    Entry& add(const std::string& path, Art art, float width = 0.f, float height = 0.f) {
        if (!seen_.insert(path).second) {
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
        return entries_.back();
    }
    std::vector<Entry> take() { return std::move(entries_); }

  private:
    std::vector<Entry> entries_;
    std::set<std::string> seen_;
    Entry scratch_;
};

// The black sheet and the side bands of the screen machine.
void addScreenMachine(Builder& b) {
    b.add(placement::BLACK_PICTURE, Art::BLACK, 16, 16);
    for (std::size_t w = 0; w < MainScene::WORLD_BAND_PICTURES.size(); ++w) {
        Entry& e = b.add(MainScene::WORLD_BAND_PICTURES[w], Art::SIDE_BAND, 160, AssetCatalog::kDesignHeight);
        e.layout = Layout::FULL_HEIGHT;
        e.index = int(w) + 1;
    }
    Entry& menu = b.add(MainScene::MENU_BAND_PICTURE, Art::SIDE_BAND, 160, AssetCatalog::kDesignHeight);
    menu.layout = Layout::FULL_HEIGHT;
    menu.index = 4;
}

// The maker's and partner's splashes and the title: one picture per device width class.
void addLogos(Builder& b) {
    const LogoLayer::Pictures* sets[] = {&QuorrinSplash::PICTURES, &OrskSplash::PICTURES, &Title::PICTURES};
    for (int which = 0; which < 3; ++which) {
        for (std::size_t i = 0; i < sets[which]->size(); ++i) {
            Entry& e = b.add((*sets[which])[i], Art::LOGO);
            e.layout = Layout::PIXEL_WIDTH;
            e.pixelWidth = LogoLayer::PICTURE_PIXEL_WIDTHS[i];
            e.index = which;
        }
    }
}

void addSounds(Builder& b) {
    for (std::size_t m = 0; m < sound_files::MUSIC_NAMES.size(); ++m) {
        Entry& e = b.add(sound_files::musicPath(int(m)), Art::MUSIC);
        e.index = int(m);
        e.label = sound_files::MUSIC_NAMES[m];
    }
    for (std::size_t s = 0; s < sound_files::EFFECT_NAMES.size(); ++s) {
        Entry& e = b.add(sound_files::effectPath(int(s)), Art::EFFECT_SOUND);
        e.index = int(s);
        e.label = sound_files::EFFECT_NAMES[s];
    }
    for (int i = 0; i < sound_files::LETTER_COUNT; ++i) {
        const char c = char(sound_files::FIRST_LETTER + i);
        Entry& e = b.add(sound_files::letterPath(c), Art::LETTER_SOUND);
        e.index = i;
        e.label = std::string(1, c);
    }
}

// A stand-in frame drawn from `position` over the object's tap area, at least a small square, at
// most a part of the design area, and never beyond its edges.
void objectFrameSize(const Animation& a, const platform::Rect& hitArea, float& w, float& h) {
    const float px = a.position.x, py = a.position.y;
    const float right = std::max(hitArea.origin.x + hitArea.size.width, px + 32.f);
    const float bottom = std::max(hitArea.origin.y + hitArea.size.height, py + 32.f);
    w = std::min({right - px, 140.f, float(AssetCatalog::kDesignWidth) - px});
    h = std::min({bottom - py, 120.f, float(AssetCatalog::kDesignHeight) - py});
}

// Every state picture of the interactive objects.
void addObjects(Builder& b) {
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

// The pictures of one in-game cutscene from its base path.
void addCutscene(Builder& b, int id, const std::string& path) {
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

void addCutscenes(Builder& b) {
    for (int id = 0; id < AnimationsDatabase::kCutsceneCount; ++id)
        addCutscene(b, id, AnimationsDatabase::cutscenes[id].path);
}

// The title menu's landscape, bar, buttons, panels, gauge and gallery. The stand-in sizes fit how
// the menu places them: six columns of thumbnails inside the gallery frame, three slot pictures and
// their gauges inside the save frame, OK and return under the popups.
void addMenu(Builder& b) {
    b.add(GameMenu::BACK_PLANE_PICTURE, Art::MENU_PLANE, 320, 240).index = 2;
    b.add(GameMenu::FRONT_PLANE_PICTURE, Art::MENU_PLANE, 320, 240).index = 1;
    b.add(GameMenu::STAR_PICTURE, Art::STAR, 12, 12);
    b.add(GameMenu::NAV_BAR_PICTURE, Art::PANEL, 320, 30).label = "";
    b.add(GameMenu::NEW_GAME_PICTURE, Art::BUTTON, 60, 24).label = "New game";
    b.add(GameMenu::LOAD_PICTURE, Art::BUTTON, 60, 24).label = "Load";
    b.add(GameMenu::GALLERY_PICTURE, Art::BUTTON, 60, 24).label = "Gallery";
    b.add(GameMenu::GALLERY_FRAME_PICTURE, Art::PANEL, 260, 120).label = "Gallery";
    Entry& thumbnails = b.add(GameMenu::THUMBNAILS_PICTURE, Art::THUMBNAILS, 150, 80);
    thumbnails.layout = Layout::GRID;
    thumbnails.columns = GameMenu::GALLERY_COLUMNS;
    thumbnails.rows = GameMenu::GALLERY_ROWS;
    thumbnails.frameCount = GameMenu::ARTWORK_COUNT;
    b.add(GameMenu::SAVE_FRAME_PICTURE, Art::PANEL, 240, 100).label = "Load a game";
    for (int k = 0; k < GameMenu::SLOT_COUNT; ++k)
        b.add(GameMenu::slotPicturePath(k), Art::SLOT, 50, 50).index = k + 1;
    Entry& gauge = b.add(GameMenu::GAUGE_PICTURE, Art::GAUGE, 50, 10.f * GameMenu::GAUGE_ROWS);
    gauge.layout = Layout::GRID;
    gauge.rows = GameMenu::GAUGE_ROWS;
    b.add(GameMenu::ERASE_POPUP_PICTURE, Art::PANEL, 200, 70).label = "All slots are full: erase which one?";
    b.add(GameMenu::CONFIRM_POPUP_PICTURE, Art::PANEL, 200, 70).label = "Erase this slot for good?";
    b.add(GameMenu::OK_PICTURE, Art::BUTTON, 60, 24).label = "OK";
    b.add(GameMenu::RETURN_PICTURE, Art::BUTTON, 60, 24).label = "Return";
    for (int i = 0; i < GameMenu::ARTWORK_COUNT; ++i)
        b.add(GameMenu::artworkPath(i), Art::ARTWORK, AssetCatalog::kDesignWidth, AssetCatalog::kDesignHeight)
            .index = i + 1;
}

// The intro room: its two backgrounds and the teddy and wardrobe animations drawn below y 55.
void addRoom(Builder& b) {
    Entry& room = b.add(Room::BACKGROUND_PICTURE, Art::ROOM_BACKGROUND);
    room.layout = Layout::FULL_SCREEN;
    room.index = 1;
    Entry& later = b.add(Room::LATER_BACKGROUND_PICTURE, Art::ROOM_BACKGROUND);
    later.layout = Layout::FULL_SCREEN;
    later.index = 2;
    struct Animation {
        int count;
        std::string (*path)(int);
    };
    const Animation animations[] = {{Room::TEDDY_FRAMES, &Room::teddyFramePath},
                                    {Room::WARDROBE_FRAMES, &Room::wardrobeFramePath}};
    for (int a = 0; a < 2; ++a) {
        for (int n = 1; n <= animations[a].count; ++n) {
            Entry& e = b.add(animations[a].path(n), Art::ROOM_FRAME, AssetCatalog::kDesignWidth, 185);
            e.index = a;
            e.frame = n;
            e.frameCount = animations[a].count;
        }
    }
}

// The play screen's own pictures: the background of every screen with its "_b" overlay and "_c"
// foreground where the screen has them (full-screen frames placed at the origin), the loading sign,
// the darkness of the cave and its light.
void addPlayScreen(Builder& b) {
    for (int screen = 1; screen <= PathsLevels::kScreenCount; ++screen) {
        struct Layer {
            const char* suffix;
            Art art;
            bool present;
        };
        const Layer layers[] = {{"", Art::BACKGROUND, true},
                                {"_b", Art::BACKGROUND_OVERLAY, Game::hasDecorB(screen)},
                                {"_c", Art::BACKGROUND_FOREGROUND, Game::hasDecorC(screen)}};
        for (const Layer& l : layers) {
            if (!l.present) continue;
            Entry& e = b.add(Game::decorPathForScreen(screen, l.suffix), l.art);
            e.layout = Layout::FULL_SCREEN;
            e.index = screen;
        }
    }
    b.add(Game::LOADING_PICTURE, Art::LOADING, 48, 14);
    b.add(Game::CAVE_LIGHT_PICTURE, Art::ITEM_ICON, 24, 24).index = numberInName(Game::CAVE_LIGHT_PICTURE);
}

// The hero's sheets: one row of equal frames each. A sheet of several frames must be wider than
// high, since the hero takes a narrower sheet as a single frame.
void addHero(Builder& b) {
    for (int i = 0; i < Player::kSheetCount; ++i) {
        const int frames = Player::kSheetFrames[i];
        Entry& e = b.add(Player::sheetPath(i), Art::HERO_SHEET, AssetCatalog::kHeroFrameWidth * float(frames),
                         AssetCatalog::kHeroFrameHeight);
        e.layout = Layout::STRIP;
        e.columns = frames;
        e.widerThanHigh = frames > 1;
        e.index = i;
        e.label = Player::kSheetFiles[i];
    }
}

std::vector<Entry> build() {
    Builder b;
    addScreenMachine(b);
    addLogos(b);
    addSounds(b);
    addMenu(b);
    addRoom(b);
    addPlayScreen(b);
    addHero(b);
    addObjects(b);
    addCutscenes(b);
    return b.take();
}

}  // namespace

const std::vector<AssetCatalog::Entry>& AssetCatalog::entries() {
    static const std::vector<Entry> all = build();
    return all;
}

int AssetCatalog::parsePackScale(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key, extra;
        long value = 0;
        if (!(words >> key) || key != "scale") continue;
        if (!(words >> value) || (words >> extra)) return 0;
        return value >= 1 && value <= kMaxPackScale ? int(value) : 0;
    }
    return 0;
}

int AssetCatalog::readPackScale(const std::string& root) {
    std::ifstream in(root + "/" + kPackInfoFile);
    if (!in) return 1;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int scale = parsePackScale(text);
    return scale > 0 ? scale : 1;
}

std::string AssetCatalog::packInfoText(int scale) {
    return "# Musicom asset pack: pictures are drawn at this many pixels per design point.\nscale " +
           std::to_string(scale) + "\n";
}

void AssetCatalog::applyPackScale() {
    const std::string& root = platform::FileUtils::getInstance().getAssetRoot();
    platform::Director::getInstance()->setContentScaleFactor(float(readPackScale(root.empty() ? "." : root)));
}
