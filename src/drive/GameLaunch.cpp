/*
 * Checks a requested frame size and starts the game from a set of launch settings. launchGame
 * works in a fixed order: the director is replaced first, then directories, seed, backend and pack
 * scale are set, and only then do the two native entries run.
 */
#include "drive/GameLaunch.h"

#include <charconv>
#include <cstdlib>

#include "app/NativeEntry.h"
#include "catalog/AssetCatalog.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"

namespace {
bool parseSide(std::string_view text, long long& out) {
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, out);
    // Requiring stop == end refuses trailing characters, as in "320px"; empty text already fails
    // in from_chars.
    return ec == std::errc() && stop == end && out >= 1 && out <= MAX_FRAME_SIDE;
}
}  // namespace

bool parseFrameSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    long long w = 0;
    long long h = 0;
    // Both sides are bounded before they are multiplied, so the product fits a long long.
    // 16384x4096 just passes, 16384x16384 does not.
    if (!parseSide(text.substr(0, x), w) || !parseSide(text.substr(x + 1), h) || w * h > MAX_FRAME_PIXELS)
        return false;
    width = int(w);
    height = int(h);
    return true;
}

std::string frameSizeRule() {
    return "each side 1.." + std::to_string(MAX_FRAME_SIDE) + " pixels, at most " +
           std::to_string(MAX_FRAME_PIXELS) + " pixels in all";
}

void launchGame(platform::Backend backend, const LaunchSettings& settings) {
    // Must come before the getInstance call below, or the backend would go to the old director.
    platform::Director::reset();
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.setAssetRoot(settings.assetRoot);
    files.setWritablePath(settings.writableDir);
    srand48(settings.seed);
    platform::Director::getInstance()->setBackend(std::move(backend));
    // A pack drawn at N pixels per design point says so; its pictures are then N times their points.
    if (!settings.assetRoot.empty()) AssetCatalog::applyPackScale();
    native::onLoad(nullptr);
    native::rendererReady(settings.frameWidth, settings.frameHeight);
}
