// The four one-time tutorials: the screen darkened by the HUD's dimmer, the sprites that matter lifted
// above it on the hint layer, and arrows pointing at what to tap, until the player does it.
#include "world/Game.h"

namespace {

// Above this opacity of the dimmer a hint darkens the screen.
constexpr int kDarkeningOpacity = 4;

}  // namespace

void Game::updateTutos() {}

bool Game::hintDarkens() const {
    return hintLayer->isVisible() && interface->dimmer && interface->dimmer->getOpacity() > kDarkeningOpacity;
}
