/*
 * Builds the overlay as a flat list of shapes by reading the game without changing it. shapes()
 * finds the play screen and the visible frame, then shapesOf() passes one vector through addAreas
 * and addPoints, which append to it in turn. The list is computed afresh on each call, so it holds
 * no pointers into the game and describes only that moment.
 */
#include "drive/TesterOverlay.h"

#include <map>
#include <optional>

#include "drive/FrameMapping.h"
#include "drive/PlayLayer.h"
#include "platform/Director.h"
#include "world/Game.h"

using platform::Rect;
using platform::Vec2;
using Kind = OverlayShape::Kind;

namespace {

// The device frame in design points.
Rect frameInDesign() {
    const platform::View* view = platform::Director::getInstance()->getOpenGLView();
    // With no view there are no pixels to map, so a 320 by 240 frame at the origin stands in.
    if (!view) return {{0, 0}, {320, 240}};
    const platform::Size px = view->getFrameSize();
    // Both corners are mapped and the size taken from their difference, so the frame need not
    // start at (0, 0) when the device shows more than the design area.
    const Vec2 topLeft = FrameMapping::pixelsToDesign(0, 0);
    const Vec2 bottomRight = FrameMapping::pixelsToDesign(px.width, px.height);
    return {topLeft, {bottomRight.x - topLeft.x, bottomRight.y - topLeft.y}};
}

Rect pointAt(Vec2 p) {
    return {p, {0, 0}};
}

// The direction is used directly as an index, so the exit constants must run 0 to 3 in the order
// up, right, down, left. A right exit to screen 12 reads ">12".
std::string exitLabel(int direction, int target) {
    static const char* const kArrows[] = {"^", ">", "V", "<"};
    return kArrows[direction] + std::to_string(target);
}

// The states whose hero spot the game uses: the idle one to say the object's word or to stop at a
// guard, the failure's and the success's when they have pictures, the done one always.
bool spotUsed(const InteractiveObject& object, int state) {
    switch (state) {
        case InteractiveObject::OBJECT_IDLE:
            return object.keyItem() == ITEM_WORD || object.result() == ITEM_GUARD;
        case InteractiveObject::OBJECT_FAILURE:
            return object.record(InteractiveObject::OBJECT_FAILURE).frameCount > 0;
        case InteractiveObject::OBJECT_SUCCESS:
            return object.record(InteractiveObject::OBJECT_SUCCESS).frameCount >= 1;
        default:
            return true;
    }
}

void addAreas(const Game& g, const Rect& frame, std::vector<OverlayShape>& out) {
    if (g.screen == TrioCroco::SCREEN)
        out.push_back({Kind::DropZone, g.trioCroco->dropZone, "DROP", !g.trioCroco->stacked});
    for (const auto& object : g.objects) {
        if (!g.objectOnScreen(object->id)) continue;
        // An object that is inactive, not idle or waiting for the finished stack is still listed,
        // but marked as not answering.
        const bool answers = object->active && object->state == InteractiveObject::OBJECT_IDLE &&
                             object->keyItem() != ITEM_TRIO_STACKED;
        out.push_back({Kind::ObjectArea, object->record(InteractiveObject::OBJECT_IDLE).hitArea,
                       std::to_string(object->id), answers});
    }
    const ScreenExits& r = PathsLevels::exits(g.screen);
    for (const int direction : {EXIT_RIGHT, EXIT_LEFT, EXIT_BOTTOM, EXIT_TOP}) {
        // The zone depends on the height of the hero's frame, which follows his current sheet, so
        // it is asked for on every call.
        const std::optional<TapZone> zone =
            PathsLevels::exitTapZone(g.screen, direction, g.player->frameHeight);
        if (zone)
            out.push_back({Kind::ExitZone, zone->within(frame),
                           exitLabel(direction, PathsLevels::exitScreen(r, direction)), true});
    }
    // A zone on screen 12's upward way reads "^12+". It stops answering as soon as exitTapped is
    // set, while the ordinary exit zones stay marked as answering.
    if (const std::optional<ExtraTapZone> extra = PathsLevels::extraTapZone(g.screen))
        out.push_back({Kind::ExtraZone, extra->zone.within(frame),
                       exitLabel(extra->direction, PathsLevels::exitScreen(r, extra->direction)) + "+",
                       !g.exitTapped});
    for (int i = 0; i < static_cast<int>(g.lucioles.size()); ++i) {
        const Luciole& firefly = *g.lucioles[i];
        if (firefly.screen != g.screen) continue;
        const platform::Size size = firefly.sprite ? firefly.sprite->getContentSize() : platform::Size{};
        // The corner moves back by the margin and the size grows by twice that, keeping the
        // picture centred. With a margin of 5, a 20 by 10 picture at (100, 50) would give a 30 by
        // 20 reach at (95, 45).
        const float m = Luciole::TAP_MARGIN;
        out.push_back(
            {Kind::FireflyReach,
             {{firefly.position.x - m, firefly.position.y - m}, {size.width + 2 * m, size.height + 2 * m}},
             "",
             !firefly.caught});
        // The number is the firefly's place in the game's whole list, the same one fireflyPoint
        // reports.
        out.push_back({Kind::Firefly, {firefly.position, size}, "F" + std::to_string(i), !firefly.caught});
    }
    out.push_back(
        {Kind::Hero, {g.player->position, {g.player->frameWidth, g.player->frameHeight}}, "", true});
}

void addPoints(const Game& g, std::vector<OverlayShape>& out) {
    for (const auto& object : g.objects) {
        if (!g.objectOnScreen(object->id)) continue;
        // One mark per place, naming every state that uses it.
        std::map<std::pair<float, float>, std::string> states;
        // The map sorts by coordinates, so this keeps the places in the order of their first
        // state. Only exactly equal coordinates share a mark.
        std::vector<Vec2> order;
        for (int s = 0; s < AnimationsDatabase::kStateCount; ++s) {
            if (!spotUsed(*object, s)) continue;
            const Vec2 spot = object->record(static_cast<InteractiveObject::State>(s)).heroSpot;
            // Looking up a new place creates an empty text, which is how the next line knows a
            // first visit. If states 2 and 3 of object 7 share a spot, the mark reads "7.23".
            std::string& names = states[{spot.x, spot.y}];
            if (names.empty()) order.push_back(spot);
            names += std::to_string(s);
        }
        for (const Vec2 spot : order)
            out.push_back({Kind::HeroSpot, pointAt(spot),
                           std::to_string(object->id) + "." + states[{spot.x, spot.y}], true});
    }
    // A trigger at the origin is the arriving end of a passage, started on arrival, not by a walk.
    for (int i = 0; i < static_cast<int>(g.cutscenes.size()); ++i) {
        // Labels use the index in the full cutscene list, so numbers on one screen may have gaps.
        const Cutscene& record = g.cutscenes[i]->record;
        if (record.screen != g.screen || (record.triggerPoint.x == 0 && record.triggerPoint.y == 0)) continue;
        out.push_back({Kind::Trigger, pointAt(record.triggerPoint), "C" + std::to_string(i), true});
    }
}

}  // namespace

std::vector<OverlayShape> TesterOverlay::shapes() {
    const Game* game = playLayer();
    return game ? shapesOf(*game, frameInDesign()) : std::vector<OverlayShape>{};
}

// `frame` trims only the exit and extra zones; points and the other areas are passed on unclipped.
std::vector<OverlayShape> TesterOverlay::shapesOf(const Game& game, const Rect& frame) {
    std::vector<OverlayShape> out;
    addAreas(game, frame, out);
    addPoints(game, out);
    return out;
}
