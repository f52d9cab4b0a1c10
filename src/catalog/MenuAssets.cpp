// The files of the title menu and its gallery.
#include "catalog/AssetBuilder.h"

#include "menu/GameMenu.h"

using Entry = AssetBuilder::Entry;
using Layout = AssetBuilder::Layout;
using Art = AssetBuilder::Art;

// The title menu's landscape, bar, buttons, panels, gauge and gallery. The stand-in sizes fit how
// the menu places them: six columns of thumbnails inside the gallery frame, three slot pictures and
// their gauges inside the save frame, OK and return under the popups.
namespace {
// A button at the size the menu gives a missing one, so that taps land alike with and without a pack.
void button(AssetBuilder& b, const char* path, const char* label) {
    b.add(path, Art::BUTTON, GameMenu::BUTTON_PLACEHOLDER_SIZE.width,
          GameMenu::BUTTON_PLACEHOLDER_SIZE.height)
        .label = label;
}
}  // namespace

void addMenu(AssetBuilder& b) {
    b.add(GameMenu::BACK_PLANE_PICTURE, Art::MENU_PLANE, 320, 240).index = 2;
    b.add(GameMenu::FRONT_PLANE_PICTURE, Art::MENU_PLANE, 320, 240).index = 1;
    b.add(GameMenu::STAR_PICTURE, Art::STAR, 12, 12);
    b.add(GameMenu::NAV_BAR_PICTURE, Art::PANEL, 320, 30).label = "";
    button(b, GameMenu::NEW_GAME_PICTURE, "New game");
    button(b, GameMenu::LOAD_PICTURE, "Load");
    button(b, GameMenu::GALLERY_PICTURE, "Gallery");
    b.add(GameMenu::GALLERY_FRAME_PICTURE, Art::CLOSABLE_PANEL, 260, 120).label = "Gallery";
    Entry& thumbnails = b.add(GameMenu::THUMBNAILS_PICTURE, Art::THUMBNAILS, 150, 80);
    thumbnails.layout = Layout::GRID;
    thumbnails.columns = GameMenu::GALLERY_COLUMNS;
    thumbnails.rows = GameMenu::GALLERY_ROWS;
    thumbnails.frameCount = GameMenu::ARTWORK_COUNT;
    b.add(GameMenu::SAVE_FRAME_PICTURE, Art::CLOSABLE_PANEL, 240, 100).label = "Load a game";
    for (int k = 0; k < GameMenu::SLOT_COUNT; ++k)
        b.add(GameMenu::slotPicturePath(k), Art::SLOT, 50, 50).index = k + 1;
    Entry& gauge = b.add(GameMenu::GAUGE_PICTURE, Art::GAUGE, 50, 10.f * GameMenu::GAUGE_ROWS);
    gauge.layout = Layout::GRID;
    gauge.rows = GameMenu::GAUGE_ROWS;
    b.add(GameMenu::ERASE_POPUP_PICTURE, Art::PANEL, 200, 70).label = "All slots are full: erase which one?";
    b.add(GameMenu::CONFIRM_POPUP_PICTURE, Art::PANEL, 200, 70).label = "Erase this slot for good?";
    button(b, GameMenu::OK_PICTURE, "OK");
    button(b, GameMenu::RETURN_PICTURE, "Return");
    for (int i = 0; i < GameMenu::ARTWORK_COUNT; ++i)
        b.add(GameMenu::artworkPath(i), Art::ARTWORK, AssetCatalog::kDesignWidth, AssetCatalog::kDesignHeight)
            .index = i + 1;
}
