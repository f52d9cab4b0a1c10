// The files of the interactive objects and the in-game cutscenes.
#include "catalog/AssetBuilder.h"

#include <algorithm>

#include "objects/AnimationsDatabase.h"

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

// The pictures of one in-game cutscene from its base path.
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

}  // namespace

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
