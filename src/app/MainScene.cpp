/*
 * Builds the game's root scene and moves it from screen to screen. The frame step in update checks
 * whether the active screen has timed out or asked to leave, and if so calls setScreen, which
 * records the wanted screen, starts the fade to black and has the next pictures prefetched. Once
 * the fade is done, changeGameScreen removes the old layer, empties the texture cache and installs
 * the new layer. These steps share the static pointers, and currentScene has to be set before a
 * MainScene is created, because init hangs its bands on it.
 */
#include "app/MainScene.h"

#include <algorithm>
#include <cmath>

#include "app/OrskSplash.h"
#include "app/QuorrinSplash.h"
#include "app/Title.h"
#include "audio/SFX.h"
#include "menu/GameMenu.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/TextureCache.h"
#include "save/DataArchive.h"
#include "save/SaveData.h"
#include "shared/Placement.h"
#include "story/Endings.h"
#include "story/Room.h"
#include "world/Game.h"

platform::Scene* MainScene::currentScene = nullptr;
MainScene* MainScene::mainScene = nullptr;
platform::Layer* MainScene::currentLayer = nullptr;
bool MainScene::quitScreen = false;
std::function<platform::Layer*(Screen)> MainScene::layerFactory = &MainScene::createScreenLayer;

platform::Layer* MainScene::createScreenLayer(Screen screen) {
    switch (screen) {
        case SCREEN_MAKER_SPLASH:
            return QuorrinSplash::create();
        case SCREEN_PARTNER_SPLASH:
            return OrskSplash::create();
        case SCREEN_TITLE:
            return Title::create();
        case SCREEN_MENU:
            return GameMenu::create();
        case SCREEN_ROOM:
            return Room::create();
        case SCREEN_GAME:
            return Game::create();
        case SCREEN_ENDINGS:
            return Endings::create();
    }
    return nullptr;
}

platform::Scene* MainScene::scene() {
    currentScene = nullptr;
    platform::Scene* root = platform::Scene::create();
    if (!root) return nullptr;
    currentScene = root;

    // init runs inside create and adds the side bands to currentScene, which is why the scene is
    // stored before this call. If create fails, the caller still gets a scene, but without a
    // screen.
    mainScene = MainScene::create();
    if (!mainScene) return root;

    installLayer(layerFactory(SCREEN_MAKER_SPLASH));
    mainScene->setLocalZOrder(Z_ORDER);
    root->addChild(mainScene, Z_ORDER);
    if (currentLayer) {
        // The splash stays hidden until the first update, whose maker splash case makes it
        // visible.
        currentLayer->setVisible(false);
        root->addChild(currentLayer, 0);
    }
    return root;
}

MainScene* MainScene::create() {
    return platform::Factory::autoreleased<MainScene>(&MainScene::init);
}

MainScene::~MainScene() {
    // A newer instance may have taken over the static pointers, or resetState may have cleared
    // them; the test keeps an older instance from wiping what is no longer its own.
    if (mainScene == this) {
        mainScene = nullptr;
        currentScene = nullptr;
        currentLayer = nullptr;
    }
}

bool MainScene::init() {
    if (!platform::Layer::init()) return false;
    fade = platform::RefPtr<FadeInOut>::adopt(FadeInOut::create());

    lateralLayer = platform::Layer::create();
    placement::fitToDesignArea(lateralLayer, placement::layoutSize());
    if (currentScene) currentScene->addChild(lateralLayer, LATERAL_Z_ORDER);
    coverBandsAboveAndBelow();

    leftBand.reset();
    rightBand.reset();
    activeScreen = SCREEN_MAKER_SPLASH;
    requestedScreen = SCREEN_MAKER_SPLASH;
    changingScreen = false;
    screenFrames = 0;

    // The music switch has to be loaded before playBGM below, which starts the track and then
    // pauses it when bgmOn is false.
    loadDatasArchive();

    if (fade) fade->fadeOut(FIRST_REVEAL_FRAMES);
    SFX::volumeUp();
    SFX::playBGM(SFX::BGM_CITY);

    setKeypadEnabled(true);
    scheduleUpdate();
    return true;
}

// On the menu, the room, play and the endings, a null layer makes the next update move on, as
// leaveRequested then holds. The splashes and the title do not read the flag and still wait out
// their frames.
void MainScene::installLayer(platform::Layer* layer) {
    currentLayer = layer;
    if (!layer) quitScreen = true;
}

