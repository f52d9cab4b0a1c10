#include "menu/GameMenu.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/ClassState.h"
#include "app/MainScene.h"
#include "audio/SFX.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/Touch.h"
#include "save/DataArchive.h"
#include "save/GameArchive.h"
#include "save/SaveData.h"
#include "shared/Placement.h"
#include "support/EngineFixture.h"
#include "world/Game.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Picture sizes of the fixture, in design points:
//   nav bar 320 x 30; buttons 60 x 24: new game at (110, 216), load at (180, 215), gallery at (10, 215);
//   gallery frame 300 x 160 at (10, 40): cells of 50 x 40 for the taps; thumbnails sheet 240 x 120;
//   save frame 240 x 100 at (40, 70): slot k is 40 + 80 k .. 120 + 80 k; gauge 60 x 120 (rows of 10);
//   erase popup 200 x 80: the slot strip spans 165 < y <= 270, 100 < x < 220 (thirds of 40);
//   OK 40 x 20 at (110, 130), return 40 x 20 at (170, 130).
class GameMenuTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/menu-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        platform::FileUtils::getInstance().setWritablePath(dir + "/");
        ClassState::resetAll();
        scene = platform::Scene::create();
        director()->runWithScene(scene);
        MainScene::currentScene = scene;
    }
    void TearDown() override {
        ClassState::resetAll();
        scene.reset();
        EngineTest::TearDown();
        std::filesystem::remove_all(dir);
    }

    static void fakeMenuPictures() {
        fakeImage(placement::BLACK_PICTURE, 16, 16);
        fakeImage(GameMenu::BACK_PLANE_PICTURE, 320, 240);
        fakeImage(GameMenu::FRONT_PLANE_PICTURE, 320, 240);
        fakeImage(GameMenu::STAR_PICTURE, 8, 8);
        fakeImage(GameMenu::NAV_BAR_PICTURE, 320, 30);
        fakeImage(GameMenu::NEW_GAME_PICTURE, 60, 24);
        fakeImage(GameMenu::LOAD_PICTURE, 60, 24);
        fakeImage(GameMenu::GALLERY_PICTURE, 60, 24);
        fakeImage(GameMenu::GALLERY_FRAME_PICTURE, 300, 160);
        fakeImage(GameMenu::THUMBNAILS_PICTURE, 240, 120);
        fakeImage(GameMenu::SAVE_FRAME_PICTURE, 240, 100);
        for (int k = 0; k < 3; ++k) fakeImage(GameMenu::slotPicturePath(k), 60, 60);
        fakeImage(GameMenu::GAUGE_PICTURE, 60, 120);
        fakeImage(GameMenu::ERASE_POPUP_PICTURE, 200, 80);
        fakeImage(GameMenu::CONFIRM_POPUP_PICTURE, 200, 80);
        fakeImage(GameMenu::OK_PICTURE, 40, 20);
        fakeImage(GameMenu::RETURN_PICTURE, 40, 20);
        for (int i = 0; i < GameMenu::ARTWORK_COUNT; ++i) fakeImage(GameMenu::artworkPath(i), 640, 480);
    }

    GameMenu* makeMenu() {
        menu = GameMenu::create();
        EXPECT_NE(menu, nullptr);
        if (menu) scene->addChild(menu, 0);
        return menu;
    }
    static void setSlots(bool empty0, bool empty1, bool empty2) {
        DataArchive* data = DataArchive::sharedInstance();
        data->slotEmpty = {empty0, empty1, empty2};
    }
    int newGameSounds() const {
        int n = 0;
        for (const auto& call : audio()->log())
            if (call.op == "effect" && call.path.find("newgame") != std::string::npos) ++n;
        return n;
    }
    std::string file(const std::string& name) const { return dir + "/" + name; }
    Bytes read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void write(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The new-game button, then the erase popup.
    void openErasePopup() {
        tap(140, 228);
        frames(1);
        ASSERT_TRUE(menu->erasePopupShown);
    }

    std::string dir;
    platform::RefPtr<platform::Scene> scene;
    GameMenu* menu = nullptr;
};

