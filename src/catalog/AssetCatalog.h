#pragma once

#include <string>
#include <vector>

#include "shared/Placement.h"

// The one list of every picture and sound file the game opens, with the kind of file and the layout
// the game expects of it. It is built from the game's own tables and path functions, so the asset
// generator and checker (tools/assets) always agree with the code that opens the files.
class AssetCatalog {
  public:
    // Design area in points; a full-screen frame is this size times the pack's scale in pixels.
    static constexpr int kDesignWidth = static_cast<int>(placement::DESIGN_SIZE.width);
    static constexpr int kDesignHeight = static_cast<int>(placement::DESIGN_SIZE.height);
    // The small text file at the pack's root that records its scale ("scale N").
    static constexpr const char* kPackInfoFile = "pack.txt";
    // One frame of the stand-in hero's sheets, in design points.
    static constexpr float kHeroFrameWidth = 24.f;
    static constexpr float kHeroFrameHeight = 40.f;
    // Largest scale a pack may record.
    static constexpr int kMaxPackScale = 16;

    enum class Kind { PNG, JPEG, WAV, OGG };

    // What the game relies on about a picture's size.
    enum class Layout {
        ANY,          // any size
        FULL_SCREEN,  // exactly the design size at the pack's scale
        FULL_HEIGHT,  // the design height at the pack's scale, any width
        STRIP,        // `columns` equal frames side by side: the width divides by `columns`
        GRID,         // `columns` x `rows` equal cells: width and height divide
        PIXEL_WIDTH,  // exactly `pixelWidth` pixels wide, whatever the pack's scale
        FULL_WIDTH,   // the design width at the pack's scale, any height
    };

    // What a file stands for, so that a generator can paint or play a fitting stand-in.
    enum class Art {
        BLACK,                  // the black sheet of fades, bands and darkness
        SIDE_BAND,              // side band of world `index` (4: menu, room, endings)
        LOGO,                   // splash or title logo `index` (0 maker, 1 partner, 2 title)
        LOADING,                // the loading sign
        BACKGROUND,             // background of screen `index`
        BACKGROUND_OVERLAY,     // the "_b" overlay of screen `index`
        BACKGROUND_FOREGROUND,  // the "_c" foreground of screen `index`
        HERO_SHEET,             // hero sheet `index` (0..11)
        OBJECT_FRAME,           // picture `frame` of `frameCount` of object `index`, state `state`
        CUTSCENE_FRAME,         // picture `frame` of `frameCount` of in-game cutscene `index`
        ROOM_BACKGROUND,        // intro room background (`index` 1 or 2)
        ROOM_FRAME,             // picture `frame` of an intro room animation (`index` 0 teddy, 1 wardrobe)
        MENU_PLANE,             // title menu landscape plane (`index` 1 front, 2 back)
        STAR,                   // a menu star
        PANEL,                  // a frame, bar or popup box
        CLOSABLE_PANEL,         // a frame closed by a tap on its top-right corner, marked there
        BUTTON,                 // a button showing `label`
        THUMBNAILS,             // the gallery sheet of numbered artwork thumbnails
        GAUGE,                  // the completion gauge, one row per value
        SLOT,                   // save slot picture `index` (1..3)
        ARTWORK,                // gallery artwork `index` (1..23)
        ITEM_ICON,              // inventory icon `index` (the icon of item `index` + 1), named `label`
        CAVE_LIGHT,             // the cave's light over the hero, also the lantern's inventory icon
        BUBBLE,                 // the inventory's bubble
        CAT_POSE,               // the cat's pose `index` (0..9), `columns` frames side by side
        FLY_FRAME,              // picture `frame` of `frameCount` of the fly's flap (`index` 0 left, 1 right)
        SPRITE,                 // a labelled shape (`label`), picture `frame` of `frameCount` when numbered
        SHEET,                  // a strip or grid of numbered cells showing `label`
        LETTER,                 // the glyph of letter `index` (0 'a' .. 26 '{')
        POND_WATER,             // a layer of the frog pond's water (`index` 0 lower, 1 upper)
        BRANCH,                 // the pond's swaying branch, a strip of `columns` frames
        FROG_SHEET,             // the frogs: row j sings letter j of `label`, columns the jump
        WATERFALL_FRAME,        // picture `frame` of `frameCount` of the waterfall
        COCOON,                 // a cocoon showing letter `index` (0 'a')
        RAIN_DROP,              // a falling drop
        RAIN_SHEET,             // full-screen rain, picture `frame` of `frameCount`
        RAIN_IMPACT,            // full-screen splashes of screen `index`, picture `frame` of `frameCount`
        STACK_ITEM,             // an item of the stack puzzle (`index` 0 potato, 1 fruit, 2 bush), `label`
        LIGHT_BEAM,             // beam `index` of the first world's intro
        ARROW,                  // an arrow pointing `index` (0 up, 1 right, 2 down, 3 left)
        SLIDE_HINT,             // `columns` pictures of a finger sliding up
        GLYPHS,                 // a font strip: one character of `label` per cell
        TOGGLE,                 // an on/off switch named `label`
        RIPPLE,                 // the ring of a tap
        COUNT_POPUP,            // a sheet of "n / frameCount" announcements, read column by column
        FIREFLY,                // a firefly (`index` 0 the collectable one, 1 a decorative one)
        STAFF,                  // the Musicom's staff, `rows` rows of notes
        NOTE_DOT,               // a locked note's dot
        GHOST,                  // ghost `index` (1 the singing one, 2 the quest's)
        TARANT_FRAME,           // picture `frame` of `frameCount` of tarantula animation `index`
                                // (0 stand, 1 happy, 2 attack, 3 closing)
        LETTER_SOUND,           // the note of letter `index` (0 'a' .. 26 '{')
        EFFECT_SOUND,           // sound effect `index`
        MUSIC,                  // music track `index`
        ENDING_LANDSCAPE,       // closing sequence: landscape layer `index` (0 in front .. 5 at the back)
        ENDING_TARANTULA,  // closing sequence: picture `frame` of the small tarantula (`index` 1 climbing)
        ENDING_TEXT,       // closing sequence: a text card showing `label`
        ENDING_SCENE,      // closing sequence: still `index` (see paint::endingScene)
        ENDING_ANIMATION,  // closing sequence: picture `frame` of animation `index` (see
                           // paint::endingAnimation)
        ENDING_GIRL,       // closing sequence: the grown-up girl, `columns` walking frames or standing
    };

