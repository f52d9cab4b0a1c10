// The staff's notes are drawn with the staff, below the cinema bands: with the letters' pictures
// painted one opaque colour, no pixel of that colour shows over a closed band, also for notes whose
// pictures were replaced when their letters were unlocked.
#include <gtest/gtest.h>

#ifdef MUSICOM_HAVE_SDL
#include <filesystem>
#include <string>

#include "app/HeadlessGame.h"
#include "drive/PlayLayer.h"
#include "musicom/Musicom.h"
#include "shots/ShotSupport.h"
#include "world/Game.h"

namespace {

constexpr int kFrameWidth = 640, kFrameHeight = 480;
constexpr float kPixelsPerPoint = 2.f;
constexpr shots::Rgb kNoteColour{255, 0, 0};

TEST(StaffUnderBandsShot, NoUnlockedNoteShowsOverAClosedBand) {
    shots::drawInMemory();
    const std::filesystem::path dir = shots::freshDirWithPack("musicom-staff-bands-shot");
    const std::filesystem::path pack = dir / "pack";
    ASSERT_TRUE(std::filesystem::exists(pack / "pack.txt"))
        << "no generated pack in " << shots::generatedPack();
    // The first row of notes, a to i, hangs where the top band closes.
    const std::string firstRow = "abcdefghi";
    for (const char letter : firstRow)
        ASSERT_TRUE(shots::paintSolid(pack, Musicom::letterPicturePath(letter), kNoteColour)) << letter;

    const HeadlessOptions options = shots::drawingOptions(kFrameWidth, kFrameHeight, pack.string());
    HeadlessGame game(options);
    game.start();
    ASSERT_EQ(shots::playScript(game, "play 0\nuntil input == 1 1200\ngive musicom\nstaff open\n"), "");

    Game* play = steadyPlayLayer();
    ASSERT_NE(play, nullptr);
    // Letters unlocked with the staff out (as teaching does), then the bands close over it.
    for (std::size_t i = 0; i < firstRow.size(); ++i) play->musicom->unlockLetter(int(i));
    play->interface->showCutscenesBands();
    game.step(Musicom::kSlideFrames + 10);
    ASSERT_TRUE(play->musicom->shown);

    const shots::PixelBox band = shots::drawnBox(play->interface->topBand, kPixelsPerPoint, 240.f);
    ASSERT_GT(band.bottom, 0);
    // The case shows the fault: the unlocked notes of the first row lie under the closed band.
    for (std::size_t i = 0; i < firstRow.size(); ++i) {
        const platform::Sprite* note = play->musicom->notes[i].sprite;
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(shots::drawnBox(note, kPixelsPerPoint, 240.f).overlaps(band)) << firstRow[i];
    }

    const std::string file = (dir / "bands.png").string();
    ASSERT_TRUE(game.screenshot(file));
    const shots::Shot shot = shots::readShot(file);
    ASSERT_EQ(shot.width, kFrameWidth);
    int notePixels = 0;
    for (int y = std::max(0, band.top); y < std::min(shot.height, band.bottom); ++y)
        for (int x = std::max(0, band.left); x < std::min(shot.width, band.right); ++x) {
            const shots::Rgb p = shot.at(x, y);
            if (p.r > 200 && p.g < 60 && p.b < 60) ++notePixels;
        }
    EXPECT_EQ(notePixels, 0) << "note pixels over the band, in " << file;
    std::filesystem::remove_all(dir);
}

}  // namespace
#endif
