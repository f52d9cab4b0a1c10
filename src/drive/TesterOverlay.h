#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

class Game;

// One mark of the tester's overlay, in design points (origin top-left of the design area, y down).
struct OverlayShape {
    enum class Kind {
        DropZone,      // the stack puzzle's drop zone; label "DROP"
        ObjectArea,    // an object's tap area; label: its id
        ExitZone,      // an exit's tap zone; label: the way out (< > ^ V) and the screen it leads to
        ExtraZone,     // a rope's or passage's zone beyond its exit's own; the same label and "+"
        FireflyReach,  // a firefly's picture widened by the margin within which a tap still finds it
        Firefly,       // a firefly's picture where it is now; label "F" and its number
        Hero,          // the hero's frame where he is now
        HeroSpot,      // where the hero stands for states of an object; label: its id, "." and the states
        Trigger,       // where the walking hero starts a cutscene; label "C" and its number
    };
    Kind kind = Kind::ObjectArea;
    // A point has no size.
    platform::Rect area;
    std::string label;
    // Whether a tap there gets its answer now: an object done or set off otherwise, a caught
    // firefly, a finished stack, the extra zones once an exit zone has matched do not.
    bool answers = true;
};

// What the tester's overlay shows over the play screen, read from the game's own tables and state:
// the tap areas of the screen's objects, its exit tap zones with the screens they lead to, the
// points that start its walking cutscenes, the hero spots of its objects (where he stands before
// saying an object's word or being stopped by a guard, before a failure, before a success, after
// it), its firefly with the margin of its tap, the stack puzzle's drop zone, and the hero. Hero
// spots and cutscene triggers are hero positions, the top-left corner of his frame. Areas come
// first, points last.
class TesterOverlay {
  public:
    // The marks of the play screen shown now; none out of play. Zones that run on past the edge of
    // the screen end at the edge of the frame.
    static std::vector<OverlayShape> shapes();
    // The marks of `game`'s screen; zones that run on past its edge end at the edge of `frame`
    // (design points).
    static std::vector<OverlayShape> shapesOf(const Game& game, const platform::Rect& frame);
};
