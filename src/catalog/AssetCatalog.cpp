#include "catalog/AssetCatalog.h"

#include <fstream>
#include <iterator>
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
        if (!(words >> key) || key != "scale") continue;
        if (!(words >> value) || (words >> extra)) return 0;
        return value >= 1 && value <= kMaxPackScale ? int(value) : 0;
    }
    return 0;
}

int AssetCatalog::readPackScale(const std::string& root) {
    std::ifstream in(root + "/" + kPackInfoFile);
    if (!in) return 1;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int scale = parsePackScale(text);
    return scale > 0 ? scale : 1;
}

std::string AssetCatalog::packInfoText(int scale) {
    return "# Musicom asset pack: pictures are drawn at this many pixels per design point.\nscale " +
           std::to_string(scale) + "\n";
}

void AssetCatalog::applyPackScale() {
    const std::string& root = platform::FileUtils::getInstance().getAssetRoot();
    platform::Director::getInstance()->setContentScaleFactor(float(readPackScale(root.empty() ? "." : root)));
}