void MainScene::loadDatasArchive() {
    SaveData::shareData()->readDataArchive();
    const DataArchive* data = DataArchive::sharedInstance();
    SFX::bgmOn = data->bgmOn != 0;
    SFX::sfxOn = data->sfxOn != 0;
}

void MainScene::update(float) {
    switch (activeScreen) {
        case SCREEN_MAKER_SPLASH:
            if (currentLayer && !currentLayer->isVisible()) currentLayer->setVisible(true);
            // Tested for equality because the count keeps rising during the fade, and a >= would
            // call setScreen again on each of those frames. After init the count starts at 0, so
            // the first splash asks to leave on its 241st update; a later screen is installed
            // within an update that still adds 1, so it asks one update sooner.
            if (screenFrames == TIMED_SCREEN_FRAMES) setScreen(SCREEN_PARTNER_SPLASH);
            break;
        case SCREEN_PARTNER_SPLASH:
            if (screenFrames == TIMED_SCREEN_FRAMES) setScreen(SCREEN_MENU);
            break;
        case SCREEN_MENU:
            if (leaveRequested()) {
                const DataArchive* data = DataArchive::sharedInstance();
                const int slot = Game::currentSlot;
                // An empty or completed slot starts a new story through the room and the title; a
                // slot in progress goes straight to play.
                const bool newGame = data->slotEmpty[slot] || data->gameCompleted[slot];
                setScreen(newGame ? SCREEN_ROOM : SCREEN_GAME);
            }
            break;
        case SCREEN_ROOM:
            if (leaveRequested()) setScreen(SCREEN_TITLE);
            break;
        case SCREEN_TITLE:
            if (screenFrames == TIMED_SCREEN_FRAMES) setScreen(SCREEN_GAME);
            break;
        case SCREEN_GAME:
            // The bands of the play layer's world, rebuilt every frame (world 4 shares world 3's).
            if (const auto* game = dynamic_cast<const Game*>(currentLayer))
                changeLateralLayer(worldBandPicture(game->world));
            if (leaveRequested()) {
                // The last quest's closing leads to the endings; any other way out, to the menu.
                const auto* game = dynamic_cast<const Game*>(currentLayer);
                setScreen(game && game->leavesForEndings() ? SCREEN_ENDINGS : SCREEN_MENU);
            }
            break;
        case SCREEN_ENDINGS:
            if (leaveRequested()) setScreen(SCREEN_MAKER_SPLASH);
            break;
    }

    if (changingScreen && fade && fade->fadeDone) changeGameScreen();

    SFX::sharedInstance();
    SFX::updateVolume();

    ++screenFrames;
}

// activeScreen stays as it is until the swap, so during the fade update and the back key still
// serve the outgoing screen. changingScreen holds back further leave requests meanwhile.
void MainScene::setScreen(Screen screen) {
    changingScreen = true;
    requestedScreen = screen;
    if (fade) fade->fadeIn(CHANGE_FADE_FRAMES);

    // Fade the music out when the change ends it: the title's music carries on into play, the
    // endings keep theirs, and the splashes and the menu share one track.
    const Screen from = activeScreen;
    // For example, menu to play fades the music out, while title to play and play to the endings
    // do not. changeGameScreen relies on this: where the music was faded out it calls volumeUp for
    // the new track, except on entering play.
    const bool endsMusic = screen == SCREEN_ROOM || screen == SCREEN_TITLE ||
                           (screen == SCREEN_GAME && from != SCREEN_TITLE) ||
                           (screen == SCREEN_MAKER_SPLASH && from == SCREEN_ENDINGS) ||
                           (from == SCREEN_GAME && screen != SCREEN_ENDINGS);
    if (endsMusic) SFX::volumeDown();
    platform::Director::getInstance()->getTextureCache().prefetch(screenPictures(screen));
}

const char* MainScene::worldBandPicture(int world) {
    // World 4 is clamped to 3 and reads index 2; a world below 1 reads index 0, so the index stays
    // inside the array.
    return WORLD_BAND_PICTURES[std::size_t(std::clamp(world, 1, 3) - 1)];
}

