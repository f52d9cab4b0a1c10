/*
 * Answers a tester's question about where to tap, or whether something has happened, by reading
 * the running game. Each query except the two fixed drag ends starts from steadyPlayLayer() and
 * gives a refusal, false or ITEM_NONE when that returns null. Where things can overlap, the query
 * builds a `free` test that rejects points claimed by rivals and hands it to findPoint, which
 * searches outwards from the preferred spot. Refusals run from the most basic reason to the most
 * specific, so the text names the first condition that failed.
 */
#include "drive/TesterCommands.h"

#include <cmath>
#include <cstdlib>

#include "drive/PlayLayer.h"
#include "objects/AnimationsDatabase.h"
#include "shared/Placement.h"
#include "world/Game.h"

using platform::Rect;
using platform::Vec2;

namespace {

const char* kNotInPlay = "not in play";

// All four edges count as inside, so an area of no size still contains its own corner.
bool inside(const Rect& r, Vec2 p) {
    return p.x >= r.origin.x && p.x <= r.origin.x + r.size.width && p.y >= r.origin.y &&
           p.y <= r.origin.y + r.size.height;
}

Rect pictureOf(Vec2 position, float w, float h) {
    return {position, {w, h}};
}

// The hero's centre, where the ring's anchor is put on the next frame.
Vec2 heroCentre(const Game& g) {
    // Uses the current frame size, which changes with the hero's sheet, so the centre can shift
    // even while his position stays put.
    return {g.player->position.x + g.player->frameWidth * 0.5f,
            g.player->position.y + g.player->frameHeight * 0.5f};
}

// The hero's tap: within 15 whole points of his centre on both axes.
bool onHero(const Game& g, Vec2 p) {
    const Vec2 a = heroCentre(g);
    // The cast drops the fraction before comparing: a distance of 14.9 becomes 14 and counts, 15.0
    // does not.
    return std::abs(static_cast<int>(p.x - a.x)) < 15 && std::abs(static_cast<int>(p.y - a.y)) < 15;
}

// A closed ring claims nothing, and neither do empty slots. `exceptSlot` lets bubblePoint leave
// out the bubble it is aiming at; the default -1 matches no slot.
bool onBubble(const Game& g, Vec2 p, int exceptSlot = -1) {
    if (!g.invotory->open) return false;
    for (int i = 0; i < Invotory::kSlotCount; ++i)
        if (i != exceptSlot && g.invotory->slots[i].item != ITEM_NONE &&
            inside(g.invotory->bubbleTapArea(i), p))
            return true;
    return false;
}

// Only a companion that has joined can claim a tap. The skip flags let companionPoint ask about
// the other companion alone.
bool onCompanion(const Game& g, Vec2 p, bool skipFly = false, bool skipCat = false) {
    return (!skipFly && g.fly->joined && g.fly->hit(p)) || (!skipCat && g.cat->joined && g.cat->hit(p));
}

// Inactive objects claim nothing. The idle record's area is used whatever state the object is in.
bool onObject(const Game& g, Vec2 p) {
    for (const auto& object : g.objects)
        if (g.objectOnScreen(object->id) && object->active &&
            inside(object->record(InteractiveObject::OBJECT_IDLE).hitArea, p))
            return true;
    return false;
}

// The first point of `area`, scanned in whole points from `from` outwards, that `free` accepts.
template <class Free>
bool findPoint(const Rect& area, Vec2 from, Free free, Vec2& point) {
    // Each ring is the square outline at that distance, so ring 0 is the start itself and nearer
    // points win. Going as far as the longer side is ample from a central start: in a 20 by 10
    // area the scan reaches 20 points out, where 10 would do. `point` is left alone when nothing
    // is accepted.
    const int w = static_cast<int>(area.size.width), h = static_cast<int>(area.size.height);
    for (int ring = 0; ring <= std::max(w, h); ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                // Skips the inside of the square, which earlier rings have tried.
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                // Candidates are whole points, so a start at 100.5 is tried as 101 and the exact
                // start may never be tested.
                const Vec2 p{std::round(from.x) + dx, std::round(from.y) + dy};
                if (inside(area, p) && free(p)) {
                    point = p;
                    return true;
                }
            }
        }
    }
    return false;
}

// The match is exact, and any other word gives -1, which exitPoint turns into its "no exit"
// refusal.
int directionOf(const std::string& word) {
    if (word == "left") return EXIT_LEFT;
    if (word == "right") return EXIT_RIGHT;
    if (word == "up") return EXIT_TOP;
    if (word == "down") return EXIT_BOTTOM;
    return -1;
}

