/*
 * Steps the room layer one update at a time on the null backend and checks its children and state
 * at exact update numbers: the teddy animation, the hero's appearance, his walk after a tap, and
 * the wardrobe animation that ends by setting MainScene::quitScreen. SetUp registers just the
 * first background, so tests that need the other pictures call fakeRoomPictures before makeRoom.
 * Updates are counted from makeRoom, and tap runs one itself: 719 frames and a tap release the
 * touch after update 720.
 */
#include "story/Room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "app/MainScene.h"
#include "hero/Player.h"
#include "platform/Scene.h"
#include "platform/Touch.h"
#include "support/DecodeOnDraw.h"
#include "support/EngineFixture.h"

namespace {

class RoomTest : public EngineTest {
  protected:
    void SetUp() override {
        // The base goes first because it empties the fake picture registry, which would wipe the
        // background registered below. quitScreen is static: a true left by an earlier test would
        // stop the memory test's loop at once.
        EngineTest::SetUp();
        MainScene::quitScreen = false;
        scene = platform::Scene::create();
        director()->runWithScene(scene);
        MainScene::currentScene = scene;
        fakeImage(Room::BACKGROUND_PICTURE, 320, 240);
    }
    void TearDown() override {
        MainScene::currentScene = nullptr;
        MainScene::quitScreen = false;
        scene.reset();
        EngineTest::TearDown();
    }

    static void fakeRoomPictures() {
        fakeImage(Room::LATER_BACKGROUND_PICTURE, 320, 240);
        for (int n = 1; n <= Room::TEDDY_FRAMES; ++n) fakeImage(Room::teddyFramePath(n), 320, 185);
        for (int n = 1; n <= Room::WARDROBE_FRAMES; ++n) fakeImage(Room::wardrobeFramePath(n), 320, 185);
        // Sheets are 30 pixels wide per frame; the memory test works out the hero's bytes from the
        // same figures, so change both together.
        for (int i = 0; i < Player::kSheetCount; ++i)
            fakeImage(Player::sheetPath(i), 30 * Player::kSheetFrames[i], 40);
    }
    void makeRoom() {
        room = Room::create();
        // A failed ASSERT here returns from this helper only, not from the calling test.
        ASSERT_NE(room, nullptr);
        scene->addChild(room, 0);
    }
    // Shown means being a child of the room; opacity and position are not looked at, and null
    // counts as not shown.
    bool shown(platform::Sprite* sprite) const { return sprite && sprite->getParent() == room; }
    int shownWardrobePictures() const {
        int n = 0;
        for (const auto& picture : room->wardrobeFrames) n += shown(picture) ? 1 : 0;
        return n;
    }

    platform::RefPtr<platform::Scene> scene;
    Room* room = nullptr;
};

}  // namespace

TEST_F(RoomTest, WithoutItsBackgroundTheRoomIsNotMade) {
    platform::null::FakeImageRegistry::instance().remove(Room::BACKGROUND_PICTURE);
    EXPECT_EQ(Room::create(), nullptr);
}

TEST_F(RoomTest, TapZoneClaimsOnlyItsOwnTouches) {
    fakeRoomPictures();
    makeRoom();
    struct Case {
        float x, y;
        bool claimed;
    };
    // The zone runs from x 180 to 320 and y 60 to 180, measured from the top with edges included;
    // 179, 59 and 181 each miss by one point.
    const Case cases[] = {{180, 60, true},  {320, 180, true},  {250, 120, true}, {179, 120, false},
                          {250, 59, false}, {250, 181, false}, {0, 0, false}};
    for (const Case& c : cases) {
        // Window points have their origin at the bottom-left.
        platform::Touch touch(0, {c.x, 240 - c.y});
        EXPECT_EQ(room->onTouchBegan(&touch), c.claimed) << c.x << "," << c.y;
    }
}

TEST_F(RoomTest, TeddyThenTheHeroAppears) {
    fakeRoomPictures();
    makeRoom();
    EXPECT_TRUE(shown(room->teddyFrames[0]));
    EXPECT_FALSE(room->hero->visible);
    EXPECT_EQ(room->hero->position.x, 25);
    EXPECT_EQ(room->hero->position.y, 148);

    frames(6);
    EXPECT_FALSE(shown(room->teddyFrames[0]));
    EXPECT_TRUE(shown(room->teddyFrames[1]));
    // A picture lasts six updates: 713 / 6 gives index 118, the last of 119, and 119 * 6 = 714
    // ends the animation.
    frames(707);
    EXPECT_TRUE(shown(room->teddyFrames[118]));
    EXPECT_FALSE(room->hero->visible);

    frames(1);  // update 714
    EXPECT_FALSE(shown(room->teddyFrames[118]));
    EXPECT_EQ(room->background->getTexture()->path(), Room::LATER_BACKGROUND_PICTURE);
    EXPECT_TRUE(shown(room->background));
    EXPECT_TRUE(room->hero->visible);
    int teddies = 0;
    for (const auto& picture : room->teddyFrames) teddies += shown(picture) ? 1 : 0;
    EXPECT_EQ(teddies, 0);
}

