/*
 * Builds the play layer and swaps its contents from screen to screen. init makes the hero,
 * companions, HUD parts, objects, cutscenes and creatures once, loads the game and calls
 * setScreen(true); later calls to setScreen clear the screen left, add what belongs to the new
 * one, run its arrival event and save. By then world, screen, previousScreen and exitDirection
 * must already describe the move, since the steps read them instead of taking arguments.
 * cutsceneTransition marks an arrival made by a cutscene, which replaces the usual walk in.
 * releaseDatas takes everything apart at the end.
 */
#include "world/Game.h"

#include <cstdio>

#include "app/MainScene.h"
#include "audio/SFX.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/TextureCache.h"
#include "shared/Placement.h"

using platform::Sprite;
using platform::Vec2;

// Static, so it outlives any one Game. init hands it to the Interface, so the slot has to be
// chosen before create().
int Game::currentSlot = 0;

void Game::resetState() {
    currentSlot = 0;
}

namespace {

// From back to front the play layer holds decor at 0, decorB at 5, the cave's darkness and light
// at 8 and decorC at 20, so the darkness covers the first two but not a decorC picture.
constexpr int kDecorZOrder = 0;
constexpr int kDecorBZOrder = 5;
constexpr int kDecorCZOrder = 20;
constexpr int kDarknessZOrder = 8;

}  // namespace

std::string Game::decorPath(int world, int numberInWorld, const char* suffix) {
    char name[64];
    // The number is padded to two digits: world 2, number 7 and suffix "_b" give "m2_07_b.png",
    // while number 12 gives "m2_12_b.png". The main picture has an empty suffix.
    std::snprintf(name, sizeof name, numberInWorld > 9 ? "m%d_%d%s.png" : "m%d_0%d%s.png", world,
                  numberInWorld, suffix);
    return std::string(DECOR_FOLDER) + name;
}

// Finds the world from the screen number alone, whereas loadDecor relies on the world member
// matching the screen.
std::string Game::decorPathForScreen(int screen, const char* suffix) {
    return decorPath(PathsLevels::worldOfScreen(screen), PathsLevels::screenInWorld(screen), suffix);
}

// loadDecor asks for a "_b" picture only on the screens named here, and for a "_c" picture only on
// those in hasDecorC, so a new extra picture needs its screen listed as well.
bool Game::hasDecorB(int screen) {
    return screen == 13;
}

bool Game::hasDecorC(int screen) {
    switch (screen) {
        case 6:
        case 29:
        case 30:
        case 40:
        case 41:
        case 42:
        case 46:
        case 47:
        case 49:
        case 50:
        case 51:
        case 52:
        case 53:
        case 54:
        case 56:
        case 58:
        case 60:
        case 64:
        case 69:
            return true;
        default:
            return false;
    }
}

Game* Game::create() {
    return platform::Factory::autoreleased<Game>(&Game::init);
}

