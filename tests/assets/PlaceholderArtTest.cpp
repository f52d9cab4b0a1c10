// What the build's placeholder pack shows where the game draws over it or relies on it: the pond's
// water clear of the path, the close marks of the menu's frames, the cave's light, the girl in the
// attic's furniture frames, and background labels clear of the game's own sprites.
#include <gtest/gtest.h>

#ifdef MUSICOM_HAVE_SDL
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/Froggs.h"
#include "catalog/AssetCatalog.h"
#include "menu/GameMenu.h"
#include "musicom/Musicom.h"
#include "story/Endings.h"
#include "world/Game.h"
#include "world/PathsLevels.h"

namespace {

const std::string kPack = std::string(MUSICOM_BINARY_DIR) + "/assets";

struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
};

// A picture of the pack, read at its pixel size; `scale` pixels a design point.
struct Picture {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
    Pixel at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

Picture readPicture(const std::string& path) {
    Picture p;
    SDL_Surface* loaded = IMG_Load((kPack + "/" + path).c_str());
    if (!loaded) return p;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return p;
    p.width = rgba->w;
    p.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const auto* q = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            p.pixels.push_back({q[0], q[1], q[2], q[3]});
        }
    SDL_FreeSurface(rgba);
    return p;
}

int packScale() {
    return AssetCatalog::readPackScale(kPack);
}

// Pixels of a design-point box of the picture that pass `test`.
template <typename Test>
int countIn(const Picture& p, double x0, double y0, double x1, double y1, Test test) {
    const int s = packScale();
    int n = 0;
    for (int y = std::max(0, int(y0 * s)); y < std::min(p.height, int(std::ceil(y1 * s))); ++y)
        for (int x = std::max(0, int(x0 * s)); x < std::min(p.width, int(std::ceil(x1 * s))); ++x)
            n += test(p.at(x, y)) ? 1 : 0;
    return n;
}

bool dress(const Pixel& p) {
    return p.a > 200 && p.r > 180 && p.g < 90 && p.b < 120;
}
bool pureWhite(const Pixel& p) {
    return p.a > 250 && p.r > 250 && p.g > 250 && p.b > 250;
}

class PlaceholderArtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kPack + "/pack.txt")) << "no generated pack in " << kPack;
        ASSERT_GE(packScale(), 1);
    }
};

// The two water layers lie on the bottom edge of the frog pond's screen; where the hero walks (the
// feet line of its side exits and of the crossing, and the path's half width below it) they are
// clear, so the sand shows through.
TEST_F(PlaceholderArtTest, ThePondsWaterKeepsBelowThePathTheHeroWalks) {
    const ScreenExits& r = PathsLevels::exits(Froggs::SCREEN);
    const platform::Vec2 hub = PathsLevels::waypoint(r, {160.f - AssetCatalog::kHeroFrameWidth / 2, 150.f});
    const double lowestFeet =
        std::max({r.leftExit.y, r.rightExit.y, hub.y}) + AssetCatalog::kHeroFrameHeight + 9.0;
    for (const char* path : {Froggs::WATER0_PICTURE, Froggs::WATER1_PICTURE}) {
        SCOPED_TRACE(path);
        const Picture water = readPicture(path);
        ASSERT_GT(water.height, 0);
        const double top = AssetCatalog::kDesignHeight - double(water.height) / packScale();
        ASSERT_LT(top, lowestFeet) << "the case needs water that reaches up to the path";
        const auto anyPaint = [](const Pixel& p) { return p.a > 0; };
        EXPECT_EQ(countIn(water, 0, 0, 400, lowestFeet - top, anyPaint), 0);
        EXPECT_GT(countIn(water, 0, lowestFeet - top, 400, 240, anyPaint), 0);
    }
}

// The gallery and the load frame close on a tap within 15 points of their top-right corner: the
// mark is painted there, and only there.
TEST_F(PlaceholderArtTest, TheMenusFramesShowTheirCloseMarkAtTheTopRightCorner) {
    const auto markRed = [](const Pixel& p) { return p.a > 200 && p.r > 150 && p.g < 90 && p.b < 90; };
    for (const char* path : {GameMenu::GALLERY_FRAME_PICTURE, GameMenu::SAVE_FRAME_PICTURE}) {
        SCOPED_TRACE(path);
        const Picture frame = readPicture(path);
        ASSERT_GT(frame.width, 0);
        const double w = double(frame.width) / packScale(), h = double(frame.height) / packScale();
        EXPECT_GT(countIn(frame, w - 15, 0, w, 15, markRed), 20 * packScale() * packScale());
        EXPECT_EQ(countIn(frame, 0, 0, w - 15, h, markRed), 0);
        EXPECT_EQ(countIn(frame, w - 15, 15, w, h, markRed), 0);
    }
}

