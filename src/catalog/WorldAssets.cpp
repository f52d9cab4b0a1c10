// The files of the play screen and the hero.
#include "catalog/AssetBuilder.h"

#include "hero/Player.h"
#include "objects/AnimationsDatabase.h"
#include "world/Game.h"
#include "world/PathsLevels.h"

using Entry = AssetBuilder::Entry;
using Layout = AssetBuilder::Layout;
using Art = AssetBuilder::Art;

// The play screen's own pictures: the background of every screen with its "_b" overlay and "_c"
// foreground where the screen has them (full-screen frames placed at the origin), the loading sign,
// the darkness of the cave and its light.
void addPlayScreen(AssetBuilder& b) {
    for (int screen = 1; screen <= PathsLevels::kScreenCount; ++screen) {
        struct Layer {
            const char* suffix;
            Art art;
            bool present;
        };
        const Layer layers[] = {{"", Art::BACKGROUND, true},
                                {"_b", Art::BACKGROUND_OVERLAY, Game::hasDecorB(screen)},
                                {"_c", Art::BACKGROUND_FOREGROUND, Game::hasDecorC(screen)}};
        for (const Layer& l : layers) {
            if (!l.present) continue;
            Entry& e = b.add(Game::decorPathForScreen(screen, l.suffix), l.art);
            e.layout = Layout::FULL_SCREEN;
            e.index = screen;
        }
    }
    b.add(Game::LOADING_PICTURE, Art::LOADING, 48, 14);
    // The lantern's icon, as large as the others (addInventory).
    b.add(Game::CAVE_LIGHT_PICTURE, Art::CAVE_LIGHT, 22, 22).index =
        AssetBuilder::numberInName(Game::CAVE_LIGHT_PICTURE);
}

// The play layer gives the crocodile's two crossings these pictures once the cat has joined.
void addCrossings(AssetBuilder& b) {
    for (int id = 0; id < AnimationsDatabase::kCutsceneCount; ++id)
        for (int side = 0; side < 2; ++side)
            if (AnimationsDatabase::cutscenes[id].path == Game::CROSSING_PATHS_WITHOUT_CAT[side])
                addCutscene(b, id, Game::CROSSING_PATHS_WITH_CAT[side]);
}

// The hero's sheets: one row of equal frames each. A sheet of several frames must be wider than
// high, since the hero takes a narrower sheet as a single frame.
void addHero(AssetBuilder& b) {
    for (int i = 0; i < Player::kSheetCount; ++i) {
        const int frames = Player::kSheetFrames[i];
        Entry& e = b.add(Player::sheetPath(i), Art::HERO_SHEET, AssetCatalog::kHeroFrameWidth * float(frames),
                         AssetCatalog::kHeroFrameHeight);
        e.layout = Layout::STRIP;
        e.columns = frames;
        e.widerThanHigh = frames > 1;
        e.index = i;
        e.label = Player::kSheetFiles[i];
    }
}
