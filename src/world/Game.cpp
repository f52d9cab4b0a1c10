#include "world/Game.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/MainScene.h"
#include "app/Placement.h"
#include "audio/SFX.h"
#include "menu/GameMenu.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/TextureCache.h"
#include "save/DataArchive.h"
#include "save/GameArchive.h"
#include "save/SaveData.h"

using platform::Sprite;
using platform::Vec2;

int Game::currentSlot = 0;

namespace {

constexpr int kDecorZOrder = 0;
constexpr int kDecorBZOrder = 5;
constexpr int kDecorCZOrder = 20;
constexpr int kDarknessZOrder = 8;
// A touch that ends within this many points of where it began, on both axes, is a tap.
constexpr int kTapTolerance = 29;
constexpr int kTapFrames = 59;
constexpr float kZoomScale = 0.2f;
constexpr int kZoomFrames = 60;

bool within(float value, float centre, float halfWidth) {
    return std::fabs(value - centre) <= halfWidth;
}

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
    if (!fromLoad) {
        removeAllChildren();
        player->addShownSheet();
    }
    platform::TextureCache& textures = platform::Director::getInstance()->getTextureCache();
    textures.removeUnusedTextures();
    textures.purge();

    if (screen == 3) {
        zoomFrames = kZoomFrames;
        zoomIn = false;
        baseScale = {getScaleX(), getScaleY()};
    }

    player->visible = true;

    const int k = screen - PathsLevels::screensByWorld[world - 1];
    decor = screenSprite(decorPath(world, k, ""), kDecorZOrder);
    decorB = hasDecorB(screen) ? screenSprite(decorPath(world, k, "_b"), kDecorBZOrder) : nullptr;
    decorC = hasDecorC(screen) ? screenSprite(decorPath(world, k, "_c"), kDecorCZOrder) : nullptr;

    // Screen 37 stays dark until it has been lit.
    if (screen == 37) {
        if (darkness && !caveLit) addChild(darkness, kDarknessZOrder);
        if (caveLit && caveLight) addChild(caveLight, kDarknessZOrder);
    }

    if (!fromLoad && !cutsceneTransition) {
        if (previousScreen == NO_PREVIOUS_SCREEN) {
            player->position = PathsLevels::startPositions[world - 1];
        } else {
            player->position = PathsLevels::entryPoint(screen, exitDirection);
            const Vec2 end = PathsLevels::entryWalkEnd(screen, exitDirection);
            player->moveTo(end.x, end.y);
        }
    }
    cutsceneTransition = false;

    if (screen == 43 && introWorld3Pending) {
        introWorld3Pending = false;
        inputEnabled = true;
    }

    exitTapped = false;
    if (!fromLoad) saveGame();
    playScreenMusic();
}

void Game::playScreenMusic() {
    const int music = PathsLevels::exits(screen).music;
    if (SFX::bgmPlaying != music) SFX::volumeUp();
    // The rain of screens 38 to 42 grows louder towards the ruin.
    SFX::maxVolume = (screen >= 38 && screen <= 42) ? 1.f / static_cast<float>(5 - (screen - 38)) : 1.f;
    SFX::playBGM(static_cast<SFX::Musics>(music));
}

void Game::checkChangeScreen() {
    if (fade->fadingIn || fade->fadingOut) {
        // The loading picture shows on the last frame before black only (not during the reveal).
        if (fade->fadingIn && fade->fadeFrames == fade->fadeLength - 1 && loadingSprite) {
            loadingSprite->setVisible(true);
        }
        if (!fade->fadeDone) return;
        if (nextScreen == screen) {
            if (warpTarget_ != 0) {
                const int target = warpTarget_;
                warpTarget_ = 0;
                changeWorld(target);
                inputEnabled = true;
            } else {
                resetAfterFatalFailure();
            }
        } else {
            previousScreen = screen;
            screen = nextScreen;
            setScreen(false);
            fade->fadeOut(SCREEN_FADE_FRAMES);
        }
        if (loadingSprite) loadingSprite->setVisible(false);
        return;
    }

    const ScreenExits& record = PathsLevels::exits(screen);
    const int direction = PathsLevels::exitCrossed(record, player->position);
    if (direction < 0) return;
    const int target = PathsLevels::exitScreen(record, direction);
    if (target == screen) return;
    exitDirection = direction;
    nextScreen = target;
    fade->fadeIn(SCREEN_FADE_FRAMES);
    if (SFX::bgmPlaying != PathsLevels::exits(target).music) SFX::volumeDown();
}

