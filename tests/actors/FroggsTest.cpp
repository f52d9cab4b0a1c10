#include "actors/Froggs.h"

#include <string>

#include "actors/ActorFixture.h"

namespace {

class FroggsTest : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        // Frames of 16 x 16 points; a branch of four 40-point frames; two strips of water.
        fakeImages({{Froggs::SHEET_PICTURE, 80, 80},
                    {Froggs::BRANCH_PICTURE, 160, 30},
                    {Froggs::WATER0_PICTURE, 320, 60},
                    {Froggs::WATER1_PICTURE, 336, 50}});
        for (char c : std::string("helo")) fakeImage(Froggs::letterPath(c), 12, 12);
        makePond();
    }
    void TearDown() override {
        pond.reset();
        ActorTest::TearDown();
    }
    void makePond() {
        pond = platform::RefPtr<Froggs>::adopt(Froggs::create(layer));
        ASSERT_TRUE(pond);
        pond->addFroggsToLayer();
        pond->setFroggsVisible(true);
        audio()->clearLog();
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) pond->updateFroggs();
    }
    // Taps frog j at its free point and lets its song run out.
    bool sing(int j) {
        const bool started = pond->handleTap(pond->freeTapPoint(j));
        run(Froggs::SONG_FRAMES + 1);
        return started;
    }
    void singHello() {
        for (int j = 0; j < Froggs::FROG_COUNT; ++j) sing(j);
    }
    std::string ring() const { return std::string(pond->ring, Froggs::RING_LENGTH); }

    platform::RefPtr<Froggs> pond;
};

}  // namespace

TEST_F(FroggsTest, HelloBeforeTheQueenFrogSingsButDoesNotSolve) {
    singHello();
    EXPECT_EQ(lettersSung(), "hello");
    EXPECT_EQ(ring().substr(0, 5), "hello");
    run(400);
    EXPECT_TRUE(pond->listening);
    EXPECT_FALSE(pond->solved);
    // The letters sung hang over the pond at their full size.
    for (const auto& frog : pond->frogs) {
        EXPECT_EQ(frog.letterSprite->getOpacity(), 255);
        EXPECT_FLOAT_EQ(frog.letterSprite->getScale(), 1.f);
    }
}

TEST_F(FroggsTest, AfterTheQueenFrogTheFinalSongSolvesThePond) {
    pond->heardQueen = true;
    for (int j = 0; j < 4; ++j) sing(j);
    EXPECT_TRUE(pond->listening);
    pond->handleTap(pond->freeTapPoint(4));
    run(Froggs::SONG_FRAMES);
    EXPECT_TRUE(pond->listening);
    lettersSung();
    run(1);  // the last song ends with "hello" in the ring: the final song begins
    EXPECT_FALSE(pond->listening);
    EXPECT_FALSE(pond->handleTap(pond->freeTapPoint(0)));

    // The frogs sing again, 30 frames apart: frog 4 starts 120 frames after frog 0.
    std::string order;
    int startOf4 = -1;
    while (!pond->solved && pond->finaleFrames < 1000) {
        const int ff = pond->finaleFrames;
        pond->updateFroggs();
        const std::string now = lettersSung();
        if (!now.empty()) order += now + "@" + std::to_string(ff) + " ";
        if (startOf4 < 0 && pond->frogs[4].songFrames > 0) startOf4 = ff;
    }
    EXPECT_EQ(order, "h@20 e@50 l@80 l@110 o@140 ");
    EXPECT_EQ(startOf4, 120);
    // Solved on the update that finds the final song past 239 frames.
    EXPECT_EQ(pond->finaleFrames, 241);
    EXPECT_TRUE(pond->solved);
    EXPECT_EQ(pond->frogs[0].letterSprite->getOpacity(), 0);
    // Frog 0 dropped 4 points a frame from the end of its jump, out of the pond.
    EXPECT_FLOAT_EQ(corner(pond->frogs[0].sprite).y, 165.f + 4.f * (240 - 40));

    // Rewarded: the frogs are gone for good, the scenery goes on.
    pond->rewarded = true;
    pond->setFroggsVisible(true);
    run(1);
    for (const auto& frog : pond->frogs) EXPECT_FALSE(frog.sprite->isVisible());
    EXPECT_TRUE(pond->branch->isVisible());
}

