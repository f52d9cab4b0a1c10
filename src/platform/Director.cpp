/*
 * Runs the frame loop of one lazily created instance: scheduled updates, then drawing, then the
 * audio record, then the release of pooled objects. Touches arrive apart from the loop in window
 * pixels, are range-checked, turned into design points and passed to the dispatcher. Scene changes
 * and teardown call onExit() before the scene is let go.
 */
#include "platform/Director.h"

#include <cmath>

#include "platform/NotificationCenter.h"

namespace platform {

namespace {
Director* instance = nullptr;
}

Director* Director::getInstance() {
    if (!instance) instance = new Director();
    return instance;
}

Director* Director::existing() {
    return instance;
}

void Director::reset() {
    // The pointer is cleared only after the delete, so existing() still finds this director while
    // its destructor runs.
    delete instance;
    instance = nullptr;
    NotificationCenter::getInstance().clear();
}

Director::Director()
    : textures_(std::make_unique<TextureCache>()), audio_(std::make_unique<AudioEngine>(nullptr)) {}

Director::~Director() {
    // Tear the tree down while the director is still reachable: nodes unschedule and unregister
    // themselves as they go.
    AutoreleasePool::drain();
    if (scene_) {
        scene_->onExit();
        scene_.reset();
    }
    AutoreleasePool::drain();
    textures_->removeAllTextures();
    AutoreleasePool::drain();
    // The device belongs to backend_, which is still alive here because members are destroyed
    // after this body.
    audio_->end();
}

void Director::setBackend(Backend backend) {
    backend_ = std::move(backend);
    // The engine only borrows the device, so a new backend needs a new engine, whose volume and
    // track record start from their defaults.
    audio_ = std::make_unique<AudioEngine>(backend_.audio.get());
}

Size Director::frameSize() const {
    return view_ ? view_->getFrameSize() : Size{320.f, 240.f};
}

Size Director::getWinSize() const {
    return view_ ? view_->getVisibleSize() : Size{320.f, 240.f};
}

void Director::runWithScene(Scene* scene) {
    if (scene_) scene_->onExit();
    scene_ = scene;
    if (scene_) scene_->onEnter();
}

bool Director::mainLoop() {
    if (!animating_) {
        AutoreleasePool::drain();
        return false;
    }
    scheduler_.update(static_cast<float>(interval_));
    drawScene();
    audio_->endFrame();
    ++frames_;
    AutoreleasePool::drain();
    return true;
}

void Director::drawScene() {
    Renderer* r = backend_.renderer.get();
    if (!r) return;
    const float ppp = view_ ? view_->pixelsPerPoint() : 1.f;
    r->beginFrame(getWinSize(), ppp);
    if (scene_) scene_->visit(*r, Affine{});
    r->endFrame();
}

namespace {
Vec2 toPoints(const View* view, float px, float py) {
    // Flips y: pixel row 0 becomes 240, the top in points.
    if (!view) return {px, 240.f - py};
    return view->pixelToPoint({px, py});
}
}  // namespace

bool Director::isTouchPixel(Size frame, float px, float py) {
    const auto within = [](float v, float extent) {
        // For a width of 320, x from -320 to 640 passes; NaN and infinities fail.
        return std::isfinite(v) && v >= -extent && v <= 2.f * extent;
    };
    return within(px, frame.width) && within(py, frame.height);
}

void Director::handleTouchBegan(int id, float px, float py) {
    if (!isTouchPixel(frameSize(), px, py)) return;
    touches_.touchBegan(id, toPoints(view_.get(), px, py));
}
void Director::handleTouchMoved(int id, float px, float py) {
    if (!isTouchPixel(frameSize(), px, py)) return;
    touches_.touchMoved(id, toPoints(view_.get(), px, py));
}
void Director::handleTouchEnded(int id, float px, float py) {
    if (!isTouchPixel(frameSize(), px, py)) {
        // The touch must still finish, so it is cancelled by id, which needs no position.
        touches_.touchCancelled(id);
        return;
    }
    touches_.touchEnded(id, toPoints(view_.get(), px, py));
}
void Director::handleTouchCancelled(int id) {
    touches_.touchCancelled(id);
}

}  // namespace platform
