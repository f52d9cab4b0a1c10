/*
 * Assembles the asset list and handles the pack's scale file. The list comes from one AssetBuilder
 * passed through the module functions, whose order decides which description a shared file keeps.
 * For the scale, applyPackScale goes through readPackScale and readPackInfo to parsePackScale,
 * then hands the result to the director.
 */
#include "catalog/AssetCatalog.h"

#include <sys/stat.h>

#include <sstream>

#include "catalog/AssetBuilder.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"

namespace {

using Entry = AssetCatalog::Entry;

std::vector<Entry> build() {
    AssetBuilder b;
    addScreenMachine(b);
    addLogos(b);
    addSounds(b);
    addMenu(b);
    addRoom(b);
    addPlayScreen(b);
    addHero(b);
    addObjects(b);
    addCutscenes(b);
    addInventory(b);
    addCompanions(b);
    addCrossings(b);
    addActors(b);
    addHud(b);
    addPopups(b);
    addFireflies(b);
    addMusicom(b);
    addSingers(b);
    addTarantula(b);
    // Last: the files the closing sequence shares with other modules keep their owners' descriptions.
    addEndings(b);
    return b.take();
}

}  // namespace

const std::vector<AssetCatalog::Entry>& AssetCatalog::entries() {
    // Built on the first call and kept, so later calls return the same vector.
    static const std::vector<Entry> all = build();
    return all;
}

int AssetCatalog::parsePackScale(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key, extra;
        long value = 0;
        // Lines with another first word are skipped, including the "#" comment packInfoText
        // writes; the first "scale" line settles the result.
        if (!(words >> key) || key != "scale") continue;
        // Trailing text voids the line: "scale 2.5" reads 2, finds ".5" left over and gives 0.
        if (!(words >> value) || (words >> extra)) return 0;
        return value >= 1 && value <= kMaxPackScale ? int(value) : 0;
    }
    return 0;
}

AssetCatalog::PackInfo AssetCatalog::readPackInfo(const std::string& root) {
    PackInfo info;
    const std::string path = root + "/" + kPackInfoFile;
    struct stat st {};
    // lstat: a symbolic link counts as there, even when it leads nowhere or round in a loop.
    if (::lstat(path.c_str(), &st) != 0) return info;
    info.present = true;
    // Asks for one byte over the limit, so that an oversized file can be told from one of exactly
    // 64 KiB.
    const auto bytes = platform::FileUtils::readRegularFile(path, kMaxPackInfoBytes + 1);
    if (!bytes)
        info.problem = "is not a readable regular file";
    else if (bytes->empty())
        info.problem = "is empty";
    else if (bytes->size() > kMaxPackInfoBytes)
        info.problem = "is larger than " + std::to_string(kMaxPackInfoBytes / 1024) + " KiB";
    else if (const int scale = parsePackScale(std::string(bytes->begin(), bytes->end())); scale > 0)
        info.scale = scale;
    else
        info.problem = "holds no \"scale N\" line with N in 1.." + std::to_string(kMaxPackScale);
    return info;
}

int AssetCatalog::readPackScale(const std::string& root) {
    // Failures leave the default of 1 in place, so callers need no check for 0.
    return readPackInfo(root).scale;
}

std::string AssetCatalog::packInfoText(int scale) {
    return "# Musicom asset pack: pictures are drawn at this many pixels per design point.\nscale " +
           std::to_string(scale) + "\n";
}

void AssetCatalog::applyPackScale() {
    const std::string& root = platform::FileUtils::getInstance().getAssetRoot();
    // An empty root means the working directory; joined as it stands, it would give "/pack.txt" at
    // the top of the file system.
    platform::Director::getInstance()->setContentScaleFactor(float(readPackScale(root.empty() ? "." : root)));
}