// A data file with all three slots in use and every byte of the other fields set to something,
// padding included, so that an erase that touches the wrong bytes shows.
Bytes fullDataFile() {
    Bytes data(220);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i % 2);
    data[23] = data[24] = data[25] = 0;  // no slot empty
    for (int i = 169; i < 172; ++i) data[i] = 0xEE;
    for (int slot = 0; slot < 3; ++slot) {
        const int pourcent = 4 + slot;
        for (int b = 0; b < 4; ++b) data[172 + 4 * slot + b] = b == 0 ? pourcent : 0;
        for (int b = 0; b < 4; ++b) data[184 + 4 * slot + b] = b == 0 ? 3 : 0;
        for (int b = 0; b < 4; ++b) data[196 + 4 * slot + b] = b == 0 ? 9 : 0;
        for (int b = 0; b < 4; ++b) data[208 + 4 * slot + b] = b == 0 ? 7 : 0;
    }
    return data;
}

void putInt(Bytes& bytes, int offset, std::int32_t value) {
    for (int b = 0; b < 4; ++b) bytes[offset + b] = static_cast<unsigned char>((value >> (8 * b)) & 0xFF);
}

}  // namespace

TEST_F(GameMenuTest, FirstLaunchShowsThreeEmptySlotsAndLockedThumbnails) {
    fakeMenuPictures();
    makeMenu();
    frames(1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(menu->emptySlots[k]);
        EXPECT_EQ(menu->slotPictures[k]->getOpacity(), 125) << k;
        EXPECT_EQ(menu->slotGauges[k]->getTextureRect().origin.y, 0) << k;
    }
    for (int i = 0; i < GameMenu::ARTWORK_COUNT; ++i) {
        const platform::Rect r = menu->thumbnails[i]->getTextureRect();
        EXPECT_EQ(r.origin.x, 200) << i;
        EXPECT_EQ(r.origin.y, 90) << i;
        EXPECT_EQ(r.size.width, 40) << i;
        EXPECT_EQ(r.size.height, 30) << i;
        EXPECT_FALSE(menu->thumbnails[i]->isVisible());
    }
    // The menu's black overlay waits above everything, hidden.
    EXPECT_EQ(menu->overlayLayer->getParent(), scene.get());
    EXPECT_EQ(menu->overlayLayer->getLocalZOrder(), 1000);
    EXPECT_FALSE(menu->overlayLayer->isVisible());
}

TEST_F(GameMenuTest, UnlockedThumbnailShowsItsOwnCell) {
    fakeMenuPictures();
    DataArchive::sharedInstance()->artworkLocked[7] = false;
    makeMenu();
    const platform::Rect r = menu->thumbnails[7]->getTextureRect();
    EXPECT_EQ(r.origin.x, 40);  // cell (1, 1)
    EXPECT_EQ(r.origin.y, 30);
    // Thumbnail 7 sits in column 1, row 1 of the frame: (10 + 55 + 15, 40 + 35 + 13).
    const platform::Vec2 p = menu->thumbnails[7]->getPosition();
    EXPECT_FLOAT_EQ(p.x, 80 + 20 - 160);
    EXPECT_FLOAT_EQ(p.y, 120 - 88 - 15);
}

TEST_F(GameMenuTest, GaugeRowIsTheStoredValueClampedToTheSheet) {
    struct Case {
        int pourcent;
        float rowY;
    };
    const Case cases[] = {{0, 0}, {7, 70}, {11, 110}, {12, 110}, {INT_MAX, 110}, {-1, 0}, {INT_MIN, 0}};
    for (const Case& c : cases) {
        fakeMenuPictures();
        DataArchive::sharedInstance()->pourcent = {c.pourcent, 0, 0};
        GameMenu* m = GameMenu::create();
        ASSERT_NE(m, nullptr);
        for (auto* gauge : {m->slotGauges[0].get(), m->smallSlotGauges[0].get()}) {
            const platform::Rect r = gauge->getTextureRect();
            EXPECT_EQ(r.origin.y, c.rowY) << c.pourcent;
            EXPECT_EQ(r.size.height, 10) << c.pourcent;
            EXPECT_EQ(r.size.width, 60) << c.pourcent;
        }
        EXPECT_EQ(m->slotPourcent[0], c.pourcent);
        m->overlayLayer->removeFromParent();
    }
}