// The band chosen here has to match the one changeGameScreen sets for the same screen, or the
// picture prefetched is not the one opened.
std::vector<std::string> MainScene::screenPictures(Screen screen) {
    std::vector<std::string> paths;
    const char* band = nullptr;
    switch (screen) {
        case SCREEN_MAKER_SPLASH:
            paths = QuorrinSplash::pictures();
            break;
        case SCREEN_PARTNER_SPLASH:
            paths = OrskSplash::pictures();
            break;
        case SCREEN_MENU:
            paths = GameMenu::pictures();
            band = MENU_BAND_PICTURE;
            break;
        case SCREEN_ROOM:
            paths = Room::pictures();
            band = MENU_BAND_PICTURE;
            break;
        case SCREEN_TITLE:
            paths = Title::pictures();
            break;
        case SCREEN_GAME: {
            Game::ScreenFacts facts;
            const int first = Game::firstScreen(facts);
            paths = Game::layerPictures();
            for (const std::string& path : Game::screenPictures(first, facts))
                if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
            band = worldBandPicture(PathsLevels::worldOfScreen(first));
            break;
        }
        case SCREEN_ENDINGS:
            paths = Endings::phasePictures(1);
            band = MENU_BAND_PICTURE;
            break;
    }
    if (band) paths.push_back(band);
    return paths;
}

void MainScene::changeGameScreen() {
    if (auto* game = dynamic_cast<Game*>(currentLayer); game && activeScreen == SCREEN_GAME)
        game->releaseDatas();
    if (currentLayer) {
        currentLayer->removeFromParent();
        currentLayer = nullptr;
    }

    platform::TextureCache& textures = platform::Director::getInstance()->getTextureCache();
    // The cache is emptied between the two screens, when the old layer has left the scene and the
    // new one has not yet opened its pictures. Later, it would drop entries just loaded.
    textures.removeUnusedTextures();
    textures.removeAllTextures();
    textures.purge();

    platform::Layer* layer = nullptr;
    switch (requestedScreen) {
        case SCREEN_MAKER_SPLASH:
            SFX::volumeUp();
            SFX::playBGM(SFX::BGM_CITY);
            layer = layerFactory(SCREEN_MAKER_SPLASH);
            changeLateralLayer(nullptr);
            break;
        case SCREEN_PARTNER_SPLASH:
            SFX::playBGM(SFX::BGM_CITY);
            layer = layerFactory(SCREEN_PARTNER_SPLASH);
            changeLateralLayer(nullptr);
            break;
        case SCREEN_MENU:
            // The way back from play has faded the music out. From the partner splash the same
            // track is already running, and volumeUp would restart its fade from silence.
            if (activeScreen == SCREEN_GAME) SFX::volumeUp();
            SFX::playBGM(SFX::BGM_CITY);
            layer = layerFactory(SCREEN_MENU);
            changeLateralLayer(MENU_BAND_PICTURE);
            break;
        case SCREEN_ROOM:
            SFX::volumeUp();
            SFX::playBGM(SFX::BGM_ROOM);
            layer = layerFactory(SCREEN_ROOM);
            changeLateralLayer(MENU_BAND_PICTURE);
            break;
        case SCREEN_TITLE:
            SFX::volumeUp();
            SFX::playBGM(SFX::BGM_LEAVES_AND_GRASS);
            layer = layerFactory(SCREEN_TITLE);
            changeLateralLayer(nullptr);
            break;
        case SCREEN_GAME:
            // The bands stay until the next frame's step sets the world's.
            layer = layerFactory(SCREEN_GAME);
            break;
        case SCREEN_ENDINGS:
            layer = layerFactory(SCREEN_ENDINGS);
            changeLateralLayer(MENU_BAND_PICTURE);
            break;
    }
    if (layer && currentScene) currentScene->addChild(layer, 0);

    // Cleared before installLayer, which raises it again for a null layer; clearing it afterwards
    // would lose that request.
    quitScreen = false;
    installLayer(layer);
    activeScreen = requestedScreen;
    changingScreen = false;
    screenFrames = 0;
    if (fade) fade->fadeOut(CHANGE_FADE_FRAMES);
}

void MainScene::changeLateralLayer(const char* path) {
    if (!lateralLayer) return;
    // The same picture again (on every frame of play, and across a change that keeps it): the new
    // sprites share the old ones' texture, so it is not decoded again after the cache was emptied.
    platform::RefPtr<platform::Texture> same;
    if (path && leftBand && leftBand->getTexture() && leftBand->getTexture()->path() == path)
        same = leftBand->getTexture();
    // The reference in same keeps the texture alive while the old sprites that used it go.
    lateralLayer->removeAllChildren();
    leftBand.reset();
    rightBand.reset();
    if (!path) {
        fillMarginsWithBand();
        return;
    }

    leftBand = same ? platform::Sprite::createWithTexture(same) : platform::Sprite::create(path);
    rightBand = same ? platform::Sprite::createWithTexture(same) : platform::Sprite::create(path);
    const platform::Size layout = placement::layoutSize();
    if (leftBand) {
        // The left band starts its own width to the left of the design area and the right one at
        // the area's right edge, so both touch it without overlapping.
        placement::setAtPoint(leftBand, -leftBand->getContentSize().width, 0.f, layout);
        lateralLayer->addChild(leftBand);
    }
    if (rightBand) {
        placement::setAtPoint(rightBand, placement::DESIGN_SIZE.width, 0.f, layout);
        lateralLayer->addChild(rightBand);
    }
    fillMarginsWithBand();
}