// Fails without the hero, a companion, one of the four HUD parts or the fade. The darkness, cave
// light and loading pictures are optional, and their uses are guarded.
bool Game::init() {
    if (!platform::Layer::init()) return false;
    layoutSize = placement::layoutSize();
    placement::fitToDesignArea(this, layoutSize);
    setLocalZOrder(0);

    // The hint layer and the HUD layer sit above the play layer in the root scene.
    for (platform::RefPtr<platform::Layer>* extra : {&hintLayer, &hudLayer}) {
        *extra = platform::Layer::create();
        placement::fitToDesignArea(*extra, layoutSize);
        // Both layers hang from the root scene, not from this layer. The removeAllChildren in
        // clearScreen therefore leaves the HUD alone, and releaseDatas has to detach them itself.
        if (MainScene::currentScene) MainScene::currentScene->addChild(*extra, HUD_Z_ORDER);
    }
    hintLayer->setVisible(false);

    frameCount = 0;
    replayAfterEnding = gameCompleted = false;
    inputEnabled = true;
    // These starting values come before loadGame(), so that they cannot overwrite anything it
    // sets.
    introWorld1Pending = introWorld2Pending = introWorld3Pending = introWorld4Pending = true;
    tutoScreen5Done = tutoScreen16Done = tutoScreen15Done = tutoScreen9Done = false;
    world = screen = previousScreen = nextScreen = 1;

    // Made before the companions, the Musicom, the ghost quest and the world intro, which are all
    // given the hero when they are created.
    player = platform::RefPtr<Player>::adopt(Player::create(this));
    if (!player) return false;
    player->position = {25.f, 148.f};

    // The companions start on the hero, neither picked for use.
    fly = platform::RefPtr<MrBug>::adopt(MrBug::create(this, player));
    cat = platform::RefPtr<MrCat>::adopt(MrCat::create(this, player));
    if (!fly || !cat) return false;
    fly->position = cat->position = player->position;

    // The Musicom, the word display and the HUD join the HUD layer before the inventory.
    musicom = platform::RefPtr<Musicom>::adopt(Musicom::create(hudLayer, player));
    guiWord = platform::RefPtr<GUIword>::adopt(GUIword::create(hudLayer, Musicom::kLettersZOrder));
    interface = platform::RefPtr<Interface>::adopt(Interface::create(hudLayer, currentSlot));
    invotory = platform::RefPtr<Invotory>::adopt(Invotory::create(hudLayer));
    if (!musicom || !guiWord || !interface || !invotory) return false;
    if (interface->dimmer) interface->dimmer->setOpacity(0);

    // The darkness and the light are made once and kept off the layer until addCaveDarkness needs
    // them. The members hold them, so they survive each clearing of the screen.
    darkness = Sprite::create(placement::BLACK_PICTURE);
    if (darkness) {
        darkness->setScale(100.f);
        placement::setAtPoint(darkness, 0.f, 0.f, layoutSize);
    }
    caveLight = Sprite::create(CAVE_LIGHT_PICTURE);
    if (caveLight) placement::setAtPoint(caveLight, 50.f, 142.f, layoutSize);
    caveLit = false;

    createScreenActors();
    createObjects();
    createCutscenes();
    createFireflies();
    musicalObjects.clear();
    for (const MusicalObject::Singer& singer : MusicalObject::kSingers)
        musicalObjects.push_back(platform::RefPtr<MusicalObject>::adopt(
            MusicalObject::create(this, hudLayer, singer.name, singer.screen)));
    artworkUnlockPopup = platform::RefPtr<Popup>::adopt(Popup::createArtworkPopup(hudLayer));
    lucioleUnlockPopup = platform::RefPtr<Popup>::adopt(Popup::createLuciolePopup(hudLayer));

    fade = platform::RefPtr<FadeInOut>::adopt(FadeInOut::create());
    if (!fade) return false;
    loadingSprite = Sprite::create(LOADING_PICTURE);
    if (loadingSprite) {
        // The loading picture belongs to the fade, so its scale and place are worked out here in
        // layout units. At twice the design height s is 2, and a 60 by 20 picture goes to x =
        // width - 125 and y = 45; the margin of 5 is not scaled.
        const float s = layoutSize.height / placement::DESIGN_SIZE.height;
        const platform::Size size = loadingSprite->getContentSize();
        loadingSprite->setScale(s);
        loadingSprite->setPosition(layoutSize.width - 5.f - size.width * s, size.height * s + 5.f);
        loadingSprite->setVisible(false);
        fade->addChild(loadingSprite);
    }

    loadGame();
    player->resetSprites();
    // The first screen has nothing to clear and no walk in, and it is neither saved again nor
    // prefetched. Touches and updates are turned on only after it is built.
    setScreen(true);

    setTouchEnabled(true, 0, true);
    scheduleUpdate();
    return true;
}

