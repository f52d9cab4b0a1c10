#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SFX.h"
#include "audio/SoundFiles.h"
#include "objects/InteractiveObject.h"
#include "objects/Invotory.h"
#include "platform/Layer.h"
#include "support/EngineFixture.h"

using platform::Vec2;
using State = InteractiveObject::State;

namespace {

class InteractiveObjectTest : public EngineTest {
  protected:
    // The inventory's picked item and companion flag are static, so they would otherwise carry
    // over from one test into the next. The layer comes last, once the engine and the static state
    // are fresh.
    void SetUp() override {
        EngineTest::SetUp();
        SFX::resetState();
        Invotory::resetState();
        layer = platform::Layer::create();
    }
    // Undoes SetUp in reverse: the objects go before the layer that their pictures hang on, and
    // the engine goes last.
    void TearDown() override {
        objects.clear();
        layer.reset();
        Invotory::resetState();
        SFX::resetState();
        EngineTest::TearDown();
    }
    // Every picture of the object, 20 x 20 points.
    static void fakePictures(int id) {
        // Picture files are numbered from 1 while the frames vectors count from 0, so file n ends
        // up at index n - 1.
        for (int s = 0; s < AnimationsDatabase::kStateCount; ++s)
            for (int n = 1; n <= AnimationsDatabase::record(id, s).frameCount; ++n)
                fakeImage(AnimationsDatabase::framePath(id, s, n), 20, 20);
    }
    // Registers the pictures before loading, because loadAnimations looks them up at that moment;
    // with pictures false, each place is loaded as null. The returned raw pointer stays valid
    // until TearDown, since the objects vector holds a reference.
    InteractiveObject* make(int id, bool pictures = true) {
        if (pictures) fakePictures(id);
        InteractiveObject* object = InteractiveObject::create(layer, id);
        objects.emplace_back(object);
        object->loadAnimations();
        return object;
    }
    // Index of the object's picture of state s in the layer, -1 when none is; fails on two.
    int shown(const InteractiveObject* o, int s) const {
        int index = -1;
        for (int i = 0; i < static_cast<int>(o->frames[s].size()); ++i) {
            // A loaded picture counts as shown only while the layer is its parent; the others wait
            // in frames without being drawn. Null places are skipped.
            if (o->frames[s][i] && o->frames[s][i]->getParent() == layer.get()) {
                EXPECT_EQ(index, -1) << "two pictures of state " << s;
                index = i;
            }
        }
        return index;
    }
    // Counts whatever is on the layer regardless of state, so a picture left behind by an earlier
    // state shows up here even when shown() for the current state is right.
    int pictureCount() const { return static_cast<int>(layer->getChildren().size()); }

    platform::RefPtr<platform::Layer> layer;
    std::vector<platform::RefPtr<InteractiveObject>> objects;
};

}  // namespace

TEST_F(InteractiveObjectTest, IdleLoopsAndRestartsAtPictureZeroOnReentry) {
    // The wasp idles on two pictures, six updates each.
    InteractiveObject* wasp = make(4);
    EXPECT_EQ(pictureCount(), 0);  // the first picture comes with the first update
    std::vector<int> seen;
    // One loop is 2 x 6 = 12 updates, so 26 updates cover two full loops and the first two updates
    // of a third.
    for (int u = 0; u < 26; ++u) {
        wasp->updateObject();
        seen.push_back(shown(wasp, State::OBJECT_IDLE));
    }
    const std::vector<int> expected = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0,
                                       0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(pictureCount(), 1);

    // Updates 26 to 32 follow; update 32 shows picture 32 / 6 % 2 = 1. Leaving in the middle of
    // picture 1 matters, because an object that kept its place would show 1 again after loading
    // instead of 0.
    for (int u = 0; u < 7; ++u) wasp->updateObject();
    ASSERT_EQ(shown(wasp, State::OBJECT_IDLE), 1);
    wasp->unloadAnimations();
    EXPECT_EQ(pictureCount(), 0);
    EXPECT_TRUE(wasp->frames[State::OBJECT_IDLE].empty());
    wasp->loadAnimations();
    wasp->updateObject();
    EXPECT_EQ(shown(wasp, State::OBJECT_IDLE), 0);
}

