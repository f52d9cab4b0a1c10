/*
 * Steps the singing ghost from its first frame and checks its rise, its opacity and the letters it
 * sings, using fixed picture sizes and the fixture's log of sounds. The ghost has to be put on the
 * layer before it is updated, and putting it there again restarts its song.
 */
#include <gtest/gtest.h>

#include <string>

#include "musicom/Ghost.h"
#include "musicom/MusicomFixture.h"

namespace {

class GhostTest : public MusicomTest {
  protected:
    void SetUp() override {
        MusicomTest::SetUp();
        fakeImage(Ghost::PICTURE, 60, 80);
        ghost = platform::RefPtr<Ghost>::adopt(Ghost::create(layer));
        ASSERT_TRUE(ghost);
    }
    void run(int n = 1) {
        for (int i = 0; i < n; ++i) ghost->updateGhost();
    }
    // The design point of the sprite's top-left corner.
    platform::Vec2 corner() const {
        // The sprite's position is its centre, measured from the middle of a 320 x 240 screen with
        // y upwards. Half the 60 x 80 picture is taken off to reach the corner: a sprite at (0, 0)
        // has its corner at (130, 80).
        const platform::Vec2 p = ghost->sprite->getPosition();
        return {p.x + 160.f - 30.f, 120.f - p.y - 40.f};
    }

    platform::RefPtr<Ghost> ghost;
};

TEST_F(GhostTest, RisesPulsesAndSingsFromFrame420) {
    EXPECT_EQ(ghost->position.x, 130.f);
    EXPECT_EQ(ghost->position.y, 240.f);
    ghost->addGhostToLayer();
    EXPECT_TRUE(inLayer(ghost->sprite));
    EXPECT_EQ(ghost->sprite->getLocalZOrder(), Ghost::kDepth);
    run();
    EXPECT_EQ(ghost->sprite->getOpacity(), 25);  // never below 25
    EXPECT_EQ(corner().y, 240.f);
    run(60);
    EXPECT_EQ(ghost->sprite->getOpacity(), 255);
    run(120);
    EXPECT_EQ(corner().y, 140.f);  // half way up
    // 1 + 60 + 120 = 181 updates have run, so this makes 420. Frames count from 0, which leaves
    // frame 420 for the next update.
    run(420 - 181);
    EXPECT_EQ(corner().x, 130.f);
    EXPECT_EQ(corner().y, 40.f);
    EXPECT_TRUE(effects().empty());
    run();  // frame 420
    EXPECT_EQ(effects(), std::vector<std::string>{letterSound('t')});

    // One character a second, the spaces silent, then four silent seconds and the song again.
    const std::string song = Ghost::SONG;
    // Stops one update short of the second round, so the log holds exactly one song.
    run(60 * int(song.size() + 4) - 1);
    std::string heard;
    // The letter is the fifth character from the end of the path, with four characters of
    // extension after it.
    for (const std::string& path : effects()) heard += path[path.size() - 5];
    std::string letters;
    for (char c : song)
        if (c != ' ') letters += c;
    EXPECT_EQ(heard, letters);
    run();
    EXPECT_EQ(played(letterSound('t')), 2);
}

TEST_F(GhostTest, ADoneGhostStaysAway) {
    ghost->done = true;
    ghost->addGhostToLayer();
    EXPECT_FALSE(inLayer(ghost->sprite));
    // The updates are ignored as well: the frame count does not move.
    run(500);
    EXPECT_EQ(ghost->frames, 0);
    EXPECT_TRUE(effects().empty());

    ghost->setGhostVisible(false);
    EXPECT_FALSE(ghost->sprite->isVisible());
    ghost->setGhostVisible(true);
    EXPECT_TRUE(ghost->sprite->isVisible());
}

TEST_F(GhostTest, TheSongStartsOverWhenTheScreenIsShownAgain) {
    ghost->addGhostToLayer();
    // Letters fall on frames 420, 480, 540 and 600, and 601 updates just include the fourth.
    run(421 + 60 * 3);
    EXPECT_EQ(ghost->songLetter, 4);
    ghost->addGhostToLayer();
    EXPECT_EQ(ghost->songLetter, 0);
}

}  // namespace