// The scenery and creatures of their screens, then the rain of screens 38 to 42.
void Game::createScreenActors() {
    luciolesDeco = platform::RefPtr<LuciolesDeco>::adopt(LuciolesDeco::create(this));
    froggs = platform::RefPtr<Froggs>::adopt(Froggs::create(this));
    ghost = platform::RefPtr<Ghost>::adopt(Ghost::create(this));
    ghostQuest = platform::RefPtr<GhostQuest>::adopt(GhostQuest::create(this, hudLayer, musicom, player));
    cocons = platform::RefPtr<Cocons>::adopt(Cocons::create(this));
    cascade = platform::RefPtr<Cascade>::adopt(Cascade::create(this));
    trioCroco = platform::RefPtr<TrioCroco>::adopt(TrioCroco::create(this));
    introWorld = platform::RefPtr<IntroWorld>::adopt(IntroWorld::create(this, player));
    rains.clear();
    // Both ends are included, so screens 38 to 42 give five rains. addScreenRain later picks the
    // one whose screen matches.
    for (int s = Rain::FIRST_SCREEN; s <= Rain::LAST_SCREEN; ++s)
        rains.push_back(platform::RefPtr<Rain>::adopt(Rain::create(this, s)));
}

void Game::createFireflies() {
    lucioles.clear();
    for (const LucioleStarter& entry : AnimationsDatabase::luciolesStarter)
        lucioles.push_back(platform::RefPtr<Luciole>::adopt(
            Luciole::create(this, entry.position, entry.screen, entry.artwork)));
}

// The objects keyed on the beetle's rush, and the beetle itself, wait until they are woken.
void Game::createObjects() {
    objects.clear();
    for (int id = 0; id < AnimationsDatabase::kObjectCount; ++id) {
        InteractiveObject* object = InteractiveObject::create(this, id);
        // Both directions are tested: objects that need the beetle's item and the object that
        // gives it.
        if (object->keyItem() == ITEM_BEETLE_DONE || object->result() == ITEM_BEETLE_DONE)
            object->active = false;
        objects.emplace_back(object);
    }
}

void Game::createCutscenes() {
    cutscenes.clear();
    // Cutscenes are added in id order, so an id is also an index into the list. cutsceneOnScreen,
    // runningCutscene and the chained ids depend on this.
    for (int id = 0; id < AnimationsDatabase::kCutsceneCount; ++id)
        cutscenes.emplace_back(CutsceneInGame::create(this, id));
}

bool Game::objectOnScreen(int id) const {
    // The range is checked before the table is read, so an id such as -1 simply answers false.
    return id >= 0 && id < AnimationsDatabase::kObjectCount && AnimationsDatabase::idToScreen[id] == screen;
}

bool Game::cutsceneOnScreen(int id) const {
    return id >= 0 && id < static_cast<int>(cutscenes.size()) && cutscenes[id]->record.screen == screen;
}

int Game::runningCutscene() const {
    for (int id = 0; id < static_cast<int>(cutscenes.size()); ++id)
        if (cutscenes[id]->running) return id;
    return -1;
}

CutsceneInGame* Game::screenCutscene(int aScreen, int nth) const {
    // nth counts from 0 and drops only on a cutscene of the right screen, because && stops before
    // nth-- on the others. With nth 1, the first match compares 1 and leaves 0, and the second
    // match is returned.
    for (const auto& cutscene : cutscenes)
        if (cutscene->record.screen == aScreen && nth-- == 0) return cutscene;
    return nullptr;
}

// The hero is shown or hidden as the record says, but the companions are only ever hidden here.
// Bringing them back is left to others, such as deleteScreen when it stops a running cutscene.
void Game::showForCutscene(const Cutscene& record) {
    player->visible = record.heroShown;
    if (!record.flyShown) fly->hideBug();
    if (!record.catShown) cat->hideCat();
}

bool Game::caveLitByLantern() const {
    // The used lantern in the inventory is the lasting sign that the cave was lit; enterCave puts
    // it there. The caveLit flag is separate and controls only the light picture.
    return invotory->searchNoInvItem(ITEM_LANTERN_USED) >= 0;
}

Sprite* Game::screenSprite(const std::string& path, int zOrder) {
    Sprite* sprite = Sprite::create(path);
    if (!sprite) return nullptr;
    // Out of the cache, the texture is held by its sprite and can go with it when the screen is
    // cleared.
    platform::Director::getInstance()->getTextureCache().removeTexture(sprite->getTexture());
    placement::setAtPoint(sprite, 0.f, 0.f, layoutSize);
    addChild(sprite, zOrder);
    return sprite;
}