TEST_F(InteractiveObjectTest, SuccessRunsOutIntoTheDoneStateOnce) {
    // The blob: 73 success pictures, then its one done picture at once.
    InteractiveObject* blob = make(1);
    // Puts an idle picture on the layer first; otherwise the check that the state change takes it
    // away would pass with nothing to take.
    blob->updateObject();
    blob->useRequested = true;
    blob->changeState(State::OBJECT_SUCCESS);
    EXPECT_FALSE(blob->useRequested);
    EXPECT_EQ(shown(blob, State::OBJECT_IDLE), -1);
    EXPECT_EQ(shown(blob, State::OBJECT_SUCCESS), 0);
    int doneAt = -1, reports = 0;
    // Runs well past the expected end at update 438, so that a second report or a later state
    // change would be caught.
    for (int u = 1; u <= 600; ++u) {
        blob->updateObject();
        if (blob->successDone) {
            ++reports;
            doneAt = u;
        }
    }
    EXPECT_EQ(reports, 1);
    // Picture f shows from update 6f of the state, the state change being update 0.
    EXPECT_EQ(doneAt, 73 * 6);
    EXPECT_EQ(blob->state, State::OBJECT_DONE);
    EXPECT_EQ(shown(blob, State::OBJECT_SUCCESS), -1);
    EXPECT_EQ(shown(blob, State::OBJECT_DONE), 0);
    EXPECT_EQ(pictureCount(), 1);

    // Once done, only the done pictures are loaded.
    blob->unloadAnimations();
    blob->loadAnimations();
    EXPECT_TRUE(blob->frames[State::OBJECT_IDLE].empty());
    EXPECT_EQ(blob->frames[State::OBJECT_DONE].size(), 1u);
}

TEST_F(InteractiveObjectTest, TheWayToTheNextWorldKeepsItsLastPictureAndReportsAgain) {
    InteractiveObject* lock = make(10);  // result 33
    lock->changeState(State::OBJECT_SUCCESS);
    int reports = 0;
    // The 80 pictures take 480 updates and 30 more follow. Unlike the blob, this object has to
    // stay in its success state on picture 79 and raise successDone on more than one update.
    for (int u = 0; u < 80 * 6 + 30; ++u) {
        lock->updateObject();
        reports += lock->successDone ? 1 : 0;
    }
    EXPECT_EQ(lock->state, State::OBJECT_SUCCESS);
    EXPECT_EQ(shown(lock, State::OBJECT_SUCCESS), 79);
    EXPECT_GT(reports, 1);
}

