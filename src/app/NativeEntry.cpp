#include "app/NativeEntry.h"

#include <memory>

#include "app/AppDelegate.h"
#include "app/ClassState.h"
#include "platform/Director.h"
#include "platform/NotificationCenter.h"
#include "platform/TextureCache.h"

namespace native {

namespace {
void* javaVM = nullptr;
std::unique_ptr<AppDelegate> application;

platform::Director* director() {
    return platform::Director::getInstance();
}
}  // namespace

int onLoad(void* vm) {
    javaVM = vm;
    return 0x10004;
}

void rendererReady(int widthPixels, int heightPixels) {
    if (!director()->hasView()) {
        auto view = std::make_unique<platform::View>();
        view->setFrameSize(static_cast<float>(widthPixels), static_cast<float>(heightPixels));
        application = std::make_unique<AppDelegate>(std::move(view));
        application->run();
        return;
    }
    // The graphics context was recreated: every decoded picture is gone with it.
    director()->getTextureCache().reloadAllTextures();
    platform::NotificationCenter::getInstance().postNotification("event_come_to_foreground", nullptr);
}

void renderFrame() {
    if (application) director()->mainLoop();
}

void touchBegan(int id, float x, float y) {
    if (application) director()->handleTouchBegan(id, x, y);
}

void touchMoved(int id, float x, float y) {
    if (application) director()->handleTouchMoved(id, x, y);
}

void touchEnded(int id, float x, float y) {
    if (application) director()->handleTouchEnded(id, x, y);
}

void touchCancelled(int id) {
    if (application) director()->handleTouchCancelled(id);
}

void backKey() {
    if (application) director()->handleBackKey();
}

void pause() {
    if (application) application->applicationDidEnterBackground();
}

void resume() {
    if (application) application->applicationWillEnterForeground();
}

bool hasEnded() {
    platform::Director* d = platform::Director::existing();
    return d && d->hasEnded();
}

void shutdown() {
    application.reset();
    platform::Director::reset();
    ClassState::resetAll();
    javaVM = nullptr;
}

}  // namespace native