TEST_F(FroggsTest, TheWordMayWrapAroundTheRing) {
    pond->heardQueen = true;
    for (int i = 0; i < 13; ++i) sing(1);
    sing(0);
    sing(1);
    sing(2);
    EXPECT_EQ(pond->ringPos, 0);
    sing(3);
    EXPECT_TRUE(pond->listening);
    sing(4);
    EXPECT_EQ(ring(), "lo" + std::string(11, 'e') + "hel");
    EXPECT_FALSE(pond->listening);
}

TEST_F(FroggsTest, AFrogStillSingingDoesNotStartAgain) {
    EXPECT_TRUE(pond->handleTap(pond->freeTapPoint(1)));
    run(10);
    EXPECT_FALSE(pond->handleTap(pond->freeTapPoint(1)));
    EXPECT_EQ(pond->frogs[1].songFrames, 10);
    EXPECT_EQ(pond->ringPos, 1);
    run(31);
    EXPECT_FALSE(pond->frogs[1].singing);
    EXPECT_TRUE(pond->handleTap(pond->freeTapPoint(1)));
    EXPECT_EQ(ring().substr(0, 3), "ee0");
}

TEST_F(FroggsTest, ComingBackToThePondEmptiesTheRing) {
    singHello();
    layer->removeAllChildren();
    pond->addFroggsToLayer();
    EXPECT_EQ(ring(), std::string(16, '0'));
    pond->heardQueen = true;
    sing(4);
    EXPECT_TRUE(pond->listening);
    singHello();
    EXPECT_FALSE(pond->listening);
}

TEST_F(FroggsTest, BranchSwaysAndTheWaterShimmers) {
    struct Sample {
        int frame;
        float branchX;
        int water0;
        int water1;
        float shift;
    };
    // Branch frames of 40 points every 8 frames; the water's curves over 600, 500 and 700 frames.
    const Sample samples[] = {{0, 0.f, 0, 0, 0.f},           {8, 40.f, 0, 0, 0.025f},
                              {15, 40.f, 1, 2, 0.086f},      {32, 0.f, 8, 11, 0.377f},
                              {150, 80.f, 127, 165, 6.297f}, {175, 40.f, 159, 199, 8.f},
                              {450, 0.f, 127, 26, 12.828f},  {599, 80.f, 0, 88, 3.228f}};
    int frame = 0;
    for (const Sample& s : samples) {
        run(s.frame - frame);
        frame = s.frame;
        pond->updateFroggs();
        ++frame;
        EXPECT_FLOAT_EQ(pond->branch->getTextureRect().origin.x, s.branchX) << s.frame;
        EXPECT_NEAR(pond->water0->getOpacity(), s.water0, 1) << s.frame;
        EXPECT_NEAR(pond->water1->getOpacity(), s.water1, 1) << s.frame;
        EXPECT_NEAR(pond->waterShift, s.shift, 0.002f) << s.frame;
        EXPECT_NEAR(corner(pond->water1).x, pond->waterShift, 1e-4);
        EXPECT_FLOAT_EQ(corner(pond->water1).y, 190.f);
    }
    EXPECT_FLOAT_EQ(corner(pond->water0).y, 180.f);
    EXPECT_FLOAT_EQ(corner(pond->branch).x, 155.f);
}

TEST_F(FroggsTest, FrogsShowTheirRowAndTheirLettersWaitAboveThem) {
    for (int j = 0; j < Froggs::FROG_COUNT; ++j) {
        const Froggs::Frog& frog = pond->frogs[j];
        EXPECT_FLOAT_EQ(frog.sprite->getTextureRect().origin.y, 16.f * j);
        EXPECT_EQ(frog.sprite->getLocalZOrder(), 20);
        EXPECT_FLOAT_EQ(corner(frog.letterSprite).y, Froggs::REST[j].y - 56.f - 5.f * (j % 4));
        EXPECT_EQ(frog.letterSprite->getOpacity(), 0);
    }
    // The jump: up 40 points at its top (frame 20), column 4 from frame 16.
    pond->handleTap(pond->freeTapPoint(2));
    run(21);
    EXPECT_FLOAT_EQ(corner(pond->frogs[2].sprite).y, 157.f - 40.f);
    EXPECT_FLOAT_EQ(pond->frogs[2].sprite->getTextureRect().origin.x, 64.f);
}

