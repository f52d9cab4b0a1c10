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
#include "shared/LayoutBox.h"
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
    // The placeholder keeps a button touchable without its picture, because inButton() tests
    // against this size.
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
    // With 3 cells of 40, offset 100 gives 2.5 and so cell 2, while offset 120 gives 3 and is
    // pulled back to 2. cellSize must not be 0; callers first test that the point is strictly
    // within the panel, which a panel of no size never passes.
    const int i = static_cast<int>(std::floor(offset / cellSize));
    return std::clamp(i, 0, count - 1);
}

// The y that puts a piece of `size` on the bottom edge of the design area, `lift` points above it.
float onBottom(platform::Size size, float lift) {
    return placement::DESIGN_SIZE.height - size.height - lift;
}

// The panel's close mark: within 15 points of its top-right corner.
bool onCloseMark(platform::Vec2 p, const placement::LayoutBox& b) {
    return b.right() - 15.f < p.x && p.x < b.right() + 15.f && b.top() - 15.f < p.y && p.y < b.top() + 15.f;
}

// How far below its place each plane of the landscape starts, before it rises.
constexpr float BACK_PLANE_DROP = 150.f;
constexpr float FRONT_PLANE_DROP = 240.f;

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

// Spreads the stars off to the right at uneven distances: star 0 starts at 640, star 1 at 640 +
// 320 + 1280 + 960 = 3200, and star 3 at 640 + 960 + 1280 = 2880.
float GameMenu::starStartX(int i) {
    return static_cast<float>(640 + 320 * i + (i % 2) * 1280 + (i % 3) * 960);
}

// Artworks are left out of this list, since openArtwork() loads each one on demand and drops its
// texture from the cache.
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

// Covers a menu destroyed without onExit() having run; the overlay belongs to the root scene and
// would otherwise stay there.
GameMenu::~GameMenu() {
    if (overlayLayer) overlayLayer->removeFromParent();
}

platform::Sprite* GameMenu::addPicture(const std::string& path) {
    platform::Sprite* sprite = platform::Sprite::create(path);
    if (sprite) addChild(sprite, 0);
    return sprite;
}

void GameMenu::place(platform::Sprite* sprite, platform::Vec2 at) const {
    placement::setAtPoint(sprite, at.x, at.y, layoutSize);
}

platform::Sprite* GameMenu::addPanel(const char* path) {
    platform::Sprite* panel = addPicture(path);
    place(panel, panelBox(panel).topLeft());
    showIf(panel, false);
    return panel;
}

placement::LayoutBox GameMenu::panelBox(const platform::Sprite* panel) {
    return placement::LayoutBox::centredInDesign(sizeOf(panel));
}

// The load panel drawn at half size under the erase popup: placed by its unscaled corner at
// smallFramePos, it shrinks about the centre of the whole panel's box there.
placement::LayoutBox GameMenu::smallStrip() const {
    const placement::LayoutBox panel = panelBox(saveFrame);
    const float centreY = smallFramePos.y + panel.size.height / 2.f;
    return placement::LayoutBox::centredOn({panel.centre.x, centreY}, panel.size).scaled(0.5f);
}

// The landscape `rise` of the way up (0 below the area, 1 in place).
void GameMenu::placeLandscape(float rise) {
    place(backPlane, {0.f, rise * BACK_PLANE_DROP - BACK_PLANE_DROP});
    place(frontPlane, {0.f, rise * FRONT_PLANE_DROP - FRONT_PLANE_DROP});
}

void GameMenu::placeStar(int i) {
    place(stars[i].sprite, {stars[i].x, static_cast<float>(10 + 20 * i)});
}