void MainScene::fillMarginsWithBand() {
    if (!marginBands) return;
    marginBands->removeAllChildren();
    // changeLateralLayer clears leftBand for a null path, so a screen without bands ends here with
    // the old tiles already removed.
    platform::Texture* texture = leftBand ? leftBand->getTexture() : nullptr;
    if (!texture) return;
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    const float margin = (win.height - placement::layoutSize().height) / 2.f;
    const platform::Size picture = leftBand->getContentSize();
    if (!(margin > 0.f) || !(picture.width > 0.f && picture.height > 0.f)) return;
    // With a picture 480 high and a margin of 100, shown is 100: the top tile takes rows 0 to 100
    // and the bottom one rows 380 to 480, both at scale 1. With a margin of 600, shown is 480 and
    // the whole picture is stretched by 1.25.
    const float shown = std::min(margin, picture.height);
    // Rounded up so that the last tile reaches the window's edge: a width of 1000 and a picture
    // 300 wide give 4 tiles.
    const int across = static_cast<int>(std::ceil(win.width / picture.width));
    for (int i = 0; i < across; ++i) {
        const float centreX = (static_cast<float>(i) + 0.5f) * picture.width;
        // Window points have their origin at the bottom left: the first is the bottom band.
        for (const bool top : {false, true}) {
            platform::Sprite* tile = platform::Sprite::createWithTexture(texture);
            if (!tile) return;
            tile->setTextureRect(0.f, top ? 0.f : picture.height - shown, picture.width, shown);
            tile->setScaleY(margin / shown);
            tile->setPosition(centreX, top ? win.height - margin / 2.f : margin / 2.f);
            marginBands->addChild(tile);
        }
    }
}

void MainScene::coverBandsAboveAndBelow() {
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    const float band = (win.height - placement::layoutSize().height) / 2.f;
    if (!(band > 0.f) || !currentScene) return;
    coverLayer = platform::Layer::create();
    for (const float centreY : {band / 2.f, win.height - band / 2.f}) {
        platform::Sprite* cover = platform::Sprite::create(placement::BLACK_PICTURE);
        if (!cover) break;
        const platform::Size s = cover->getContentSize();
        if (!(s.width > 0.f && s.height > 0.f)) break;
        // Dividing by the picture's own size makes the cover fill the window's width and the
        // band's height whatever the picture measures.
        cover->setScaleX(win.width / s.width);
        cover->setScaleY(band / s.height);
        cover->setPosition(win.width / 2.f, centreY);
        coverLayer->addChild(cover);
    }
    marginBands = platform::Node::create();
    coverLayer->addChild(marginBands);
    currentScene->addChild(coverLayer, LATERAL_Z_ORDER);
}

// The play screen's back key, while the player has control: it brings the option bar out, then
// asks whether to quit, then confirms as the box's OK button does (the play layer leaves on its
// next frame).
void MainScene::backKeyInPlay() {
    auto* game = dynamic_cast<Game*>(currentLayer);
    if (!game || !game->interface || !game->inputEnabled) return;
    // The step is read from the interface on every press and not counted here, so once
    // quitPopupShown is down again the next press asks anew.
    Interface* hud = game->interface;
    if (!hud->menuShown)
        hud->showMenu();
    else if (hud->quitPopupShown)
        hud->confirmQuit();
    else
        hud->showPopupQuit();
}

void MainScene::onBackKey() {
    switch (activeScreen) {
        case SCREEN_MAKER_SPLASH:
        case SCREEN_PARTNER_SPLASH:
        case SCREEN_MENU:
            platform::Director::getInstance()->end();
            break;
        case SCREEN_GAME:
            backKeyInPlay();
            break;
        case SCREEN_ROOM:
        case SCREEN_TITLE:
        case SCREEN_ENDINGS:
            break;
    }
}

// Drops the pointers without destroying anything. A MainScene destroyed later no longer equals
// mainScene, so its destructor leaves these values alone.
void MainScene::resetState() {
    currentScene = nullptr;
    mainScene = nullptr;
    currentLayer = nullptr;
    quitScreen = false;
}