// The cave's light is a glow: opaque and bright at its heart, fading out towards its edge (an item
// gem would be flat to its rim).
TEST_F(PlaceholderArtTest, TheCavesLightFadesOutFromItsHeart) {
    const Picture light = readPicture(Game::CAVE_LIGHT_PICTURE);
    ASSERT_GT(light.width, 0);
    const double cx = light.width / 2.0, cy = light.height / 2.0, radius = std::min(cx, cy);
    double sum[3] = {}, count[3] = {};
    for (int y = 0; y < light.height; ++y)
        for (int x = 0; x < light.width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
            const int ring = d < 0.15 ? 0 : (d > 0.55 && d < 0.7 ? 1 : (d > 0.88 && d < 1.0 ? 2 : -1));
            if (ring < 0) continue;
            sum[ring] += light.at(x, y).a;
            count[ring] += 1;
        }
    for (const double c : count) ASSERT_GT(c, 0);
    EXPECT_GT(sum[0] / count[0], 240);
    EXPECT_GT(sum[0] / count[0], sum[1] / count[1] + 40);
    EXPECT_GT(sum[1] / count[1], sum[2] / count[2] + 40);
    EXPECT_LT(sum[2] / count[2], 60);
}

// The game stops drawing the walking girl when the furniture starts to fall through the trapdoor:
// every furniture frame shows her where she stopped (her frame from the stop x, drawn from (139, 0)).
TEST_F(PlaceholderArtTest, EveryFallingFurnitureFrameShowsTheGirlWhereHerWalkStopped) {
    const Picture walk = readPicture(Endings::GIRL_WALK_PICTURE);
    ASSERT_GT(walk.width, 0);
    const double girlWidth = double(walk.width) / packScale() / Endings::GIRL_WALK_FRAMES;
    const double left = Endings::GIRL_STOP_X - 139.0, top = Endings::GIRL_Y;
    for (int i = 0; i < Endings::FURNITURE.count; ++i) {
        SCOPED_TRACE(i);
        const Picture frame = readPicture(Endings::FURNITURE.path(i));
        ASSERT_GT(frame.width, 0);
        EXPECT_GT(countIn(frame, left, top, left + girlWidth, 240, dress), 40 * packScale() * packScale());
    }
}

// Background labels stay clear of where the game draws small sprites over every screen: the
// Musicom's hint button at the top centre, the pause button in the bottom-left corner and each
// exit's arrow (5 points inside its exit point, pulsing up to twice its size about its centre). No
// label text, painted pure white, lies there.
TEST_F(PlaceholderArtTest, NoBackgroundLabelLiesUnderTheHintButtonOrAnExitArrow) {
    const Picture button = readPicture(Musicom::BUTTON_PICTURE);
    ASSERT_GT(button.width, 0);
    const double bw = double(button.width) / packScale(), bh = double(button.height) / packScale();
    const Picture pause = readPicture(Interface::PAUSE_PICTURE);
    ASSERT_GT(pause.height, 0);
    const double pauseSize = double(pause.height) / packScale();
    constexpr double kArrow = 16, kInset = 5;
    for (int screen = 1; screen <= 72; ++screen) {
        SCOPED_TRACE(screen);
        const Picture background = readPicture(Game::decorPathForScreen(screen, ""));
        ASSERT_GT(background.width, 0);
        EXPECT_EQ(countIn(background, 160 - bw / 2, 5, 160 + bw / 2, 5 + bh, pureWhite), 0) << "hint button";
        EXPECT_EQ(countIn(background, 5, 235 - pauseSize, 5 + pauseSize, 235, pureWhite), 0)
            << "pause button";
        const ScreenExits& r = PathsLevels::exits(screen);
        struct Arrow {
            int target;
            double x, y;  // the arrow's top-left corner
        };
        const Arrow arrows[] = {
            {r.leftScreen, r.leftExit.x + kInset, r.leftExit.y + kInset},
            {r.rightScreen, r.rightExit.x - kInset - kArrow, r.rightExit.y + kInset},
            {r.topScreen, r.topExit.x + kInset, r.topExit.y + kInset - kArrow},
            {r.bottomScreen, r.bottomExit.x + kInset, r.bottomExit.y - kInset - kArrow},
        };
        for (const Arrow& a : arrows) {
            if (a.target == 0) continue;
            EXPECT_EQ(countIn(background, a.x - kArrow / 2, a.y - kArrow / 2, a.x + 1.5 * kArrow,
                              a.y + 1.5 * kArrow, pureWhite),
                      0)
                << "arrow to " << a.target;
        }
    }
}

}  // namespace
#endif