bool GameMenu::init() {
    if (!platform::Layer::init()) return false;
    layoutSize = placement::layoutSize();
    placement::fitToDesignArea(this, layoutSize);

    addOverlay();
    addLandscape();
    addNavBar();
    addPanels();
    DataArchive* data = DataArchive::sharedInstance();
    addThumbnails(*data);
    for (int k = 0; k < SLOT_COUNT; ++k) slotPourcent[k] = data->pourcent[k];
    addSlotRow(panelBox(saveFrame), 1.f, 2.f, slotPictures, slotGauges);
    addErasePopups();
    addSmallSlots();

    touchedOnce = launching = galleryOpen = loadOpen = false;
    erasePopupShown = confirmPopupShown = artworkShown = false;
    for (int k = 0; k < SLOT_COUNT; ++k) emptySlots[k] = data->slotEmpty[k];
    selectedSlot = selectedArtwork = 0;
    frameCount = launchFrames = 0;

    setTouchEnabled(true, 0, true);
    scheduleUpdate();
    return true;
}

// The black sheet over the whole window, on a hidden layer of the root scene: the artwork view.
void GameMenu::addOverlay() {
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    overlayLayer = platform::Layer::create();
    overlayLayer->setVisible(false);
    blackSprite = platform::Sprite::create(placement::BLACK_PICTURE);
    if (blackSprite) {
        const platform::Size s = blackSprite->getContentSize();
        if (s.width > 0.f && s.height > 0.f)
            blackSprite->setScale(std::max(win.width / s.width, win.height / s.height));
        blackSprite->setPosition(layoutSize.width * 0.5f, win.height * 0.5f);
        overlayLayer->addChild(blackSprite, 0);
    }
    if (MainScene::currentScene) MainScene::currentScene->addChild(overlayLayer, 1000);
}

// The two planes of the landscape, below the area until they rise, with the stars between them.
void GameMenu::addLandscape() {
    backPlane = addPicture(BACK_PLANE_PICTURE);
    for (int i = 0; i < STAR_COUNT; ++i) {
        stars[i].sprite = addPicture(STAR_PICTURE);
        stars[i].x = starStartX(i);
        placeStar(i);
    }
    frontPlane = addPicture(FRONT_PLANE_PICTURE);
    placeLandscape(0.f);
}

// The bar along the bottom of the area, and its three buttons standing on the bottom edge: the load
// and gallery buttons one point higher than new game.
void GameMenu::addNavBar() {
    navBar = addPicture(NAV_BAR_PICTURE);
    place(navBar, {0.f, onBottom(sizeOf(navBar), 0.f)});
    loadButton = addPicture(LOAD_PICTURE);
    loadPos = {180.f, onBottom(buttonSizeOf(loadButton), 1.f)};
    place(loadButton, loadPos);
    newGameButton = addPicture(NEW_GAME_PICTURE);
    newGamePos = {110.f, onBottom(buttonSizeOf(newGameButton), 0.f)};
    place(newGameButton, newGamePos);
    galleryButton = addPicture(GALLERY_PICTURE);
    galleryPos = {10.f, onBottom(buttonSizeOf(galleryButton), 1.f)};
    place(galleryButton, galleryPos);
}

// The gallery's and the load panel's frames, centred on the area, hidden until opened.
void GameMenu::addPanels() {
    galleryFrame = addPanel(GALLERY_FRAME_PICTURE);
    saveFrame = addPanel(SAVE_FRAME_PICTURE);
}

