// The screen-bound creatures and scenery, one row each, in the order every step of the play layer
// runs them, with the runner's state keys about each: a new creature is its file pair and its row
// here.
#include <string>

#include "world/Game.h"

using platform::Vec2;
using Facts = Game::ScreenFacts;

namespace {

// The rain of the screen shown, or null.
const Rain* shownRain(const Game& g) {
    // Slots in the list may be null, so each is tested before its screen is read. The first match
    // wins, whereas updateRainStep runs every rain of the screen.
    for (const auto& rain : g.rains)
        if (rain && rain->screen == g.screen) return rain;
    return nullptr;
}

}  // namespace

// Row order matters where rows share a screen. updateScreenActor stops at the first row on the
// screen whose update returns true, and tapScreenActor at the first with a tap. Updates written
// "step, true" use the comma operator to claim the frame whatever the step did. A row without an
// update, such as the rain (stepped by updateRainStep), lets the search go on to
// offerReplayLetter. The pond has no tap here because tapPond runs earlier and may convert or
// consume the point. The frog and cocoon guards OR their condition into blocked, so a block
// already set survives.
const Game::ScreenCreature Game::kScreenCreatures[] = {
    {.name = "frogs",
     .screen = Froggs::SCREEN,
     .add = [](Game& g) { g.froggs->addFroggsToLayer(); },
     .show = [](Game& g, bool shown) { g.froggs->setFroggsVisible(shown); },
     .leave = [](Game& g) { g.leavePondZoom(); },
     .update = [](Game& g) { return g.updateFrogsStep(), true; },
     .guard = [](Game& g, ExitGuard& guard) { guard.blocked = guard.blocked || !g.froggs->rewarded; },
     .pictures = [](int, const Facts&) { return Froggs::pictures(); },
     .keys =
         [](KeyWriter& k) {
             // updatePondZoom sets the layer's scale before it computes the new amount, so this
             // reading is the one the next frame's scale will use. leavePondZoom puts it back to
             // 0.
             k.amount(
                 "zoom",
                 "in play: how far the frog pond of screen 3 is zoomed in, 0 (not at all) to 1 (all the way)",
                 [](const Game& g) { return g.zoomAmount; });
             // tapPond does not test this flag: it checks heardQueen and rewarded, so the pond can
             // still zoom while this reads 0.
             k.flag("frogs.listening",
                    "in play: 1 while the frogs take taps, 0 from the start of their last song",
                    [](const Game& g) { return g.froggs->listening; });
             // While this is 0, tapPond returns false with the point unchanged, and the tap goes
             // on to the other steps of handleTap.
             k.flag(
                 "frogs.heard",
                 "in play: 1 once the hero has been on screen 7, where the queen frog sings: the pond's taps "
                 "then reach the frogs",
                 [](const Game& g) { return g.froggs->heardQueen; });
             // updateFrogsStep reads this right after updating the frogs and sets rewarded in the
             // same call.
             k.flag("frogs.solved", "in play: 1 once the frogs' last song and jump are over",
                    [](const Game& g) { return g.froggs->solved; });
             // This latch makes the sound, the zoom out and the word happen once. It also lifts
             // the row's exit guard and stops tapPond from taking taps.
             k.flag("frogs.rewarded", "in play: 1 once the frogs have given their word; they are gone",
                    [](const Game& g) { return g.froggs->rewarded; });
         }},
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
     .pictures = [](int, const Facts&) { return Cocons::pictures(); },
     .keys =
         [](KeyWriter& k) {
             // updateCoconsStep turns this into rewarded within the same call, so solved alone
             // does not open the exits.
             k.flag("cocoons.solved", "in play: 1 once the cocoons of screen 57 have faded away",
                    [](const Game& g) { return g.cocons->solved; });
             // Set before the item is added and the word taught, so a later frame cannot give them
             // again. The row's guard blocks until then.
             k.flag("cocoons.rewarded", "in play: 1 once the cocoons have given their possession (25)",
                    [](const Game& g) { return g.cocons->rewarded; });
         }},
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
     .pictures = [](int, const Facts& f) { return TrioCroco::pictures(f.trioStacked); },
     .keys =
         [](KeyWriter& k) {
             // With 11 and then 15 placed the text is "11,15"; with nothing placed it is empty.
             k.text("stack",
                    "in play: the items placed on the stack of screen 39 on this visit, in the order potato "
                    "(11), "
                    "fruit (15), bush (10), comma-separated",
                    [](const Game& g) {
                        std::string list;
                        // The parentheses are needed: + binds tighter than ?:, so without them the
                        // first item would append only "" and the list would stay empty.
                        for (int item : g.trioCroco->placedItems())
                            list += (list.empty() ? "" : ",") + std::to_string(item);
                        return list;
                    });
             // Once set, guardStack no longer blocks, tapStack ignores taps, and tapObjects
             // requests the success of an idle object on that screen.
             k.flag("stack.done", "in play: 1 once the stack of screen 39 stands whole",
                    [](const Game& g) { return g.trioCroco->stacked; });
         }},
    {.name = "world-1 intro",
     .screen = IntroWorld::SCREEN,
     .update = [](Game& g) { return !g.introWorld->done && (g.updateIntroStep(), true); },
     .pictures =
         [](int, const Facts& f) {
             return f.world1IntroPending ? IntroWorld::pictures() : std::vector<std::string>{};
         },
     .keys =
         [](KeyWriter& k) {
             // arriveInWorld1 clears this as the fall starts, not as it ends: pending 0 with
             // intro.done 0 means the fall is running.
             k.flag("intro.pending", "in play: 1 while the fall into world 1 has not begun",
                    [](const Game& g) { return g.introWorld1Pending; });
             // The row's update tests this first and returns false once it is set.
             // endOfWorld1Intro therefore runs only in the frame that ends the fall, and later
             // frames go on to offerReplayLetter.
             k.flag(
                 "intro.done",
                 "in play: 1 once the fall into world 1 has ended (and on every later arrival on screen 1)",
                 [](const Game& g) { return g.introWorld->done; });
         }},
    {.name = "rain",
     .covers = [](int s) { return s >= Rain::FIRST_SCREEN && s <= Rain::LAST_SCREEN; },
     .arrive = [](Game& g) { g.addScreenRain(); },
     .pictures = [](int s, const Facts&) { return Rain::pictures(s); },
     .keys =
         [](KeyWriter& k) {
             k.count("rain.drops", "in play: the rain drops falling on the screen shown (13 on 38, 25 on 39)",
                     [](const Game& g) {
                         const Rain* rain = shownRain(g);
                         // A screen without rain reads 0.
                         return long(rain ? rain->dropCount : 0);
                     });
             k.count("rain.right", "in play: how many of those drops fall in the right half of the screen",
                     [](const Game& g) {
                         const Rain* rain = shownRain(g);
                         long right = 0;
                         // The null test sits in the loop condition, so no rain gives 0. A drop at
                         // x = 160 counts as right, one at 159.9 does not; rain.drops minus this
                         // count gives the left half.
                         for (int i = 0; rain && i < rain->dropCount; ++i)
                             if (rain->drops[i].x >= 160.f) ++right;
                         return right;
                     });
         }},
    {.name = "tarantula",
     .screen = Tarant::kScreen,
     .arrive = [](Game& g) { g.makeTarantula(); },
     .leave = [](Game& g) { g.dropTarantula(); },
     .tap = [](Game& g, Vec2 p) { g.tapTarant(p); },
     .laterPictures = [] { return Tarant::pictures(); }},
};

// The span views the static table without copying it and takes its length from the array, so a new
// row reaches the update and tap loops by itself.
std::span<const Game::ScreenCreature> Game::screenCreatures() {
    return kScreenCreatures;
}
