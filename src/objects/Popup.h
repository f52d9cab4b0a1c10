#pragma once

#include <string>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// A small announcement picture that slides in from the edge of the screen, stays for five seconds
// and slides back out. The picture is either one whole picture or a sheet of `columns` x `rows`
// frames, of which one is shown; the sheet is read column by column.
class Popup : public platform::Ref {
  public:
    // The firefly popup: a 3 x 5 sheet of the counts 1..15 (count n is frame n - 1), in from the left.
    static constexpr const char* LUCIOLE_PICTURE = "Images/misc/unlockluciole.png";
    static constexpr int LUCIOLE_COLUMNS = 3;
    static constexpr int LUCIOLE_ROWS = 5;
    static constexpr platform::Vec2 LUCIOLE_REST = {-58.f, 0.f};
    // The artwork popup: one picture, in from the top.
    static constexpr const char* ARTWORK_PICTURE = "Images/misc/unlockpic.png";
    static constexpr platform::Vec2 ARTWORK_REST = {68.f, -26.f};

    // "VERT" slides the popup horizontally by one frame width; any other direction vertically by one
    // frame height.
    static constexpr const char* SLIDE_ACROSS = "VERT";
    static constexpr const char* SLIDE_DOWN = "HOR";

    static constexpr int SLIDE_FRAMES = 60;
    // Updates after showPopup at which the popup starts sliding out again.
    static constexpr int SHOWN_FRAMES = 300;

    // Retained (the caller owns one reference), or null when the layer is missing.
    static Popup* create(platform::Layer* layer, platform::Vec2 restPosition, const std::string& direction,
                         const std::string& picture, int columns, int rows);
    bool initPopup(platform::Layer* layer, platform::Vec2 restPosition, const std::string& direction,
                   const std::string& picture, int columns, int rows);
    // The play layer's two popups, as it makes them.
    static Popup* createLuciolePopup(platform::Layer* layer);
    static Popup* createArtworkPopup(platform::Layer* layer);

    // Slides the popup in showing `frame` (kept inside the sheet); restarts the slide when shown.
    void showPopup(int frame);
    // Once per frame.
    void updatePopup();
    // Whether the tap (design point) falls on the popup as it is drawn now.
    bool handleTap(platform::Vec2 point) const;
    void releaseDatas();

    // The texture rectangle of frame `frame` of a `columns` x `rows` sheet of `frameWidth` x
    // `frameHeight` frames, read column by column.
    static platform::Rect frameRect(int frame, int rows, float frameWidth, float frameHeight);

    // The popup's top-left corner as last placed, and whether its picture is drawn.
    platform::Vec2 drawnPosition() const { return drawnPosition_; }
    bool isDrawn() const;

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    platform::RefPtr<platform::Sprite> sprite;
    platform::Vec2 restPosition;
    std::string direction;
    int timer = 0;
    bool shown = false;
    float frameWidth = 0.f;
    float frameHeight = 0.f;
    int frame = 0;
    int columns = 1;
    int rows = 1;

  private:
    friend class platform::Factory;
    Popup() = default;
    void place(platform::Vec2 topLeft);

    platform::Vec2 drawnPosition_;
};