// The part of the design area where an exit's tap zone lies.
Rect exitZone(const Game& g, int direction) {
    // Clipping to the design area keeps the scan bounded for zones that run on past the edge.
    const std::optional<TapZone> zone = PathsLevels::exitTapZone(g.screen, direction, g.player->frameHeight);
    return zone ? zone->within({{0, 0}, placement::DESIGN_SIZE}) : Rect{};
}

}  // namespace

std::string TesterCommands::objectPoint(int id, Vec2& point) {
    const Game* g = steadyPlayLayer();
    if (!g) return kNotInPlay;
    // This range check must come first, since the id then indexes both idToScreen and the game's
    // objects.
    if (id < 0 || id >= AnimationsDatabase::kObjectCount) return "there is no object " + std::to_string(id);
    if (!g->objectOnScreen(id))
        return "object " + std::to_string(id) + " is on screen " +
               std::to_string(AnimationsDatabase::idToScreen[id]) + ", not on screen " +
               std::to_string(g->screen);
    // The hero, a companion or a bubble would take a tap first: the nearest point of the area that
    // none of them covers, the centre when it is free.
    const Rect area = g->objects[id]->record(InteractiveObject::OBJECT_IDLE).hitArea;
    const Vec2 centre = g->objects[id]->tapCentre();
    auto free = [&](Vec2 p) { return !onHero(*g, p) && !onCompanion(*g, p) && !onBubble(*g, p); };
    // The exact centre is tried before the scan because findPoint would round it.
    if (free(centre)) {
        point = centre;
        return {};
    }
    if (findPoint(area, centre, free, point)) return {};
    return "object " + std::to_string(id) + "'s tap area is covered by the hero, a companion or a bubble";
}

std::string TesterCommands::heroPoint(Vec2& point) {
    const Game* g = steadyPlayLayer();
    if (!g) return kNotInPlay;
    const Vec2 a = heroCentre(*g);
    // Reaching 14 points each way stays within onHero's limit of 15. With the centre at x 100.5,
    // the candidates run from 87 to 114 and the first one tried is 101.
    const Rect around{{a.x - 14, a.y - 14}, {28, 28}};
    if (findPoint(
            around, a, [&](Vec2 p) { return onHero(*g, p) && !onCompanion(*g, p); }, point))
        return {};
    return "the companions cover the hero";
}

std::string TesterCommands::bubblePoint(int item, Vec2& point) {
    const Game* g = steadyPlayLayer();
    if (!g) return kNotInPlay;
    // An item that is never shown and one the hero does not hold both end as slot -1, so
    // searchItem is asked only about items that can have a bubble.
    const int slot = Invotory::isShown(item) ? g->invotory->searchItem(item) : -1;
    if (slot < 0) return "item " + std::to_string(item) + " is not shown in the inventory";
    if (!g->invotory->open) return "the inventory is closed";
    const Rect area = g->invotory->bubbleTapArea(slot);
    const Vec2 middle{area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2};
    auto free = [&](Vec2 p) { return !onBubble(*g, p, slot) && !onCompanion(*g, p) && !onHero(*g, p); };
    if (findPoint(area, middle, free, point)) return {};
    // An area of no size with its corner at, say, x 80.5 holds no whole point, so the scan above
    // cannot succeed and the exact corner is returned instead.
    if (area.size.width <= 0 && area.size.height <= 0) {
        point = area.origin;  // a ring without pictures: the bubble is a point
        return {};
    }
    return "the bubble of item " + std::to_string(item) + " is covered";
}

std::string TesterCommands::companionPoint(bool isFly, Vec2& point) {
    const Game* g = steadyPlayLayer();
    if (!g) return kNotInPlay;
    const char* name = isFly ? "the fly" : "the cat";
    const bool joined = isFly ? g->fly->joined : g->cat->joined;
    const bool shown = isFly ? g->fly->visible : g->cat->visible;
    if (!joined) return std::string(name) + " has not joined";
    if (!shown) return std::string(name) + " is hidden";
    const Rect picture = isFly ? pictureOf(g->fly->position, g->fly->frameWidth, g->fly->frameHeight)
                               : pictureOf(g->cat->position, g->cat->frameWidth, g->cat->frameHeight);
    const Vec2 middle{picture.origin.x + picture.size.width / 2, picture.origin.y + picture.size.height / 2};
    // The picture only bounds the scan; the companion's own hit() decides. For the fly the flags
    // become skipFly true and skipCat false, so the cat still counts as a rival, and the other way
    // round for the cat.
    auto free = [&](Vec2 p) {
        const bool hits = isFly ? g->fly->hit(p) : g->cat->hit(p);
        return hits && !onCompanion(*g, p, isFly, !isFly) && !onHero(*g, p) && !onBubble(*g, p);
    };
    if (findPoint(picture, middle, free, point)) return {};
    return std::string(name) + " is covered";
}

