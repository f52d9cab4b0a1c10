// The pictures a play screen opens, named during the fade that leads to it so that a drawing backend
// can decode them meanwhile. Each owner lists its own next to the code that loads them; this file
// only puts the lists of a screen together.
#include <algorithm>
#include <set>

#include "app/MainScene.h"
#include "platform/Director.h"
#include "platform/TextureCache.h"
#include "save/DataArchive.h"
#include "save/SaveData.h"
#include "shared/Placement.h"
#include "world/Game.h"

namespace {

// Appends the paths not named yet.
class PictureList {
  public:
    void add(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) add(path);
    }
    void add(const std::string& path) {
        if (seen_.insert(path).second) paths_.push_back(path);
    }
    std::vector<std::string> take() { return std::move(paths_); }

  private:
    std::vector<std::string> paths_;
    std::set<std::string> seen_;
};

}  // namespace

std::vector<std::string> Game::creaturePictures(int s, const ScreenFacts& facts) {
    PictureList list;
    for (const ScreenCreature& creature : screenCreatures())
        if (creature.pictures && creature.on(s)) list.add(creature.pictures(s, facts));
    return list.take();
}

std::vector<std::string> Game::restingPictures(int s, const ScreenFacts& facts) {
    PictureList list;
    if (!PathsLevels::isScreen(s)) return {};
    list.add(decorPathForScreen(s, ""));
    if (hasDecorB(s)) list.add(decorPathForScreen(s, "_b"));
    if (hasDecorC(s)) list.add(decorPathForScreen(s, "_c"));
    if (s == CAVE_SCREEN) {
        if (facts.caveDark) list.add(placement::BLACK_PICTURE);
        if (facts.caveLit) list.add(CAVE_LIGHT_PICTURE);
    }

    list.add(creaturePictures(s, facts));
    for (int id = 0; id < AnimationsDatabase::kObjectCount; ++id)
        if (AnimationsDatabase::idToScreen[id] == s)
            list.add(InteractiveObject::restingPictures(id, facts.objectDone[id]));
    list.add(MusicalObject::pictures(s));
    return list.take();
}

// What shows at once comes first; the tarantula, the cutscenes and the objects' outcomes, which play
// later, after: a backend that can hold only so much decoded ahead has the first ones ready.
std::vector<std::string> Game::screenPictures(int s, const ScreenFacts& facts) {
    PictureList list;
    if (!PathsLevels::isScreen(s)) return {};
    list.add(restingPictures(s, facts));
    for (const ScreenCreature& creature : screenCreatures())
        if (creature.laterPictures && creature.on(s)) list.add(creature.laterPictures());
    for (const Cutscene& c : AnimationsDatabase::cutscenes) {
        if (c.screen != s) continue;
        const std::string path = s == CROSSING_SCREEN ? crossingPath(c.path, facts.catJoined) : c.path;
        list.add(CutsceneInGame::pictures(path, c.frameCount));
    }
    for (int id = 0; id < AnimationsDatabase::kObjectCount; ++id)
        if (AnimationsDatabase::idToScreen[id] == s)
            list.add(InteractiveObject::pictures(id, facts.objectDone[id]));
    return list.take();
}

Game::ScreenFacts Game::screenFacts() const {
    ScreenFacts facts;
    for (const auto& object : objects)
        facts.objectDone[object->id] = object->state == InteractiveObject::OBJECT_DONE;
    facts.catJoined = cat->joined;
    facts.caveDark = !caveLitByLantern();
    facts.caveLit = caveLit;
    facts.world1IntroPending = introWorld1Pending;
    facts.ghostDone = ghost->done;
    facts.ghostQuestDone = ghostQuest->done;
    facts.trioStacked = trioCroco->stacked;
    return facts;
}

// Made once for the whole game, the creatures of the other screens keep their sprites but not their
// decoded pixels, which are named again in the fade before their screen comes back.
void Game::dropOtherCreaturePictures() {
    ScreenFacts all;  // every creature's pictures, done or not
    all.world1IntroPending = true;
    const std::vector<std::string> shown = screenPictures(screen, screenFacts());
    const std::set<std::string> keep(shown.begin(), shown.end());
    PictureList others;
    for (int s = 1; s <= PathsLevels::kScreenCount; ++s)
        for (const std::string& path : creaturePictures(s, all))
            if (!keep.count(path)) others.add(path);
    platform::Director::getInstance()->getTextureCache().unloadPictures(others.take());
}

// After the next screen's pictures: what the screen shown goes on showing in the fade (its resting
// pictures and the cutscene it plays), the loading sign of the fade's last frame and the band of
// the next screen's world. Named again on arrival, the list lets go of what the screen left never
// drew.
void Game::prefetchScreen(int target) {
    const ScreenFacts facts = screenFacts();
    PictureList list;
    list.add(screenPictures(target, facts));
    if (target != screen) {
        list.add(restingPictures(screen, facts));
        if (const int playing = runningCutscene(); playing >= 0)
            list.add(CutsceneInGame::pictures(cutscenes[playing]->record.path,
                                              cutscenes[playing]->record.frameCount));
    }
    list.add(LOADING_PICTURE);
    list.add(MainScene::worldBandPicture(PathsLevels::worldOfScreen(target)));
    platform::Director::getInstance()->getTextureCache().prefetch(list.take());
}

std::vector<std::string> Game::layerPictures() {
    PictureList list;
    for (int i = 0; i < Player::kSheetCount; ++i) list.add(Player::sheetPath(i));
    for (const char* pose : MrCat::kPosePictures) list.add(pose);
    list.add(MrBug::pictures());
    list.add(Interface::pictures());
    list.add(Invotory::BUBBLE_PICTURE);
    list.add(Musicom::pictures());
    list.add(FadeInOut::pictures());
    list.add(LOADING_PICTURE);
    return list.take();
}

// As loadGame will find the slot: a new game (or a completed one played again) starts on screen 1
// with the fall; a game in progress goes on from the screen its file holds.
int Game::firstScreen(ScreenFacts& facts) {
    facts = ScreenFacts{};
    int first = 1;
    const DataArchive* data = DataArchive::sharedInstance();
    const int slot = currentSlot;
    const bool inProgress =
        slot >= 0 && slot < DataArchive::SLOT_COUNT && !data->slotEmpty[slot] && !data->gameCompleted[slot];
    if (const auto record = inProgress ? SaveData::storedGame(slot) : std::nullopt;
        record && PathsLevels::isScreen(record->screen)) {
        first = record->screen;
        for (int j = 0; j < AnimationsDatabase::kObjectCount; ++j)
            facts.objectDone[j] =
                record->objectDone[j] && AnimationsDatabase::record(j, 0).result != ITEM_NEXT_WORLD;
        facts.catJoined = record->catJoined;
        facts.caveLit = record->caveLit;
        facts.caveDark = std::find(record->hiddenItems.begin(), record->hiddenItems.end(),
                                   ITEM_LANTERN_USED) == record->hiddenItems.end();
        facts.world1IntroPending = record->introWorldPending[0];
        facts.ghostDone = facts.ghostQuestDone = data->ghostQuestDone[slot];
        facts.trioStacked = record->trioSolved;
    }
    return first;
}
