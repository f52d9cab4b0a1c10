/*
 * Lists the sprites of the running scene in drawing order, with their place in design coordinates.
 * pictures() walks the node tree through collect, which hands visibility down and calls describe
 * for each sprite that has a texture; describe names the nearest layer and measures the box.
 * text() prints that list one line per picture, and names() decides whether a picture's path
 * answers to a shorter name. Nothing is kept between calls, so each one shows the scene as it is
 * at that moment.
 */
#include "drive/SceneList.h"

#include <algorithm>
#include <cstdio>

#include "app/LogoLayer.h"
#include "app/MainScene.h"
#include "drive/FrameMapping.h"
#include "menu/GameMenu.h"
#include "platform/Director.h"
#include "platform/Sprite.h"
#include "story/Endings.h"
#include "story/Room.h"
#include "world/Game.h"

namespace {

// The name of a layer the game makes, as the scene lists it.
std::string layerName(const platform::Layer* layer) {
    // Known layers are found by address before the types are tried, because the type alone cannot
    // tell the machine's fade from the game's own, which is listed as "play.fade".
    const MainScene* machine = MainScene::mainScene;
    if (machine) {
        if (layer == machine) return "machine";
        if (layer == machine->fade.get()) return "fade";
        if (layer == machine->lateralLayer.get()) return "bands";
        if (layer == machine->coverLayer.get()) return "cover";
    }
    if (const auto* game = dynamic_cast<const Game*>(MainScene::currentLayer)) {
        if (layer == game) return "play";
        if (layer == game->hudLayer.get()) return "hud";
        if (layer == game->hintLayer.get()) return "hint";
        if (layer == game->fade.get()) return "play.fade";
    }
    // Reached by layers that match none of those addresses, for instance a game that is not the
    // current layer.
    if (dynamic_cast<const Game*>(layer)) return "play";
    if (dynamic_cast<const GameMenu*>(layer)) return "menu";
    if (dynamic_cast<const Room*>(layer)) return "room";
    if (dynamic_cast<const Endings*>(layer)) return "endings";
    if (dynamic_cast<const LogoLayer*>(layer)) return "logo";
    if (dynamic_cast<const FadeInOut*>(layer)) return "fade";
    return "layer";
}

// The search starts at the parent and stops at the first layer above; a node with none is listed
// under "scene".
std::string nearestLayer(const platform::Node* node) {
    for (const platform::Node* p = node->getParent(); p; p = p->getParent())
        if (const auto* layer = dynamic_cast<const platform::Layer*>(p)) return layerName(layer);
    return "scene";
}

ScenePicture describe(const platform::Sprite& sprite, bool visible) {
    ScenePicture shown;
    shown.sprite = &sprite;
    shown.layer = nearestLayer(&sprite);
    shown.picture = sprite.getTexture() ? sprite.getTexture()->path() : std::string();
    shown.frame = sprite.getTextureRect();
    if (sprite.getTexture()) {
        const platform::Size whole = sprite.getTexture()->getContentSize();
        // True when the frame is only a part of the texture; text() prints the frame just in that
        // case.
        shown.sheet = shown.frame.origin.x != 0.f || shown.frame.origin.y != 0.f ||
                      shown.frame.size.width != whole.width || shown.frame.size.height != whole.height;
    }
    const platform::Affine world = sprite.nodeToWorldTransform();
    const platform::Size size = sprite.getContentSize();
    // The box encloses all four corners after the transform, since a rotated or mirrored sprite
    // changes which corner is leftmost. Corners at x 100 and 60 give left 60 and width 40, not
    // -40. The first corner sets all four bounds, as starting from 0 would stretch the box to the
    // origin.
    float left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const platform::Vec2 corner :
         {platform::Vec2{0.f, 0.f}, {size.width, 0.f}, {size.width, size.height}, {0.f, size.height}}) {
        const platform::Vec2 w = world.apply(corner);
        const platform::Vec2 d = FrameMapping::windowToDesign(w.x, w.y);
        left = first ? d.x : std::min(left, d.x);
        right = first ? d.x : std::max(right, d.x);
        top = first ? d.y : std::min(top, d.y);
        bottom = first ? d.y : std::max(bottom, d.y);
        first = false;
    }
    shown.box = {{left, top}, {right - left, bottom - top}};
    shown.opacity = sprite.getOpacity();
    shown.scaleX = sprite.getScaleX();
    shown.scaleY = sprite.getScaleY();
    shown.zOrder = sprite.getLocalZOrder();
    shown.visible = visible;
    return shown;
}

// The renderer's order: the children below zero, the node itself, the others.
void collect(const platform::Node& node, bool visible, std::vector<ScenePicture>& out) {
    // A hidden node hides everything below it, but its children are still walked, so their sprites
    // appear in the list with visible=0.
    visible = visible && node.isVisible();
    const std::vector<platform::Node*>& children = node.sortedChildren();
    // i carries on into the second loop, so each child is visited once. This needs the children
    // sorted by z-order, with the negative ones in front.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(*children[i], visible, out);
    // A sprite without a picture or with an empty frame is listed, but the renderer skips it.
    if (const auto* sprite = dynamic_cast<const platform::Sprite*>(&node)) {
        const platform::Size size = sprite->getContentSize();
        if (sprite->getTexture())
            out.push_back(describe(*sprite, visible && size.width > 0.f && size.height > 0.f));
    }
    for (; i < children.size(); ++i) collect(*children[i], visible, out);
}

// %g keeps up to six significant digits and drops trailing zeros, so 12.50 is written "12.5" and 3
// is written "3".
std::string point(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

}  // namespace

// Empty while there is no director or no running scene.
std::vector<ScenePicture> SceneList::pictures() {
    std::vector<ScenePicture> out;
    const platform::Director* director = platform::Director::existing();
    if (director && director->getRunningScene()) collect(*director->getRunningScene(), true, out);
    return out;
}

std::string SceneList::text() {
    std::string text;
    std::size_t order = 0;
    for (const ScenePicture& p : pictures()) {
        // The number is the position in drawing order, hidden pictures included, so a higher
        // number is drawn later.
        text += "scene " + std::to_string(order++) + " layer=" + p.layer + " picture=" + p.picture;
        if (p.sheet)
            text += " frame=" + point(p.frame.origin.x) + "," + point(p.frame.origin.y) + "," +
                    point(p.frame.size.width) + "," + point(p.frame.size.height);
        text += " x=" + point(p.box.origin.x) + " y=" + point(p.box.origin.y) +
                " w=" + point(p.box.size.width) + " h=" + point(p.box.size.height) +
                " opacity=" + std::to_string(p.opacity) + " scale=" + point(p.scaleX) + "," +
                point(p.scaleY) + " z=" + std::to_string(p.zOrder) + " visible=" + (p.visible ? "1" : "0") +
                "\n";
    }
    return text;
}

// Matches the whole path or its end after a '/': "b.png" names "a/b.png" but not "a/ab.png". An
// empty name matches nothing.
bool SceneList::names(std::string_view path, std::string_view name) {
    if (name.empty() || name.size() > path.size()) return false;
    if (path.substr(path.size() - name.size()) != name) return false;
    // Equal sizes must be tested first, because the index of the character before the name would
    // otherwise wrap below 0.
    return name.size() == path.size() || path[path.size() - name.size() - 1] == '/';
}