TEST_F(InteractiveObjectTest, FailureReportsOnceAndKeepsItsLastPicture) {
    InteractiveObject* blob = make(1);  // 81 failure pictures
    blob->changeState(State::OBJECT_FAILURE);
    int reports = 0;
    // The 81 pictures end after 486 updates; the rest of the 1000 show that failureDone is not
    // raised again and that picture 80 stays.
    for (int u = 0; u < 1000; ++u) {
        blob->updateObject();
        reports += blob->failureDone ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(blob->state, State::OBJECT_FAILURE);
    EXPECT_EQ(shown(blob, State::OBJECT_FAILURE), 80);
}

TEST_F(InteractiveObjectTest, ThePlantWithOnlyTheFlyStopsAtPicture36) {
    InteractiveObject* plant = make(22);
    // The companion flag must be set before the failure runs out, since it is what cuts the
    // failure short: pictures 0 to 36 are played, 37 x 6 = 222 updates.
    Invotory::selectedBug = true;
    plant->changeState(State::OBJECT_FAILURE);
    int doneAt = -1;
    for (int u = 1; u <= 600; ++u) {
        plant->updateObject();
        if (plant->failureDone) {
            // Fails on a second report, as doneAt would then already hold the first one.
            EXPECT_EQ(doneAt, -1);
            doneAt = u;
        }
    }
    EXPECT_EQ(doneAt, 37 * 6);
    EXPECT_EQ(plant->currentFrame, 36);
    EXPECT_EQ(shown(plant, State::OBJECT_FAILURE), 36);
}

TEST_F(InteractiveObjectTest, MissingPicturesKeepTheirPlacesAndTheTimings) {
    // No picture is registered, yet the idle list keeps its 20 places as nulls. Timing depends on
    // the number of places, so success still ends at update 438 while the layer stays empty.
    InteractiveObject* blob = make(1, false);
    ASSERT_EQ(blob->frames[State::OBJECT_IDLE].size(), 20u);
    EXPECT_EQ(blob->frames[State::OBJECT_IDLE][0], nullptr);
    blob->changeState(State::OBJECT_SUCCESS);
    int doneAt = -1;
    for (int u = 1; u <= 600 && doneAt < 0; ++u) {
        blob->updateObject();
        if (blob->successDone) doneAt = u;
    }
    EXPECT_EQ(doneAt, 73 * 6);
    EXPECT_EQ(blob->state, State::OBJECT_DONE);
    EXPECT_EQ(pictureCount(), 0);
}

TEST_F(InteractiveObjectTest, ChangingToTheSameStateChangesNothing) {
    InteractiveObject* wasp = make(4);
    // Both requests are set by hand because a real state change clears them; finding them still
    // set proves that changeState returned early.
    wasp->useRequested = wasp->failRequested = true;
    wasp->changeState(State::OBJECT_IDLE);
    EXPECT_TRUE(wasp->useRequested);
    EXPECT_TRUE(wasp->failRequested);
    // An inactive object refuses even a change to a different state.
    wasp->active = false;
    wasp->changeState(State::OBJECT_DONE);
    EXPECT_EQ(wasp->state, State::OBJECT_IDLE);
}

TEST_F(InteractiveObjectTest, TheFrontKeyDrawsItsIdlePictureInFrontOfTheHero) {
    InteractiveObject* claw = make(30);
    InteractiveObject* web = make(32);  // keyed on the claw
    // The order in depth is fixed when the pictures are loaded, so it can be read before any
    // update. Only the web's idle picture is raised; its failure pictures stay at 0.
    EXPECT_EQ(claw->frames[State::OBJECT_IDLE][0]->getLocalZOrder(), 0);
    EXPECT_EQ(web->frames[State::OBJECT_IDLE][0]->getLocalZOrder(), InteractiveObject::kFrontZOrder);
    EXPECT_EQ(web->frames[State::OBJECT_FAILURE][0]->getLocalZOrder(), 0);
}

TEST_F(InteractiveObjectTest, TapAsksForTheOutcomeTheKeyAllows) {
    // One tap and its outcome: 0 for nothing, 1 for a use and 2 for a failure. The selected item
    // is both held and picked, hiddenHeld is only held, and fly and cat tell which companions are
    // along.
    struct Case {
        const char* what;
        int id;
        int selected;
        int hiddenHeld;
        bool fly, cat;
        Vec2 point;
        int expected;
    };
    // The middle of the area. Its far corner is (160 + 20, 170 + 20) = (180, 190), which still
    // counts, while x = 180.5 does not.
    const Vec2 apple{170, 180};  // object 0's area is (160, 170) 20 x 20
    const Case cases[] = {
        {"pick-up, nothing picked", 0, 0, 0, false, false, apple, 1},
        {"pick-up, area corner included", 0, 0, 0, false, false, {180, 190}, 1},
        {"pick-up, just outside", 0, 0, 0, false, false, {180.5f, 190}, 0},
        {"pick-up while an item is picked", 0, ITEM_STICK, 0, false, false, apple, 0},
        {"blob with the apple", 1, ITEM_GOLDEN_APPLE, 0, false, false, {100, 100}, 1},
        {"blob with nothing", 1, 0, 0, false, false, {100, 100}, 2},
        {"blob with the stick", 1, ITEM_STICK, 0, false, false, {100, 100}, 2},
        {"feather with the fly", 7, 0, 0, true, false, {200, 30}, 1},
        {"feather with nothing (no failure)", 7, 0, 0, false, false, {200, 30}, 0},
        {"diamond with the lantern used", 19, 0, ITEM_LANTERN_USED, false, false, {230, 150}, 1},
        {"diamond in the dark", 19, 0, 0, false, false, {230, 150}, 0},
        {"stuck spider always fails", 24, 0, ITEM_SINGER_HELPED, false, false, {170, 170}, 2},
        {"crocodile is never tapped", 21, 0, 0, false, false, {170, 180}, 0},
        {"plant, no companion", 22, 0, 0, false, false, {160, 50}, 0},
        {"plant, the fly alone", 22, 0, 0, true, false, {160, 50}, 2},
        {"plant, the cat alone", 22, 0, 0, false, true, {160, 50}, 2},
        {"plant, both", 22, 0, 0, true, true, {160, 50}, 1},
        {"crying monster fails on a tap", 9, 0, 0, false, false, {50, 150}, 2},
        {"mole wants its word", 16, 0, 0, false, false, {80, 180}, 0},
        {"beetle's empty area", 25, 0, 0, false, false, {0, 0}, 0},
    };
    // Each case gets its own inventory and object, so that no held item or request flag reaches
    // the next one. The object's pictures are never loaded, as the tap area does not depend on
    // them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::RefPtr<Invotory> inventory = platform::RefPtr<Invotory>::adopt(Invotory::create(layer));
        if (c.selected) inventory->addItem(c.selected);
        if (c.hiddenHeld) inventory->addItem(c.hiddenHeld);
        // Assigned in every case, also when it is 0, because the static pick would otherwise
        // survive from the case before.
        Invotory::selectedItem = c.selected;
        platform::RefPtr<InteractiveObject> object = InteractiveObject::create(layer, c.id);
        EXPECT_EQ(object->touchEnd(c.point, true, inventory, c.fly, c.cat), c.expected);
        EXPECT_EQ(object->useRequested, c.expected == 1);
        EXPECT_EQ(object->failRequested, c.expected == 2);
        inventory->releaseDatas();
    }
}

