// The screen-bound creatures and scenery, one row each, in the order every step of the play layer
// runs them: a new creature is its file pair and its row here.
#include "world/Game.h"

using platform::Vec2;
using Facts = Game::ScreenFacts;

const Game::ScreenCreature Game::kScreenCreatures[] = {
    {.name = "frogs",
     .screen = Froggs::SCREEN,
     .add = [](Game& g) { g.froggs->addFroggsToLayer(); },
     .show = [](Game& g, bool shown) { g.froggs->setFroggsVisible(shown); },
     .leave = [](Game& g) { g.leavePondZoom(); },
     .update = [](Game& g) { return g.updateFrogsStep(), true; },
     .guard = [](Game& g, ExitGuard& guard) { guard.blocked = guard.blocked || !g.froggs->rewarded; },
     .pictures = [](int, const Facts&) { return Froggs::pictures(); }},
    {.name = "decorative fireflies",
     .covers =
         [](int s) { return PathsLevels::isScreen(s) && PathsLevels::exits(s).music == DECO_FIREFLY_MUSIC; },
     .add = [](Game& g) { g.luciolesDeco->addLuciolesToLayer(); },
     .pictures = [](int, const Facts&) { return LuciolesDeco::pictures(); }},
    {.name = "ghost",
     .screen = Ghost::kScreen,
     .add = [](Game& g) { g.ghost->addGhostToLayer(); },
     .show = [](Game& g, bool shown) { g.ghost->setGhostVisible(shown); },
     .update = [](Game& g) { return g.updateGhostStep(), true; },
     .pictures = [](int, const Facts& f) { return Ghost::pictures(f.ghostDone); }},
    {.name = "ghost quest",
     .screen = GhostQuest::kScreen,
     .add = [](Game& g) { g.ghostQuest->addGhostToLayer(); },
     .update = [](Game& g) { return g.updateGhostQuestStep(), true; },
     .pictures = [](int, const Facts& f) { return GhostQuest::pictures(f.ghostQuestDone); }},
    {.name = "cocoons",
     .screen = Cocons::SCREEN,
     .add = [](Game& g) { g.cocons->addCoconsToLayer(); },
     .show = [](Game& g, bool shown) { g.cocons->setCoconsVisible(shown); },
     .update = [](Game& g) { return g.updateCoconsStep(), true; },
     .tap = [](Game& g, Vec2 p) { g.cocons->handleTap(p); },
     .guard = [](Game& g, ExitGuard& guard) { guard.blocked = guard.blocked || !g.cocons->rewarded; },
     .pictures = [](int, const Facts&) { return Cocons::pictures(); }},
    {.name = "waterfall",
     .screen = Cascade::SCREEN,
     .add = [](Game& g) { g.cascade->addCascadeToLayer(); },
     .update = [](Game& g) { return g.cascade->updateCascade(), true; },
     .pictures = [](int, const Facts&) { return Cascade::pictures(); }},
    {.name = "stack",
     .screen = TrioCroco::SCREEN,
     .add = [](Game& g) { g.trioCroco->addTrioToLayer(); },
     .update = [](Game& g) { return g.trioCroco->updateTrio(), true; },
     .tap = [](Game& g, Vec2 p) { g.tapStack(p); },
     .guard = [](Game& g, ExitGuard& guard) { g.guardStack(guard); },
     .pictures = [](int, const Facts& f) { return TrioCroco::pictures(f.trioStacked); }},
    {.name = "rain",
     .covers = [](int s) { return s >= Rain::FIRST_SCREEN && s <= Rain::LAST_SCREEN; },
     .arrive = [](Game& g) { g.addScreenRain(); },
     .pictures = [](int s, const Facts&) { return Rain::pictures(s); }},
    {.name = "world-1 intro",
     .screen = IntroWorld::SCREEN,
     .update = [](Game& g) { return !g.introWorld->done && (g.updateIntroStep(), true); },
     .pictures =
         [](int, const Facts& f) {
             return f.world1IntroPending ? IntroWorld::pictures() : std::vector<std::string>{};
         }},
    {.name = "tarantula",
     .screen = Tarant::kScreen,
     .arrive = [](Game& g) { g.makeTarantula(); },
     .leave = [](Game& g) { g.dropTarantula(); },
     .tap = [](Game& g, Vec2 p) { g.tapTarant(p); },
     .laterPictures = [] { return Tarant::pictures(); }},
};

std::span<const Game::ScreenCreature> Game::screenCreatures() {
    return kScreenCreatures;
}
