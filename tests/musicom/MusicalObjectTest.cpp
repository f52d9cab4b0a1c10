/*
 * Steps a singing creature and checks two things that run side by side: the picture shown from its
 * sprite sheet and the word it spells through its own display. A test creates the creature with
 * make(), puts it on the layer with loadObject() and then advances it with run(). The expected
 * numbers depend on the sheet sizes set up here and on the display's pace of one letter every 60
 * updates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "musicom/GUIword.h"
#include "musicom/MusicalObject.h"
#include "musicom/MusicomFixture.h"
#include "platform/Director.h"
#include "platform/TextureCache.h"

namespace {

class MusicalObjectTest : public MusicomTest {
  protected:
    void SetUp() override {
        MusicomTest::SetUp();
        // Each width is the number of frames times the width of one: six of 30 for the frog, ten
        // of 20 for the mole. The tests derive the sheet offsets from these.
        fakeImage(MusicalObject::kSingers[0].sheet, 6 * 30, 30);
        fakeImage(MusicalObject::kSingers[1].sheet, 10 * 20, 25);
        wordLayer = platform::Layer::create();
    }
    // The fixture keeps the reference, so the returned pointer is good until the next make() or
    // the end of the test.
    MusicalObject* make(const char* name, int screen) {
        creature =
            platform::RefPtr<MusicalObject>::adopt(MusicalObject::create(layer, wordLayer, name, screen));
        return creature;
    }
    void run(int n = 1) {
        for (int i = 0; i < n; ++i) creature->updateMusicalObject();
    }

    // Holds the letters, apart from the layer that holds the creature's sprite, so each can be
    // checked by itself.
    platform::RefPtr<platform::Layer> wordLayer;
    platform::RefPtr<MusicalObject> creature;
};

TEST_F(MusicalObjectTest, TheQueenFrogSingsAtOnceAndRestsBetweenSongs) {
    MusicalObject* frog = make(MusicalObject::QUEEN_FROG, 7);
    ASSERT_TRUE(frog);
    ASSERT_EQ(frog->sprites.size(), 1u);
    platform::Sprite* sheet = frog->sprites[0];
    // The sprite shows one frame, 30 wide, and not the whole sheet of 180.
    EXPECT_EQ(sheet->getContentSize().width, 30.f);
    // The sheet's picture went with the sprite, not into the cache.
    EXPECT_EQ(
        platform::Director::getInstance()->getTextureCache().textureForPath(MusicalObject::kSingers[0].sheet),
        nullptr);
    frog->loadObject();
    EXPECT_TRUE(inLayer(sheet));
    run();
    EXPECT_EQ(played(letterSound('h')), 1);

    std::vector<int> shown;
    // Entry i is the frame shown after i + 1 updates, since one update ran before the loop and
    // each entry is taken before the next.
    for (int i = 0; i < 36 + 30 + 12; ++i) {
        shown.push_back(frog->shownFrame());
        run();
    }
    shown.push_back(frog->shownFrame());
    // 0 to 5 six frames each, then 0 held for 30 more frames, then the next song.
    for (int i = 0; i < 36; ++i) EXPECT_EQ(shown[i], i / 6) << i;
    for (int i = 36; i < 36 + 31; ++i) EXPECT_EQ(shown[i], 0) << i;
    // Entry 73: the second song starts at entry 67 and spends its first six entries on frame 0.
    EXPECT_EQ(shown[36 + 31 + 6], 1);
    EXPECT_EQ(sheet->getTextureRect().origin.x, 30.f * float(frog->shownFrame()));
}

TEST_F(MusicalObjectTest, TheWordStartsOverOnceItHasFaded) {
    MusicalObject* frog = make(MusicalObject::QUEEN_FROG, 7);
    frog->loadObject();
    // "hello": five letters a second apart, 60 frames shown, 140 fading to the display's end.
    run(4 * 60 + 1 + 60 + 138);
    EXPECT_TRUE(frog->display->busy);
    EXPECT_EQ(frog->display->letters[0].sprite->getOpacity(), 0);
    run();  // the display ends and the word is started again at once
    // The restart itself is silent: the word is set again, but its first letter sounds only on the
    // following update.
    EXPECT_EQ(played(letterSound('h')), 1);
    EXPECT_EQ(frog->display->nextLetter, 0);
    run();
    EXPECT_EQ(played(letterSound('h')), 2);
    // While the letters faded the frog stayed on its first frame.
    EXPECT_EQ(frog->shownFrame(), 0);
}

TEST_F(MusicalObjectTest, TheMoleStepsItsTenFramesUnevenly) {
    MusicalObject* mole = make(MusicalObject::MOLE, 28);
    mole->loadObject();
    run(60);
    EXPECT_EQ(mole->frameCounter, 60);
    run();
    EXPECT_EQ(mole->shownFrame(), 6);
    // Frame 6 is seen after 61 and 67 updates and frame 7 after 73. Frame 7 starts at 7 * 20 = 140
    // in the sheet.
    run(6);
    EXPECT_EQ(mole->shownFrame(), 6);
    run(6);
    EXPECT_EQ(mole->shownFrame(), 7);
    EXPECT_EQ(mole->sprites[0]->getTextureRect().origin.x, 140.f);

    mole->unloadObject();
    EXPECT_FALSE(inLayer(mole->sprites[0]));
    EXPECT_FALSE(mole->display->busy);
    // Unloading also takes away the letters already spelled, not just the creature.
    EXPECT_TRUE(wordLayer->getChildren().empty());
}

TEST_F(MusicalObjectTest, AnUnknownNameShowsAndSingsNothing) {
    MusicalObject* nobody = make("Nobody", 5);
    // An unknown name still gives an object, only without sprites, so a caller has to check the
    // list before it takes the first one. Loading, updating and unloading must all cope with the
    // empty list.
    ASSERT_TRUE(nobody);
    EXPECT_TRUE(nobody->sprites.empty());
    nobody->loadObject();
    run(100);
    EXPECT_EQ(nobody->frameCounter, 0);
    EXPECT_FALSE(nobody->display->busy);
    EXPECT_TRUE(effects().empty());
    nobody->unloadObject();
}

}  // namespace