TEST_F(GameMenuTest, NewGameTakesTheFirstEmptySlot) {
    struct Case {
        bool empty[3];
        int slot;
    };
    const Case cases[] = {{{true, true, true}, 0}, {{false, true, false}, 1}, {{false, false, true}, 2}};
    for (const Case& c : cases) {
        fakeMenuPictures();
        MainScene::quitScreen = false;
        setSlots(c.empty[0], c.empty[1], c.empty[2]);
        makeMenu();
        audio()->clearLog();
        tap(140, 228);
        EXPECT_TRUE(menu->launching);
        EXPECT_EQ(Game::currentSlot, c.slot);
        EXPECT_EQ(newGameSounds(), 1);
        // The landscape zooms until the update that counts 120 zoom frames asks to leave.
        frames(120);
        EXPECT_FALSE(MainScene::quitScreen);
        frames(1);
        EXPECT_TRUE(MainScene::quitScreen);
        EXPECT_FLOAT_EQ(menu->frontPlane->getScaleX(), 1.5f);
        menu->removeFromParent();
        frames(1);
    }
}

TEST_F(GameMenuTest, TouchesCountDuringTheZoomUntilItAsksToLeave) {
    fakeMenuPictures();
    setSlots(false, true, false);
    makeMenu();
    tap(140, 228);  // new game: slot 1
    ASSERT_TRUE(menu->launching);
    platform::Touch onLoad(1, {200, 240 - 228});  // window points, origin bottom-left
    EXPECT_TRUE(menu->onTouchBegan(&onLoad));
    tap(200, 228);  // the load button still opens the slot panel
    EXPECT_TRUE(menu->loadOpen);
    frames(119);
    EXPECT_FALSE(MainScene::quitScreen);
    frames(1);  // the zoom's 120th frame
    ASSERT_TRUE(MainScene::quitScreen);
    EXPECT_FALSE(menu->onTouchBegan(&onLoad));
    tap(200, 228);
    EXPECT_TRUE(menu->loadOpen);
    EXPECT_EQ(Game::currentSlot, 1);
}

// Buttons in test order: new game, load, gallery, OK, return (OK and return are hit even hidden).
TEST_F(GameMenuTest, PressedButtonsDimWhileTheFingerIsOnThem) {
    fakeMenuPictures();
    makeMenu();
    auto opacities = [this] {
        std::vector<int> o;
        for (auto* b : {menu->newGameButton.get(), menu->loadButton.get(), menu->galleryButton.get(),
                        menu->okButton.get(), menu->returnButton.get()})
            o.push_back(b->getOpacity());
        return o;
    };
    director()->handleTouchBegan(0, 130, 140);  // OK
    EXPECT_EQ(opacities(), (std::vector<int>{255, 255, 255, 100, 255}));
    // A second finger on load: the buttons tested before it are reset, OK after it keeps its press.
    director()->handleTouchBegan(1, 200, 228);
    EXPECT_EQ(opacities(), (std::vector<int>{255, 100, 255, 100, 255}));
    // Moving tests every button.
    director()->handleTouchMoved(1, 40, 228);
    EXPECT_EQ(opacities(), (std::vector<int>{255, 255, 100, 255, 255}));
    director()->handleTouchMoved(1, 300, 20);
    EXPECT_EQ(opacities(), (std::vector<int>{255, 255, 255, 255, 255}));
    director()->handleTouchMoved(1, 190, 140);
    director()->handleTouchCancelled(1);
    EXPECT_EQ(opacities(), (std::vector<int>{255, 255, 255, 255, 255}));
    director()->handleTouchMoved(0, 140, 228);
    EXPECT_EQ(opacities(), (std::vector<int>{100, 255, 255, 255, 255}));
    director()->handleTouchEnded(0, 300, 20);
    EXPECT_EQ(opacities(), (std::vector<int>{255, 255, 255, 255, 255}));
}