// The thumbnails in rows of six in the gallery frame: the first 15 points from its left edge and 13
// from its top, the next ones a cell and 15 points further across, a cell and 5 points further down.
void GameMenu::addThumbnails(const DataArchive& data) {
    const placement::LayoutBox frame = panelBox(galleryFrame);
    for (int i = 0; i < ARTWORK_COUNT; ++i) {
        lockedArtworks[i] = data.artworkLocked[i];
        platform::Sprite* thumb = addPicture(THUMBNAILS_PICTURE);
        thumbnails[i] = thumb;
        if (!thumb) continue;
        const platform::Size sheet = thumb->getContentSize();
        const platform::Size cell{sheet.width / GALLERY_COLUMNS, sheet.height / GALLERY_ROWS};
        const int column = lockedArtworks[i] ? GALLERY_COLUMNS - 1 : i % GALLERY_COLUMNS;
        const int row = lockedArtworks[i] ? GALLERY_ROWS - 1 : i / GALLERY_COLUMNS;
        thumb->setTextureRect(column * cell.width, row * cell.height, cell.width, cell.height);
        place(thumb, frame.gridCell(i % GALLERY_COLUMNS, i / GALLERY_COLUMNS,
                                    {cell.width + 15.f, cell.height + 5.f}, {15.f, 13.f}));
        thumb->setVisible(false);
    }
}

// The three slots across a frame drawn as `row`: each picture at `scale`, centred on a quarter line
// of the row and on its middle height, placed by its unscaled corner; its gauge at the same x,
// `gap` points under the picture as drawn.
void GameMenu::addSlotRow(const placement::LayoutBox& row, float scale, float gap,
                          platform::RefPtr<platform::Sprite>* pictures,
                          platform::RefPtr<platform::Sprite>* gauges) {
    for (int k = 0; k < SLOT_COUNT; ++k) {
        platform::Sprite* picture = addPicture(slotPicturePath(k));
        pictures[k] = picture;
        const auto box = placement::LayoutBox::centredOn(
            {row.columnLine(k + 1, SLOT_COUNT + 1), row.centre.y}, sizeOf(picture));
        if (picture) picture->setScale(scale);
        place(picture, box.topLeft());
        showIf(picture, false);
        gauges[k] = addGauge(k, scale, {box.left(), box.scaled(scale).bottom() + gap});
    }
}

// One row of the gauge sheet, slot k's completion.
platform::Sprite* GameMenu::addGauge(int slot, float scale, platform::Vec2 at) {
    platform::Sprite* gauge = addPicture(GAUGE_PICTURE);
    if (!gauge) return nullptr;
    const platform::Size sheet = gauge->getContentSize();
    const float rowHeight = sheet.height / GAUGE_ROWS;
    gauge->setScale(scale);
    gauge->setTextureRect(0.f, gaugeRow(slotPourcent[slot]) * rowHeight, sheet.width, rowHeight);
    place(gauge, at);
    gauge->setVisible(false);
    return gauge;
}

// The two erase popups centred on the area, and their OK and return buttons 10 points either side of
// the area's middle, 10 points below it.
void GameMenu::addErasePopups() {
    erasePopup = addPanel(ERASE_POPUP_PICTURE);
    confirmPopup = addPanel(CONFIRM_POPUP_PICTURE);
    const platform::Vec2 middle = placement::LayoutBox::centredInDesign(placement::DESIGN_SIZE).centre;
    okButton = addPicture(OK_PICTURE);
    okPos = {middle.x - 10.f - buttonSizeOf(okButton).width, middle.y + 10.f};
    place(okButton, okPos);
    showIf(okButton, false);
    returnButton = addPicture(RETURN_PICTURE);
    returnPos = {middle.x + 10.f, middle.y + 10.f};
    place(returnButton, returnPos);
    showIf(returnButton, false);
}

// The load panel at half size under the erase popups, its slots with it: the strip to pick the slot
// to erase.
void GameMenu::addSmallSlots() {
    smallSaveFrame = addPicture(SAVE_FRAME_PICTURE);
    if (smallSaveFrame) smallSaveFrame->setScale(0.5f);
    smallFramePos = {panelBox(saveFrame).left(), panelBox(erasePopup).bottom()};
    place(smallSaveFrame, smallFramePos);
    showIf(smallSaveFrame, false);
    addSlotRow(smallStrip(), 0.5f, 0.f, smallSlotPictures, smallSlotGauges);
}

void GameMenu::onExit() {
    // The overlay sits on the root scene, outside this layer: it goes with the menu.
    if (overlayLayer) overlayLayer->removeFromParent();
    platform::Layer::onExit();
}

