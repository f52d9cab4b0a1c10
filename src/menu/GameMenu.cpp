#include "menu/GameMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/MainScene.h"
#include "audio/SFX.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/Scene.h"
#include "platform/TextureCache.h"
#include "platform/Touch.h"
#include "save/DataArchive.h"
#include "save/SaveData.h"
#include "shared/Placement.h"
#include "world/Game.h"

bool GameMenu::colorOn = false;
bool GameMenu::maskOn = false;

void GameMenu::resetState() {
    colorOn = false;
    maskOn = false;
}

namespace {

// A missing picture measures (0, 0).
platform::Size sizeOf(const platform::Sprite* sprite) {
    return sprite ? sprite->getContentSize() : platform::Size{};
}

// A button's size: its picture's, or the placeholder size when the picture is missing.
platform::Size buttonSizeOf(const platform::Sprite* sprite) {
    return sprite ? sprite->getContentSize() : GameMenu::BUTTON_PLACEHOLDER_SIZE;
}

void showIf(platform::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void dimTo(platform::Node* node, std::uint8_t opacity) {
    if (node) node->setOpacity(opacity);
}

// floor of a cell index, kept inside 0..count-1 so that a point on the last border of a panel
// (rounding) never names a cell past the end.
int cellIndex(float offset, float cellSize, int count) {
    const int i = static_cast<int>(std::floor(offset / cellSize));
    return std::clamp(i, 0, count - 1);
}

// The edges of a panel of `size` centred on the design area.
struct PanelBox {
    float left, top, right, bottom;
};

PanelBox centredBox(platform::Size size) {
    return {160.f - size.width / 2.f, 120.f - size.height / 2.f, 160.f + size.width / 2.f,
            120.f + size.height / 2.f};
}

bool inside(platform::Vec2 p, const PanelBox& b) {
    return b.left < p.x && p.x < b.right && b.top < p.y && p.y < b.bottom;
}

// The panel's close mark: within 15 points of its top-right corner.
bool onCloseMark(platform::Vec2 p, const PanelBox& b) {
    return b.right - 15.f < p.x && p.x < b.right + 15.f && b.top - 15.f < p.y && p.y < b.top + 15.f;
}

}  // namespace

std::string GameMenu::slotPicturePath(int slot) {
    char path[64];
    std::snprintf(path, sizeof path, "Images/ecrantitre/save%d.png", slot + 1);
    return path;
}

std::string GameMenu::artworkPath(int artwork) {
    char path[64];
    std::snprintf(path, sizeof path, "Images/artworks/artwork%d.jpg", artwork + 1);
    return path;
}

int GameMenu::gaugeRow(int pourcent) {
    return std::clamp(pourcent, 0, GAUGE_ROWS - 1);
}

float GameMenu::starStartX(int i) {
    return static_cast<float>(640 + 320 * i + (i % 2) * 1280 + (i % 3) * 960);
}

std::vector<std::string> GameMenu::pictures() {
    std::vector<std::string> paths = {placement::BLACK_PICTURE, BACK_PLANE_PICTURE, STAR_PICTURE,
                                      FRONT_PLANE_PICTURE,      NAV_BAR_PICTURE,    LOAD_PICTURE,
                                      NEW_GAME_PICTURE,         GALLERY_PICTURE,    GALLERY_FRAME_PICTURE,
                                      SAVE_FRAME_PICTURE,       THUMBNAILS_PICTURE};
    for (int k = 0; k < SLOT_COUNT; ++k) paths.push_back(slotPicturePath(k));
    for (const char* path :
         {GAUGE_PICTURE, ERASE_POPUP_PICTURE, CONFIRM_POPUP_PICTURE, OK_PICTURE, RETURN_PICTURE})
        paths.push_back(path);
    return paths;
}

GameMenu* GameMenu::create() {
    return platform::Factory::autoreleased<GameMenu>(&GameMenu::init);
}

GameMenu::~GameMenu() {
    if (overlayLayer) overlayLayer->removeFromParent();
}

platform::Sprite* GameMenu::addPicture(const std::string& path) {
    platform::Sprite* sprite = platform::Sprite::create(path);
    if (sprite) addChild(sprite, 0);
    return sprite;
}

void GameMenu::place(platform::Sprite* sprite, float x, float y) const {
    placement::setAtPoint(sprite, x, y, layoutSize);
}

bool GameMenu::init() {
    if (!platform::Layer::init()) return false;
    platform::Director* director = platform::Director::getInstance();
    const platform::Size win = director->getWinSize();
    layoutSize = placement::layoutSize();
    const float W = layoutSize.width;

    placement::fitToDesignArea(this, layoutSize);

    overlayLayer = platform::Layer::create();
    overlayLayer->setVisible(false);
    blackSprite = platform::Sprite::create(placement::BLACK_PICTURE);
    if (blackSprite) {
        const platform::Size s = blackSprite->getContentSize();
        if (s.width > 0.f && s.height > 0.f)
            blackSprite->setScale(std::max(win.width / s.width, win.height / s.height));
        blackSprite->setPosition(W * 0.5f, win.height * 0.5f);
        overlayLayer->addChild(blackSprite, 0);
    }
    if (MainScene::currentScene) MainScene::currentScene->addChild(overlayLayer, 1000);

    backPlane = addPicture(BACK_PLANE_PICTURE);
    place(backPlane, 0.f, -150.f);

    for (int i = 0; i < STAR_COUNT; ++i) {
        stars[i].sprite = addPicture(STAR_PICTURE);
        stars[i].x = starStartX(i);
        place(stars[i].sprite, stars[i].x, static_cast<float>(10 + 20 * i));
    }

    frontPlane = addPicture(FRONT_PLANE_PICTURE);
    place(frontPlane, 0.f, -240.f);

    navBar = addPicture(NAV_BAR_PICTURE);
    place(navBar, 0.f, 240.f - sizeOf(navBar).height);

    loadButton = addPicture(LOAD_PICTURE);
    loadPos = {180.f, 240.f - buttonSizeOf(loadButton).height - 1.f};
    place(loadButton, loadPos.x, loadPos.y);
    newGameButton = addPicture(NEW_GAME_PICTURE);
    newGamePos = {110.f, 240.f - buttonSizeOf(newGameButton).height};
    place(newGameButton, newGamePos.x, newGamePos.y);
    galleryButton = addPicture(GALLERY_PICTURE);
    galleryPos = {10.f, 240.f - buttonSizeOf(galleryButton).height - 1.f};
    place(galleryButton, galleryPos.x, galleryPos.y);

    galleryFrame = addPicture(GALLERY_FRAME_PICTURE);
    const platform::Size gallery = sizeOf(galleryFrame);
    place(galleryFrame, 160.f - gallery.width / 2.f, 120.f - gallery.height / 2.f);
    showIf(galleryFrame, false);
    saveFrame = addPicture(SAVE_FRAME_PICTURE);
    const platform::Size save = sizeOf(saveFrame);
    place(saveFrame, 160.f - save.width / 2.f, 120.f - save.height / 2.f);
    showIf(saveFrame, false);

    DataArchive* data = DataArchive::sharedInstance();
    for (int i = 0; i < ARTWORK_COUNT; ++i) {
        lockedArtworks[i] = data->artworkLocked[i];
        platform::Sprite* thumb = addPicture(THUMBNAILS_PICTURE);
        thumbnails[i] = thumb;
        if (!thumb) continue;
        const platform::Size sheet = thumb->getContentSize();
        const float cellW = sheet.width / GALLERY_COLUMNS;
        const float cellH = sheet.height / GALLERY_ROWS;
        const int column = lockedArtworks[i] ? GALLERY_COLUMNS - 1 : i % GALLERY_COLUMNS;
        const int row = lockedArtworks[i] ? GALLERY_ROWS - 1 : i / GALLERY_COLUMNS;
        thumb->setTextureRect(column * cellW, row * cellH, cellW, cellH);
        place(thumb, 160.f - gallery.width / 2.f + (i % GALLERY_COLUMNS) * (cellW + 15.f) + 15.f,
              120.f - gallery.height / 2.f + (i / GALLERY_COLUMNS) * (cellH + 5.f) + 13.f);
        thumb->setVisible(false);
    }

    for (int k = 0; k < SLOT_COUNT; ++k) {
        slotPourcent[k] = data->pourcent[k];
        platform::Sprite* picture = addPicture(slotPicturePath(k));
        slotPictures[k] = picture;
        const platform::Size ps = sizeOf(picture);
        const float x = 160.f - save.width / 2.f + (k + 1) * save.width / 4.f - ps.width / 2.f;
        place(picture, x, 120.f - ps.height / 2.f);
        showIf(picture, false);
        platform::Sprite* gauge = addPicture(GAUGE_PICTURE);
        slotGauges[k] = gauge;
        if (gauge) {
            const platform::Size gs = gauge->getContentSize();
            const float rowHeight = gs.height / GAUGE_ROWS;
            gauge->setTextureRect(0.f, gaugeRow(slotPourcent[k]) * rowHeight, gs.width, rowHeight);
            place(gauge, x, 120.f + ps.height / 2.f + 2.f);
            gauge->setVisible(false);
        }
    }

    erasePopup = addPicture(ERASE_POPUP_PICTURE);
    const platform::Size erase = sizeOf(erasePopup);
    place(erasePopup, 160.f - erase.width / 2.f, 120.f - erase.height / 2.f);
    showIf(erasePopup, false);
    confirmPopup = addPicture(CONFIRM_POPUP_PICTURE);
    const platform::Size confirm = sizeOf(confirmPopup);
    place(confirmPopup, 160.f - confirm.width / 2.f, 120.f - confirm.height / 2.f);
    showIf(confirmPopup, false);
    okButton = addPicture(OK_PICTURE);
    okPos = {150.f - buttonSizeOf(okButton).width, 130.f};
    place(okButton, okPos.x, okPos.y);
    showIf(okButton, false);
    returnButton = addPicture(RETURN_PICTURE);
    returnPos = {170.f, 130.f};
    place(returnButton, returnPos.x, returnPos.y);
    showIf(returnButton, false);

    smallSaveFrame = addPicture(SAVE_FRAME_PICTURE);
    if (smallSaveFrame) smallSaveFrame->setScale(0.5f);
    smallFramePos = {160.f - save.width / 2.f, 120.f + erase.height / 2.f};
    place(smallSaveFrame, smallFramePos.x, smallFramePos.y);
    showIf(smallSaveFrame, false);
    for (int k = 0; k < SLOT_COUNT; ++k) {
        platform::Sprite* picture = addPicture(slotPicturePath(k));
        smallSlotPictures[k] = picture;
        const platform::Size ps = sizeOf(picture);
        const float x = 160.f - save.width / 4.f + (k + 1) * save.width / 8.f - ps.width / 2.f;
        if (picture) picture->setScale(0.5f);
        place(picture, x, smallFramePos.y + save.height / 2.f - ps.height / 2.f);
        showIf(picture, false);
        platform::Sprite* gauge = addPicture(GAUGE_PICTURE);
        smallSlotGauges[k] = gauge;
        if (gauge) {
            const platform::Size gs = gauge->getContentSize();
            const float rowHeight = gs.height / GAUGE_ROWS;
            gauge->setScale(0.5f);
            gauge->setTextureRect(0.f, gaugeRow(slotPourcent[k]) * rowHeight, gs.width, rowHeight);
            place(gauge, x, smallFramePos.y + save.height / 2.f + ps.height / 4.f);
            gauge->setVisible(false);
        }
    }

    touchedOnce = launching = galleryOpen = loadOpen = false;
    erasePopupShown = confirmPopupShown = artworkShown = false;
    for (int k = 0; k < SLOT_COUNT; ++k) emptySlots[k] = data->slotEmpty[k];
    selectedSlot = selectedArtwork = 0;
    frameCount = launchFrames = 0;

    setTouchEnabled(true, 0, true);
    scheduleUpdate();
    return true;
}

void GameMenu::onExit() {
    // The overlay sits on the root scene, outside this layer: it goes with the menu.
    if (overlayLayer) overlayLayer->removeFromParent();
    platform::Layer::onExit();
}

void GameMenu::update(float) {
    introValue = placement::smoothStepLinear(0.f, 1.f, frameCount / 360.f);
    place(backPlane, 0.f, introValue * 150.f - 150.f);
    place(frontPlane, 0.f, introValue * 240.f - 240.f);

    if (launching) {
        const float zoom = 1.f + placement::smoothStepLinear(0.f, 1.f, launchFrames / 240.f);
        for (platform::Sprite* plane : {backPlane.get(), frontPlane.get()}) {
            if (!plane) continue;
            plane->setScaleX(zoom);
            plane->setScaleY(zoom);
        }
        if (launchFrames == 120) MainScene::quitScreen = true;
        ++launchFrames;
    }

    showIf(galleryFrame, galleryOpen);
    for (auto& thumb : thumbnails) showIf(thumb, galleryOpen);
    showIf(saveFrame, loadOpen);
    for (int k = 0; k < SLOT_COUNT; ++k) {
        showIf(slotPictures[k], loadOpen);
        showIf(slotGauges[k], loadOpen);
        std::uint8_t opacity = emptySlots[k] ? 125 : 255;
        if (MainScene::quitScreen && !launching && k == selectedSlot) opacity = 200;
        dimTo(slotPictures[k], opacity);
    }

    const bool popup = erasePopupShown || confirmPopupShown;
    showIf(erasePopup, erasePopupShown);
    showIf(confirmPopup, confirmPopupShown);
    showIf(smallSaveFrame, popup);
    for (int k = 0; k < SLOT_COUNT; ++k) {
        showIf(smallSlotPictures[k], popup);
        showIf(smallSlotGauges[k], popup);
        dimTo(smallSlotPictures[k], k == selectedSlot ? 120 : 255);
    }
    showIf(okButton, popup);
    showIf(returnButton, popup);

    for (int i = 0; i < STAR_COUNT; ++i) {
        Star& star = stars[i];
        star.x -= static_cast<float>(i % 3 + 2);
        if (star.x < (320 * i - 1920) / 1.3) star.x = starStartX(i);
        place(star.sprite, star.x, static_cast<float>(10 + 20 * i));
    }

    ++frameCount;
    if (touchedOnce && frameCount < 360) ++frameCount;
}

platform::Vec2 GameMenu::designPoint(const platform::Touch* touch) const {
    return placement::touchToDesign(touch->getLocation(), this, layoutSize);
}

// Buttons in test order: new game, load, gallery, OK, return.
platform::Sprite* GameMenu::button(int index) const {
    switch (index) {
        case 0:
            return newGameButton;
        case 1:
            return loadButton;
        case 2:
            return galleryButton;
        case 3:
            return okButton;
        default:
            return returnButton;
    }
}

const platform::Vec2& GameMenu::buttonPos(int index) const {
    switch (index) {
        case 0:
            return newGamePos;
        case 1:
            return loadPos;
        case 2:
            return galleryPos;
        case 3:
            return okPos;
        default:
            return returnPos;
    }
}

bool GameMenu::inButton(int index, platform::Vec2 p) const {
    const platform::Vec2& pos = buttonPos(index);
    const platform::Size s = buttonSizeOf(button(index));
    return p.x >= pos.x && p.x <= pos.x + s.width && p.y >= pos.y && p.y <= pos.y + s.height;
}

void GameMenu::setButtonOpacities(platform::Vec2 p, bool onlyUpToHit) {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        const bool hit = inButton(i, p);
        dimTo(button(i), hit ? 100 : 255);
        if (hit && onlyUpToHit) return;
    }
}