void Game::setScreen(bool fromLoad) {
    if (!fromLoad) clearScreen();
    // Comes after clearScreen, when the sprites of the screen left no longer keep their textures
    // in use.
    dropUnusedTextures();
    dropOtherCreaturePictures();
    preparePondZoom();
    addScreenCreatures();
    player->visible = true;
    Invotory::selectedItem = ITEM_NONE;
    loadDecor();
    addCaveDarkness();
    // Must precede placeCompanions, which copies the hero's position, and startChainedCutscene,
    // which resets cutsceneTransition. After a load or a cutscene the hero keeps the position he
    // has.
    if (!fromLoad && !cutsceneTransition) walkIn();
    placeCompanions();
    // Changes cutscene paths, so it has to run before loadScreenObjects loads the cutscenes.
    chooseCrocodileCrossing();
    if (screen == QUEEN_SCREEN) froggs->heardQueen = true;
    loadScreenObjects();
    startChainedCutscene();
    loadMusicalObjects();
    showScreenCreatures();
    for (const ScreenCreature& creature : screenCreatures())
        if (creature.arrive && creature.on(screen)) creature.arrive(*this);
    hideOtherFireflies();
    placeExitArrows();
    // Runs late because it may move the companions that placeCompanions set down, and before
    // saveGame so that the intro flags it clears are already up to date.
    arrivalEvents();
    musicom->resetPlayedLetters();
    exitTapped = false;
    if (!fromLoad) saveGame();  // every arrival on a screen is saved
    playScreenMusic();
    if (!fromLoad) prefetchScreen(screen);
}

void Game::clearScreen() {
    // Takes the hero's sheet off with everything else, which is why addShownSheet follows at the
    // end.
    removeAllChildren();
    deleteScreen();
    player->addShownSheet();
}

// The cutscenes of the screen left stop where they are: the screen they play on is gone.
void Game::deleteScreen() {
    for (const auto& object : objects)
        if (AnimationsDatabase::idToScreen[object->id] == previousScreen) object->unloadAnimations();
    // Works on previousScreen, since screen already names the new one. A cutscene still running
    // may have hidden the companions, so they are shown again once it is stopped.
    for (const auto& cutscene : cutscenes) {
        if (cutscene->record.screen != previousScreen) continue;
        if (cutscene->running) {
            cutscene->stopCutscene();
            fly->showBug();
            cat->showCat();
        }
        cutscene->unloadCutscene();
    }
    for (const auto& singer : musicalObjects)
        if (singer->screen == previousScreen) singer->unloadObject();
    for (const ScreenCreature& creature : screenCreatures())
        if (creature.leave && creature.on(previousScreen)) creature.leave(*this);
}

void Game::addScreenCreatures() {
    for (const ScreenCreature& creature : screenCreatures())
        if (creature.add && creature.on(screen)) creature.add(*this);
}

void Game::loadMusicalObjects() {
    for (const auto& singer : musicalObjects)
        if (singer->screen == screen) singer->loadObject();
}

void Game::showScreenCreatures() {
    // Unlike add, arrive and leave, show is called for creatures of other screens too, with false,
    // so that they can hide.
    for (const ScreenCreature& creature : screenCreatures())
        if (creature.show) creature.show(*this, creature.on(screen));
}

void Game::addScreenRain() {
    for (const auto& rain : rains)
        if (rain && rain->screen == screen) rain->addRainToLayer();
}

void Game::hideOtherFireflies() {
    for (const auto& luciole : lucioles)
        if (luciole->screen != screen) luciole->setLucioleVisible(false);
}

void Game::dropUnusedTextures() {
    platform::TextureCache& textures = platform::Director::getInstance()->getTextureCache();
    textures.removeUnusedTextures();
    textures.purge();
}

void Game::loadDecor() {
    // Turns the screen number into its number within the world: with a table entry of 10, screen
    // 13 gives k = 3 and a name ending in "_03.png".
    const int k = screen - PathsLevels::screensByWorld[world - 1];
    decor = screenSprite(decorPath(world, k, ""), kDecorZOrder);
    // Assigning null where there is no extra picture also drops the one kept from the screen
    // before.
    decorB = hasDecorB(screen) ? screenSprite(decorPath(world, k, "_b"), kDecorBZOrder) : nullptr;
    decorC = hasDecorC(screen) ? screenSprite(decorPath(world, k, "_c"), kDecorCZOrder) : nullptr;
}

