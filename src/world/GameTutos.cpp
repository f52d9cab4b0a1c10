// What the play layer hands the tutorial hints (objects/Tutos) each frame: the layers they draw on,
// the actors they read and move, the fly as it is now, the screen and the saved done flags.
#include "world/Game.h"

// The arrows stand above the companions lifted at their own order.
static_assert(Tutos::kHintArrowZOrder > Companion::kZOrder);

void Game::updateTutos() {
    tutos_.update(tutoPlay());
}

bool Game::hintDarkens() const {
    return Tutos::darkens(hintLayer.get(), interface.get());
}

Tutos::Play Game::tutoPlay() {
    Tutos::Fly now;
    if (fly)
        now = {.joined = fly->joined,
               .selected = fly->selected,
               .picture = fly->animFrames > 0 ? fly->sprites[fly->current].get() : nullptr,
               .zOrder = MrBug::kZOrder,
               .position = fly->position,
               .frameWidth = fly->frameWidth};
    return {.playLayer = this,
            .hintLayer = hintLayer.get(),
            .hud = interface.get(),
            .hero = player.get(),
            .musicom = musicom.get(),
            .inventory = invotory.get(),
            .objects = objects,
            .fly = now,
            .done = {.screen5 = &tutoScreen5Done,
                     .screen9 = &tutoScreen9Done,
                     .screen15 = &tutoScreen15Done,
                     .screen16 = &tutoScreen16Done},
            .screen = screen,
            .frameCount = frameCount,
            .layoutSize = layoutSize};
}
