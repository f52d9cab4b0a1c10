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
#include "app/QuorrinSplash.h"
#include "app/Title.h"
#include "audio/SoundFiles.h"
#include "objects/AnimationsDatabase.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"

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
    b.add(FadeInOut::BLACK_PICTURE, Art::BLACK, 16, 16);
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

std::vector<Entry> build() {
    Builder b;
    addScreenMachine(b);
    addLogos(b);
    addSounds(b);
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