TEST_F(InteractiveObjectTest, OnlyAnIdleActiveObjectTakesACompletedTap) {
    platform::RefPtr<Invotory> inventory = platform::RefPtr<Invotory>::adopt(Invotory::create(layer));
    InteractiveObject* apple = make(0);
    // The point is right in all three checks and one condition is broken at a time: not a tap,
    // then inactive, then already in success. That is why active is set back before the state
    // changes.
    EXPECT_EQ(apple->touchEnd({170, 180}, false, inventory, false, false), 0);
    apple->active = false;
    EXPECT_EQ(apple->touchEnd({170, 180}, true, inventory, false, false), 0);
    apple->active = true;
    apple->changeState(State::OBJECT_SUCCESS);
    EXPECT_EQ(apple->touchEnd({170, 180}, true, inventory, false, false), 0);
    inventory->releaseDatas();
}

TEST_F(InteractiveObjectTest, ADoneStatueSingsOneLetterPerLoopThenPauses) {
    InteractiveObject* statue = make(8);  // done: 17 pictures, sings "happy"
    // The state is set directly, between unloading and loading, because loadAnimations chooses the
    // pictures by the current state.
    statue->unloadAnimations();
    statue->state = State::OBJECT_DONE;
    statue->loadAnimations();
    audio()->clearLog();
    std::vector<std::pair<char, int>> letters;
    for (int u = 0; u < 1400; ++u) {
        const std::size_t before = audio()->log().size();
        statue->updateObject();
        // Looks only at the log entries that this update added. The letter is the fifth character
        // from the end of the sound's path, just before the four-character ending.
        for (std::size_t i = before; i < audio()->log().size(); ++i)
            if (audio()->log()[i].op == "effect") letters.emplace_back(audio()->log()[i].path.end()[-5], u);
    }
    ASSERT_GE(letters.size(), 7u);
    std::string word;
    for (const auto& l : letters) word += l.first;
    EXPECT_EQ(word.substr(0, 7), "happyha");
    // A loop is 102 updates and picture 8 of 0 to 16 starts at update 48, so the first word's
    // letters fall at 48, 150, 252, 354 and 456.
    const int loop = 17 * 6;
    EXPECT_EQ(letters[0].second, 8 * 6);  // at the loop's middle picture
    for (int i = 1; i < 5; ++i) EXPECT_EQ(letters[i].second - letters[i - 1].second, loop);
    // The word starts again after picture 0 has held for about 60 updates.
    EXPECT_NEAR(letters[5].second - letters[4].second, loop + 60, 1);
}

