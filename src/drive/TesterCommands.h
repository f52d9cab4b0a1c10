#pragma once

#include <string>

#include "platform/Types.h"

// Where the tester's commands tap on the play screen, found as a player would aim: the centre of an
// object's tap area, the hero, a bubble of the open ring, a companion, a point of an exit's tap zone
// that nothing else claims. Each returns an empty text and fills `point` (design points, origin
// top-left, y down), or says why there is no such point. `give` is the one shortcut that changes the
// game's state without a tap.
class TesterCommands {
  public:
    static std::string objectPoint(int id, platform::Vec2& point);
    // A point that opens or closes the ring and touches no companion.
    static std::string heroPoint(platform::Vec2& point);
    // A point of the bubble holding `item` that no other bubble, companion or the hero claims.
    static std::string bubblePoint(int item, platform::Vec2& point);
    static std::string companionPoint(bool fly, platform::Vec2& point);
    // `direction` is left, right, up or down.
    static std::string exitPoint(const std::string& direction, platform::Vec2& point);
    // The frog pond and the cocoons: a point of frog `n` (0..4) as it is drawn now, zoomed or not, and
    // of cocoon `n` (0..5), that no other frog's or cocoon's tap area holds (its centre when free).
    static std::string frogPoint(int n, platform::Vec2& point);
    static std::string cocoonPoint(int n, platform::Vec2& point);
    static std::string give(int item);
    // The hero owns the Musicom, as the statue's success makes it.
    static std::string giveMusicom();

    // The Musicom: the middle of the tap zone that opens the staff (said why not when the hero does
    // not own it), the centre of the picture of letter `c`'s note as it lies now.
    static std::string staffPoint(platform::Vec2& point);
    static std::string notePoint(char c, platform::Vec2& point);
    // A point below the staff and one at the top: an upward drag between them puts the staff away.
    static platform::Vec2 staffDragFrom();
    static platform::Vec2 staffDragTo();
    // The staff is out (or sliding out), all the way out, all the way in.
    static bool staffShown();
    static bool staffOut();
    static bool staffIn();

    // The firefly of the screen: the centre of its picture where it lies now (said why not when the
    // screen has none or it is caught); whether it is revealed, whether it is caught.
    static std::string fireflyPoint(platform::Vec2& point);
    static bool fireflyShown();
    static bool fireflyCaught();

    // What the inventory shows now: the ring open (and how long since), the item picked (0 none).
    static bool ringOpen();
    static bool ringFullyOpen();
    static int selectedItem();
};
