#pragma once

#include <array>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

// A top-level screen that shows one full-screen picture, chosen by the device frame's width in
// pixels and stretched over the 320-multiple width and the full height of the window. The screen
// machine times it; it takes no touches.
class LogoLayer : public platform::Layer {
  public:
    // The pixel widths the pictures are made for; a frame up to one of the first three widths takes
    // that picture, a wider frame the last.
    static constexpr std::array<int, 4> PICTURE_PIXEL_WIDTHS = {480, 960, 1024, 2048};
    using Pictures = std::array<const char*, 4>;

    // The picture of a family for a frame width in pixels.
    static const char* pictureForFrameWidth(const Pictures& pictures, float frameWidthPixels);
    // The picture of a family for the device frame in use: the one the layer shows.
    static const char* pictureForThisFrame(const Pictures& pictures);

    platform::RefPtr<platform::Sprite> picture;

  protected:
    LogoLayer() = default;
    // False when the picture cannot be made.
    bool initWithPictures(const Pictures& pictures);

    // A logo screen of class T, showing T::PICTURES: auto-released, or null.
    template <class T>
    static T* createLayer() {
        return platform::Factory::autoreleased<T>(&T::initWithPictures, T::PICTURES);
    }
};