std::string TesterCommands::exitPoint(const std::string& word, Vec2& point) {
    const Game* g = steadyPlayLayer();
    if (!g) return kNotInPlay;
    const int direction = directionOf(word);
    // Target 0 stands for no exit, whether the word was unknown or the screen has none that way.
    // World links are refused with the same text.
    const int target = direction < 0 ? 0 : PathsLevels::exitScreen(PathsLevels::exits(g->screen), direction);
    if (target == 0 || PathsLevels::isWorldLink(g->screen, target))
        return "screen " + std::to_string(g->screen) + " has no exit " + word + " a tap can take";
    const Rect zone = exitZone(*g, direction);
    const Vec2 e = PathsLevels::exitPoint(PathsLevels::exits(g->screen), direction);
    // The scan starts 10 points inward from the exit's own point: a right exit at (310, 100)
    // starts at (300, 110), a bottom exit at (160, 230) at (160, 220).
    const Vec2 from = direction == EXIT_RIGHT  ? Vec2{e.x - 10, e.y + 10}
                      : direction == EXIT_LEFT ? Vec2{e.x + 10, e.y + 10}
                      : direction == EXIT_TOP  ? Vec2{e.x, e.y + 10}
                                               : Vec2{e.x, e.y - 10};
    // Asking the game's tappedExit settles which exit wins where zones overlap. This is the one
    // finder that also avoids objects, as they may lie within an exit's zone.
    auto free = [&](Vec2 p) {
        return g->tappedExit(p) == direction && !onObject(*g, p) && !onCompanion(*g, p) && !onHero(*g, p) &&
               !onBubble(*g, p);
    };
    if (findPoint(zone, from, free, point)) return {};
    return "the exit " + word + " of screen " + std::to_string(g->screen) + " is covered";
}

std::string TesterCommands::frogPoint(int n, Vec2& point) {
    const Game* g = steadyPlayLayer();
    if (!g) return kNotInPlay;
    if (n < 0 || n >= Froggs::FROG_COUNT)
        return "there is no frog " + std::to_string(n) + " (frogs are 0..4)";
    const Froggs& frogs = *g->froggs;
    if (g->screen != Froggs::SCREEN) return "the frogs are on screen " + std::to_string(Froggs::SCREEN);
    if (frogs.rewarded) return "the frogs are gone";
    // The frog's point is in picture coordinates, so it is converted with the scale and layout of
    // this moment. It must be asked for again once the zoom changes.
    point = Froggs::pictureToScreen(frogs.freeTapPoint(n), {g->getScaleX(), g->getScaleY()}, g->layoutSize);
    return {};
}

std::string TesterCommands::cocoonPoint(int n, Vec2& point) {
    const Game* g = steadyPlayLayer();
    if (!g) return kNotInPlay;
    if (n < 0 || n >= Cocons::COCOON_COUNT)
        return "there is no cocoon " + std::to_string(n) + " (cocoons are 0..5)";
    const Cocons& cocoons = *g->cocons;
    if (g->screen != Cocons::SCREEN) return "the cocoons are on screen " + std::to_string(Cocons::SCREEN);
    if (cocoons.rewarded) return "the cocoons are gone";
    // Unlike a frog's point, this one is used without conversion.
    point = cocoons.freeTapPoint(n);
    return {};
}

std::string TesterCommands::give(int item) {
    Game* g = steadyPlayLayer();
    if (!g) return kNotInPlay;
    // Both ends of the range are valid items; anything outside is refused before it reaches the
    // inventory.
    if (item < ITEM_STICK || item > Invotory::kLastHidden) return "there is no item " + std::to_string(item);
    g->invotory->addItem(item);
    return {};
}

std::string TesterCommands::giveMusicom() {
    Game* g = steadyPlayLayer();
    if (!g) return kNotInPlay;
    // Only ownership is set. The staff's shown flag and slide counter stay as they were, so it
    // still has to be opened by a tap at staffPoint.
    g->musicom->owned = true;
    return {};
}

