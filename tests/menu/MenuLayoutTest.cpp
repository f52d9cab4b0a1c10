/*
 * Checks where a newly created GameMenu puts its pictures, against a hand-written table of names
 * and boxes. packPictures registers the picture sizes first, because the menu places its pieces by
 * those sizes when it is created. The pieces SceneList then reports for the menu are turned into
 * text and compared with the table index by index, so a change of order fails just as a wrong
 * coordinate does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/SceneList.h"
#include "menu/GameMenu.h"
#include "platform/Sprite.h"
#include "shared/Placement.h"
#include "support/SceneFixture.h"

namespace {

// The generated pack's picture sizes.
void packPictures() {
    auto fake = [](const std::string& path, int w, int h) {
        platform::null::FakeImageRegistry::instance().set(path, w, h);
    };
    fake(placement::BLACK_PICTURE, 16, 16);
    fake(GameMenu::BACK_PLANE_PICTURE, 320, 240);
    fake(GameMenu::FRONT_PLANE_PICTURE, 320, 240);
    fake(GameMenu::STAR_PICTURE, 12, 12);
    fake(GameMenu::NAV_BAR_PICTURE, 320, 30);
    for (const char* button : {GameMenu::NEW_GAME_PICTURE, GameMenu::LOAD_PICTURE, GameMenu::GALLERY_PICTURE,
                               GameMenu::OK_PICTURE, GameMenu::RETURN_PICTURE})
        fake(button, 60, 24);
    fake(GameMenu::GALLERY_FRAME_PICTURE, 260, 120);
    // A sheet of 6 by 4 cells: 150 / 6 and 80 / 4 give the 25 x 20 box expected of each thumbnail.
    fake(GameMenu::THUMBNAILS_PICTURE, 150, 80);
    fake(GameMenu::SAVE_FRAME_PICTURE, 240, 100);
    for (int k = 0; k < GameMenu::SLOT_COUNT; ++k) fake(GameMenu::slotPicturePath(k), 50, 50);
    // A gauge shows one row of this sheet, 10 high, hence the expected 50 x 10 boxes.
    fake(GameMenu::GAUGE_PICTURE, 50, 120);
    fake(GameMenu::ERASE_POPUP_PICTURE, 200, 70);
    fake(GameMenu::CONFIRM_POPUP_PICTURE, 200, 70);
}

struct Piece {
    std::string picture;
    float x, y, w, h;
};

std::string describe(const Piece& p) {
    // to_string writes six decimals, so boxes must agree to that precision, and -0 would not match
    // 0.
    return p.picture + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(p.w) +
           "x" + std::to_string(p.h);
}

class MenuLayoutTest : public SceneTest {};

}  // namespace

// Every picture of a new menu where the player sees it, in drawing order, as drawn (a half-size
// piece's box is its drawn box): the landscape below the area, the stars to its right, the bar and
// its buttons, the panels and popups centred, the thumbnails in their grid, the slots on the quarter
// lines of the load panel and of its half-size copy under the erase popup.
TEST_F(MenuLayoutTest, EveryPieceLiesWhereThePlayerSeesIt) {
    packPictures();
    GameMenu* menu = GameMenu::create();
    ASSERT_NE(menu, nullptr);
    scene->addChild(menu, 0);

    const std::string d = "Images/ecrantitre/";
    std::vector<Piece> expected = {{d + "plan2.png", 0, -150, 320, 240}};
    // Starting places: no frame is run before the comparison, as one would already move star 0
    // from 640 to 638.
    const float starX[GameMenu::STAR_COUNT] = {640, 3200, 3200, 2880, 2880};
    for (int i = 0; i < GameMenu::STAR_COUNT; ++i)
        expected.push_back({d + "etoile.png", starX[i], 10.f + 20.f * i, 12, 12});
    expected.insert(expected.end(), {{d + "plan1.png", 0, -240, 320, 240},
                                     {"Images/misc/nav_barre.png", 0, 210, 320, 30},
                                     {"Images/misc/b_load.png", 180, 215, 60, 24},
                                     {"Images/misc/b_newgame.png", 110, 216, 60, 24},
                                     {"Images/misc/b_gallery.png", 10, 215, 60, 24},
                                     {d + "cadre_gallery.png", 30, 60, 260, 120},
                                     {d + "cadre_save.png", 40, 70, 240, 100}});
    // Six to a row, by integer division: thumbnail 7 is column 1, row 1, at (85, 98).
    for (int i = 0; i < GameMenu::ARTWORK_COUNT; ++i)
        expected.push_back({d + "pics.png", 45.f + 40.f * (i % 6), 73.f + 25.f * (i / 6), 25, 20});
    for (int k = 0; k < GameMenu::SLOT_COUNT; ++k) {
        // Slot 0: a quarter of the 240 wide panel at 40 is 100, less half the picture's 50, gives
        // 75.
        expected.push_back({GameMenu::slotPicturePath(k), 75.f + 60.f * k, 95, 50, 50});
        expected.push_back({d + "pourcentage.png", 75.f + 60.f * k, 147, 50, 10});
    }
    expected.insert(expected.end(), {{d + "popup_erase.png", 60, 85, 200, 70},
                                     {d + "popup_confirm_erase.png", 60, 85, 200, 70},
                                     {d + "b_ok.png", 90, 130, 60, 24},
                                     {d + "b_return.png", 170, 130, 60, 24},
                                     {d + "cadre_save.png", 100, 180, 120, 50}});
    for (int k = 0; k < GameMenu::SLOT_COUNT; ++k) {
        // The same sum at half size: 100 + 30 - 12.5 = 117.5.
        expected.push_back({GameMenu::slotPicturePath(k), 117.5f + 30.f * k, 192.5f, 25, 25});
        expected.push_back({d + "pourcentage.png", 117.5f + 30.f * k, 220, 25, 5});
    }

    std::vector<Piece> shown;
    for (const ScenePicture& p : SceneList::pictures()) {
        // Leaves out what hangs elsewhere in the scene, such as the menu's overlay layer, whose
        // parent is the scene.
        if (p.sprite->getParent() != menu) continue;
        EXPECT_EQ(p.zOrder, 0) << p.picture;
        shown.push_back({p.picture, p.box.origin.x, p.box.origin.y, p.box.size.width, p.box.size.height});
    }
    // Must stop the test on a mismatch, since the loop below indexes both lists by the size of
    // one.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(describe(shown[i]), describe(expected[i])) << i;
}