TEST_F(GameMenuTest, LoadingASlotInProgressLeavesAtOnce) {
    fakeMenuPictures();
    setSlots(false, true, false);
    makeMenu();
    tap(200, 228);
    frames(1);
    ASSERT_TRUE(menu->loadOpen);
    EXPECT_TRUE(menu->saveFrame->isVisible());
    EXPECT_EQ(menu->slotPictures[1]->getOpacity(), 125);
    EXPECT_EQ(menu->slotPictures[2]->getOpacity(), 255);

    // An empty slot is only selected.
    tap(160, 120);
    EXPECT_EQ(Game::currentSlot, 1);
    EXPECT_FALSE(MainScene::quitScreen);
    EXPECT_EQ(newGameSounds(), 0);

    tap(250, 120);
    EXPECT_EQ(Game::currentSlot, 2);
    EXPECT_TRUE(MainScene::quitScreen);
    EXPECT_FALSE(menu->launching);
    EXPECT_EQ(newGameSounds(), 1);
    frames(1);
    EXPECT_EQ(menu->slotPictures[2]->getOpacity(), 200);
    // From now on touches are not taken.
    tap(60, 120);
    EXPECT_EQ(Game::currentSlot, 2);
}

TEST_F(GameMenuTest, PanelsOpenAndCloseEachOther) {
    fakeMenuPictures();
    makeMenu();
    tap(40, 228);  // gallery
    EXPECT_TRUE(menu->galleryOpen);
    tap(200, 228);  // load closes the gallery
    EXPECT_TRUE(menu->loadOpen);
    EXPECT_FALSE(menu->galleryOpen);
    tap(282, 68);  // the save frame's top-right corner
    EXPECT_FALSE(menu->loadOpen);
    tap(40, 228);
    tap(308, 42);  // the gallery frame's top-right corner
    EXPECT_FALSE(menu->galleryOpen);
    tap(200, 228);
    tap(200, 228);  // the load button toggles
    EXPECT_FALSE(menu->loadOpen);
}

TEST_F(GameMenuTest, GalleryOpensOnlyUnlockedArtworks) {
    fakeMenuPictures();
    DataArchive::sharedInstance()->artworkLocked[8] = false;
    makeMenu();
    tap(40, 228);
    ASSERT_TRUE(menu->galleryOpen);
    frames(1);
    EXPECT_TRUE(menu->thumbnails[0]->isVisible());

    tap(285, 180);  // the 24th cell
    EXPECT_EQ(menu->selectedArtwork, 23);
    EXPECT_FALSE(menu->artworkShown);
    tap(35, 60);  // artwork 0, locked
    EXPECT_EQ(menu->selectedArtwork, 0);
    EXPECT_FALSE(menu->artworkShown);
    EXPECT_FALSE(menu->overlayLayer->isVisible());

    tap(135, 100);  // column 2, row 1: artwork 8
    EXPECT_EQ(menu->selectedArtwork, 8);
    ASSERT_TRUE(menu->artworkShown);
    EXPECT_TRUE(menu->overlayLayer->isVisible());
    ASSERT_TRUE(menu->artworkSprite);
    EXPECT_EQ(menu->artworkSprite->getParent(), menu->overlayLayer.get());
    EXPECT_FLOAT_EQ(menu->artworkSprite->getScale(), 0.5f);
    EXPECT_EQ(menu->artworkSprite->getPosition().x, 160);
    EXPECT_EQ(menu->artworkSprite->getPosition().y, 120);
    // The artwork is not kept in the cache.
    EXPECT_EQ(director()->getTextureCache().textureForPath(GameMenu::artworkPath(8)), nullptr);

    // Any touch, even on the new-game button, only closes the artwork.
    tap(140, 228);
    EXPECT_FALSE(menu->artworkShown);
    EXPECT_FALSE(menu->launching);
    EXPECT_FALSE(menu->overlayLayer->isVisible());
    EXPECT_FALSE(menu->artworkSprite);
    EXPECT_TRUE(menu->galleryOpen);
}

