#include "objects/Popup.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

// The two popups of the play layer on a HUD layer: a 3 x 5 sheet of 58 x 30 frames and a 184 x 26
// picture.
class PopupTest : public EngineTest {
  protected:
    static constexpr float kFrameW = 58.f;
    static constexpr float kFrameH = 30.f;

    void SetUp() override {
        EngineTest::SetUp();
        fakeImage(Popup::LUCIOLE_PICTURE, 3 * 58, 5 * 30);
        fakeImage(Popup::ARTWORK_PICTURE, 184, 26);
        layer = platform::Layer::create();
        fireflies = platform::RefPtr<Popup>::adopt(Popup::createLuciolePopup(layer));
        artwork = platform::RefPtr<Popup>::adopt(Popup::createArtworkPopup(layer));
        ASSERT_TRUE(fireflies && artwork);
    }
    void TearDown() override {
        fireflies->releaseDatas();
        artwork->releaseDatas();
        fireflies.reset();
        artwork.reset();
        layer.reset();
        EngineTest::TearDown();
    }
    static void updates(Popup* p, int n) {
        for (int i = 0; i < n; ++i) p->updatePopup();
    }

    platform::RefPtr<platform::Layer> layer;
    platform::RefPtr<Popup> fireflies;
    platform::RefPtr<Popup> artwork;
};

