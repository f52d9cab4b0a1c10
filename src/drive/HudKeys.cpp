// The state keys of the HUD, the popups and the tutorials.
#include "audio/SFX.h"
#include "drive/KeyGroups.h"
#include "world/Game.h"

namespace {

// The play layer while the play screen is installed and not torn down.
const Game* hudLayer() {
    // The interface is tested here so that the readers below can dereference g.interface without a
    // check of their own.
    const Game* game = playLayer();
    return game && game->interface ? game : nullptr;
}

// 0 or 1 from the play layer, -1 out of play.
template <class F>
std::string flagFromPlay(F read) {
    // The callback runs only with a play layer, so "off" (0) and "not in play" (-1) stay distinct
    // for a script that waits on the key.
    const Game* game = hudLayer();
    return number(game ? (read(*game) ? 1L : 0L) : -1L);
}

std::string readMenu(const InputSink&) {
    return flagFromPlay([](const Game& g) { return g.interface->menuShown; });
}

std::string readQuit(const InputSink&) {
    return flagFromPlay([](const Game& g) { return g.interface->quitPopupShown; });
}

std::string readBands(const InputSink&) {
    return flagFromPlay([](const Game& g) { return g.interface->bandsShown; });
}

std::string readArrows(const InputSink&) {
    return flagFromPlay([](const Game& g) {
        const Interface& hud = *g.interface;
        bool any = false;
        // An arrow may be null, in which case it counts as not visible. One visible arrow is
        // enough.
        for (const platform::Sprite* arrow :
             {hud.arrowLeft.get(), hud.arrowRight.get(), hud.arrowUp.get(), hud.arrowDown.get()})
            any = any || (arrow && arrow->isVisible());
        // Both conditions are needed: with indicsShown set and just the left arrow visible the key
        // reads 1, and with indicsShown clear the same arrow gives 0.
        return hud.indicsShown && any;
    });
}

std::string readPopup(const InputSink&) {
    const Game* game = hudLayer();
    // "none" stands both for out of play and for no popup, so this key alone cannot tell the two
    // apart.
    if (!game) return "none";
    // Either popup may be null. Artwork is tested first, which is what makes it win when both are
    // shown.
    if (game->artworkUnlockPopup && game->artworkUnlockPopup->shown) return "artwork";
    if (game->lucioleUnlockPopup && game->lucioleUnlockPopup->shown) return "firefly";
    return "none";
}

std::string readEffects(const InputSink&) {
    // The switches are static members of SFX, so this key and the music one need no play layer and
    // do not answer -1 outside play.
    return number(SFX::sfxOn ? 1L : 0L);
}

std::string readMusicSwitch(const InputSink&) {
    return number(SFX::bgmOn ? 1L : 0L);
}

std::string readTuto5(const InputSink&) {
    // The tutorial flags live on the play layer itself, not on its interface, but still go through
    // hudLayer() and read -1 without an interface.
    return flagFromPlay([](const Game& g) { return g.tutoScreen5Done; });
}
std::string readTuto9(const InputSink&) {
    return flagFromPlay([](const Game& g) { return g.tutoScreen9Done; });
}
std::string readTuto15(const InputSink&) {
    return flagFromPlay([](const Game& g) { return g.tutoScreen15Done; });
}
std::string readTuto16(const InputSink&) {
    return flagFromPlay([](const Game& g) { return g.tutoScreen16Done; });
}

std::string readDimmer(const InputSink&) {
    const Game* game = hudLayer();
    if (!game) return number(-1L);
    // Three cases: -1 out of play, 0 in play with no sheet, otherwise the sheet's opacity. The
    // cast to long picks an overload of number(), as an int would be ambiguous between long and
    // float.
    const platform::Sprite* dimmer = game->interface->dimmer;
    return number(static_cast<long>(dimmer ? dimmer->getOpacity() : 0));
}

}  // namespace

// The rows are taken by value and handed back, so the groups can be chained. The second field is
// true for the rows whose reader gives a number; popup, which gives words, has false.
std::vector<StateKey> withHudKeys(std::vector<StateKey> rows) {
    rows.push_back({"hud.menu", true, "in play: 1 while the option bar is out or sliding out", readMenu});
    rows.push_back({"hud.quit", true, "in play: 1 while the quit confirmation box is shown", readQuit});
    rows.push_back(
        {"hud.bands", true, "in play: 1 while the cinema bands are closed or closing in", readBands});
    rows.push_back({"hud.arrows", true,
                    "in play: 1 while the exit arrows are shown or fading in (after the idle time, on a "
                    "screen with an exit)",
                    readArrows});
    rows.push_back({"popup", false,
                    "in play: the unlock popup in or sliding in: none, firefly or artwork (artwork when "
                    "both are)",
                    readPopup});
    rows.push_back({"sound.effects", true, "1 while the sound effects switch is on", readEffects});
    rows.push_back({"sound.music", true, "1 while the music switch is on", readMusicSwitch});
    rows.push_back({"tuto.5.done", true, "in play: 1 once the tutorial of screen 5 (apple and blob) is over",
                    readTuto5});
    rows.push_back({"tuto.9.done", true, "in play: 1 once the tutorial of screen 9 (fly and feather) is over",
                    readTuto9});
    rows.push_back({"tuto.15.done", true,
                    "in play: 1 once the tutorial of screen 15 (a word to the monster) is over", readTuto15});
    rows.push_back({"tuto.16.done", true,
                    "in play: 1 once the tutorial of screen 16 (the statue and the Musicom) is over",
                    readTuto16});
    rows.push_back({"dimmer", true,
                    "in play: the opacity 0..255 of the tutorials' black sheet (-1 out of play)",
                    readDimmer});
    return rows;
}