// The sad mother, once done, speaks "i am your friend" through its own word display: a character a
// second, picture 0 held for 30 updates after each, the whole sentence for 60 updates, then nothing
// until it starts again 220 updates after it was complete. Leaving the screen takes the sentence away.
TEST_F(InteractiveObjectTest, ADoneMotherSpeaksHerSentenceAndStartsItAgain) {
    InteractiveObject* mother = make(31);
    ASSERT_TRUE(mother->wordDisplay);
    EXPECT_FALSE(mother->wordDisplay->busy);
    for (int u = 0; u < 100; ++u) mother->updateObject();  // idle: she says nothing
    EXPECT_EQ(mother->wordDisplay->nextLetter, 0);

    mother->changeState(State::OBJECT_DONE);
    EXPECT_EQ(mother->counter, 0);
    EXPECT_EQ(mother->wordDisplay->word, "i am your friend");
    std::vector<int> letterAt;
    int fadeAt = -1, againAt = -1, movedDuringHold = 0;
    for (int u = 0; u < 1200; ++u) {
        // Comparing the letter count before and after the update tells the events apart: a rise is
        // a new letter, a drop is the sentence being started over.
        const int before = mother->wordDisplay->nextLetter;
        mother->updateObject();
        const GUIword& w = *mother->wordDisplay;
        if (w.nextLetter > before) letterAt.push_back(u);
        if (w.nextLetter > before && shown(mother, State::OBJECT_DONE) != 0) ++movedDuringHold;
        if (fadeAt < 0 && w.letters[0].fading) fadeAt = u;
        if (againAt < 0 && w.nextLetter < before) againAt = u;
        // Covers the 29 updates after each letter while the sentence is incomplete: the counter
        // must stand still at 1, which keeps her on picture 0.
        if (!letterAt.empty() && u > letterAt.back() && u - letterAt.back() < 30 &&
            mother->letterIndex < 16) {
            EXPECT_EQ(mother->counter, 1) << u;  // held on its picture
        }
    }
    ASSERT_GE(letterAt.size(), 17u);
    // The sentence has 16 characters with its spaces, so the last comes at 60 x 15 = 900, and the
    // later times are counted from there. The 17th entry is the first letter of the repeat.
    for (int p = 0; p < 16; ++p) EXPECT_EQ(letterAt[p], 60 * p) << p;
    EXPECT_EQ(movedDuringHold, 0);  // every letter comes on picture 0
    EXPECT_EQ(fadeAt, 900 + 59);
    EXPECT_EQ(againAt, 900 + 219);
    EXPECT_EQ(letterAt[16], 900 + 220);

    mother->unloadAnimations();
    EXPECT_EQ(pictureCount(), 0);
    EXPECT_FALSE(mother->wordDisplay->busy);
    mother->loadAnimations();  // back on her screen: the sentence from its start
    mother->updateObject();
    EXPECT_EQ(mother->wordDisplay->nextLetter, 1);
    EXPECT_EQ(mother->letterIndex, 1);
}
