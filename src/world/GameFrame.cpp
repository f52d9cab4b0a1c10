// The play layer's heartbeat: the frame loop and the tap dispatch, each a fixed order of named steps.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "app/MainScene.h"
#include "shared/Placement.h"
#include "world/Game.h"

using platform::Vec2;

namespace {

// A touch that ends within this many points of where it began, on both axes, is a tap.
constexpr int kTapTolerance = 29;
constexpr int kTapFrames = 59;

}  // namespace

void Game::update(float) {
    if (!player || !fade) return;  // torn down, waiting to be removed
    frameCount += 1;
    updateGame();
    updateTutos();
}

// Every actor sees the world as the steps before it left it.
void Game::updateGame() {
    applyGhostQuestInputRule();    // 1.
    updatePondZoom();              // 2.
    copyCompanionPicks();          // 3.
    updateMusicomStep();           // 4.
    checkArtworksToUnlock();       // 5.
    updateWordDisplay();           // 6.
    updateHud();                   // 7.
    updateInventory();             //
    updateCutscenes();             // 8.
    fadeCaveDarkness();            // 9.
    updateObjects();               // 10.
    updateMusicalObjects();        // 11.
    updateScreenActor();           // 12.
    updateRainStep();              // 13.
    updateTarantStep();            // 14.
    updateFireflies();             // 15.
    updateHero();                  // 16.
    updateCompanions();            // 17.
    updatePopups();                //
    closeInterfaceWhileWalking();  // 18.
    checkChangeScreen();           // 19.
    leaveOnQuitConfirmed();        // 20.
}

// The first that applies: the creature of the screen, else the replay's missing letters.
void Game::updateScreenActor() {
    for (const ScreenCreature& creature : screenCreatures())
        if (creature.update && creature.on(screen) && creature.update(*this)) return;
    offerReplayLetter();
}

// The inventory reads the companions' picks as the fly and the cat chosen for use.
void Game::copyCompanionPicks() {
    Invotory::selectedBug = fly->selected;
    Invotory::selectedCat = cat->selected;
}

// The ring turns round the hero's centre.
void Game::updateInventory() {
    invotory->updateInvotory();
    invotory->anchor = {player->position.x + player->frameWidth * 0.5f,
                        player->position.y + player->frameHeight * 0.5f};
}

void Game::updateCompanions() {
    fly->updateBug();
    cat->updateCat();
}

void Game::closeInterfaceWhileWalking() {
    if (player->moving) hideInterface();
}

void Game::hideInterface() {
    interface->hideIndics();
    interface->hideMenu();
    musicom->hide();
    invotory->hideInvotory();
}

void Game::fadeCaveDarkness() {
    if (!caveLit || screen != CAVE_SCREEN || !darkness || darkness->getOpacity() == 0) return;
    darkness->setOpacity(static_cast<std::uint8_t>(darkness->getOpacity() - 1));
}

void Game::updateHero() {
    const bool wasMoving = player->moving;
    player->updatePlayer();
    if (wasMoving && !player->moving) playerReachPosition();
}

// The hero has just stopped: the first pending object of the screen plays its outcome; with nothing
// pending, the game is saved and the player has control.
void Game::playerReachPosition() {
    for (const auto& object : objects) {
        if (!objectOnScreen(object->id)) continue;
        if (object->keyItem() == ITEM_WORD && object->useRequested) {
            // The hero says the word; the end of the display launches the success.
            guiWord->changeWord(player->position.x, player->position.y - 20.f, object->word(), true);
            return;
        }
        if (object->failRequested) {
            launchFailureCutscene(object);
            return;
        }
        if (object->useRequested) {
            launchSuccessCutscene(object);
            return;
        }
    }
    saveGame();
    inputEnabled = true;
}

bool Game::takesTouches() const {
    // Nothing is claimed while the screen fades to black for a change.
    return player && inputEnabled && !MainScene::quitScreen && !exitFadeRunning();
}

// The Musicom and the HUD see each touch before the inventory.
bool Game::onTouchBegan(platform::Touch* touch) {
    applyGhostQuestInputRule();
    if (!takesTouches()) return false;
    touchStart = placement::touchToDesign(touch->getLocation(), this, layoutSize);
    touchFrames = 0;
    musicom->touchBegan(touchStart);
    interface->touchBegan(touchStart);
    invotory->touchBegan(touchStart);
    return true;
}

void Game::onTouchMoved(platform::Touch* touch) {
    if (!takesTouches()) return;
    const Vec2 p = placement::touchToDesign(touch->getLocation(), this, layoutSize);
    musicom->touchMove(p);
    interface->touchMove(p);
    invotory->touchMove(p);
}

void Game::onTouchCancelled(platform::Touch* touch) {
    if (!takesTouches()) return;
    const Vec2 p = placement::touchToDesign(touch->getLocation(), this, layoutSize);
    musicom->touchCancel(p);
    interface->touchCancel(p);
    invotory->touchCancel(p);
}

