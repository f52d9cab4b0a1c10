#include "world/Game.h"

#include <cstdio>

#include "app/MainScene.h"
#include "app/Placement.h"
#include "audio/SFX.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/TextureCache.h"

using platform::Sprite;
using platform::Vec2;

int Game::currentSlot = 0;

void Game::resetState() {
    currentSlot = 0;
}

namespace {

constexpr int kDecorZOrder = 0;
constexpr int kDecorBZOrder = 5;
constexpr int kDecorCZOrder = 20;
constexpr int kDarknessZOrder = 8;

}  // namespace

std::string Game::decorPath(int world, int numberInWorld, const char* suffix) {
    char name[64];
    std::snprintf(name, sizeof name, numberInWorld > 9 ? "m%d_%d%s.png" : "m%d_0%d%s.png", world,
                  numberInWorld, suffix);
    return std::string(DECOR_FOLDER) + name;
}

std::string Game::decorPathForScreen(int screen, const char* suffix) {
    return decorPath(PathsLevels::worldOfScreen(screen), PathsLevels::screenInWorld(screen), suffix);
}

bool Game::hasDecorB(int screen) {
    return screen == 13;
}

bool Game::hasDecorC(int screen) {
    switch (screen) {
        case 6:
        case 29:
        case 30:
        case 40:
        case 41:
        case 42:
        case 46:
        case 47:
        case 49:
        case 50:
        case 51:
        case 52:
        case 53:
        case 54:
        case 56:
        case 58:
        case 60:
        case 64:
        case 69:
            return true;
        default:
            return false;
    }
}

Game* Game::create() {
    return platform::Factory::autoreleased<Game>(&Game::init);
}

bool Game::init() {
    if (!platform::Layer::init()) return false;
    layoutSize = placement::layoutSize();
    placement::fitToDesignArea(this, layoutSize);
    setLocalZOrder(0);

    // The hint layer and the HUD layer sit above the play layer in the root scene.
    for (platform::RefPtr<platform::Layer>* extra : {&hintLayer, &hudLayer}) {
        *extra = platform::Layer::create();
        placement::fitToDesignArea(*extra, layoutSize);
        if (MainScene::currentScene) MainScene::currentScene->addChild(*extra, HUD_Z_ORDER);
    }
    hintLayer->setVisible(false);

    frameCount = 0;
    replayAfterEnding = gameCompleted = false;
    inputEnabled = true;
    introWorld1Pending = introWorld2Pending = introWorld3Pending = introWorld4Pending = true;
    tutoScreen5Done = tutoScreen16Done = tutoScreen15Done = tutoScreen9Done = false;
    world = screen = previousScreen = nextScreen = 1;

    player = platform::RefPtr<Player>::adopt(Player::create(this));
    if (!player) return false;
    player->position = {25.f, 148.f};

    darkness = Sprite::create(placement::BLACK_PICTURE);
    if (darkness) {
        darkness->setScale(100.f);
        placement::setAtPoint(darkness, 0.f, 0.f, layoutSize);
    }
    caveLight = Sprite::create(CAVE_LIGHT_PICTURE);
    if (caveLight) placement::setAtPoint(caveLight, 50.f, 142.f, layoutSize);
    caveLit = false;

    fade = platform::RefPtr<FadeInOut>::adopt(FadeInOut::create());
    if (!fade) return false;
    loadingSprite = Sprite::create(LOADING_PICTURE);
    if (loadingSprite) {
        const float s = layoutSize.height / placement::DESIGN_SIZE.height;
        const platform::Size size = loadingSprite->getContentSize();
        loadingSprite->setScale(s);
        loadingSprite->setPosition(layoutSize.width - 5.f - size.width * s, size.height * s + 5.f);
        loadingSprite->setVisible(false);
        fade->addChild(loadingSprite);
    }

    loadGame();
    player->resetSprites();
    setScreen(true);

    setTouchEnabled(true, 0, true);
    scheduleUpdate();
    return true;
}