void GameMenu::update(float) {
    introValue = placement::smoothStepLinear(0.f, 1.f, frameCount / 360.f);
    placeLandscape(introValue);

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
        placeStar(i);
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

// Must keep the same indices as button(), as inButton() pairs a position from here with a size
// from there.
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

// Visibility is not looked at, so OK and return also match while hidden; onTouchEnded() asks about
// them only while a popup is shown.
bool GameMenu::inButton(int index, platform::Vec2 p) const {
    const platform::Vec2& pos = buttonPos(index);
    const platform::Size s = buttonSizeOf(button(index));
    return p.x >= pos.x && p.x <= pos.x + s.width && p.y >= pos.y && p.y <= pos.y + s.height;
}

// With onlyUpToHit the buttons after the first hit keep their opacity; without it every button is
// set, which restores one the finger has slid off.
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

// artworkShown is set even when the picture cannot be loaded: the overlay is still made visible
// and the next touch closes it.
void GameMenu::openArtwork(int artwork) {
    artworkShown = true;
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    artworkSprite = platform::Sprite::create(artworkPath(artwork));
    if (artworkSprite) {
        const platform::Size s = artworkSprite->getContentSize();
        // The smaller ratio keeps the whole artwork in view: 640 by 400 in a layout of 320 by 240
        // scales by 0.5, giving 320 by 200.
        if (s.width > 0.f && s.height > 0.f)
            artworkSprite->setScale(std::min(layoutSize.height / s.height, layoutSize.width / s.width));
        if (overlayLayer) overlayLayer->addChild(artworkSprite);
        artworkSprite->setPosition(win.width * 0.5f, win.height * 0.5f);
        // Each artwork is read from its file every time it is opened.
        platform::Director::getInstance()->getTextureCache().removeTexture(artworkSprite->getTexture());
    }
    showIf(overlayLayer, true);
}

// Takes the first empty slot: with slot 0 filled and slot 1 empty, the game starts in slot 1. When
// none is empty nothing starts; the erase popup opens with slot 0 preselected.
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

    if (erasePopupShown) {
        if (inButton(4, p)) {
            erasePopupShown = false;
        } else if (inButton(3, p)) {
            erasePopupShown = false;
            confirmPopupShown = true;
        } else {
            // The strip of slots under the popup, in thirds across.
            const float top = panelBox(erasePopup).bottom();
            const placement::LayoutBox strip = smallStrip();
            if (p.y > top + 5.f && p.y <= top + 10.f + sizeOf(saveFrame).height && p.x > strip.left() &&
                p.x < strip.right())
                selectedSlot = cellIndex(p.x - strip.left(), strip.size.width / SLOT_COUNT, SLOT_COUNT);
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

    const placement::LayoutBox gallery = panelBox(galleryFrame);
    if (galleryOpen && onCloseMark(p, gallery)) {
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

    const placement::LayoutBox save = panelBox(saveFrame);
    if (loadOpen && onCloseMark(p, save)) {
        loadOpen = false;
        return;
    }

    if (galleryOpen && gallery.holds(p)) {
        const platform::Size cell{gallery.size.width / GALLERY_COLUMNS, gallery.size.height / GALLERY_ROWS};
        selectedArtwork = GALLERY_COLUMNS * cellIndex(p.y - gallery.top(), cell.height, GALLERY_ROWS) +
                          cellIndex(p.x - gallery.left(), cell.width, GALLERY_COLUMNS);
        if (selectedArtwork < ARTWORK_COUNT && !DataArchive::sharedInstance()->artworkLocked[selectedArtwork])
            openArtwork(selectedArtwork);
        return;
    }

    if (loadOpen && save.holds(p)) {
        const int k = cellIndex(p.x - save.left(), save.size.width / SLOT_COUNT, SLOT_COUNT);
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
