/*
 * Drives a black sprite's opacity from a frame counter: fadeIn and fadeOut choose the direction
 * and restart the counter, and the scheduled update advances it and derives the opacity from the
 * eased fraction. fadeDone holds for a single update of a fade, the one where the counter meets
 * its length, so an owner has to look at it every frame. fadingIn stays set once black is reached,
 * until fadeOut clears it.
 */
#include "shared/FadeInOut.h"

#include <algorithm>

#include "app/MainScene.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "shared/Placement.h"

FadeInOut* FadeInOut::create() {
    return platform::Factory::retained<FadeInOut>(&FadeInOut::initFadeInOut);
}

std::vector<std::string> FadeInOut::pictures() {
    return {placement::BLACK_PICTURE};
}

bool FadeInOut::initFadeInOut() {
    if (!platform::Layer::init()) return false;
    setLocalZOrder(Z_ORDER);
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    blackSprite = platform::Sprite::create(placement::BLACK_PICTURE);
    if (blackSprite) {
        const platform::Size s = blackSprite->getContentSize();
        // The larger ratio covers the window both ways: a 100 x 100 picture in a 480 x 320 window
        // is scaled by 4.8, not 3.2.
        if (s.width > 0.f && s.height > 0.f)
            blackSprite->setScale(std::max(win.width / s.width, win.height / s.height));
        blackSprite->setOpacity(0);
    }
    setPosition(win.width / 2.f, win.height / 2.f);
    if (blackSprite) addChild(blackSprite, 0);
    fadingIn = false;
    fadingOut = false;
    fadeDone = false;
    fadeFrames = 0;
    opacity_ = 0;
    if (MainScene::currentScene) MainScene::currentScene->addChild(this, Z_ORDER);
    scheduleUpdate();
    return true;
}

void FadeInOut::fadeIn(int frames) {
    fadingIn = true;
    fadingOut = false;
    fadeLength = frames;
    fadeFrames = 0;
    endsAtOnce_ = frames <= 0;
    if (endsAtOnce_) setOpacityValue(255);
}

void FadeInOut::fadeOut(int frames) {
    fadingIn = false;
    fadingOut = true;
    fadeLength = frames;
    fadeFrames = 0;
    endsAtOnce_ = frames <= 0;
    if (endsAtOnce_) setOpacityValue(0);
}

float FadeInOut::progress() const {
    // Avoids a division by zero. Past the end of a fade the fraction exceeds 1, and
    // smoothStepEased clamps it, which is what holds the black.
    if (fadeLength <= 0) return 1.f;
    return static_cast<float>(fadeFrames) / static_cast<float>(fadeLength);
}

void FadeInOut::updateFade() {
    ++fadeFrames;
    if (fadingIn) {
        const float eased = placement::smoothStepEased(0.f, 1.f, progress());
        setOpacityValue(static_cast<std::uint8_t>(static_cast<int>(eased * 255.f) & 0xFF));
    } else if (fadingOut) {
        const float eased = placement::smoothStepEased(0.f, 1.f, progress());
        setOpacityValue(static_cast<std::uint8_t>(static_cast<int>(255.f - eased * 255.f) & 0xFF));
        // The truncation to a whole number can reach 0 shortly before the last frame, so fadingOut
        // may drop before fadeDone is raised.
        if (opacity() == 0) fadingOut = false;
    }
    // A fade of no frames ends on the first frame after it was started.
    fadeDone = endsAtOnce_ ? fadeFrames == 1 : fadeFrames == fadeLength;
}

void FadeInOut::update(float) {
    updateFade();
}

void FadeInOut::setOpacityValue(std::uint8_t value) {
    opacity_ = value;
    if (blackSprite) blackSprite->setOpacity(value);
}

std::uint8_t FadeInOut::opacity() const {
    return blackSprite ? blackSprite->getOpacity() : opacity_;
}
