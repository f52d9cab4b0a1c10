#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

namespace platform {
class Sprite;
}

// Every picture of the running scene, in the order the renderer draws them: what the scene command
// prints and the shown.NAME keys read.
struct ScenePicture {
    const platform::Sprite* sprite = nullptr;
    // The layer it lies in: play, hud, hint, machine, fade, bands, menu, ... ("scene" for none).
    std::string layer;
    // The picture's path in the pack.
    std::string picture;
    // The part of the picture shown, in points, when it is less than the whole (a sheet's frame).
    bool sheet = false;
    platform::Rect frame;
    // The drawn quad's top-left corner and size in design points (origin top-left, y down).
    platform::Rect box;
    std::uint8_t opacity = 255;
    float scaleX = 1.f;
    float scaleY = 1.f;
    int zOrder = 0;
    // It and every node above it are visible and its frame is not empty: the renderer draws it.
    bool visible = false;
};

class SceneList {
  public:
    // Empty without a running scene.
    static std::vector<ScenePicture> pictures();
    // One line a picture, in drawing order: "scene N layer=... picture=... [frame=x,y,w,h] x=... y=...
    // w=... h=... opacity=... scale=sx,sy z=... visible=0|1".
    static std::string text();
    // Whether `name` names the picture at `path`: the whole path, or its end after a '/'.
    static bool names(std::string_view path, std::string_view name);
};
