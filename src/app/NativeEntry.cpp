/*
 * Passes the shell's calls on to the application object and the director. The first rendererReady
 * builds the application; until then frames, touches and the back key are ignored, while pause
 * still flushes the file writer. Later rendererReady calls keep the running game and only renew
 * its surface and pictures. After shutdown the application is null again, so input is ignored once
 * more.
 */
#include "app/NativeEntry.h"

#include <algorithm>
#include <memory>

#include "app/AppDelegate.h"
#include "app/ClassState.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/NotificationCenter.h"
#include "platform/TextureCache.h"

namespace native {

namespace {
void* javaVM = nullptr;
std::unique_ptr<AppDelegate> application;

platform::Director* director() {
    return platform::Director::getInstance();
}

// A side of 0 becomes 1 and one of 20000 becomes 16384, so the view's frame size is never zero or
// negative.
float surfaceSide(int pixels) {
    return static_cast<float>(std::clamp(pixels, 1, MAX_SURFACE_SIDE));
}
}  // namespace

int onLoad(void* vm) {
    javaVM = vm;
    return 0x10004;
}

void rendererReady(int widthPixels, int heightPixels) {
    const float width = surfaceSide(widthPixels);
    const float height = surfaceSide(heightPixels);
    if (!director()->hasView()) {
        auto view = std::make_unique<platform::View>();
        // The size must be set here, since the view pointer is empty once it has been moved into
        // the application.
        view->setFrameSize(width, height);
        application = std::make_unique<AppDelegate>(std::move(view));
        application->run();
        return;
    }
    // The graphics context was recreated, possibly with a surface of another size; every decoded
    // picture is gone with it.
    director()->getOpenGLView()->setFrameSize(width, height);
    // Pictures are reloaded before the event is posted, so its listeners run with the textures
    // already renewed.
    director()->getTextureCache().reloadAllTextures();
    platform::NotificationCenter::getInstance().postNotification("event_come_to_foreground", nullptr);
}

void renderFrame() {
    if (!application) return;
    director()->mainLoop();
    // Checked after the loop, so a quit asked for during this frame is flushed in the same call.
    if (director()->hasEnded()) platform::FileUtils::getInstance().writer().flush();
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
    // The app may not come back: what it saved must be on disk.
    platform::FileUtils::getInstance().writer().flush();
}

void resume() {
    if (application) application->applicationWillEnterForeground();
}

bool hasEnded() {
    // With no director the answer is false.
    platform::Director* d = platform::Director::existing();
    return d && d->hasEnded();
}

void shutdown() {
    // The application is destroyed while the director still exists, and the class-wide values are
    // reset last, after the objects that could still change them.
    platform::FileUtils::getInstance().writer().stop();
    application.reset();
    platform::Director::reset();
    ClassState::resetAll();
    javaVM = nullptr;
}

}  // namespace native