// Once the menu has asked to leave, it takes no touch. The zoom before that still takes them.
bool GameMenu::inputBlocked() const {
    return MainScene::quitScreen;
}

bool GameMenu::onTouchBegan(platform::Touch* touch) {
    if (inputBlocked()) return false;
    setButtonOpacities(designPoint(touch), true);
    return true;
}

void GameMenu::onTouchMoved(platform::Touch* touch) {
    if (inputBlocked()) return;
    setButtonOpacities(designPoint(touch), false);
}

void GameMenu::onTouchCancelled(platform::Touch*) {
    for (int i = 0; i < BUTTON_COUNT; ++i) dimTo(button(i), 255);
}

void GameMenu::closeArtwork() {
    artworkShown = false;
    if (artworkSprite) {
        artworkSprite->removeFromParent();
        artworkSprite.reset();
    }
    showIf(overlayLayer, false);
}

void GameMenu::openArtwork(int artwork) {
    artworkShown = true;
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    artworkSprite = platform::Sprite::create(artworkPath(artwork));
    if (artworkSprite) {
        const platform::Size s = artworkSprite->getContentSize();
        if (s.width > 0.f && s.height > 0.f)
            artworkSprite->setScale(std::min(layoutSize.height / s.height, layoutSize.width / s.width));
        if (overlayLayer) overlayLayer->addChild(artworkSprite);
        artworkSprite->setPosition(win.width * 0.5f, win.height * 0.5f);
        // Each artwork is read from its file every time it is opened.
        platform::Director::getInstance()->getTextureCache().removeTexture(artworkSprite->getTexture());
    }
    showIf(overlayLayer, true);
}

