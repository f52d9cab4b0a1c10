// The play layer's heartbeat: the frame loop and the tap dispatch, each a fixed order of named steps.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "app/MainScene.h"
#include "app/Placement.h"
#include "world/Game.h"

using platform::Vec2;

namespace {

// A touch that ends within this many points of where it began, on both axes, is a tap.
constexpr int kTapTolerance = 29;
constexpr int kTapFrames = 59;

bool within(float value, float centre, float halfWidth) {
    return std::fabs(value - centre) <= halfWidth;
}

// Taps that lead through an exit which has no tap zone of its own: the ropes of screens 33 and 29
// and the passage of screen 61. A zone spans 30 points either side of its exit's x and reaches from
// the exit's y (less `reach` towards the middle of the screen) to the edge.
struct ExtraZone {
    int screen;
    int direction;  // EXIT_TOP or EXIT_BOTTOM
    float reach;
};
constexpr ExtraZone kExtraZones[] = {
    {33, EXIT_TOP, 0.f},
    {29, EXIT_BOTTOM, 30.f},
    {61, EXIT_TOP, 0.f},
};

bool inExtraZone(const ExtraZone& zone, const ScreenExits& r, Vec2 p) {
    const Vec2 exit = zone.direction == EXIT_TOP ? r.topExit : r.bottomExit;
    if (!within(p.x, exit.x, 30.f)) return false;
    return zone.direction == EXIT_TOP ? p.y <= exit.y + zone.reach : p.y >= exit.y - zone.reach;
}

}  // namespace

void Game::update(float) {
    if (!player || !fade) return;  // torn down, waiting to be removed
    frameCount += 1;
    updateGame();
}

// Every actor sees the world as the steps before it left it.
void Game::updateGame() {
    updatePondZoom();
    fadeCaveDarkness();
    updateHero();
    checkChangeScreen();
}

// The layer's scale follows the previous frame's amount, then the amount eases on.
void Game::updatePondZoom() {
    if (screen != POND_SCREEN) return;
    setScaleX(baseScale.x + zoomAmount * POND_ZOOM_SCALE);
    setScaleY(baseScale.y + zoomAmount * POND_ZOOM_SCALE);
    const float eased =
        placement::smoothStepEased(0.f, 1.f, static_cast<float>(zoomFrames) / POND_ZOOM_FRAMES);
    zoomAmount = zoomIn ? eased : 1.f - eased;
    zoomFrames += 1;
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

// The hero has just stopped: with nothing pending, the game is saved and the player has control.
void Game::playerReachPosition() {
    saveGame();
    inputEnabled = true;
}

bool Game::takesTouches() const {
    // Nothing is claimed while the screen fades to black for a change.
    return player && inputEnabled && !MainScene::quitScreen && !exitFadeRunning();
}

bool Game::onTouchBegan(platform::Touch* touch) {
    if (!takesTouches()) return false;
    touchStart = placement::touchToDesign(touch->getLocation(), this, layoutSize);
    touchFrames = 0;
    return true;
}

void Game::onTouchMoved(platform::Touch*) {}

void Game::onTouchCancelled(platform::Touch*) {}

void Game::onTouchEnded(platform::Touch* touch) {
    if (!takesTouches()) return;
    const Vec2 p = placement::touchToDesign(touch->getLocation(), this, layoutSize);
    const bool tap = touchFrames <= kTapFrames &&
                     std::abs(static_cast<int>(touchStart.x - p.x)) <= kTapTolerance &&
                     std::abs(static_cast<int>(touchStart.y - p.y)) <= kTapTolerance;
    if (tap) handleTap();
}

// The tap at touchStart is offered to each step in turn until one uses it.
void Game::handleTap() {
    if (!inputEnabled || MainScene::quitScreen) return;
    const Vec2 p = touchStart;
    if (tapExit(p)) return;
    tapExtraZone(p);
}

bool Game::tapExit(Vec2 p) {
    const int direction = tappedExit(p);
    if (direction < 0) return false;
    exitTapped = true;
    exitTarget = PathsLevels::exitScreen(PathsLevels::exits(screen), direction);
    walkOut(direction);
    return true;
}

// Only while no exit zone has matched on this screen.
bool Game::tapExtraZone(Vec2 p) {
    if (exitTapped) return false;
    const ScreenExits& r = PathsLevels::exits(screen);
    for (const ExtraZone& zone : kExtraZones) {
        if (zone.screen != screen || !inExtraZone(zone, r, p)) continue;
        exitTapped = true;
        exitTarget = PathsLevels::exitScreen(r, zone.direction);
        walkHero(PathsLevels::extraZoneWalk(screen, player->position));
        return true;
    }
    return false;
}

int Game::tappedExit(Vec2 p) const {
    const ScreenExits& r = PathsLevels::exits(screen);
    auto open = [&](int direction) {
        const int n = PathsLevels::exitScreen(r, direction);
        return n != 0 && !PathsLevels::isWorldLink(screen, n);
    };
    auto inSideBand = [&](Vec2 e) { return p.y >= e.y - 30.f && p.y <= e.y + 40.f; };
    if (open(EXIT_RIGHT) && p.x > r.rightExit.x - 35.f && inSideBand(r.rightExit)) return EXIT_RIGHT;
    if (open(EXIT_LEFT) && p.x < r.leftExit.x + 35.f && inSideBand(r.leftExit)) return EXIT_LEFT;
    if (open(EXIT_BOTTOM) && p.y > r.bottomExit.y - 20.f && within(p.x, r.bottomExit.x, 30.f))
        return EXIT_BOTTOM;
    if (open(EXIT_TOP) && p.y <= r.topExit.y + 30.f && p.y >= r.topExit.y - player->frameHeight &&
        within(p.x, r.topExit.x, 30.f)) {
        return EXIT_TOP;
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