Sprite* Game::screenSprite(const std::string& path, int zOrder) {
    Sprite* sprite = Sprite::create(path);
    if (!sprite) return nullptr;
    platform::Director::getInstance()->getTextureCache().removeTexture(sprite->getTexture());
    placement::setAtPoint(sprite, 0.f, 0.f, layoutSize);
    addChild(sprite, zOrder);
    return sprite;
}

void Game::setScreen(bool fromLoad) {
    if (!fromLoad) clearScreen();
    dropUnusedTextures();
    preparePondZoom();
    player->visible = true;
    loadDecor();
    addCaveDarkness();
    if (!fromLoad && !cutsceneTransition) walkIn();
    cutsceneTransition = false;
    arrivalEvents();
    exitTapped = false;
    if (!fromLoad) saveGame();  // every arrival on a screen is saved
    playScreenMusic();
}

void Game::clearScreen() {
    removeAllChildren();
    player->addShownSheet();
}

void Game::dropUnusedTextures() {
    platform::TextureCache& textures = platform::Director::getInstance()->getTextureCache();
    textures.removeUnusedTextures();
    textures.purge();
}

void Game::preparePondZoom() {
    if (screen != POND_SCREEN) return;
    zoomFrames = POND_ZOOM_FRAMES;
    zoomIn = false;
    baseScale = {getScaleX(), getScaleY()};
}

void Game::loadDecor() {
    const int k = screen - PathsLevels::screensByWorld[world - 1];
    decor = screenSprite(decorPath(world, k, ""), kDecorZOrder);
    decorB = hasDecorB(screen) ? screenSprite(decorPath(world, k, "_b"), kDecorBZOrder) : nullptr;
    decorC = hasDecorC(screen) ? screenSprite(decorPath(world, k, "_c"), kDecorCZOrder) : nullptr;
}

void Game::addCaveDarkness() {
    if (screen != CAVE_SCREEN) return;
    if (darkness && !caveLit) addChild(darkness, kDarknessZOrder);
    if (caveLit && caveLight) addChild(caveLight, kDarknessZOrder);
}

void Game::walkIn() {
    if (previousScreen == NO_PREVIOUS_SCREEN) {
        player->position = PathsLevels::startPositions[world - 1];
        return;
    }
    player->position = PathsLevels::entryPoint(screen, exitDirection);
    const Vec2 end = PathsLevels::entryWalkEnd(screen, exitDirection);
    player->moveTo(end.x, end.y);
}

void Game::arrivalEvents() {
    if (screen == WORLD3_FIRST_SCREEN && introWorld3Pending) {
        introWorld3Pending = false;
        inputEnabled = true;
    }
}

void Game::playScreenMusic() {
    const int music = PathsLevels::exits(screen).music;
    if (SFX::bgmPlaying != music) SFX::volumeUp();
    // The rain of screens 38 to 42 grows louder towards the ruin.
    const bool rainy = screen >= FIRST_RAIN_SCREEN && screen <= LAST_RAIN_SCREEN;
    SFX::maxVolume = rainy ? 1.f / static_cast<float>(LAST_RAIN_SCREEN + 1 - screen) : 1.f;
    SFX::playBGM(static_cast<SFX::Musics>(music));
}

void Game::releaseDatas() {
    removeAllChildren();
    for (platform::RefPtr<platform::Layer>* extra : {&hintLayer, &hudLayer}) {
        if (*extra) {
            (*extra)->removeAllChildren();
            (*extra)->removeFromParent();
            extra->reset();
        }
    }
    if (fade) {
        fade->removeAllChildren();
        fade->removeFromParent();
        fade.reset();
    }
    loadingSprite.reset();
    if (player) {
        player->releaseDatas();
        player.reset();
    }
    darkness.reset();
    caveLight.reset();
    decor.reset();
    decorB.reset();
    decorC.reset();
}
