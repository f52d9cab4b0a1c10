// The files of the application shell: the screen machine, the splashes and the title.
#include "catalog/AssetBuilder.h"

#include "app/LogoLayer.h"
#include "app/MainScene.h"
#include "app/OrskSplash.h"
#include "app/QuorrinSplash.h"
#include "app/Title.h"
#include "shared/Placement.h"

using Entry = AssetBuilder::Entry;
using Layout = AssetBuilder::Layout;
using Art = AssetBuilder::Art;

// The black sheet and the side bands of the screen machine.
void addScreenMachine(AssetBuilder& b) {
    b.add(placement::BLACK_PICTURE, Art::BLACK, 8, 8);
    for (std::size_t w = 0; w < MainScene::WORLD_BAND_PICTURES.size(); ++w) {
        Entry& e = b.add(MainScene::WORLD_BAND_PICTURES[w], Art::SIDE_BAND, 160, AssetCatalog::kDesignHeight);
        e.layout = Layout::FULL_HEIGHT;
        e.index = int(w) + 1;
    }
    Entry& menu = b.add(MainScene::MENU_BAND_PICTURE, Art::SIDE_BAND, 160, AssetCatalog::kDesignHeight);
    menu.layout = Layout::FULL_HEIGHT;
    menu.index = 4;
}

// The maker's and partner's splashes and the title: one picture per device width class.
void addLogos(AssetBuilder& b) {
    const LogoLayer::Pictures* sets[] = {&QuorrinSplash::PICTURES, &OrskSplash::PICTURES, &Title::PICTURES};
    for (int which = 0; which < 3; ++which) {
        for (std::size_t i = 0; i < sets[which]->size(); ++i) {
            Entry& e = b.add((*sets[which])[i], Art::LOGO);
            e.layout = Layout::PIXEL_WIDTH;
            e.pixelWidth = LogoLayer::PICTURE_PIXEL_WIDTHS[i];
            e.index = which;
        }
    }
}
