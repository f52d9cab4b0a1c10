#include "Tables.h"

#include "app/AssetCatalog.h"
#include "world/PathsLevels.h"

namespace tables {

paint::ScreenInfo screenInfo(int screen) {
    paint::ScreenInfo s;
    s.screen = screen;
    s.world = PathsLevels::worldOfScreen(screen);
    s.numberInWorld = PathsLevels::screenInWorld(screen);
    s.heroSize = {AssetCatalog::kHeroFrameWidth, AssetCatalog::kHeroFrameHeight};
    const ScreenExits& r = PathsLevels::exits(screen);
    for (int d = 0; d < 4; ++d) {
        const platform::Vec2 p = PathsLevels::exitPoint(r, d);
        s.exits[d] = {p.x, p.y};
        s.exitScreens[d] = PathsLevels::exitScreen(r, d);
    }
    // Where the paths meet; a screen without a vertical or a horizontal path meets it mid-screen.
    const platform::Vec2 hub = PathsLevels::waypoint(r, {160.f - AssetCatalog::kHeroFrameWidth / 2, 150.f});
    s.waypoint = {hub.x, hub.y};
    return s;
}

}  // namespace tables
