/*
 * Ties the process lifecycle to the director, the audio engine and the save. Launch loads the
 * save, hands over the view, sets the frame rate and starts the first scene. Going to the
 * background stops animation and music, and coming back restarts them and reloads textures.
 */
#include "app/AppDelegate.h"

#include "app/MainScene.h"
#include "audio/SFX.h"
#include "platform/AudioEngine.h"
#include "platform/Director.h"
#include "platform/TextureCache.h"
#include "save/SaveData.h"
#include "shared/Placement.h"

bool AppDelegate::isPaused = false;

void AppDelegate::resetState() {
    isPaused = false;
}

AppDelegate::AppDelegate(std::unique_ptr<platform::View> view) : view_(std::move(view)) {}

// Asks for an existing director, so audio is ended only when there is one.
AppDelegate::~AppDelegate() {
    if (platform::Director* director = platform::Director::existing()) director->getAudioEngine().end();
}

int AppDelegate::run() {
    return applicationDidFinishLaunching() ? 0 : 1;
}

bool AppDelegate::applicationDidFinishLaunching() {
    // Read first, so the saved data is loaded before the first scene is built.
    SaveData::shareData()->readDataArchive();

    platform::Director* director = platform::Director::getInstance();
    // Ownership moves to the director here, leaving view_ null, so the view is fetched back from
    // the director below.
    if (view_) director->setOpenGLView(std::move(view_));
    if (platform::View* view = director->getOpenGLView())
        view->setDesignResolutionSize(placement::DESIGN_SIZE.width, placement::DESIGN_SIZE.height,
                                      platform::ResolutionPolicy::FixedHeight);
    director->setAnimationInterval(1.0 / 60.0);
    if (platform::Scene* scene = MainScene::scene()) director->runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    platform::Director* director = platform::Director::getInstance();
    director->stopAnimation();
    isPaused = true;
    director->getAudioEngine().pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    platform::Director* director = platform::Director::getInstance();
    director->startAnimation();
    // Skipped when no move to the background was recorded.
    if (isPaused) {
        SFX::onExitBackground();
        director->getTextureCache().reloadAllTextures();
    }
}
