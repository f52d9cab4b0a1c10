/*
 * Checks the game's constant tables against each other: the animation records, the screens of
 * objects, the cutscenes and the fireflies' starting places. An object owns a run of four
 * animation records, one for each state, and record(k, s) and framePath() address them by object
 * and state while other loops walk the flat array. Nothing is created or updated, so the tests
 * need no fixture and no order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "objects/AnimationsDatabase.h"

namespace {
// The one result that may differ from the idle record's, and then only in state 1.
constexpr int kFatal = 34;
}

TEST(AnimationsDatabase, FourRecordsShareKeyResultAndWord) {
    for (int k = 0; k < AnimationsDatabase::kObjectCount; ++k) {
        // The trace adds the object's number to a failure, which the values alone would not tell.
        SCOPED_TRACE(k);
        const Animation& idle = AnimationsDatabase::record(k, 0);
        for (int s = 1; s < AnimationsDatabase::kStateCount; ++s) {
            const Animation& r = AnimationsDatabase::record(k, s);
            EXPECT_EQ(r.keyItem, idle.keyItem);
            EXPECT_STREQ(r.word, idle.word);
            // Only a fatal failure record differs in its result.
            if (r.result != idle.result) {
                EXPECT_EQ(s, 1);
                EXPECT_EQ(r.result, kFatal);
            }
        }
        EXPECT_NE(idle.result, kFatal);
    }
}

TEST(AnimationsDatabase, RecordsWithoutPicturesDrawNothing) {
    for (int i = 0; i < AnimationsDatabase::kAnimationCount; ++i) {
        const Animation& r = AnimationsDatabase::animationsDatabase[i];
        SCOPED_TRACE(i);
        // The rule runs one way: a record without a name has no pictures, but one with a name may
        // lack them too.
        if (r.name.empty()) {
            EXPECT_EQ(r.frameCount, 0);
        }
        EXPECT_GT(r.frameTicks, 0);
        if (r.frameCount == 0) {
            // A state without pictures still ticks at the usual rate.
            EXPECT_EQ(r.frameTicks, 6);
            // Four records follow each other per object, so index 92 is object 23 in state 0 and
            // index 95 the same object in state 3. Without pictures even picture 1 has an empty
            // path.
            EXPECT_EQ(AnimationsDatabase::framePath(i / 4, i % 4, 1), "");
        }
    }
    // Named records with no pictures: the lantern's and the door's idle, the insect's success.
    EXPECT_EQ(AnimationsDatabase::record(23, 0).name, "Lantern");
    EXPECT_EQ(AnimationsDatabase::framePath(23, 0, 1), "");
    EXPECT_EQ(AnimationsDatabase::framePath(33, 0, 1), "");
    EXPECT_EQ(AnimationsDatabase::framePath(24, 2, 1), "");
}

TEST(AnimationsDatabase, FramePathsComeFromTheSuccessFolder) {
    struct Case {
        int object, state, picture;
        const char* path;
    };
    // Pictures count from 1, so 0 and the number after the last, such as 30 of 29, give an empty
    // path. Some file names carry no number, such as Stick.png, and the folder stays the success
    // one even for the pictures of state 1.
    const Case cases[] = {
        {0, 0, 1, "Images/animations/FruitGet/GoldenAppleShadow.png"},
        {0, 2, 1, "Images/animations/FruitGet/FruitGet1.png"},
        {0, 2, 29, "Images/animations/FruitGet/FruitGet29.png"},
        {0, 2, 30, ""},
        {0, 2, 0, ""},
        {1, 0, 1, "Images/animations/BlobSuccess/BlobIdle1.png"},
        {1, 0, 20, "Images/animations/BlobSuccess/BlobIdle20.png"},
        {5, 0, 1, "Images/animations/StickSaw/Stick.png"},
        {4, 0, 2, "Images/animations/WaspSuccess/WaspIdle2.png"},
        {21, 1, 60, "Images/animations/CrocodileSuccessNocat/CrocodileDeathNocat60.png"},
        {36, 3, 1, "Images/animations/m3_23get/EggDone.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnimationsDatabase::framePath(c.object, c.state, c.picture), c.path)
            << c.object << "/" << c.state << "/" << c.picture;
    }
    EXPECT_EQ(AnimationsDatabase::cutsceneFramePath(AnimationsDatabase::cutscenes[0].path, 29),
              "Images/animations/CrossGap/CrossGapRight29.png");
}

TEST(AnimationsDatabase, ScreensOfObjectsCutscenesAndFireflies) {
    int onScreen47 = 0;
    for (int k = 0; k < AnimationsDatabase::kObjectCount; ++k) {
        EXPECT_TRUE(AnimationsDatabase::idToScreen[k] >= 1 && AnimationsDatabase::idToScreen[k] <= 72);
        // The comparison adds 1 for a match and 0 otherwise; several objects may share a screen.
        onScreen47 += AnimationsDatabase::idToScreen[k] == 47;
    }
    EXPECT_EQ(onScreen47, 3);

    // Chains pair the two ends of a passage: the chained cutscene lives where its parent leads.
    std::set<int> chainedTo;
    for (const Cutscene& c : AnimationsDatabase::cutscenes) {
        EXPECT_GT(c.frameCount, 0);
        // A negative value means that nothing is chained.
        if (c.chained < 0) continue;
        // Fatal, because the index is used to read the table just below.
        ASSERT_LT(c.chained, AnimationsDatabase::kCutsceneCount);
        EXPECT_NE(c.nextScreen, 0);
        EXPECT_EQ(AnimationsDatabase::cutscenes[c.chained].screen, c.nextScreen);
        // A chain is one link long. For example, cutscene 3 leads to screen 29 and chains cutscene
        // 5, which must be on screen 29 and chain nothing further.
        EXPECT_EQ(AnimationsDatabase::cutscenes[c.chained].chained, -1);
        chainedTo.insert(c.chained);
    }
    EXPECT_EQ(chainedTo, (std::set<int>{2, 5, 11, 13}));

    std::set<int> artworks;
    for (const LucioleStarter& l : AnimationsDatabase::luciolesStarter) {
        EXPECT_TRUE(l.screen >= 1 && l.screen <= 72);
        EXPECT_TRUE(l.artwork >= 0 && l.artwork <= 22);
        artworks.insert(l.artwork);
    }
    // The set drops repeats, so this counts the different artworks in use: 15 of the 23 numbers
    // allowed.
    EXPECT_EQ(artworks.size(), 15u);
}