    struct Entry {
        std::string path;  // relative to the pack's root, as the game opens it
        Kind kind = Kind::PNG;
        Layout layout = Layout::ANY;
        int columns = 1;             // STRIP, GRID
        int rows = 1;                // GRID
        int pixelWidth = 0;          // PIXEL_WIDTH
        bool widerThanHigh = false;  // STRIP: a sheet not wider than high is taken as one frame
        Art art = Art::PANEL;
        std::string label;   // name to show on stand-in art
        int index = 0;       // number within the family (see Art)
        int state = 0;       // OBJECT_FRAME: the object state 0..3
        int frame = 0;       // animations: picture number, from 1
        int frameCount = 0;  // animations: pictures in the animation
        // A size that suits how the game places the picture, in design points, for stand-in art
        // (the whole strip or sheet); the game itself relies only on `layout`.
        float width = 0.f;
        float height = 0.f;
    };

    // Every file, each path once, in a fixed order.
    static const std::vector<Entry>& entries();

    // The largest info file read; a larger one holds no scale.
    static constexpr std::size_t kMaxPackInfoBytes = 64 * 1024;

    // What the pack's info file says.
    struct PackInfo {
        bool present = false;  // something is there under the info file's name
        int scale = 1;         // the scale it records, 1 when it records none
        // Why it records no scale ("is empty", "holds no \"scale N\" line with N in 1..16", ...);
        // empty when it does or when there is no file.
        std::string problem;
    };
    // Reads the info file of the pack at `root` as a regular file only, without blocking: a
    // directory, a FIFO, a symbolic link loop, an empty or an oversized file records no scale.
    static PackInfo readPackInfo(const std::string& root);
    // The scale recorded in the pack at `root` (pixels per design point); 1 when the file is missing
    // or does not hold a valid scale.
    static int readPackScale(const std::string& root);
    // The scale of an info file's "scale N" line (N in 1..kMaxPackScale); 0 when there is none.
    static int parsePackScale(const std::string& text);
    // The text of the pack's info file for a scale.
    static std::string packInfoText(int scale);
    // Sets the director's content scale factor from the pack at the file utilities' asset root.
    static void applyPackScale();
};