void Game::addCaveDarkness() {
    if (screen != CAVE_SCREEN) return;
    // The darkness depends on the inventory and the light on caveLit, so either can be added
    // without the other.
    if (darkness && !caveLitByLantern()) addChild(darkness, kDarknessZOrder);
    if (caveLit && caveLight && !caveLight->getParent()) addChild(caveLight, kDarknessZOrder);
}

void Game::walkIn() {
    // Without a previous screen there is no side to enter from, so the hero is put straight at the
    // world's start position and does not walk.
    if (previousScreen == NO_PREVIOUS_SCREEN) {
        player->position = PathsLevels::startPositions[world - 1];
        return;
    }
    player->position = PathsLevels::entryPoint(screen, exitDirection);
    const Vec2 end = PathsLevels::entryWalkEnd(screen, exitDirection);
    player->moveTo(end.x, end.y);
}

void Game::placeCompanions() {
    fly->position = cat->position = player->position;
    fly->selected = cat->selected = false;
}

std::string Game::crossingPath(const std::string& path, bool catJoined) {
    // The two tables are paired by index, so a path found in one is replaced by the entry at the
    // same side of the other. Any other path comes back unchanged, including one already right for
    // the cat, so repeated visits do no harm.
    const char* const* from = catJoined ? CROSSING_PATHS_WITHOUT_CAT : CROSSING_PATHS_WITH_CAT;
    const char* const* to = catJoined ? CROSSING_PATHS_WITH_CAT : CROSSING_PATHS_WITHOUT_CAT;
    for (int side = 0; side < 2; ++side)
        if (path == from[side]) return to[side];
    return path;
}

void Game::chooseCrocodileCrossing() {
    if (screen != CROSSING_SCREEN) return;
    for (const auto& cutscene : cutscenes)
        cutscene->record.path = crossingPath(cutscene->record.path, cat->joined);
}

void Game::loadScreenObjects() {
    for (const auto& object : objects)
        if (objectOnScreen(object->id)) object->loadAnimations();
    for (const auto& cutscene : cutscenes)
        if (cutscene->record.screen == screen) cutscene->loadCutscene();
}

// A cutscene that ended by leaving its screen hands over to the one that continues it here.
void Game::startChainedCutscene() {
    if (!cutsceneTransition) return;
    for (const auto& ended : cutscenes) {
        // Only the first waiting cutscene is followed, and its flag is cleared before the chained
        // id is checked. A negative id means that nothing continues here. cutsceneTransition is
        // cleared in every case, so the next ordinary arrival walks in again.
        if (!ended->chainPending) continue;
        ended->chainPending = false;
        const int next = ended->record.chained;
        if (next >= 0 && next < static_cast<int>(cutscenes.size())) {
            cutscenes[next]->launchCutscene();
            inputEnabled = false;
            showForCutscene(cutscenes[next]->record);
        }
        break;
    }
    cutsceneTransition = false;
}

// The first event that applies; the world-1 intro's is in GameCreatures.cpp.
void Game::arrivalEvents() {
    // The order matters, as one branch at most runs. The branch for world 1 tests no pending flag
    // here, while worlds 2 to 4 do, and their handlers clear it so that the event does not repeat.
    if (screen == CAVE_SCREEN && !caveLitByLantern()) {
        enterCave();
    } else if (screen == IntroWorld::SCREEN) {
        arriveInWorld1();
    } else if (screen == WORLD2_FIRST_SCREEN && introWorld2Pending) {
        arriveInWorld2();
    } else if (screen == WORLD3_FIRST_SCREEN && introWorld3Pending) {
        arriveInWorld3();
    } else if (screen == WORLD4_FIRST_SCREEN && introWorld4Pending) {
        arriveInWorld4();
    }
}

