/*
 * Turns the catalogue into plain text, one line per entry with indented detail lines below some of
 * them, so that a change in what the pack is made from shows as a change in the text. listing
 * builds the text in memory, and writeIfChanged puts such a text on disk, leaving a file that
 * already matches untouched.
 */
#include "Listing.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Tables.h"
#include "objects/AnimationsDatabase.h"
#include "platform/FileUtils.h"

namespace listing {

namespace {

// Nine significant digits hide the noise of binary fractions: 0.1 + 0.2 prints as 0.3, and 12.0 as
// 12.
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

void addScreen(std::ostringstream& out, int screen) {
    const paint::ScreenInfo s = tables::screenInfo(screen);
    out << "  screen " << s.screen << " world " << s.world << " number " << s.numberInWorld << " waypoint "
        << number(s.waypoint.x) << ',' << number(s.waypoint.y) << " hero " << number(s.heroSize.x) << 'x'
        << number(s.heroSize.y) << '\n';
    for (int d = 0; d < 4; ++d)
        out << "  exit " << d << ' ' << number(s.exits[d].x) << ',' << number(s.exits[d].y) << " to "
            << s.exitScreens[d] << '\n';
    for (const paint::ScreenInfo::Object& o : s.objects)
        out << "  object " << o.id << " '" << o.name << "' " << number(o.hitArea.x) << ','
            << number(o.hitArea.y) << ' ' << number(o.hitArea.w) << 'x' << number(o.hitArea.h) << '\n';
}

}  // namespace

std::string listing(const std::vector<AssetCatalog::Entry>& entries) {
    using Art = AssetCatalog::Art;
    std::ostringstream out;
    out << "# musicom-assets list: what the generated pack is made from\n";
    for (const AssetCatalog::Entry& e : entries) {
        // Enumerations are printed as their numbers, so reordering the enumerators changes the
        // text even if the pack stays the same.
        out << e.path << " kind " << int(e.kind) << " layout " << int(e.layout) << " grid " << e.columns
            << 'x' << e.rows << " pixels " << e.pixelWidth << " wide " << e.widerThanHigh << " art "
            << int(e.art) << " '" << e.label << "' index " << e.index << " state " << e.state << " frame "
            << e.frame << '/' << e.frameCount << " size " << number(e.width) << 'x' << number(e.height)
            << '\n';
        if (e.art == Art::BACKGROUND || e.art == Art::BACKGROUND_OVERLAY ||
            e.art == Art::BACKGROUND_FOREGROUND)
            addScreen(out, e.index);
        // The frames of a cutscene share these points, so they are listed once, under frame 1.
        if (e.art == Art::CUTSCENE_FRAME && e.frame == 1) {
            // The hero's walk across the frames (tables::cutsceneMotion) comes from these points.
            const Cutscene& c = AnimationsDatabase::cutscenes[e.index];
            out << "  at " << number(c.position.x) << ',' << number(c.position.y) << " trigger "
                << number(c.triggerPoint.x) << ',' << number(c.triggerPoint.y) << " end "
                << number(c.endPoint.x) << ',' << number(c.endPoint.y) << '\n';
        }
    }
    return out.str();
}

bool writeIfChanged(const std::string& file, const std::string& text, std::string* error) {
    // One byte more than the text tells a longer file apart; a file that is not a regular one (a
    // directory, a FIFO) differs.
    if (const auto old = platform::FileUtils::readRegularFile(file, text.size() + 1);
        old && std::string(old->begin(), old->end()) == text)
        return true;
    // Binary mode keeps line ends as they are, so the bytes read back next time can equal the
    // text.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing brings out late write errors, such as a full disk, before the stream is tested.
    out.flush();
    if (!out) {
        if (error) *error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace listing
