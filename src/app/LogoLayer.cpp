/*
 * Fills the screen with one picture chosen by the frame's width. The choice feeds the sprite,
 * whose size then sets the layer's scale.
 */
#include "app/LogoLayer.h"

#include "platform/Director.h"
#include "shared/Placement.h"

// The widths must ascend, since the first one not below the frame's wins. The loop leaves out the
// last picture, which serves all wider frames.
const char* LogoLayer::pictureForFrameWidth(const Pictures& pictures, float frameWidthPixels) {
    for (std::size_t i = 0; i + 1 < pictures.size(); ++i)
        if (frameWidthPixels <= static_cast<float>(PICTURE_PIXEL_WIDTHS[i])) return pictures[i];
    return pictures.back();
}

const char* LogoLayer::pictureForThisFrame(const Pictures& pictures) {
    platform::Director* director = platform::Director::getInstance();
    const platform::View* view = director->getOpenGLView();
    const float frameWidth = view ? view->getFrameSize().width : director->getWinSize().width;
    return pictureForFrameWidth(pictures, frameWidth);
}

bool LogoLayer::initWithPictures(const Pictures& pictures) {
    if (!platform::Layer::init()) return false;
    platform::Director* director = platform::Director::getInstance();
    const platform::Size win = director->getWinSize();
    const platform::Size layout = placement::layoutSize();

    picture = platform::Sprite::create(pictureForThisFrame(pictures));
    if (!picture) return false;
    const platform::Size size = picture->getContentSize();
    // Both sizes are divisors below, so an empty picture fails here.
    if (size.width <= 0.f || size.height <= 0.f) return false;

    // Each axis scales separately: a 640-wide picture in a 320-wide layout gets 0.5 across,
    // whatever its height needs.
    setScaleX(layout.width / size.width);
    setScaleY(layout.height / size.height);
    picture->setPosition(win.width / 2.f, win.height / 2.f);
    addChild(picture, 0);
    return true;
}