TEST_F(PopupTest, TheFireflySheetIsReadColumnByColumnAndCountsOutsideItAreKeptInside) {
    EXPECT_EQ(fireflies->frameWidth, kFrameW);
    EXPECT_EQ(fireflies->frameHeight, kFrameH);
    struct Case {
        int frame, shownFrame, column, row;
    };
    // Counts 1..5 are the first column top to bottom, 6..10 the second, 11..15 the third.
    const Case cases[] = {{0, 0, 0, 0},   {4, 4, 0, 4},   {5, 5, 1, 0},  {9, 9, 1, 4},
                          {10, 10, 2, 0}, {14, 14, 2, 4}, {-1, 0, 0, 0}, {40, 14, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        fireflies->showPopup(c.frame);
        EXPECT_EQ(fireflies->frame, c.shownFrame);
        const platform::Rect r = fireflies->sprite->getTextureRect();
        EXPECT_EQ(r.origin.x, c.column * kFrameW);
        EXPECT_EQ(r.origin.y, c.row * kFrameH);
        EXPECT_EQ(r.size.width, kFrameW);
        EXPECT_EQ(r.size.height, kFrameH);
    }
}

TEST_F(PopupTest, AOneByOnePopupKeepsItsWholePicture) {
    artwork->showPopup(7);
    const platform::Rect r = artwork->sprite->getTextureRect();
    EXPECT_EQ(r.origin.x, 0.f);
    EXPECT_EQ(r.origin.y, 0.f);
    EXPECT_EQ(r.size.width, 184.f);
    EXPECT_EQ(r.size.height, 26.f);
}

TEST_F(PopupTest, SlidesInStaysFiveSecondsAndIsDrawnSixtyUpdatesAfterHidingItself) {
    Popup* p = fireflies.get();
    EXPECT_FALSE(p->sprite->isVisible());
    EXPECT_EQ(p->sprite->getParent(), layer.get());
    p->showPopup(2);
    EXPECT_TRUE(p->sprite->isVisible());

    updates(p, 1);
    EXPECT_EQ(p->drawnPosition().x, -58.f);
    updates(p, 30);  // the eased slide is halfway at 30 updates
    EXPECT_EQ(p->drawnPosition().x, -29.f);
    updates(p, 30);
    EXPECT_EQ(p->drawnPosition().x, 0.f);
    EXPECT_EQ(p->drawnPosition().y, 0.f);
    // Its top-left corner on the design origin: the centre of a 58 x 30 frame at (-131, 105).
    EXPECT_EQ(p->sprite->getPositionX(), -131.f);
    EXPECT_EQ(p->sprite->getPositionY(), 105.f);

    updates(p, 240);  // 301 updates: still in
    EXPECT_TRUE(p->shown);
    updates(p, 1);  // the 302nd hides it
    EXPECT_FALSE(p->shown);
    EXPECT_EQ(p->drawnPosition().x, 0.f);
    for (int i = 0; i < 60; ++i) {
        updates(p, 1);
        ASSERT_TRUE(p->sprite->isVisible()) << i;
    }
    EXPECT_EQ(p->drawnPosition().x, -58.f);
    updates(p, 1);
    EXPECT_FALSE(p->sprite->isVisible());
}

TEST_F(PopupTest, ASecondShowWhileSlidingStartsAgainFromTheEdgeWithTheNewFrame) {
    Popup* p = fireflies.get();
    p->showPopup(0);
    updates(p, 41);
    ASSERT_GT(p->drawnPosition().x, -20.f);
    p->showPopup(1);
    EXPECT_EQ(p->timer, 0);
    updates(p, 1);
    EXPECT_EQ(p->drawnPosition().x, -58.f);
    EXPECT_EQ(p->sprite->getTextureRect().origin.y, kFrameH);
    // And the five seconds count again from the second show.
    updates(p, 300);
    EXPECT_TRUE(p->shown);
    updates(p, 1);
    EXPECT_FALSE(p->shown);
}

TEST_F(PopupTest, TheArtworkPopupSlidesDownByItsHeight) {
    Popup* p = artwork.get();
    p->showPopup(0);
    updates(p, 61);
    EXPECT_EQ(p->drawnPosition().x, 68.f);
    EXPECT_EQ(p->drawnPosition().y, 0.f);
}

TEST_F(PopupTest, ATapCountsOnlyOnThePictureAsDrawn) {
    Popup* p = artwork.get();
    // Invisible at creation: no tap is taken, even where it would slide to.
    updates(p, 10);
    EXPECT_FALSE(p->handleTap({100.f, 10.f}));

    p->showPopup(0);
    updates(p, 1);  // still retracted above the top edge (y -26..0)
    EXPECT_FALSE(p->handleTap({100.f, 10.f}));
    updates(p, 60);  // in: (68, 0) to (252, 26)
    struct Case {
        float x, y;
        bool taken;
    };
    const Case cases[] = {{68.f, 0.f, true},    {251.f, 25.f, true},  {160.f, 13.f, true},
                          {67.f, 10.f, false},  {252.f, 10.f, false}, {160.f, 26.f, false},
                          {160.f, 120.f, false}};
    for (const Case& c : cases) EXPECT_EQ(p->handleTap({c.x, c.y}), c.taken) << c.x << ", " << c.y;

    updates(p, 241);  // hidden now, sliding out: the part still on screen takes taps
    ASSERT_FALSE(p->shown);
    updates(p, 10);
    EXPECT_TRUE(p->handleTap({160.f, 2.f}));
    EXPECT_FALSE(p->handleTap({160.f, 25.f}));  // where it has slid away from
    updates(p, 60);
    EXPECT_FALSE(p->sprite->isVisible());
    EXPECT_FALSE(p->handleTap({160.f, 2.f}));
}

TEST_F(PopupTest, AMissingPictureMakesAPopupThatShowsNothingAndTakesNoTap) {
    platform::RefPtr<Popup> p = platform::RefPtr<Popup>::adopt(
        Popup::create(layer, Popup::LUCIOLE_REST, "VERT", "Images/none.png", 3, 5));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->sprite.get(), nullptr);
    p->showPopup(3);
    updates(p, 70);
    EXPECT_TRUE(p->shown);
    EXPECT_FALSE(p->handleTap({0.f, 0.f}));
    updates(p, 400);
    EXPECT_FALSE(p->shown);
    EXPECT_EQ(Popup::create(nullptr, {}, "VERT", Popup::LUCIOLE_PICTURE, 3, 5), nullptr);
}

}  // namespace
