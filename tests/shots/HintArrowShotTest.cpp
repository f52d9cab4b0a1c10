// The tutorials' arrows are drawn over the pictures they point into: with the arrows painted one
// opaque colour, every pixel inside an arrow shows that colour, also where a lifted picture lies
// under it.
#include <gtest/gtest.h>

#ifdef MUSICOM_HAVE_SDL
#include <filesystem>
#include <string>

#include "app/HeadlessGame.h"
#include "drive/PlayLayer.h"
#include "shots/ShotSupport.h"
#include "world/Game.h"

namespace {

constexpr int kFrameWidth = 640, kFrameHeight = 480;
constexpr float kPixelsPerPoint = 2.f;
constexpr shots::Rgb kArrowColour{255, 0, 0};

struct Case {
    const char* name;
    int arrow;  // the hint arrow that points into a lifted picture
    const char* script;
};

// Screen 5 with the golden apple picked: the arrow towards the blob. Screen 9 with the fly picked:
// the arrow below the feather.
const Case kCases[] = {
    {"apple", 6,
     "play 0\nuntil input == 1 1200\ngo left\nuntil screen == 5\nuntil moving == 0\ngive 4\nwait 100\n"
     "pick 4\nwait 100\n"},
    {"feather", 3,
     "play 0\nuntil input == 1 1200\ngive 1\nwarp 4\npick 1\ntouch 6\nuntil fly.joined == 1\n"
     "until input == 1\nwarp 9\nwait 100\nfly\nwait 100\n"},
};

TEST(HintArrowShot, EachArrowIsDrawnOverThePictureItPointsInto) {
    shots::drawInMemory();
    const std::filesystem::path dir = shots::freshDirWithPack("musicom-hint-arrow-shot");
    const std::filesystem::path pack = dir / "pack";
    ASSERT_TRUE(std::filesystem::exists(pack / "pack.txt"))
        << "no generated pack in " << shots::generatedPack();
    for (const char* arrow : {"Images/misc/fleche_l.png", "Images/misc/fleche_t.png"})
        ASSERT_TRUE(shots::paintSolid(pack, arrow, kArrowColour)) << arrow;

    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const HeadlessOptions options = shots::drawingOptions(kFrameWidth, kFrameHeight, pack.string());
        HeadlessGame game(options);
        game.start();
        ASSERT_EQ(shots::playScript(game, c.script), "");

        const Game* play = steadyPlayLayer();
        ASSERT_NE(play, nullptr);
        const platform::Sprite* arrow = play->interface->hintArrows[std::size_t(c.arrow)];
        ASSERT_NE(arrow, nullptr);
        ASSERT_EQ(arrow->getParent(), play->hintLayer.get());
        const shots::PixelBox arrowBox = shots::drawnBox(arrow, kPixelsPerPoint, 240.f).inset(2);
        ASSERT_FALSE(arrowBox.empty());
        // The case shows the fault: a lifted picture lies under part of the arrow.
        bool covered = false;
        for (const platform::Node* lifted : play->hintLayer->getChildren())
            if (lifted != arrow && lifted != play->interface->dimmer.get())
                covered = covered || shots::drawnBox(lifted, kPixelsPerPoint, 240.f).overlaps(arrowBox);
        EXPECT_TRUE(covered);

        const std::string file = (dir / (std::string(c.name) + ".png")).string();
        ASSERT_TRUE(game.screenshot(file));
        const shots::Shot shot = shots::readShot(file);
        ASSERT_EQ(shot.width, kFrameWidth);
        int wrong = 0;
        for (int y = std::max(0, arrowBox.top); y < std::min(shot.height, arrowBox.bottom); ++y)
            for (int x = std::max(0, arrowBox.left); x < std::min(shot.width, arrowBox.right); ++x) {
                const shots::Rgb p = shot.at(x, y);
                if (p.r != kArrowColour.r || p.g != kArrowColour.g || p.b != kArrowColour.b) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "pixels of the arrow's box not the arrow's, in " << file;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
#endif
