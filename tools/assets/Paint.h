#pragma once

#include <string>
#include <vector>

#include "Geometry.h"
#include "ImageFile.h"

// Painters of the stand-in pictures. Each draws in design points on a canvas already sized by the
// caller; every picture of an animation differs visibly from the next.
namespace paint {

// The width of the walkable paths painted on the backgrounds, in points.
inline constexpr double kPathWidth = 18;

// What a background shows: the ground, the walkable paths from each exit to the screen's waypoint,
// the exits with the screens they lead to, and where the screen's objects are.
struct ScreenInfo {
    int world = 1;
    int screen = 1;
    int numberInWorld = 1;
    Point exits[4];  // top, right, bottom, left, as the hero's top-left corner
    int exitScreens[4] = {};
    Point waypoint;  // the crossing of the paths
    Point heroSize;  // one hero frame, in points
    struct Object {
        int id = 0;
        Box hitArea;
        std::string name;
    };
    std::vector<Object> objects;
    // Areas the player drops items on, drawn as labelled frames.
    struct Zone {
        Box area;
        std::string name;
    };
    std::vector<Zone> zones;
    // A pond under the screen's water overlays (empty when none).
    Box pond;
    // A word carved in the scenery as a hint (empty for none).
    std::string carvedWord;
};

void black(Canvas& c);
void sideBand(Canvas& c, int world);
void logo(Canvas& c, int which, int pixelWidth);
void loading(Canvas& c);
void background(Canvas& c, const ScreenInfo& s);
void backgroundOverlay(Canvas& c, const ScreenInfo& s);
void backgroundForeground(Canvas& c, const ScreenInfo& s);
// One sheet of the hero, `frames` frames of `frameSize` side by side.
void heroSheet(Canvas& c, int sheet, int frames, Point frameSize);
// Picture `frame` of `frames` of an object's state: a labelled shape in the state's colour.
void objectFrame(Canvas& c, const std::string& name, int object, int state, int frame, int frames);
// Picture `frame` of `frames` of a cutscene: the hero moving from `from` to `to` (canvas points),
// unless the game shows the hero herself while it plays (`withHero` false).
void cutsceneFrame(Canvas& c, const std::string& name, int frame, int frames, Point from, Point to,
                   Point heroSize, bool withHero);
void roomBackground(Canvas& c, int variant);
void roomFrame(Canvas& c, int animation, int frame, int frames, Point heroSize);
void menuPlane(Canvas& c, int plane);
void star(Canvas& c);
void panel(Canvas& c, const std::string& label);
// The mark of a frame that closes on a tap near its top-right corner: a cross in a ring there.
void closeMark(Canvas& c);
void button(Canvas& c, const std::string& label);
void thumbnails(Canvas& c, int columns, int rows, int artworks);
void gauge(Canvas& c, int rows);
void slot(Canvas& c, int number);
void artwork(Canvas& c, int number);
// A labelled shape of its own colour; "n/N" when it is picture n of an animation of N (N > 1).
void sprite(Canvas& c, const std::string& name, int hue, int frame, int frames);
// Cells of a strip or grid, each different: the name's characters one per cell when it has one for
// every cell (a font strip), else numbered cells that all show the name.
void sheet(Canvas& c, const std::string& name, int columns, int rows);
// A letter's glyph in a bubble.
void letter(Canvas& c, char glyph);
// Inventory icon `number` (the picture of item number + 1), showing the item's name when it has one.
void itemIcon(Canvas& c, int number, const std::string& name);
// The cave's light over the hero's head, which is also the lantern's icon: a glowing lantern.
void caveLight(Canvas& c);
// The inventory's bubble: a ring.
void bubble(Canvas& c);
// The cat, `frames` frames of one pose side by side; `facing` 0 right, 1 left, 2 up, 3 down.
void cat(Canvas& c, int facing, int frames, bool running);
// Picture `frame` of `frames` of the fly's flapping loop.
void fly(Canvas& c, bool facingLeft, int frame, int frames);
// An exit or hint arrow pointing `direction`: 0 up, 1 right, 2 down, 3 left.
void arrow(Canvas& c, int direction);
// The sliding hint: `frames` pictures side by side of a finger sliding up along an arrow.
void slideHint(Canvas& c, int frames);
// A font strip: each character of `glyphs` glowing in its own equal cell.
void glyphStrip(Canvas& c, const std::string& glyphs);
// A switch of the option bar: its name over "on/off" (the game dims it while off).
void toggle(Canvas& c, const std::string& name);
// The ripple of a tap: rings spreading from the middle.
void ripple(Canvas& c);
// A sheet of announcements read column by column: cell f shows "f + 1 / total" beside a firefly.
void countPopup(Canvas& c, int columns, int rows, int total);
// A firefly with its shimmering halo; `neutral` paints the paler decorative kind.
void firefly(Canvas& c, bool neutral);

// The Musicom's staff: `rows` five-line staves, row r from rowTop + r * rowPitch, as high as a row
// less a small gap.
void staff(Canvas& c, int rows, double rowTop, double rowPitch);
// A locked note: a dot in a faint ring as wide as the picture.
void noteDot(Canvas& c);
// Ghost 1 (the singing one) or 2 (the quest's).
void ghost(Canvas& c, int which);
// Picture `frame` (from 0) of `frames` of a tarantula animation: 0 stand, 1 happy, 2 attack,
// 3 closing. Transparent around the spider, so the screen shows through.
void tarantula(Canvas& c, int animation, int frame, int frames);

// The scenery actors' pictures. Overlays drawn over a background are mostly transparent.
// A layer of pond water (0 the lower, 1 the upper) from `top` (points from the picture's top edge)
// down to the bottom; clear above it.
void pondWater(Canvas& c, int layer, double top);
// The pond's branch: `frames` side by side, each swayed a little further.
void branchStrip(Canvas& c, int frames);
// The frog sheet: row j is the frog singing letters[j], columns the steps of its jump.
void frogSheet(Canvas& c, int columns, int rows, const std::string& letters);
// Picture `frame` of `frames` of the waterfall.
void waterfallFrame(Canvas& c, int frame, int frames);
// A hanging cocoon showing its letter.
void cocoon(Canvas& c, char glyph);
void rainDrop(Canvas& c);
// Full-screen rain streaks, picture `index` of `count`.
void rainSheet(Canvas& c, int index, int count);
// Full-screen splashes on the ground of screen `screen`, picture `index` of `count`.
void rainImpact(Canvas& c, int screen, int index, int count);
// One of the stack puzzle's items (0 potato, 1 fruit, 2 bush), with its name.
void stackItem(Canvas& c, int which, const std::string& name);
// Light beam `index` of the world's intro, bright at the top and fading downwards.
void lightBeam(Canvas& c, int index);

// The closing sequence. A landscape layer (0 in front .. 5 at the back) that repeats every 320 points.
void endingLandscape(Canvas& c, int layer);
// Picture `frame` of `frames` of the small tarantula walking right, or up the slope when `climbing`.
void endingTarantula(Canvas& c, int frame, int frames, bool climbing);
// A text card: the line in a soft dark box.
void endingText(Canvas& c, const std::string& text);
// A still of the sequence: 0 the slope (back), 1 the slope's foreground, 2 the moonlit sky, 3 the
// bedroom, 4 the attic, 5 the attic's open trapdoor (drawn over the attic).
void endingScene(Canvas& c, int scene);
// Picture `frame` of `frames` of an animation: 0 the homecoming, 1 the girl back out of the wardrobe,
// 2 the attic's trapdoor opening, 3 the furniture falling through it.
void endingAnimation(Canvas& c, int animation, int frame, int frames);
// The grown-up girl of the attic: `frames` walking frames side by side, or standing when 1.
void endingGirl(Canvas& c, int frames);

}  // namespace paint