// With the lantern the cave is lit by its cutscene; without, the dark room sends the hero back.
void Game::enterCave() {
    CutsceneInGame* cutscene = nullptr;
    // Swapping the lantern for the used one makes caveLitByLantern true, so later visits skip this
    // event. addCaveDarkness ran earlier in setScreen, before the swap, so the darkness is still
    // on the layer when this cutscene starts.
    if (invotory->searchItem(ITEM_LANTERN) >= 0) {
        invotory->removeItem(ITEM_LANTERN);
        invotory->addItem(ITEM_LANTERN_USED);
        cutscene = screenCutscene(CAVE_SCREEN, 1);
    } else {
        cutscene = screenCutscene(CAVE_SCREEN, 0);
    }
    if (cutscene) {
        cutscene->launchCutscene();
        showForCutscene(cutscene->record);
    }
    inputEnabled = false;
    // Set after showForCutscene, so the hero is hidden whatever the record says.
    player->visible = false;
    cutsceneTransition = false;
}

// A door closes behind the hero.
void Game::arriveInWorld2() {
    introWorld2Pending = false;
    interface->hideCutscenesBands();
    CutsceneInGame* door = screenCutscene(WORLD2_FIRST_SCREEN, 0);
    if (door) {
        door->launchCutscene();
        showForCutscene(door->record);
        fly->position = {door->record.endPoint.x - 10.f, door->record.endPoint.y};
    }
    inputEnabled = false;
    cutsceneTransition = false;
}

// Control comes back at once, the companions a little to the right.
void Game::arriveInWorld3() {
    introWorld3Pending = false;
    inputEnabled = true;
    fly->showBug();
    cat->showCat();
    // Counts from the hero's position, where placeCompanions has just put both of them.
    fly->position.x += 15.f;
    cat->position.x += 15.f;
    interface->hideCutscenesBands();
}

// A room closes round the hero.
void Game::arriveInWorld4() {
    introWorld4Pending = false;
    CutsceneInGame* room = screenCutscene(WORLD4_FIRST_SCREEN, 0);
    if (room) {
        room->launchCutscene();
        showForCutscene(room->record);
        // The hero is moved before the companions are placed, as they take his position less 10:
        // with an end point at x = 200 they stand at 190.
        player->position = room->record.endPoint;
    }
    inputEnabled = false;
    fly->position = cat->position = {player->position.x - 10.f, player->position.y};
    cutsceneTransition = false;
    interface->hideCutscenesBands();
}

void Game::playScreenMusic() {
    const int music = PathsLevels::exits(screen).music;
    // The volume is raised only when the track changes. The cap is set before playBGM, so the
    // music starts under the limit for this screen.
    if (SFX::bgmPlaying != music) SFX::volumeUp();
    // The rain of screens 38 to 42 grows louder towards the ruin.
    SFX::maxVolume = Rain::musicCap(screen);
    SFX::playBGM(static_cast<SFX::Musics>(music));
}

// Takes apart what init built, first emptying this layer and then detaching the layers held by the
// root scene and the fade with its loading picture. Fireflies and the tarantula release their own
// data before their references are dropped, because they cannot be reached afterwards.
void Game::releaseDatas() {
    removeAllChildren();
    for (platform::RefPtr<platform::Layer>* extra : {&hintLayer, &hudLayer}) {
        if (*extra) {
            (*extra)->removeAllChildren();
            (*extra)->removeFromParent();
            extra->reset();
        }
    }
    if (fade) {
        fade->removeAllChildren();
        fade->removeFromParent();
        fade.reset();
    }
    loadingSprite.reset();
    releaseActor(interface);
    releaseActor(musicom);
    releaseActor(player);
    releaseActor(fly);
    releaseActor(cat);
    releaseActor(guiWord);
    releaseActor(invotory);
    releaseActor(artworkUnlockPopup);
    releaseActor(lucioleUnlockPopup);
    darkness.reset();
    caveLight.reset();
    objects.clear();
    cutscenes.clear();
    musicalObjects.clear();
    froggs.reset();
    ghost.reset();
    ghostQuest.reset();
    cocons.reset();
    releaseActor(luciolesDeco);
    cascade.reset();
    trioCroco.reset();
    introWorld.reset();
    rains.clear();
    for (const auto& luciole : lucioles) luciole->releaseDatas();
    lucioles.clear();
    if (tarant) tarant->unloadTarant();
    tarant.reset();
    decor.reset();
    decorB.reset();
    decorC.reset();
}
