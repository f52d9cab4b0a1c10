#include "Tables.h"

#include <algorithm>

#include "actors/Cocons.h"
#include "actors/Froggs.h"
#include "actors/TrioCroco.h"
#include "catalog/AssetCatalog.h"
#include "objects/AnimationsDatabase.h"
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
    for (int id = 0; id < AnimationsDatabase::kObjectCount; ++id) {
        if (AnimationsDatabase::idToScreen[id] != screen) continue;
        const Animation& idle = AnimationsDatabase::record(id, 0);
        const Animation& success = AnimationsDatabase::record(id, 2);
        const platform::Rect& r = idle.hitArea;
        s.objects.push_back({id,
                             {r.origin.x, r.origin.y, r.size.width, r.size.height},
                             success.name.empty() ? idle.name : success.name});
    }
    // The frog pond lies below the path by it, under the water overlays the pond puts on the bottom
    // edge, so that the hero stands on dry ground.
    if (screen == Froggs::SCREEN) {
        double bank = s.waypoint.y;
        for (const int d : {1, 3})
            if (s.exitScreens[d] != 0 || s.exits[d].x != 0 || s.exits[d].y != 0)
                bank = std::max(bank, s.exits[d].y);
        bank += s.heroSize.y + paint::kPathWidth / 2 + 1;
        s.pond = {0, bank, AssetCatalog::kDesignWidth, AssetCatalog::kDesignHeight - bank};
    }
    if (screen == TrioCroco::SCREEN) {
        const platform::Rect& z = TrioCroco::DROP_ZONE;
        s.zones.push_back(
            {{z.origin.x, z.origin.y, z.size.width, z.size.height}, "stack: potato, fruit, bush"});
    }
    // The cocoons' word, carved where the player sees it before tapping them.
    if (screen == Cocons::SCREEN) s.carvedWord = Cocons::WORD;
    return s;
}

void cutsceneMotion(int id, double w, double h, paint::Point& from, paint::Point& to) {
    const Cutscene& c = AnimationsDatabase::cutscenes[id];
    const double hw = AssetCatalog::kHeroFrameWidth, hh = AssetCatalog::kHeroFrameHeight;
    auto inside = [&](double x, double y) {
        return paint::Point{std::clamp(x - c.position.x, 0.0, std::max(0.0, w - hw)),
                            std::clamp(y - c.position.y, 0.0, std::max(0.0, h - hh))};
    };
    to = inside(c.endPoint.x, c.endPoint.y);
    const bool triggered = c.triggerPoint.x != 0.f || c.triggerPoint.y != 0.f;
    // A cutscene without a trigger starts the hero off from the other side of its picture.
    from = triggered ? inside(c.triggerPoint.x, c.triggerPoint.y) : paint::Point{w - hw - to.x, to.y};
}

bool cutsceneHidesHero(int id) {
    return !AnimationsDatabase::cutscenes[id].heroShown;
}

double pondBankY() {
    return screenInfo(Froggs::SCREEN).pond.y;
}

}  // namespace tables