void Game::changeWorld(int target) {
    previousScreen = NO_PREVIOUS_SCREEN;
    world = PathsLevels::worldOfScreen(target);
    screen = target;
    nextScreen = screen;
    setScreen(false);
    fade->fadeOut(SCREEN_FADE_FRAMES);
    fade->fadeDone = false;
    player->moving = false;
    player->changeState(Player::STAND);
    player->position = player->walkStart = PathsLevels::startPositions[world - 1];
}

void Game::resetAfterFatalFailure() {
    player->position = player->walkStart;
    if (screen == 49) player->position.x = player->walkStart.x = 250.f;
    player->visible = true;
    fade->fadeOut(SCREEN_FADE_FRAMES);
    fade->fadeDone = false;
    inputEnabled = true;
}

bool Game::warpTo(int target) {
    if (!PathsLevels::isScreen(target) || warpTarget_ != 0 || fade->fadingIn) return false;
    warpTarget_ = target;
    nextScreen = screen;
    fade->fadeIn(SCREEN_FADE_FRAMES);
    return true;
}

void Game::playerReachPosition() {
    saveGame();
    inputEnabled = true;
}

void Game::update(float) {
    if (!player || !fade) return;  // torn down, waiting to be removed
    frameCount += 1;
    updateGame();
}

void Game::updateGame() {
    if (screen == 3) {
        setScaleX(baseScale.x + zoomAmount * kZoomScale);
        setScaleY(baseScale.y + zoomAmount * kZoomScale);
        const float eased =
            placement::smoothStepEased(0.f, 1.f, static_cast<float>(zoomFrames) / kZoomFrames);
        zoomAmount = zoomIn ? eased : 1.f - eased;
        zoomFrames += 1;
    }

    if (caveLit && screen == 37 && darkness && darkness->getOpacity() > 0) {
        darkness->setOpacity(static_cast<std::uint8_t>(darkness->getOpacity() - 1));
    }

    const bool wasMoving = player->moving;
    player->updatePlayer();
    if (wasMoving && !player->moving) playerReachPosition();

    checkChangeScreen();
}

bool Game::onTouchBegan(platform::Touch* touch) {
    // Nothing is claimed while the screen fades to black for a change.
    if (!player || !inputEnabled || MainScene::quitScreen || exitFadeRunning()) return false;
    touchStart = placement::touchToDesign(touch->getLocation(), this, layoutSize);
    touchFrames = 0;
    return true;
}

void Game::onTouchMoved(platform::Touch*) {}

void Game::onTouchCancelled(platform::Touch*) {}

void Game::onTouchEnded(platform::Touch* touch) {
    if (!player || !inputEnabled || MainScene::quitScreen || exitFadeRunning()) return;
    const Vec2 p = placement::touchToDesign(touch->getLocation(), this, layoutSize);
    const bool tap = touchFrames <= kTapFrames &&
                     std::abs(static_cast<int>(touchStart.x - p.x)) <= kTapTolerance &&
                     std::abs(static_cast<int>(touchStart.y - p.y)) <= kTapTolerance;
    if (tap) handleTap();
}

int Game::tappedExit(Vec2 p) const {
    const ScreenExits& r = PathsLevels::exits(screen);
    auto open = [&](int direction) {
        const int n = PathsLevels::exitScreen(r, direction);
        return n != 0 && !PathsLevels::isWorldLink(screen, n);
    };
    auto inSideBand = [&](Vec2 e) { return p.y >= e.y - 30.f && p.y <= e.y + 40.f; };
    if (open(EXIT_RIGHT) && p.x > r.rightExit.x - 35.f && inSideBand(r.rightExit)) return EXIT_RIGHT;
    if (open(EXIT_LEFT) && p.x < r.leftExit.x + 35.f && inSideBand(r.leftExit)) return EXIT_LEFT;
    if (open(EXIT_BOTTOM) && p.y > r.bottomExit.y - 20.f && within(p.x, r.bottomExit.x, 30.f))
        return EXIT_BOTTOM;
    if (open(EXIT_TOP) && p.y <= r.topExit.y + 30.f && p.y >= r.topExit.y - player->frameHeight &&
        within(p.x, r.topExit.x, 30.f)) {
        return EXIT_TOP;
    }
    return -1;
}

void Game::walkHero(const HeroWalk& walk) {
    if (walk.viaWaypoint) {
        player->moveToBy(walk.target.x, walk.target.y, walk.waypoint.x, walk.waypoint.y);
    } else {
        player->moveTo(walk.target.x, walk.target.y);
    }
}

void Game::walkOut(int direction) {
    walkHero(PathsLevels::walkOut(screen, direction, player->position, player->frameWidth));
}