TEST_F(RoomTest, NoWalkBeforeUpdate720) {
    fakeRoomPictures();
    makeRoom();
    // The hero is visible from update 714, so visibility alone does not let him walk.
    frames(718);
    tap(300, 150);  // ends after update 719
    EXPECT_FALSE(room->hero->moving);
    tap(300, 150);  // after update 720
    EXPECT_TRUE(room->hero->moving);
}

TEST_F(RoomTest, WalkToTheWardrobeThenLeave) {
    fakeRoomPictures();
    makeRoom();
    frames(719);
    tap(300, 150);  // after update 720
    ASSERT_TRUE(room->hero->moving);
    frames(10);
    tap(200, 100);  // a second tap while he walks neither runs nor turns him
    EXPECT_EQ(room->hero->state, Player::WALK);

    // From x 25 to 255 is 230 points, covered in the 230 updates from 721 to 950.
    frames(950 - room->frameCounter);
    EXPECT_EQ(room->hero->position.x, 255);
    EXPECT_EQ(room->hero->position.y, 148);
    EXPECT_TRUE(room->hero->visible);
    EXPECT_FALSE(room->wardrobeStarted);

    frames(1);  // update 951 finds him at 255
    EXPECT_TRUE(room->wardrobeStarted);
    EXPECT_FALSE(room->hero->visible);
    EXPECT_TRUE(shown(room->wardrobeFrames[0]));
    EXPECT_EQ(room->wardrobeFrames[0]->getLocalZOrder(), 1);

    frames(2);  // 953
    EXPECT_TRUE(shown(room->wardrobeFrames[0]));
    frames(1);  // 954: the next multiple of 6
    EXPECT_FALSE(shown(room->wardrobeFrames[0]));
    EXPECT_TRUE(shown(room->wardrobeFrames[1]));
    EXPECT_EQ(shownWardrobePictures(), 1);

    // Index 1 came at 954, so 45 more steps of six reach index 46 at 1224, which holds through
    // 1229. Index 47 is past the last picture, so 1230 quits and leaves 46 showing.
    frames(1229 - 954);
    EXPECT_TRUE(shown(room->wardrobeFrames[46]));
    EXPECT_FALSE(MainScene::quitScreen);
    frames(1);  // 1230: index 47
    EXPECT_TRUE(MainScene::quitScreen);
    EXPECT_TRUE(shown(room->wardrobeFrames[46]));
    EXPECT_EQ(shownWardrobePictures(), 1);
}

TEST_F(RoomTest, MissingAnimationPicturesKeepTheTimings) {
    // Only the first background: no teddy, wardrobe, later background or hero sheet.
    makeRoom();
    // The lists keep their full length without pictures, so the animations still take the same
    // number of updates.
    EXPECT_EQ(room->teddyFrames.size(), 119u);
    EXPECT_EQ(room->wardrobeFrames.size(), 47u);
    frames(719);
    tap(300, 150);
    frames(1230 - room->frameCounter - 1);
    EXPECT_FALSE(MainScene::quitScreen);
    EXPECT_TRUE(room->wardrobeStarted);
    frames(1);
    EXPECT_TRUE(MainScene::quitScreen);
}

// Drawn as a drawing backend draws it (each picture decoded when first drawn), the whole room holds
// no more than its backgrounds, the picture shown, the one after it and the hero; every picture it
// shows was named to be decoded ahead before it showed.
TEST_F(RoomTest, ThePicturesPassedAreLetGoAndTheNextIsNamedAhead) {
    fakeRoomPictures();
    const platform::null::NullImageSource* source = platform::null::currentImageSource();
    makeRoom();
    std::set<std::string> named(source->prefetched().begin(), source->prefetched().end());
    for (const std::string& path : Room::pictures()) named.insert(path);
    std::size_t most = 0;
    for (int n = 0; n < 1300 && !MainScene::quitScreen; ++n) {
        if (n == 720) tap(300, 150);
        frames(1);
        // The names checked here were gathered before this frame, so a picture first named in the
        // frame that shows it fails.
        decode_on_draw::lastFrame([&](const platform::Texture& texture) {
            EXPECT_TRUE(named.count(texture.path()))
                << texture.path() << " shown without being named, update " << room->frameCounter;
        });
        named.insert(source->prefetched().begin(), source->prefetched().end());
        // Sampled after decoding, so the peak includes this frame's new pictures.
        most = std::max(most, director()->getTextureCache().decodedBytes());
    }
    EXPECT_TRUE(MainScene::quitScreen);
    std::size_t hero = 0;
    for (int i = 0; i < Player::kSheetCount; ++i)
        hero += decode_on_draw::bytesOf(30 * Player::kSheetFrames[i], 40);
    const std::size_t background = decode_on_draw::bytesOf(320, 240);
    const std::size_t picture = decode_on_draw::bytesOf(320, 185);
    // Without the hero the limit is 2 * 307200 + 2 * 236800 = 1088000 bytes; keeping all 119 teddy
    // pictures would take over 28 million.
    EXPECT_LE(most, 2 * background + 2 * picture + hero);
    // The lower bound proves that pictures really were decoded; a count stuck at zero would pass
    // the upper one.
    EXPECT_GT(most, background + picture);
}
