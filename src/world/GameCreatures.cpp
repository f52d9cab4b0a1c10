// The play layer's side of the screen-bound creatures and scenery: the frog pond's zoom and its taps,
// the frogs, the cocoons, the waterfall, the stack puzzle, the rain and the fall into world 1.
#include "audio/SFX.h"
#include "shared/Placement.h"
#include "world/Game.h"

using platform::Vec2;

namespace {

// A tap in this part of the unzoomed pond zooms in.
constexpr float kZoomInLeft = 30.f;
constexpr float kZoomInRight = 280.f;
constexpr float kZoomInTop = 60.f;
constexpr float kZoomInBottom = 220.f;
constexpr const char* kFrogsWord = "hello";
constexpr const char* kCocoonsWord = "greattarant";

}  // namespace

// The pond starts zoomed out.
void Game::preparePondZoom() {
    if (screen != Froggs::SCREEN) return;
    zoomFrames = POND_ZOOM_FRAMES;
    zoomIn = false;
    baseScale = {getScaleX(), getScaleY()};
}

// The zoom can start while the hero walks out; the scale is set only on the pond, so the screens
// after it would keep the zoomed scale (and map their taps through it).
void Game::leavePondZoom() {
    setScaleX(baseScale.x);
    setScaleY(baseScale.y);
    zoomIn = false;
    zoomAmount = 0.f;
}

// The layer's scale follows the previous frame's amount, then the amount eases on. The end of the
// zoom gives control back, unless the rewarded pond is teaching its word.
void Game::updatePondZoom() {
    if (screen != Froggs::SCREEN) return;
    setScaleX(baseScale.x + zoomAmount * POND_ZOOM_SCALE);
    setScaleY(baseScale.y + zoomAmount * POND_ZOOM_SCALE);
    const float eased =
        placement::smoothStepEased(0.f, 1.f, static_cast<float>(zoomFrames) / POND_ZOOM_FRAMES);
    zoomAmount = zoomIn ? eased : 1.f - eased;
    if (zoomFrames == POND_ZOOM_FRAMES && Froggs::zoomEndGivesControl(froggs->rewarded, musicom->playingWord))
        inputEnabled = true;
    zoomFrames += 1;
}

// While the frogs listen: a tap in the pond zooms in, a zoomed tap on the edge zooms out, any other
// zoomed tap belongs to the frogs (taken on the picture as it is drawn).
bool Game::tapPond(Vec2& p) {
    if (screen != Froggs::SCREEN || froggs->rewarded || !froggs->heardQueen || interface->quitPopupShown)
        return false;
    const Vec2 p0 = p;
    const bool settled = zoomFrames > POND_ZOOM_FRAMES - 1;
    if (zoomIn) {
        p = Froggs::zoomedTapToPicture(p, {getScaleX(), getScaleY()}, layoutSize);
        if (Froggs::leavesZoom(p) && settled) {
            zoomIn = false;
            zoomFrames = 0;
            inputEnabled = false;
            return true;
        }
    } else if (p.x > kZoomInLeft && p.x < kZoomInRight && p.y > kZoomInTop && p.y < kZoomInBottom &&
               settled) {
        zoomIn = true;
        zoomFrames = 0;
        inputEnabled = false;
        return true;
    }
    froggs->handleTap(p);
    if (zoomIn) return true;
    p = p0;
    return false;
}

// Solved, the frogs are rewarded once: the pond zooms out and the Musicom teaches their word.
void Game::updateFrogsStep() {
    froggs->updateFroggs();
    if (!froggs->solved || froggs->rewarded) return;
    froggs->rewarded = true;
    zoomIn = false;
    zoomFrames = 0;
    SFX::playSFX(SFX::SFX_ENIGMA);
    musicom->playWord(kFrogsWord);
}

// Solved, the cocoons give their possession once and the Musicom teaches their word.
void Game::updateCoconsStep() {
    cocons->updateCocons();
    if (!cocons->solved || cocons->rewarded) return;
    cocons->rewarded = true;
    SFX::playSFX(SFX::SFX_ENIGMA);
    invotory->addItem(ITEM_COCOONS_DONE);
    musicom->playWord(kCocoonsWord);
}

void Game::updateIntroStep() {
    introWorld->updateIntro();
    if (introWorld->done) endOfWorld1Intro();
}

// Until it is stacked, the stack puzzle blocks its screen, and the screen's first object is the
// guard whose failure walk always starts.
void Game::guardStack(ExitGuard& guard) const {
    if (trioCroco->stacked) return;
    guard.object = nullptr;
    for (const auto& object : objects) {
        if (objectOnScreen(object->id)) {
            guard.object = object;
            break;
        }
    }
    guard.blocked = true;
    guard.walksToGuard = guard.object != nullptr;
}

void Game::updateRainStep() {
    for (const auto& rain : rains)
        if (rain && rain->screen == screen) rain->updateRain();
}

// The first creature of the screen that answers taps takes it.
void Game::tapScreenActor(Vec2 p) {
    for (const ScreenCreature& creature : screenCreatures()) {
        if (creature.tap && creature.on(screen)) {
            creature.tap(*this, p);
            return;
        }
    }
}

// Until it is complete, the item picked for use is placed on the stack; the last of the three
// completes it.
void Game::tapStack(Vec2 p) {
    if (trioCroco->stacked) return;
    if (trioCroco->handleTap(p, Invotory::selectedItem)) Invotory::selectedItem = ITEM_NONE;
    if (!trioCroco->stacked) return;
    invotory->removeItem(ITEM_BUSH);
    invotory->removeItem(ITEM_WEIRD_FRUIT);
    invotory->removeItem(ITEM_STAR_POTATO);
    invotory->addItem(ITEM_TRIO_STACKED);
}

// The first arrival in world 1 plays the fall through the beams, from the top of the screen wherever
// a loaded record left the hero (and with no walk-in under way, for a record that stores the fall as
// pending on another screen); any later arrival has it done.
void Game::arriveInWorld1() {
    if (introWorld1Pending) {
        player->position = IntroWorld::HERO_START;
        player->moving = false;
        introWorld->addIntroToLayer();
        inputEnabled = false;
        introWorld1Pending = false;
    } else {
        introWorld->done = true;
    }
}
