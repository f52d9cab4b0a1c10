/*
 * Keeps a layer's touch and back-key registration in step with its time in the running scene. The
 * setters store the wanted state and reach the dispatcher only while the layer runs. Entering the
 * scene registers from that stored state, and leaving it or being destroyed unregisters.
 */
#include "platform/Layer.h"

#include "platform/Director.h"
#include "platform/Factory.h"

namespace platform {

Layer* Layer::create() {
    return Factory::autoreleased<Layer>(&Layer::init);
}

Layer::~Layer() {
    unregisterInput();
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

Affine Layer::nodeToParentTransform() const {
    // The pivot is the point of the layer's plane that its position puts at the window centre.
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 p = getPosition();
    const Vec2 pivot{win.width / 2.f - p.x, win.height / 2.f - p.y};
    const float sx = getScaleX();
    const float sy = getScaleY();
    // Position plus pivot is the window centre, which the scale leaves in place. In a window 320
    // wide, a layer at x 0 with scale 2 has pivot 160 and offset 160 - 320 = -160, so local 160
    // still lands on 160.
    return {sx, 0.f, 0.f, sy, p.x + pivot.x - sx * pivot.x, p.y + pivot.y - sy * pivot.y};
}

void Layer::setTouchEnabled(bool enabled, int priority, bool swallows) {
    // The old registration goes first, so a changed priority or swallowing replaces it instead of
    // adding a second one.
    if (isRunning() && touchEnabled_) Director::getInstance()->getTouchDispatcher().removeHandler(this);
    touchEnabled_ = enabled;
    touchPriority_ = priority;
    swallows_ = swallows;
    if (isRunning() && enabled)
        Director::getInstance()->getTouchDispatcher().addTargetedHandler(this, priority, swallows);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == keypadEnabled_) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    auto& dispatcher = Director::getInstance()->getTouchDispatcher();
    if (enabled)
        dispatcher.addKeypadHandler(this);
    else
        dispatcher.removeKeypadHandler(this);
}

void Layer::registerInput() {
    auto& dispatcher = Director::getInstance()->getTouchDispatcher();
    if (touchEnabled_) dispatcher.addTargetedHandler(this, touchPriority_, swallows_);
    if (keypadEnabled_) dispatcher.addKeypadHandler(this);
}

void Layer::unregisterInput() {
    Director* director = Director::existing();
    if (!director) return;
    auto& dispatcher = director->getTouchDispatcher();
    dispatcher.removeHandler(this);
    dispatcher.removeKeypadHandler(this);
}

void Layer::onEnter() {
    Node::onEnter();
    registerInput();
}

void Layer::onExit() {
    unregisterInput();
    Node::onExit();
}

}  // namespace platform