void Game::handleTap() {
    if (!inputEnabled || MainScene::quitScreen) return;
    const Vec2 p = touchStart;

    const int direction = tappedExit(p);
    if (direction >= 0) {
        exitTapped = true;
        exitTarget = PathsLevels::exitScreen(PathsLevels::exits(screen), direction);
        walkOut(direction);
        return;
    }

    if (exitTapped) return;
    const ScreenExits& r = PathsLevels::exits(screen);
    const bool rope33 = screen == 33 && within(p.x, r.topExit.x, 30.f) && p.y <= r.topExit.y;
    const bool rope29 = screen == 29 && within(p.x, r.bottomExit.x, 30.f) && p.y >= r.bottomExit.y - 30.f;
    const bool passage61 = screen == 61 && within(p.x, r.topExit.x, 30.f) && p.y <= r.topExit.y;
    if (rope33 || rope29 || passage61) {
        exitTapped = true;
        exitTarget = rope29 ? r.bottomScreen : r.topScreen;
        walkHero(PathsLevels::extraZoneWalk(screen, player->position));
    }
}

void Game::saveGame() {
    DataArchive* data = DataArchive::sharedInstance();
    GameArchive* game = GameArchive::sharedInstance();
    const int s = currentSlot;
    data->bgmOn = SFX::bgmOn;
    data->sfxOn = SFX::sfxOn;
    data->tutoScreen9Done[s] = tutoScreen9Done;
    data->tutoScreen16Done[s] = tutoScreen16Done;
    data->tutoScreen15Done[s] = tutoScreen15Done;
    data->tutoScreen5Done[s] = tutoScreen5Done;
    data->slotEmpty[s] = false;
    data->gameCompleted[s] = gameCompleted;
    // Counted from the letters stored as unlocked, so the 26-letter progress can be reached.
    data->letterCount[s] = data->unlockedLetterCount(s);

    game->gameCompleted = gameCompleted;
    game->replayAfterEnding = replayAfterEnding;
    game->introWorldPending = {introWorld1Pending, introWorld2Pending, introWorld3Pending,
                               introWorld4Pending};
    game->world = world;
    game->screen = screen;
    game->caveLit = caveLit;
    game->playerX = static_cast<std::int32_t>(player->position.x);
    game->playerY = static_cast<std::int32_t>(player->position.y);

    SaveData* files = SaveData::shareData();
    files->saveDataArchive();
    files->saveGameArchive(s);
}

void Game::loadGame() {
    DataArchive* data = DataArchive::sharedInstance();
    GameArchive* game = GameArchive::sharedInstance();
    const int s = currentSlot;
    tutoScreen9Done = data->tutoScreen9Done[s];
    tutoScreen16Done = data->tutoScreen16Done[s];
    tutoScreen15Done = data->tutoScreen15Done[s];
    tutoScreen5Done = data->tutoScreen5Done[s];

    gameCompleted = data->gameCompleted[s];
    if (gameCompleted) {
        // A completed slot is played again from the start.
        game->reInit();
        game->colorOn = GameMenu::colorOn;
        game->maskOn = GameMenu::maskOn;
        game->replayAfterEnding = true;
        gameCompleted = false;
        replayAfterEnding = true;
        return;
    }
    // A new game starts from a clean record, whatever slot was played before in this run; so does a
    // slot whose file cannot be read whole.
    if (data->slotEmpty[s]) {
        game->reInit();
        return;
    }
    SaveData* files = SaveData::shareData();
    files->readGameArchive(s);
    if (!files->gameReadWhole()) {
        game->reInit();
        return;
    }

    replayAfterEnding = game->replayAfterEnding;
    introWorld1Pending = game->introWorldPending[0];
    introWorld2Pending = game->introWorldPending[1];
    introWorld3Pending = game->introWorldPending[2];
    introWorld4Pending = game->introWorldPending[3];
    caveLit = game->caveLit;
    // A stored screen out of range starts the slot on a new game's screen; the world always follows
    // the screen.
    if (PathsLevels::isScreen(game->screen)) {
        screen = game->screen;
        world = PathsLevels::worldOfScreen(screen);
        const Vec2 stored{static_cast<float>(game->playerX), static_cast<float>(game->playerY)};
        const platform::Size area = placement::DESIGN_SIZE;
        const bool inside =
            stored.x >= 0.f && stored.x <= area.width && stored.y >= 0.f && stored.y <= area.height;
        player->position = inside ? stored : PathsLevels::startPositions[world - 1];
    }
    nextScreen = screen;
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
