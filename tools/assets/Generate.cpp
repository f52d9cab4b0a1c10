/*
 * Produces a whole pack on disk from the catalogue entries. generatePack prepares the root folder
 * and the fonts, then lets several threads draw entry numbers from one shared counter until none
 * are left. Each entry goes through writeEntry, which either synthesizes a sound or has
 * paintPicture size a canvas with canvasFor and hand it to the painter for the entry's art.
 * Failures are collected as text under a mutex and do not stop the other entries. The info file is
 * written only after all threads have joined and no entry has failed.
 */
#include "Generate.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "ImageFile.h"
#include "PaintCloseMark.h"
#include "PaintCreatures.h"
#include "PaintEndingAnimations.h"
#include "PaintEndings.h"
#include "PaintFireflies.h"
#include "PaintInterface.h"
#include "PaintItemIcon.h"
#include "PaintMenu.h"
#include "PaintMusicom.h"
#include "PaintRain.h"
#include "PaintRoom.h"
#include "PaintScenery.h"
#include "PaintStandIns.h"
#include "PaintWorlds.h"
#include "Sound.h"
#include "Tables.h"
#include "musicom/Musicom.h"

namespace generate {

namespace {

using Entry = AssetCatalog::Entry;
using Art = AssetCatalog::Art;
using Layout = AssetCatalog::Layout;

// Shared by the cutscene and room frames; hero sheets take their frame size from the canvas
// instead.
const paint::Point kHeroFrame{AssetCatalog::kHeroFrameWidth, AssetCatalog::kHeroFrameHeight};

int pixels(double points, int scale) {
    // Rounds to the nearest pixel but never below one, so a very thin frame still has a surface to
    // draw on.
    return std::max(1, int(std::lround(points * scale)));
}

// A canvas of the size the entry's layout asks for: whole frames and cells for strips and grids.
Canvas canvasFor(const Entry& e, int scale) {
    // An entry without a width or height falls back to 32 points on that side.
    double w = e.width > 0 ? e.width : 32, h = e.height > 0 ? e.height : 32;
    switch (e.layout) {
        case Layout::FULL_SCREEN:
            return Canvas(AssetCatalog::kDesignWidth, AssetCatalog::kDesignHeight, scale);
        case Layout::FULL_HEIGHT:
            return Canvas(w, AssetCatalog::kDesignHeight, scale);
        case Layout::FULL_WIDTH:
            return Canvas(AssetCatalog::kDesignWidth, h, scale);
        case Layout::PIXEL_WIDTH:
            // The entry fixes the pixel size at 4:3, so 1024 gives 1024 x 768 at every scale; the
            // scale only sets how many pixels a design point covers while drawing.
            return Canvas::ofPixels(e.pixelWidth, e.pixelWidth * 3 / 4, scale);
        case Layout::STRIP:
            // Rounds one frame and then multiplies, so that every frame has the same whole number
            // of pixels. A strip 100 points wide with 3 columns at scale 2 has frames of 67 pixels
            // and is 201 wide, not 200. This needs at least one column.
            return Canvas::ofPixels(pixels(w / e.columns, scale) * e.columns, pixels(h, scale), scale);
        case Layout::GRID:
            // The same rounding in both directions, so rows need to be at least one too.
            return Canvas::ofPixels(pixels(w / e.columns, scale) * e.columns,
                                    pixels(h / e.rows, scale) * e.rows, scale);
        case Layout::ANY:
            break;
    }
    return Canvas(w, h, scale);
}

// Paints the stand-in of a picture entry; nothing when the catalogue holds a picture family that
// has no painter yet.
std::optional<Canvas> paintPicture(const Entry& e, int scale) {
    // The painters read their size from this canvas, which may differ slightly from the entry's
    // width and height after rounding.
    Canvas c = canvasFor(e, scale);
    switch (e.art) {
        case Art::BLACK:
            paint::black(c);
            break;
        case Art::SIDE_BAND:
            paint::sideBand(c, e.index);
            break;
        case Art::LOGO:
            paint::logo(c, e.index, e.pixelWidth);
            break;
        case Art::LOADING:
            paint::loading(c);
            break;
        case Art::BACKGROUND:
            paint::background(c, tables::screenInfo(e.index));
            break;
        case Art::BACKGROUND_OVERLAY:
            paint::backgroundOverlay(c, tables::screenInfo(e.index));
            break;
        case Art::BACKGROUND_FOREGROUND:
            paint::backgroundForeground(c, tables::screenInfo(e.index));
            break;
        case Art::HERO_SHEET:
            // The frame width comes from the canvas, not from the entry, so it matches the rounded
            // frames that canvasFor made.
            paint::heroSheet(c, e.index, e.columns, {c.width() / e.columns, c.height()});
            break;
        case Art::OBJECT_FRAME:
            paint::objectFrame(c, e.label, e.index, e.state, e.frame, e.frameCount);
            break;
        // The braces are needed: without them the later case labels would jump past the
        // initialization of the two points, which does not compile.
        case Art::CUTSCENE_FRAME: {
            paint::Point from, to;
            tables::cutsceneMotion(e.index, c.width(), c.height(), from, to);
            paint::cutsceneFrame(c, e.label, e.frame, e.frameCount, from, to, kHeroFrame,
                                 tables::cutsceneHidesHero(e.index));
            break;
        }
        case Art::ROOM_BACKGROUND:
            paint::roomBackground(c, e.index);
            break;
        case Art::ROOM_FRAME:
            paint::roomFrame(c, e.index, e.frame, e.frameCount, kHeroFrame);
            break;
        case Art::MENU_PLANE:
            paint::menuPlane(c, e.index);
            break;
        case Art::STAR:
            paint::star(c);
            break;
        case Art::PANEL:
            paint::panel(c, e.label);
            break;
        case Art::CLOSABLE_PANEL:
            paint::panel(c, e.label);
            // Drawn after the panel so that the mark lies on top of it.
            paint::closeMark(c);
            break;
        case Art::BUTTON:
            paint::button(c, e.label);
            break;
        case Art::THUMBNAILS:
            paint::thumbnails(c, e.columns, e.rows, e.frameCount);
            break;
        case Art::GAUGE:
            paint::gauge(c, e.rows);
            break;
        case Art::SLOT:
            paint::slot(c, e.index);
            break;
        case Art::ARTWORK:
            paint::artwork(c, e.index);
            break;
        case Art::ITEM_ICON:
            paint::itemIcon(c, e.index, e.label);
            break;
        case Art::CAVE_LIGHT:
            paint::caveLight(c);
            break;
        case Art::BUBBLE:
            paint::bubble(c);
            break;
        case Art::CAT_POSE:
            // Indices 0 and 1 pass through unchanged, 2 to 5 become poses 0 to 3, and 6 to 9
            // become the same four poses with the last argument true. Index 7, for example, gives
            // pose 1 with the flag set.
            paint::cat(c, e.index < 2 ? e.index : (e.index - 2) % 4, e.columns, e.index >= 6);
            break;
        case Art::FLY_FRAME:
            paint::fly(c, e.index == 0, e.frame, e.frameCount);
            break;
        case Art::SPRITE:
            paint::sprite(c, e.label, e.index, e.frame, e.frameCount);
            break;
        case Art::SHEET:
            paint::sheet(c, e.label, e.columns, e.rows);
            break;
        case Art::LETTER:
            // Index 0 is 'a', so index 2 draws 'c'; the index has to stay within 0 to 25 to name a
            // letter.
            paint::letter(c, char('a' + e.index));
            break;
        case Art::POND_WATER:
            // The bank's height is given on the full screen, while this canvas covers only the
            // bottom of it. Subtracting the part above the canvas converts between the two: on a
            // screen 320 high, a canvas 100 high starts at 220, so a bank at 250 falls at 30 on
            // the canvas.
            paint::pondWater(c, e.index, tables::pondBankY() - (AssetCatalog::kDesignHeight - c.height()));
            break;
        case Art::BRANCH:
            paint::branchStrip(c, e.columns);
            break;
        case Art::FROG_SHEET:
            paint::frogSheet(c, e.columns, e.rows, e.label);
            break;
        case Art::WATERFALL_FRAME:
            paint::waterfallFrame(c, e.frame, e.frameCount);
            break;
        case Art::COCOON:
            paint::cocoon(c, char('a' + e.index));
            break;
        case Art::RAIN_DROP:
            paint::rainDrop(c);
            break;
        case Art::RAIN_SHEET:
            // These frames are numbered from 1 in the catalogue and from 0 in the painter, so
            // frame 1 is passed as 0. The rain impact and tarantula frames below are shifted in
            // the same way; the other cases pass the frame as it is.
            paint::rainSheet(c, e.frame - 1, e.frameCount);
            break;
        case Art::RAIN_IMPACT:
            paint::rainImpact(c, e.index, e.frame - 1, e.frameCount);
            break;
        case Art::STACK_ITEM:
            paint::stackItem(c, e.index, e.label);
            break;
        case Art::LIGHT_BEAM:
            paint::lightBeam(c, e.index);
            break;
        case Art::ENDING_LANDSCAPE:
            paint::endingLandscape(c, e.index);
            break;
        case Art::ENDING_TARANTULA:
            paint::endingTarantula(c, e.frame, e.frameCount, e.index == 1);
            break;
        case Art::ENDING_TEXT:
            paint::endingText(c, e.label);
            break;
        case Art::ENDING_SCENE:
            paint::endingScene(c, e.index);
            break;
        case Art::ENDING_ANIMATION:
            paint::endingAnimation(c, e.index, e.frame, e.frameCount);
            break;
        case Art::ENDING_GIRL:
            paint::endingGirl(c, e.columns);
            break;
        case Art::ARROW:
            paint::arrow(c, e.index);
            break;
        case Art::SLIDE_HINT:
            paint::slideHint(c, e.columns);
            break;
        case Art::GLYPHS:
            paint::glyphStrip(c, e.label);
            break;
        case Art::TOGGLE:
            paint::toggle(c, e.label);
            break;
        case Art::RIPPLE:
            paint::ripple(c);
            break;
        case Art::COUNT_POPUP:
            paint::countPopup(c, e.columns, e.rows, e.frameCount);
            break;
        case Art::FIREFLY:
            paint::firefly(c, e.index == 1);
            break;
        case Art::STAFF:
            // Takes the note positions from the game's own constants, so the painted staff follows
            // them if they change.
            paint::staff(c, e.rows, Musicom::kNoteTop, Musicom::kNotePitchY);
            break;
        case Art::NOTE_DOT:
            paint::noteDot(c);
            break;
        case Art::GHOST:
            paint::ghost(c, e.index);
            break;
        case Art::TARANT_FRAME:
            paint::tarantula(c, e.index, e.frame - 1, e.frameCount);
            break;
        default:
            // writeEntry turns this into a failure, which in turn keeps the info file from being
            // written. A new picture art therefore needs a case here before a pack using it can be
            // completed.
            return std::nullopt;
    }
    return c;
}

// Writes one entry; the reason it failed, or empty.
std::string writeEntry(const Entry& e, const std::string& root, int scale) {
    const std::filesystem::path file = std::filesystem::path(root) / e.path;
    std::error_code ec;
    // A folder that already exists is not an error, which matters because many entries share one
    // and several threads may ask for it.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return e.path + ": cannot create its folder (" + ec.message() + ")";
    bool written = false;
    switch (e.kind) {
        case AssetCatalog::Kind::WAV: {
            // The kind only selects the file format; the art decides which sound is synthesized,
            // and an unknown art returns before any file is opened.
            if (e.art == Art::LETTER_SOUND)
                written = sound::writeWav(file.string(), sound::letterNote(e.index));
            else if (e.art == Art::EFFECT_SOUND)
                written = sound::writeWav(file.string(), sound::effectChirp(e.index));
            else
                return e.path + ": no stand-in for this sound";
            break;
        }
        case AssetCatalog::Kind::OGG:
            if (e.art != Art::MUSIC) return e.path + ": no stand-in for this sound";
            written = sound::writeOggVorbis(file.string(), sound::musicLoop(e.index), 1000 + e.index);
            break;
        case AssetCatalog::Kind::PNG:
        case AssetCatalog::Kind::JPEG: {
            std::optional<Canvas> canvas = paintPicture(e, scale);
            if (!canvas) return e.path + ": no stand-in painter for this picture";
            // Both formats start from the same canvas; the JPEG writer flattens it onto black, so
            // transparent areas turn black there.
            written = e.kind == AssetCatalog::Kind::PNG ? canvas->writePng(file.string())
                                                        : canvas->writeJpeg(file.string());
            break;
        }
    }
    return written ? "" : e.path + ": could not be written";
}

// Fontconfig and Cairo's font caches are set up once here, before any worker thread draws text.
void warmFonts() {
    Canvas c(8, 8, 1);
    paint::button(c, "a");
}

}  // namespace

// Runs until every entry has been tried, whatever fails on the way. The threads read the options
// and entries by reference, so neither may change before this returns.
std::vector<std::string> generatePack(const Options& options, const std::vector<Entry>& entries) {
    std::vector<std::string> failures;
    std::error_code ec;
    // An error is not reported here; if the root cannot be made, each entry fails on its own
    // folder and is listed with the reason.
    std::filesystem::create_directories(options.root, ec);
    const std::filesystem::path info = std::filesystem::path(options.root) / AssetCatalog::kPackInfoFile;
    // The info file is written last, so a pack cut short never claims to be complete.
    std::filesystem::remove(info, ec);
    warmFonts();

    // next hands out work and done counts finished entries; they differ while files are still
    // being painted.
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex lock;
    auto work = [&] {
        // The atomic increment gives each index to exactly one thread. Each thread stops at its
        // first index past the end, so 100 entries and 4 threads leave the counter at 104.
        for (std::size_t i = next++; i < entries.size(); i = next++) {
            // Painting and writing happen outside the lock, so only the bookkeeping below is
            // serialized.
            std::string failure = writeEntry(entries[i], options.root, options.scale);
            const std::size_t count = ++done;
            // Guards the failure list and also keeps progress lines from mixing on stderr.
            std::lock_guard<std::mutex> guard(lock);
            if (!failure.empty()) failures.push_back(std::move(failure));
            // With 60 files this prints at 25, 50 and 60. Each count is seen by one thread only,
            // so no line is printed twice.
            if (options.progress && (count % 25 == 0 || count == entries.size()))
                std::fprintf(stderr, "\rmusicom-assets: %zu/%zu files", count, entries.size());
        }
    };
    unsigned threads = options.threads > 0 ? unsigned(options.threads) : std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the number of cores is unknown, which becomes 1 here;
    // 64 cores are held to 16 threads.
    threads = std::clamp(threads, 1u, 16u);
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works as well: 4 threads means 3 in the pool.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // After the joins no other thread touches the failures, so they can be read and sorted without
    // the lock.
    for (std::thread& t : pool) t.join();
    if (options.progress) std::fprintf(stderr, "\n");
    // Threads finish in varying order; sorting gives the same list for the same failures.
    std::sort(failures.begin(), failures.end());

    if (failures.empty()) {
        std::ofstream out(info, std::ios::binary);
        out << AssetCatalog::packInfoText(options.scale);
        out.close();
        // The stream remembers a failed open, write or close, so this one test after closing
        // covers all three.
        if (!out) failures.push_back(std::string(AssetCatalog::kPackInfoFile) + ": could not be written");
    }
    return failures;
}

}  // namespace generate