void GameMenu::startNewGame() {
    loadOpen = false;
    galleryOpen = false;
    if (artworkShown) closeArtwork();
    for (int k = 0; k < SLOT_COUNT; ++k) {
        if (!emptySlots[k]) continue;
        SFX::playSFX(SFX::SFX_NEW_GAME);
        Game::currentSlot = k;
        launching = true;
        return;
    }
    erasePopupShown = true;
    selectedSlot = 0;
}

void GameMenu::onTouchEnded(platform::Touch* touch) {
    if (inputBlocked()) return;
    const platform::Vec2 p = designPoint(touch);
    for (int i = 0; i < BUTTON_COUNT; ++i) dimTo(button(i), 255);
    touchedOnce = true;

    if (artworkShown) {
        closeArtwork();
        return;
    }

    const platform::Size save = sizeOf(saveFrame);
    const platform::Size gallery = sizeOf(galleryFrame);

    if (erasePopupShown) {
        if (inButton(4, p)) {
            erasePopupShown = false;
        } else if (inButton(3, p)) {
            erasePopupShown = false;
            confirmPopupShown = true;
        } else {
            const float top = 120.f + sizeOf(erasePopup).height / 2.f;
            const float left = 160.f - save.width / 4.f;
            if (p.y > top + 5.f && p.y <= top + 10.f + save.height && p.x > left &&
                p.x < 160.f + save.width / 4.f)
                selectedSlot = cellIndex(p.x - left, save.width / 6.f, SLOT_COUNT);
        }
        return;
    }

    if (confirmPopupShown) {
        if (inButton(3, p)) {
            deleteSelectedSlot();
            confirmPopupShown = false;
            Game::currentSlot = selectedSlot;
            launching = true;
            SFX::playSFX(SFX::SFX_NEW_GAME);
        } else if (inButton(4, p)) {
            confirmPopupShown = false;
        }
        return;
    }

    if (inButton(0, p)) {
        startNewGame();
        return;
    }

    if (p.x < galleryPos.x + buttonSizeOf(galleryButton).width + 10.f && p.y > galleryPos.y - 10.f) {
        loadOpen = false;
        if (artworkShown) closeArtwork();
        galleryOpen = !galleryOpen;
        return;
    }

    const PanelBox galleryBox = centredBox(gallery);
    if (galleryOpen && onCloseMark(p, galleryBox)) {
        galleryOpen = false;
        return;
    }

    if (loadPos.x - 10.f < p.x && p.x < loadPos.x + buttonSizeOf(loadButton).width + 10.f &&
        p.y > loadPos.y - 10.f) {
        galleryOpen = false;
        if (artworkShown) closeArtwork();
        loadOpen = !loadOpen;
        return;
    }

    const PanelBox saveBox = centredBox(save);
    if (loadOpen && onCloseMark(p, saveBox)) {
        loadOpen = false;
        return;
    }

    if (galleryOpen && inside(p, galleryBox)) {
        selectedArtwork =
            GALLERY_COLUMNS * cellIndex(p.y - galleryBox.top, gallery.height / 4.f, GALLERY_ROWS) +
            cellIndex(p.x - galleryBox.left, gallery.width / 6.f, GALLERY_COLUMNS);
        if (selectedArtwork < ARTWORK_COUNT && !DataArchive::sharedInstance()->artworkLocked[selectedArtwork])
            openArtwork(selectedArtwork);
        return;
    }

    if (loadOpen && inside(p, saveBox)) {
        const int k = cellIndex(p.x - saveBox.left, save.width / 3.f, SLOT_COUNT);
        selectedSlot = k;
        Game::currentSlot = k;
        if (!emptySlots[k]) {
            SFX::playSFX(SFX::SFX_NEW_GAME);
            MainScene::quitScreen = true;
        }
    }
}

void GameMenu::deleteSelectedSlot() {
    SaveData::shareData()->eraseSlot(selectedSlot);
}

void GameMenu::setFullScreen(bool) {}