// The play layer draws the zoomed pond scaled about the window centre; a tap on a drawn frog must
// reach that frog, at 4:3 and at 16:9.
TEST_F(FroggsTest, EachDrawnFrogTappedWhileZoomedSings) {
    for (const platform::Size frame : {platform::Size{320, 240}, platform::Size{1280, 720}}) {
        setFrame(frame.width, frame.height);
        makeLayer();
        makePond();
        const platform::Vec2 scale = {layer->getScaleX() + Froggs::ZOOM_SCALE,
                                      layer->getScaleY() + Froggs::ZOOM_SCALE};
        layer->setScaleX(scale.x);
        layer->setScaleY(scale.y);
        const platform::Size win = director()->getWinSize();
        for (int j = 0; j < Froggs::FROG_COUNT; ++j) {
            const platform::Vec2 window = drawnCentre(pond->frogs[j].sprite);
            const platform::Vec2 tap = placement::touchToDesign(window, layer, layout);
            const platform::Vec2 p = Froggs::zoomedTapToPicture(tap, scale, layout);
            EXPECT_FALSE(Froggs::leavesZoom(p));
            EXPECT_TRUE(pond->handleTap(p)) << frame.width << " frog " << j;
            for (int k = 0; k < Froggs::FROG_COUNT; ++k) EXPECT_EQ(pond->frogs[k].singing, k == j);
            run(Froggs::SONG_FRAMES + 1);

            // A tester tapping the design point pictureToScreen gives, as the headless driver
            // maps design points to the window, touches the frog where it is drawn.
            const platform::Vec2 centre = pond->freeTapPoint(j);
            const platform::Vec2 q = Froggs::pictureToScreen(centre, scale, layout);
            const platform::Vec2 touched = {win.width / 2.f - layout.width / 2.f + q.x * layout.width / 320.f,
                                            (240.f - q.y) * layout.height / 240.f};
            EXPECT_NEAR(touched.x, window.x, 1e-3) << frame.width << " frog " << j;
            EXPECT_NEAR(touched.y, window.y, 1e-3) << frame.width << " frog " << j;
        }
        EXPECT_EQ(lettersSung(), "hello");
    }
}

TEST_F(FroggsTest, TheZoomedViewsEdgesAndTopHalfZoomOut) {
    const platform::Vec2 scale = {1.2f, 1.2f};
    struct Case {
        platform::Vec2 tap;
        bool out;
    };
    // Taps as converted at the zoomed scale (the window centre is (133.3, 140) there): below the
    // middle of the picture and inside x 30..280 stay zoomed.
    const Case cases[] = {{{133.333f, 145.f}, false}, {{133.333f, 125.f}, true}, {{2.f, 180.f}, true},
                          {{255.f, 180.f}, true},     {{220.f, 180.f}, false},   {{5.f, 180.f}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Froggs::leavesZoom(Froggs::zoomedTapToPicture(c.tap, scale, {320, 240})), c.out)
            << c.tap.x << "," << c.tap.y;
    }
    const platform::Vec2 centre = Froggs::zoomedTapToPicture({133.333f, 140.f}, scale, {320, 240});
    EXPECT_NEAR(centre.x, 160.f, 1e-3);
    EXPECT_NEAR(centre.y, 120.f, 1e-3);
}

TEST_F(FroggsTest, TheZoomsEndGivesControlBackUnlessAWordIsBeingTaught) {
    EXPECT_TRUE(Froggs::zoomEndGivesControl(false, false));
    EXPECT_TRUE(Froggs::zoomEndGivesControl(false, true));
    // Solved with a word to teach: the end of the teaching gives control back.
    EXPECT_FALSE(Froggs::zoomEndGivesControl(true, true));
    // Solved on a replay, nothing to teach: nothing else would.
    EXPECT_TRUE(Froggs::zoomEndGivesControl(true, false));
}

TEST_F(FroggsTest, WithoutItsPicturesThePondStillPlays) {
    platform::null::FakeImageRegistry::instance().clear();
    director()->getTextureCache().removeAllTextures();
    makePond();
    pond->heardQueen = true;
    // Without a sheet every tap area is a single point at a frog's resting place.
    for (int j = 0; j < Froggs::FROG_COUNT; ++j) {
        EXPECT_TRUE(pond->handleTap(Froggs::REST[j]));
        run(Froggs::SONG_FRAMES + 1);
    }
    EXPECT_FALSE(pond->listening);
    run(Froggs::FINALE_FRAMES + 1);
    EXPECT_TRUE(pond->solved);
    pond->rewarded = true;
    pond->setFroggsVisible(true);
    run(1);
}