TEST_F(GameMenuTest, EraseNeedsBothPopupsAndRewritesTheSlotFiles) {
    fakeMenuPictures();
    const Bytes data = fullDataFile();
    write("data.dat", data);
    Bytes game(152, 0x21);
    game[38] = 0x5A;
    for (int slot = 0; slot < 3; ++slot) {
        write(SaveData::gameFileNameForSlot(slot), game);
        write(SaveData::gameBisFileNameForSlot(slot), {1, 1});
    }
    SaveData::shareData()->readDataArchive();
    makeMenu();

    openErasePopup();
    EXPECT_EQ(menu->selectedSlot, 0);
    EXPECT_TRUE(menu->smallSaveFrame->isVisible());
    EXPECT_TRUE(menu->okButton->isVisible());
    EXPECT_EQ(menu->smallSlotPictures[0]->getOpacity(), 120);
    EXPECT_EQ(menu->smallSlotPictures[2]->getOpacity(), 255);
    // The small gauges show the slots' rows (4, 5, 6).
    EXPECT_EQ(menu->smallSlotGauges[2]->getTextureRect().origin.y, 60);

    tap(200, 200);  // the right third of the strip
    frames(1);
    EXPECT_EQ(menu->selectedSlot, 2);
    EXPECT_EQ(menu->smallSlotPictures[2]->getOpacity(), 120);
    EXPECT_EQ(menu->smallSlotPictures[0]->getOpacity(), 255);

    tap(130, 140);  // OK
    EXPECT_FALSE(menu->erasePopupShown);
    ASSERT_TRUE(menu->confirmPopupShown);
    EXPECT_EQ(read("data.dat"), data);
    EXPECT_EQ(read("me.dat"), game);

    tap(130, 140);  // OK again
    EXPECT_FALSE(menu->confirmPopupShown);
    EXPECT_TRUE(menu->launching);
    EXPECT_EQ(Game::currentSlot, 2);

    Bytes erasedData = data;
    erasedData[25] = 1;                                         // slotEmpty
    erasedData[28] = 0;                                         // gameCompleted
    for (int i = 29 + 30; i < 29 + 45; ++i) erasedData[i] = 0;  // fireflies of slot 2
    for (int i = 74 + 52; i < 74 + 78; ++i) erasedData[i] = 1;  // letters of slot 2
    for (int offset : {154, 159, 162, 165, 168}) erasedData[offset] = 0;
    for (int offset : {180, 192, 204, 216}) putInt(erasedData, offset, 0);
    EXPECT_EQ(read("data.dat"), erasedData);
    EXPECT_EQ(read("dataBis.dat"), (Bytes{1, 0, 0, 0, 2, 0, 0, 0}));

    Bytes erasedGame(152, 0);
    for (int i = 41; i < 45; ++i) erasedGame[i] = 1;  // every world's arrival pending
    erasedGame[38] = 0x5A;                            // never interpreted: kept from the file read
    putInt(erasedGame, 132, 1);                       // world
    putInt(erasedGame, 136, 1);                       // screen
    EXPECT_EQ(read("me.dat"), erasedGame);
    EXPECT_EQ(read("mebis.dat"), (Bytes{0, 0}));
    EXPECT_EQ(read("game.dat"), game);
    EXPECT_EQ(read("ame.dat"), game);

    frames(121);
    EXPECT_TRUE(MainScene::quitScreen);
}

TEST_F(GameMenuTest, ReturnClosesEitherPopupWithoutErasing) {
    for (bool fromConfirm : {false, true}) {
        fakeMenuPictures();
        MainScene::quitScreen = false;
        write("data.dat", fullDataFile());
        SaveData::shareData()->readDataArchive();
        makeMenu();
        openErasePopup();
        if (fromConfirm) {
            tap(130, 140);
            ASSERT_TRUE(menu->confirmPopupShown);
        }
        tap(190, 140);  // return
        frames(1);
        EXPECT_FALSE(menu->erasePopupShown);
        EXPECT_FALSE(menu->confirmPopupShown);
        EXPECT_FALSE(menu->smallSaveFrame->isVisible());
        EXPECT_FALSE(menu->okButton->isVisible());
        EXPECT_FALSE(menu->launching);
        EXPECT_EQ(read("data.dat"), fullDataFile());
        EXPECT_FALSE(std::filesystem::exists(file("game.dat")));
        menu->removeFromParent();
        frames(1);
    }
}

