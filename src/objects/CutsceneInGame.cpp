/*
 * Plays one record of the cutscene table as a run of pictures on a layer. The pictures must be
 * loaded before a launch, or the timing runs with nothing to show. A launch resets the shared tick
 * counter, and each update derives the current picture from it, swapping sprites until the count
 * runs out. The end then raises a flag when another cutscene is chained; nothing here starts that
 * one.
 */
#include "objects/CutsceneInGame.h"

#include "hero/Player.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/TextureCache.h"
#include "shared/Placement.h"

using platform::Sprite;

CutsceneInGame* CutsceneInGame::create(platform::Layer* layer, int id) {
    return platform::Factory::autoreleased<CutsceneInGame>(&CutsceneInGame::initCutScene, layer, id);
}

bool CutsceneInGame::initCutScene(platform::Layer* aLayer, int id) {
    if (id < 0 || id >= AnimationsDatabase::kCutsceneCount) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    running = false;
    chainPending = false;
    counter = 0;
    record = AnimationsDatabase::cutscenes[id];
    return true;
}

std::vector<std::string> CutsceneInGame::pictures(const std::string& path, int frameCount) {
    std::vector<std::string> paths;
    for (int n = 1; n <= frameCount; ++n) paths.push_back(AnimationsDatabase::cutsceneFramePath(path, n));
    return paths;
}

void CutsceneInGame::loadCutscene() {
    frames.clear();
    platform::TextureCache& cache = platform::Director::getInstance()->getTextureCache();
    for (const std::string& path : pictures(record.path, record.frameCount)) {
        Sprite* sprite = Sprite::create(path);
        if (sprite) {
            placement::setAtPoint(sprite, record.position.x, record.position.y, layoutSize);
            sprite->setLocalZOrder(kZOrder);
            cache.removeTexture(sprite->getTexture());
        }
        // A failed picture is stored as null, so index f still means picture f + 1 and the timing
        // holds.
        frames.emplace_back(sprite);
    }
}

void CutsceneInGame::unloadCutscene() {
    for (auto& sprite : frames)
        if (sprite) sprite->removeFromParent();
    frames.clear();
}

void CutsceneInGame::launchCutscene() {
    running = true;
    chainPending = false;
    counter = 0;
}

namespace {

// A picture taken off the screen lets its decoded pixels go; should the cutscene play again, it is
// decoded again (named ahead, one picture before it shows).
void forgetPixels(Sprite* sprite) {
    if (sprite && sprite->getTexture()) sprite->getTexture()->unload();
}

}  // namespace

// Record 3 has 25 pictures and a next screen: step 23 removes frames[22], steps 24 and 25 remove
// nothing, and step 25 ends the run. Record 0, with no next screen, has already removed its last
// picture when it ends at step 29.
void CutsceneInGame::updateCutscene() {
    if (running && counter % kTicksPerPicture == 0) {
        const int f = counter / kTicksPerPicture;
        const int n = static_cast<int>(frames.size());
        // A cutscene that leads to another screen keeps its last two pictures up to its end.
        if (f > 0 && (record.nextScreen == 0 || f < record.frameCount - 1) && f - 1 < n && frames[f - 1]) {
            frames[f - 1]->removeFromParent();
            forgetPixels(frames[f - 1]);
        }
        if (f < record.frameCount) {
            Sprite* sprite = f < n ? frames[f].get() : nullptr;
            // The parent check matters on a replay, when the last picture may still be in the
            // layer.
            if (sprite && layer && !sprite->getParent()) layer->addChild(sprite, kZOrder);
            if (f + 1 < n && frames[f + 1])
                platform::Director::getInstance()->getTextureCache().addPrefetch(
                    frames[f + 1]->getTexture()->path());
        } else {
            endCutscene();
        }
    }
    counter += 1;
}

// With a next screen the last picture stays in the layer until unloadCutscene; otherwise keep is
// -1, which matches no index.
void CutsceneInGame::endCutscene() {
    running = false;
    chainPending = record.chained != -1;
    const int keep = record.nextScreen != 0 ? static_cast<int>(frames.size()) - 1 : -1;
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
        if (i == keep || !frames[i]) continue;
        frames[i]->removeFromParent();
        forgetPixels(frames[i]);
    }
}

// Unlike a normal end, this keeps no picture and leaves chainPending false.
void CutsceneInGame::stopCutscene() {
    if (!running) return;
    running = false;
    for (auto& sprite : frames) {
        if (!sprite) continue;
        sprite->removeFromParent();
        forgetPixels(sprite);
    }
}

bool CutsceneInGame::checkCutscene(const Player* player, bool allowed) {
    if (running || !player || !player->moving) return false;
    // The match is exact, so the player's position must land on the trigger's very coordinates,
    // such as 115, 145 for record 0.
    if (player->position.x != record.triggerPoint.x || player->position.y != record.triggerPoint.y)
        return false;
    if (!allowed) return false;
    launchCutscene();
    return true;
}