// A drag goes to the Musicom, the HUD and the inventory only (and drops the inventory's pick).
void Game::onTouchEnded(platform::Touch* touch) {
    applyGhostQuestInputRule();
    if (!takesTouches()) return;
    const Vec2 p = placement::touchToDesign(touch->getLocation(), this, layoutSize);
    const bool tap = touchFrames <= kTapFrames &&
                     std::abs(static_cast<int>(touchStart.x - p.x)) <= kTapTolerance &&
                     std::abs(static_cast<int>(touchStart.y - p.y)) <= kTapTolerance;
    if (tap) {
        handleTap();
        return;
    }
    musicom->touchEnd(p, false);
    interface->touchEnd(p, false);
    invotory->touchEnd(p, false);
}

// The tap at touchStart is offered to each step in turn until one uses it.
void Game::handleTap() {
    if (!inputEnabled || MainScene::quitScreen) return;  // 1.
    Vec2 p = touchStart;
    if (tapPond(p)) return;  // 2.
    const TapWitness before = witnessTap();
    offerTapToActors(p);                  // 3.
    if (tapUsedByActors(before)) return;  // 4.
    const bool itemInUse = before.item != ITEM_NONE || Invotory::selectedItem != ITEM_NONE;
    tapObjects(p);                                       // 5.
    if (tapStopsBeforeExits(itemInUse, before)) return;  // 6.
    if (tapExit(p)) return;                              // 7.
    tapExtraZone(p);                                     // 8.
}

Game::TapWitness Game::witnessTap() const {
    return {Invotory::selectedItem, fly->selected, cat->selected, invotory->open};
}

// Each is offered the tap; none stops the others.
void Game::offerTapToActors(Vec2 p) {
    tapReport_ = TapReport{};
    tapReport_.musicomUsed = tapMusicom(p);
    tapHud(p);
    fly->handleTap(p);
    cat->handleTap(p);
    tapScreenActor(p);
    invotory->touchEnd(p, true);
    tapReport_.fireflyTook = tapFireflies(p);
    tapReport_.popupTook = tapArtworkPopup(p);
}

// A pick, a companion chosen or dropped, control taken, the ring opened or closed, the quit box, the
// option bar, the popup, a firefly or the Musicom taking the tap: it is used.
bool Game::tapUsedByActors(const TapWitness& before) const {
    return (before.item == ITEM_NONE && Invotory::selectedItem != ITEM_NONE) || interface->quitPopupShown ||
           tapReport_.quitShownBefore || tapReport_.hudTook || tapReport_.popupTook ||
           tapReport_.fireflyTook || tapReport_.musicomUsed || before.fly != fly->selected ||
           before.cat != cat->selected || !inputEnabled || before.ringOpen != invotory->open;
}

// With an item in use, or a tutorial hint darkening the screen, the hero does not walk away.
bool Game::tapStopsBeforeExits(bool itemInUse, const TapWitness& before) const {
    return itemInUse || Invotory::selectedItem != ITEM_NONE || hintDarkens() || before.fly != fly->selected ||
           before.cat != cat->selected || !inputEnabled || before.ringOpen != invotory->open;
}

bool Game::tapExit(Vec2 p) {
    const int direction = tappedExit(p);
    if (direction < 0) return false;
    exitTapped = true;
    exitTarget = PathsLevels::exitScreen(PathsLevels::exits(screen), direction);
    if (mayLeaveBy(direction)) walkOut(direction);
    return true;
}

// Back to the screen the hero came from, or to a lower one, the way is open; forward, the guards
// decide. The mole's screen guards its way back to 29 and never its way on to 31.
bool Game::mayLeaveBy(int direction) {
    if (exitTarget == previousScreen) return true;
    const bool moleScreen = screen == MOLE_SCREEN;
    if (exitTarget <= screen && !(moleScreen && direction == EXIT_LEFT)) return true;
    const bool blocked = checkBlockedPath();
    return !blocked || (moleScreen && direction == EXIT_RIGHT);
}

// Only while no exit zone has matched on this screen.
bool Game::tapExtraZone(Vec2 p) {
    if (exitTapped) return false;
    const std::optional<ExtraTapZone> extra = PathsLevels::extraTapZone(screen);
    if (!extra || !extra->zone.contains(p)) return false;
    exitTapped = true;
    exitTarget = PathsLevels::exitScreen(PathsLevels::exits(screen), extra->direction);
    walkHero(PathsLevels::extraZoneWalk(screen, player->position));
    return true;
}

int Game::tappedExit(Vec2 p) const {
    for (const int direction : {EXIT_RIGHT, EXIT_LEFT, EXIT_BOTTOM, EXIT_TOP}) {
        const std::optional<TapZone> zone = PathsLevels::exitTapZone(screen, direction, player->frameHeight);
        if (zone && zone->contains(p)) return direction;
    }
    return -1;
}

void Game::walkHero(const HeroWalk& walk) {
    if (walk.viaWaypoint) {
        player->moveToBy(walk.target.x, walk.target.y, walk.waypoint.x, walk.waypoint.y);
    } else {
        player->moveTo(walk.target.x, walk.target.y);
    }
}

void Game::walkOut(int direction) {
    walkHero(PathsLevels::walkOut(screen, direction, player->position, player->frameWidth));
}

// Straight when the hero shares the spot's x or y, otherwise through the screen's waypoint.
void Game::walkToSpot(Vec2 spot) {
    walkHero(PathsLevels::walkToSpot(PathsLevels::exits(screen), player->position, spot));
}
