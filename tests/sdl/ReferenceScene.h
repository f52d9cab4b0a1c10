#pragma once

// A scene the SDL and GLES renderers must both draw pixel for pixel: texture rectangles, alpha,
// scaling, opacity, both flips and a hidden sprite, in a 32 x 24 pixel frame of a 320 x 240 point
// window with pictures at 0.1 pixel a point (one picture pixel lands on one frame pixel).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Director.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "sdl/SdlTestSupport.h"

namespace sdltest {

// A sprite of `path` added to `scene` with its bottom-left corner at (x, y) window points.
inline platform::Sprite* addSprite(platform::Scene* scene, const std::string& path, float x, float y) {
    platform::Sprite* s = platform::Sprite::create(path);
    EXPECT_NE(s, nullptr) << path;
    if (!s) return nullptr;
    s->setAnchorPoint({0.f, 0.f});
    s->setPosition(x, y);
    scene->addChild(s);
    return s;
}

// Draws the running scene and saves the frame as dir/frame.png.
inline std::filesystem::path shootFrame(const std::filesystem::path& dir) {
    platform::Director* director = platform::Director::getInstance();
    director->drawScene();
    const auto file = dir / "frame.png";
    EXPECT_TRUE(director->renderer()->saveScreenshot(file.string()));
    return file;
}

inline void writeReferencePictures(const std::filesystem::path& dir) {
    writePicture(dir / "Images/split.png", {"YYYY", "YYYY", "WWWW", "WWWW"});
    writePicture(dir / "Images/strip.png", {"GGGGBBBB", "GGGGBBBB", "GGGGBBBB", "GGGGBBBB"});
    writePicture(dir / "Images/ring.png", {"_RR_", "RRRR", "RRRR", "_RR_"});
    writePicture(dir / "Images/green.png", {"GGGG", "GGGG", "GGGG", "GGGG"});
    writePicture(dir / "Images/white.png", {"WWWW", "WWWW", "WWWW", "WWWW"});
}

// Places the sprites through `add(path, x, y)`, which puts a sprite's bottom-left corner at (x, y)
// window points and returns it.
template <class Add>
void addReferenceScene(Add&& add) {
    add("Images/split.png", 20, 160);                                 // top half yellow stays on top
    add("Images/strip.png", 80, 160)->setTextureRect(40, 0, 40, 40);  // the blue right half only
    add("Images/ring.png", 140, 120)->setScale(2.f);                  // 8 x 8 pixels, clear corners
    add("Images/green.png", 180, 100);                                // over the ring's lower right
    add("Images/white.png", 20, 20)->setOpacity(128);                 // half strength over black
    add("Images/white.png", 260, 20)->setOpacity(0);                  // nothing
    add("Images/strip.png", 320, 60)->setScaleX(-1.f);                // mirrored: blue on the left
    add("Images/split.png", 260, 200)->setScaleY(-1.f);               // upside down: white on top
    add("Images/white.png", 260, 180)->setVisible(false);
}

// The frame the scene makes, top row first.
inline const std::vector<std::string>& referenceFrame() {
    static const std::vector<std::string> rows = {
        "................................",  // 0
        "................................",  // 1
        "................................",  // 2
        "................................",  // 3
        "..YYYY..BBBB....RRRR......WWWW..",  // 4
        "..YYYY..BBBB....RRRR......WWWW..",  // 5
        "..WWWW..BBBB..RRRRRRRR....YYYY..",  // 6
        "..WWWW..BBBB..RRRRRRRR....YYYY..",  // 7
        "..............RRRRRRRR..........",  // 8
        "..............RRRRRRRR..........",  // 9
        "................RRGGGG..........",  // 10
        "................RRGGGG..........",  // 11
        "..................GGGG..........",  // 12
        "..................GGGG..........",  // 13
        "........................BBBBGGGG",  // 14
        "........................BBBBGGGG",  // 15
        "........................BBBBGGGG",  // 16
        "........................BBBBGGGG",  // 17
        "..hhhh..........................",  // 18
        "..hhhh..........................",  // 19
        "..hhhh..........................",  // 20
        "..hhhh..........................",  // 21
        "................................",  // 22
        "................................",  // 23
    };
    return rows;
}

// The same number of rows, and each row the same.
inline void expectRows(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row)
        EXPECT_EQ(actual[row], expected[row]) << "row " << row;
}

}  // namespace sdltest