std::string TesterCommands::staffPoint(Vec2& point) {
    const Game* g = steadyPlayLayer();
    if (!g) return kNotInPlay;
    if (!g->musicom->owned) return "the hero does not own the Musicom (give musicom)";
    // Halfway between the zone's sides, and halfway down from the top edge of the screen at y 0 to
    // the zone's bottom.
    point = {(Musicom::kOpenZoneLeft + Musicom::kOpenZoneRight) * 0.5f, Musicom::kOpenZoneBottom * 0.5f};
    return {};
}

std::string TesterCommands::notePoint(char c, Vec2& point) {
    const Game* g = steadyPlayLayer();
    if (!g) return kNotInPlay;
    // A negative index means the character has no note, and must be refused before noteCentre is
    // asked.
    if (Musicom::letterIndex(c) < 0) return std::string("'") + c + "' has no note";
    point = g->musicom->noteCentre(c);
    return {};
}

// Shares x 160 with staffDragTo, which makes the drag a straight 90 points upwards.
Vec2 TesterCommands::staffDragFrom() {
    return {160.f, 120.f};
}

Vec2 TesterCommands::staffDragTo() {
    return {160.f, 30.f};
}

bool TesterCommands::staffShown() {
    const Game* g = steadyPlayLayer();
    return g && g->musicom->shown;
}

// shown changes at the start of a slide, while slideFrames tells how far it has run. During a
// slide both staffOut and staffIn are false, so a caller can wait on either; out of play both stay
// false too.
bool TesterCommands::staffOut() {
    const Game* g = steadyPlayLayer();
    return g && g->musicom->shown && g->musicom->slideFrames >= Musicom::kSlideFrames;
}

bool TesterCommands::staffIn() {
    const Game* g = steadyPlayLayer();
    return g && !g->musicom->shown && g->musicom->slideFrames >= Musicom::kSlideFrames;
}

namespace {

// The firefly that lives on the screen shown, or null.
const Luciole* screenFirefly(const Game& g, int* index = nullptr) {
    // The first firefly whose screen matches is taken. `index` is written only on a match, so the
    // caller's value survives a null result.
    for (std::size_t i = 0; i < g.lucioles.size(); ++i) {
        if (g.lucioles[i]->screen != g.screen) continue;
        if (index) *index = static_cast<int>(i);
        return g.lucioles[i].get();
    }
    return nullptr;
}

}  // namespace

std::string TesterCommands::fireflyPoint(Vec2& point) {
    const Game* g = steadyPlayLayer();
    if (!g) return kNotInPlay;
    int index = -1;
    const Luciole* luciole = screenFirefly(*g, &index);
    if (!luciole) return "screen " + std::to_string(g->screen) + " has no firefly";
    if (luciole->caught) return "firefly " + std::to_string(index) + " is caught already";
    // Without a sprite the size is empty and the centre falls back to the firefly's position. A
    // firefly not yet revealed still gets a point, since only caught ones are refused.
    const platform::Size size = luciole->sprite ? luciole->sprite->getContentSize() : platform::Size{};
    point = {luciole->position.x + size.width / 2, luciole->position.y + size.height / 2};
    return {};
}

bool TesterCommands::fireflyShown() {
    const Game* g = steadyPlayLayer();
    const Luciole* luciole = g ? screenFirefly(*g) : nullptr;
    return luciole && luciole->shown;
}

// False also when the screen has no firefly, so it does not by itself mean that one is left to
// catch.
bool TesterCommands::fireflyCaught() {
    const Game* g = steadyPlayLayer();
    const Luciole* luciole = g ? screenFirefly(*g) : nullptr;
    return luciole && luciole->caught;
}

bool TesterCommands::ringOpen() {
    const Game* g = steadyPlayLayer();
    return g && g->invotory->open;
}

// The comparison is strict: a timer equal to kOpenFrames is still opening, and the next frame
// counts as open.
bool TesterCommands::ringFullyOpen() {
    const Game* g = steadyPlayLayer();
    return g && g->invotory->open && g->invotory->openTimer > Invotory::kOpenFrames;
}

// The selection is a static member that does not depend on a game object, so the check for a game
// is what makes it read as ITEM_NONE out of play.
int TesterCommands::selectedItem() {
    return steadyPlayLayer() ? Invotory::selectedItem : ITEM_NONE;
}
