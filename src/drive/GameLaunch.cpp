#include "drive/GameLaunch.h"

#include <cstdlib>

#include "app/NativeEntry.h"
#include "catalog/AssetCatalog.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"

void launchGame(platform::Backend backend, const LaunchSettings& settings) {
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
