// The floating letters and the word displays drawn on the HUD layer lie over the staff and under the
// cinema bands: with the letters' pictures painted one opaque colour and the staff's paper another, no
// letter pixel shows over a closed band, while the part of each letter below the band still shows,
// over the staff's paper where the staff is out.
#include <gtest/gtest.h>

#ifdef MUSICOM_HAVE_SDL
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "drive/PlayLayer.h"
#include "hero/Player.h"
#include "musicom/GUIword.h"
#include "musicom/GhostQuest.h"
#include "musicom/Musicom.h"
#include "objects/Interface.h"
#include "shots/ShotSupport.h"
#include "world/Game.h"

namespace {

constexpr int kFrameWidth = 640, kFrameHeight = 480;
constexpr float kPixelsPerPoint = 2.f;
constexpr shots::Rgb kLetterColour{255, 0, 0};
constexpr shots::Rgb kPaperColour{0, 0, 255};

bool isLetterPixel(shots::Rgb p) {
    return p.r > 200 && p.g < 60 && p.b < 60;
}

class LettersUnderBandsShot : public ::testing::Test {
  protected:
    void SetUp() override {
        shots::drawInMemory();
        dir_ = shots::freshDirWithPack("musicom-letters-bands-shot");
        const std::filesystem::path pack = dir_ / "pack";
        ASSERT_TRUE(std::filesystem::exists(pack / "pack.txt"))
            << "no generated pack in " << shots::generatedPack();
        for (const char letter : std::string("abthankyou"))
            ASSERT_TRUE(shots::paintSolid(pack, Musicom::letterPicturePath(letter), kLetterColour)) << letter;
        ASSERT_TRUE(shots::paintSolid(pack, Musicom::STAFF_PICTURE, kPaperColour));

        const HeadlessOptions options = shots::drawingOptions(kFrameWidth, kFrameHeight, pack.string());
        game_ = std::make_unique<HeadlessGame>(options);
        game_->start();
        ASSERT_EQ(shots::playScript(*game_, "play 0\nuntil input == 1 1200\ngive musicom\n"), "");
    }
    void TearDown() override {
        game_.reset();
        std::filesystem::remove_all(dir_);
    }

    static shots::PixelBox boxOf(const platform::Node* node) {
        return shots::drawnBox(node, kPixelsPerPoint, 240.f);
    }
    static shots::PixelBox bandBox(Game& play) { return boxOf(play.interface->topBand); }

    // Counts letter pixels over the closed top band (none may show) and, for each letter, in its own
    // box below the band (some must).
    void expectUnderTheBand(Game& play, const std::vector<const platform::Sprite*>& letters,
                            const std::string& name) {
        const shots::PixelBox band = bandBox(play);
        ASSERT_GT(band.bottom, 0) << name;
        ASSERT_FALSE(letters.empty()) << name;
        const std::string file = (dir_ / (name + ".png")).string();
        ASSERT_TRUE(game_->screenshot(file));
        const shots::Shot shot = shots::readShot(file);
        ASSERT_EQ(shot.width, kFrameWidth);
        const auto count = [&](shots::PixelBox b) {
            int n = 0;
            for (int y = std::max(0, b.top); y < std::min(shot.height, b.bottom); ++y)
                for (int x = std::max(0, b.left); x < std::min(shot.width, b.right); ++x)
                    n += isLetterPixel(shot.at(x, y)) ? 1 : 0;
            return n;
        };
        EXPECT_EQ(count(band), 0) << name << ": letter pixels over the band, in " << file;
        for (const platform::Sprite* letter : letters) {
            const shots::PixelBox box = boxOf(letter);
            // The case shows the fault: the letter lies partly under the closed band, partly below it.
            ASSERT_TRUE(box.overlaps(band)) << name;
            ASSERT_GT(box.bottom, band.bottom) << name;
            const shots::PixelBox below{box.left, band.bottom, box.right, box.bottom};
            EXPECT_GT(count(below.inset(1)), 0) << name << ": a letter hidden below the band, in " << file;
        }
    }

    std::filesystem::path dir_;
    std::unique_ptr<HeadlessGame> game_;
};

// A letter floating up from the hero and a word the hero says, both where the top band closes and the
// staff is out.
TEST_F(LettersUnderBandsShot, AFloatingLetterAndTheHerosWordShowOverTheStaffAndUnderTheBand) {
    ASSERT_EQ(shots::playScript(*game_, "staff open\n"), "");
    Game* play = steadyPlayLayer();
    ASSERT_NE(play, nullptr);
    play->interface->showCutscenesBands();
    game_->step(70);

    // The word's letter rests 5 points above to 6 below 14 and fades in over 40 frames.
    play->guiWord->changeWord(160.f, 14.f, "b", false);
    play->guiWord->showAllNow();
    game_->step(10);
    // The floating letter rises half a point a frame from the hero's head and is whole at frame 30.
    const platform::Vec2 standing = play->player->position;
    play->player->position = {60.f, 30.5f};
    play->musicom->playLetter('a');
    play->player->position = standing;
    game_->step(31);
    ASSERT_TRUE(play->musicom->shown);

    const platform::Sprite* flying = play->musicom->flyingLetters[0].sprite;
    const platform::Sprite* said = play->guiWord->letters[0].sprite;
    ASSERT_NE(flying, nullptr);
    ASSERT_NE(said, nullptr);
    ASSERT_EQ(flying->getOpacity(), 255);
    ASSERT_EQ(said->getOpacity(), 255);
    // Below the band both lie over the staff's paper.
    const shots::PixelBox paper = boxOf(play->musicom->staffSprite);
    for (const platform::Sprite* letter : {flying, said}) ASSERT_LT(boxOf(letter).bottom, paper.bottom);
    expectUnderTheBand(*play, {flying, said}, "flying-and-said");
}

// The ghost's answer of screen 42, which its own word display shows at the top of the screen.
TEST_F(LettersUnderBandsShot, TheGhostsAnswerShowsUnderTheBand) {
    ASSERT_EQ(shots::playScript(*game_, "warp 42\nsay sorry\nuntil display.ghost.word == sorry 100\n"), "");
    Game* play = steadyPlayLayer();
    ASSERT_NE(play, nullptr);
    play->interface->showCutscenesBands();
    // The answer's letters come two steps a frame: "th" out and whole 20 frames after the "h".
    ASSERT_EQ(shots::playScript(*game_, "until display.ghost.text == th 1000\nwait 20\n"), "");

    std::vector<const platform::Sprite*> shown;
    for (int i = 0; i < 2; ++i) {
        const platform::Sprite* letter = play->ghostQuest->display->letters[i].sprite;
        ASSERT_NE(letter, nullptr);
        ASSERT_EQ(letter->getOpacity(), 255) << i;
        shown.push_back(letter);
    }
    expectUnderTheBand(*play, shown, "ghost");
}

}  // namespace
#endif