TEST_F(GameMenuTest, TapsInsideThePopupsGoNowhereElse) {
    fakeMenuPictures();
    setSlots(false, false, false);
    makeMenu();
    openErasePopup();
    tap(40, 228);   // gallery button
    tap(200, 228);  // load button
    tap(140, 228);  // new game
    EXPECT_TRUE(menu->erasePopupShown);
    EXPECT_FALSE(menu->galleryOpen);
    EXPECT_FALSE(menu->loadOpen);
    // The slot strip reaches down over the button bar: the last tap picked its middle third.
    EXPECT_EQ(menu->selectedSlot, 1);
    tap(130, 140);
    tap(40, 228);
    tap(200, 228);
    tap(140, 228);
    EXPECT_TRUE(menu->confirmPopupShown);
    EXPECT_FALSE(menu->launching);
    EXPECT_FALSE(std::filesystem::exists(file("game.dat")));
}

TEST_F(GameMenuTest, FirstTouchDoublesTheLandscapeSpeed) {
    for (bool touched : {false, true}) {
        fakeMenuPictures();
        makeMenu();
        if (touched) {
            director()->handleTouchBegan(0, 300, 20);
            director()->handleTouchEnded(0, 300, 20);
        }
        frames(181);
        // The front plane starts with its top 240 points down and ends over the design area.
        EXPECT_FLOAT_EQ(menu->introValue, touched ? 1.f : 0.5f);
        EXPECT_FLOAT_EQ(menu->frontPlane->getPositionY(), touched ? 0.f : 120.f);
        EXPECT_FLOAT_EQ(menu->backPlane->getPositionY(), touched ? 0.f : 75.f);
        menu->removeFromParent();
        frames(1);
    }
}

TEST_F(GameMenuTest, StarsDriftLeftAndComeBack) {
    fakeMenuPictures();
    makeMenu();
    EXPECT_EQ(menu->stars[0].x, 640);
    EXPECT_EQ(menu->stars[4].x, 640 + 1280 + 960);
    frames(1058);
    EXPECT_EQ(menu->stars[0].x, 640 - 2 * 1058);
    EXPECT_EQ(menu->stars[1].x, 640 + 320 + 1280 + 960 - 3 * 1058);
    frames(1);
    EXPECT_EQ(menu->stars[0].x, 640);
}

TEST_F(GameMenuTest, OverlayLeavesWithTheMenu) {
    fakeMenuPictures();
    makeMenu();
    DataArchive::sharedInstance()->artworkLocked[0] = false;
    tap(40, 228);
    tap(35, 60);
    ASSERT_TRUE(menu->overlayLayer->isVisible());
    platform::RefPtr<platform::Layer> overlay = menu->overlayLayer;
    menu->removeFromParent();
    EXPECT_EQ(overlay->getParent(), nullptr);
    frames(1);
}

TEST_F(GameMenuTest, RunsWithoutAnyPicture) {
    setSlots(false, false, false);
    makeMenu();
    ASSERT_NE(menu, nullptr);
    // Taps everywhere, over and over, in every panel state the taps reach.
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y <= 240; y += 10)
            for (int x = 0; x <= 320; x += 10) tap(static_cast<float>(x), static_cast<float>(y));
    frames(400);
    EXPECT_GE(Game::currentSlot, 0);
    EXPECT_LE(Game::currentSlot, 2);
    EXPECT_EQ(menu->frontPlane.get(), nullptr);
    // The buttons keep their placeholder size: the taps reached the erase popups' OK, which erased
    // a slot.
    EXPECT_TRUE(std::filesystem::exists(file("game.dat")) || std::filesystem::exists(file("ame.dat")) ||
                std::filesystem::exists(file("me.dat")));
}

// Without their pictures the five buttons are placed and hit-tested at the placeholder size, which is
// the size the generated pack draws them at.
TEST_F(GameMenuTest, MissingButtonsTakeTapsAtTheirPlaceholderSize) {
    setSlots(true, true, true);
    makeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->loadPos.y, 240.f - GameMenu::BUTTON_PLACEHOLDER_SIZE.height - 1.f);
    EXPECT_EQ(menu->okPos.x, 150.f - GameMenu::BUTTON_PLACEHOLDER_SIZE.width);
    tap(210.f, 227.f);  // the middle of the load button
    EXPECT_TRUE(menu->loadOpen);
    tap(140.f, 228.f);  // the middle of the new game button
    EXPECT_TRUE(menu->launching);
    EXPECT_EQ(Game::currentSlot, 0);
}
