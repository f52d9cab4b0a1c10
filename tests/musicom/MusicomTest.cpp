#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "musicom/MusicomFixture.h"

namespace {

struct RingCase {
    const char* word;
    const char* ring;  // the whole ring, its length the ring's
    bool found;
};

void PrintTo(const RingCase& c, std::ostream* out) {
    *out << '"' << c.word << "\" in \"" << c.ring << '"';
}

class RingSearchTest : public ::testing::TestWithParam<RingCase> {};

TEST_P(RingSearchTest, FindsTheWordAnywhereInTheRing) {
    const RingCase& c = GetParam();
    EXPECT_EQ(Musicom::checkIfValid(c.word, c.ring, int(std::strlen(c.ring))), c.found)
        << c.word << " in " << c.ring;
}

INSTANTIATE_TEST_SUITE_P(
    Rings, RingSearchTest,
    ::testing::Values(RingCase{"hello", "lo00000000000hel", true},   // across the end, from position 13
                      RingCase{"hello", "00hello000000000", true},   // in the middle, not the latest taps
                      RingCase{"hello", "hhehelhello000000", true},  // false starts before it are passed over
                      RingCase{"hello", "0000000000000000", false},  // a fresh ring
                      RingCase{"hello", "hell0hell0hell0h", false},  // never complete
                      RingCase{"hello", "elloh00000000000", false},  // its letters, out of order
                      RingCase{"greattarant", "tarant00000great", true},   // the cocoons' word around the end
                      RingCase{"greattarant", "greattaran000000", false},  // one letter short
                      RingCase{"", "0000000000000000", false},             // an empty word
                      RingCase{"i am", "i am000000000000", true},  // a space is a letter like any other here
                      RingCase{"i am", "ixam000000000000", false}));

TEST(RingSearch, ReadsOnlyTheGivenLength) {
    // The letters after the ring's length are not the ring's: "hello" wraps to the ring's start.
    const char ring[] = "lo0hel|hello";
    EXPECT_TRUE(Musicom::checkIfValid("hello", ring, 6));
    EXPECT_FALSE(Musicom::checkIfValid("hello", "0hello", 0));
    EXPECT_FALSE(Musicom::checkIfValid("hello", nullptr, 16));
}

TEST_F(MusicomTest, PlaysTheLetterSoundWithoutAnInstance) {
    Musicom::playLetterSound('h');
    Musicom::playLetterSound('{');
    Musicom::playLetterSound(' ');
    EXPECT_EQ(effects(), (std::vector<std::string>{letterSound('h'), letterSound('{')}));
    SFX::setSFX(false);
    audio()->clearLog();
    Musicom::playLetterSound('a');
    EXPECT_TRUE(effects().empty());
}

TEST_F(MusicomTest, StartsHiddenAboveTheScreenWithDotsForNotes) {
    EXPECT_EQ(musicom->staffHeight(), kStaffHeight);
    const std::vector<platform::Node*>& children = layer->getChildren();
    // The hero's sheet first, then the staff, the hint button and the 26 notes, in that order.
    ASSERT_EQ(children.size(), 1u + 2u + 26u);
    EXPECT_EQ(children[1], musicom->staffSprite.get());
    EXPECT_EQ(children[2], musicom->buttonSprite.get());
    EXPECT_EQ(children[3], musicom->notes[0].sprite.get());
    EXPECT_EQ(children[28], musicom->notes[25].sprite.get());
    // Rows of 9, 9 and 8; the middle row is shifted right by 15.
    EXPECT_EQ(musicom->notes[0].x, 45.f);
    EXPECT_EQ(musicom->notes[8].x, 45.f + 8 * 22.f);
    EXPECT_EQ(musicom->notes[9].x, 60.f);
    EXPECT_EQ(musicom->notes[18].x, 45.f);
    EXPECT_EQ(musicom->notes[25].y, 48.f - kStaffHeight);
    EXPECT_EQ(musicom->notes[0].sprite->getContentSize().width, 10.f);
    EXPECT_EQ(musicom->unlockedCount(), 0);
    EXPECT_EQ(musicom->playedRing(), std::string(26, '0'));

    update();
    EXPECT_EQ(musicom->notes[0].sprite->getScale(), 0.f);  // the notes shrink with the hidden staff
    openStaff();
    EXPECT_EQ(musicom->notes[25].y, 48.f);
    EXPECT_EQ(musicom->notes[0].sprite->getScale(), 1.f);
    // The staff's top-left corner is at the top of the design area.
    EXPECT_EQ(musicom->staffSprite->getPosition().y, 120.f - kStaffHeight / 2);
}

TEST_F(MusicomTest, TheLastTapsSayAWord) {
    openStaff();
    say("hello");
    EXPECT_TRUE(musicom->checkValidity("hello"));
    EXPECT_EQ(musicom->playedRing().substr(21), "hello");
    say("x");
    EXPECT_FALSE(musicom->checkValidity("hello"));

    musicom->resetPlayedLetters();
    EXPECT_FALSE(musicom->checkValidity("hello"));
    say("hello");
    EXPECT_TRUE(musicom->checkValidity("hello"));
}

TEST_F(MusicomTest, SpacesAreFreeAndTheCheckWrapsAroundTheRing) {
    openStaff();
    say("qqqqqqqqqqqqqqqqqqqq");  // 20 taps: "i am your friend" (16) runs across the ring's end
    say("izamqyourxfriend");
    EXPECT_TRUE(musicom->checkValidity("i am your friend"));
    EXPECT_FALSE(musicom->checkValidity("iamyourfriend"));
    say("izamqyourxfriens");
    EXPECT_FALSE(musicom->checkValidity("i am your friend"));

    // A word longer than the ring never matches, even when every letter it could compare does.
    say(std::string(26, 'a'));
    EXPECT_TRUE(musicom->checkValidity(std::string(26, 'a')));
    EXPECT_FALSE(musicom->checkValidity(std::string(27, 'a')));
}

TEST_F(MusicomTest, ATappedNoteSoundsFloatsUpAndPulsesLockedOrNot) {
    openStaff();
    ASSERT_TRUE(musicom->isLocked('q'));
    const platform::Vec2 q = musicom->noteCentre('q');
    EXPECT_TRUE(tap(q));
    EXPECT_TRUE(musicom->notes['q' - 'a'].active);
    const platform::Sprite* flying = musicom->flyingLetters[0].sprite.get();
    ASSERT_TRUE(inLayer(flying));
    EXPECT_EQ(musicom->flyingLetters[0].x, hero->position.x - 10.f);
    update(14);
    EXPECT_EQ(played(letterSound('q')), 0);
    EXPECT_FLOAT_EQ(musicom->notes['q' - 'a'].sprite->getScale(), 1.f + 0.784f);  // eased 14/20
    update();
    EXPECT_EQ(played(letterSound('q')), 1);
    // Flight: fully grown at frame 30, gone after 61 frames, 0.5 points higher each frame.
    update(16);
    EXPECT_EQ(flying->getOpacity(), 255);
    EXPECT_EQ(flying->getScale(), 1.f);
    update(10);
    EXPECT_FALSE(musicom->notes['q' - 'a'].active);
    EXPECT_EQ(musicom->notes['q' - 'a'].sprite->getScale(), 1.f);
    update(19);
    EXPECT_TRUE(musicom->flyingLetters[0].active);
    EXPECT_EQ(musicom->flyingLetters[0].y, hero->position.y - 30.f);
    update();
    EXPECT_FALSE(musicom->flyingLetters[0].active);
    EXPECT_FALSE(inLayer(flying));
    EXPECT_EQ(played(letterSound('q')), 1);
}

TEST_F(MusicomTest, AReusedFlyingSlotLetsGoOfItsPicture) {
    openStaff();
    const std::size_t before = layer->getChildren().size();
    for (int i = 0; i < 30; ++i) tap(musicom->noteCentre('b'));
    // 26 slots: the four reused ones dropped their letters, none is left behind in the layer.
    EXPECT_EQ(layer->getChildren().size(), before + 26);
    EXPECT_EQ(musicom->nextFlying, 4);
    EXPECT_EQ(musicom->flyingLetters[1].x, hero->position.x + 10.f);
    EXPECT_EQ(musicom->flyingLetters[2].x, hero->position.x);
    update(61);
    EXPECT_EQ(layer->getChildren().size(), before);
}

struct TouchCase {
    const char* what;
    bool staffOut;
    platform::Vec2 from, to;  // equal for a tap
    bool used;
    bool shownAfter;
};

// A case shows as what it does in a failure and in the test list.
void PrintTo(const TouchCase& c, std::ostream* out) {
    *out << c.what;
}

class MusicomTouchTest : public MusicomTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(MusicomTouchTest, OpensAndClosesTheStaff) {
    const TouchCase& c = GetParam();
    musicom->owned = true;
    if (c.staffOut) openStaff();
    const bool isTap = c.from.x == c.to.x && c.from.y == c.to.y;
    const bool used = isTap ? tap(c.from) : drag(c.from, c.to);
    EXPECT_EQ(used, c.used) << c.what;
    EXPECT_EQ(musicom->shown, c.shownAfter) << c.what;
    EXPECT_EQ(played(sound_files::effectPath(SFX::SFX_MUSICOM_OK)), !c.staffOut && c.shownAfter ? 1 : 0)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Touches, MusicomTouchTest,
    ::testing::Values(TouchCase{"tap on the hint button's place", false, {160, 20}, {160, 20}, true, true},
                      TouchCase{"tap on the zone's corner", false, {140, 40}, {140, 40}, true, true},
                      TouchCase{"tap just beside the zone", false, {181, 20}, {181, 20}, false, false},
                      TouchCase{"tap just below the zone", false, {160, 41}, {160, 41}, false, false},
                      TouchCase{"drag down from the button", false, {150, 10}, {175, 90}, true, true},
                      TouchCase{
                          "drag down ending beside the zone", false, {150, 10}, {185, 90}, false, false},
                      TouchCase{"drag down too short", false, {150, 10}, {150, 79}, false, false},
                      TouchCase{"tap below the middle", true, {160, 200}, {160, 200}, true, false},
                      TouchCase{"tap on the middle line", true, {300, 120}, {300, 120}, false, true},
                      TouchCase{"tap between notes", true, {20, 100}, {20, 100}, false, true},
                      TouchCase{"drag up", true, {100, 150}, {260, 30}, true, false},
                      TouchCase{"drag up too far sideways", true, {100, 150}, {261, 30}, false, true},
                      TouchCase{"drag up from too high", true, {100, 79}, {100, 30}, false, true},
                      TouchCase{"drag down with the staff out", true, {150, 10}, {150, 90}, false, true}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(MusicomTest, NothingIsUsedBeforeTheHeroOwnsIt) {
    EXPECT_FALSE(tap({160, 20}));
    EXPECT_FALSE(musicom->shown);
    musicom->show();
    update(61);
    EXPECT_FALSE(tap(musicom->noteCentre('a')));
    EXPECT_EQ(musicom->playedRing(), std::string(26, '0'));
    EXPECT_FALSE(drag({100, 150}, {100, 30}));
    EXPECT_TRUE(musicom->shown);
}

TEST_F(MusicomTest, ANoteTakesTapsFromTheShowOnAndATapBelowTheMiddleBothPlaysAndCloses) {
    musicom->owned = true;
    musicom->show();
    update(10);  // still sliding: notes count where they are now
    EXPECT_TRUE(tap(musicom->noteCentre('a')));
    EXPECT_EQ(musicom->playedRing().back(), 'a');
    update(51);
    // Note 'a''s rectangle edges count; a point just outside does not.
    const Musicom::LetterSprite& a = musicom->notes[0];
    EXPECT_TRUE(tap({a.x + 10.f, a.y + 10.f}));
    EXPECT_FALSE(tap({a.x + 10.5f, a.y}));
    EXPECT_EQ(musicom->playedRing().substr(24), "aa");
    musicom->hide();
    EXPECT_FALSE(tap(musicom->noteCentre('a')));
}

TEST_F(MusicomTest, TheHintButtonFadesInAfterFiveCalmSecondsAndOutOnATouch) {
    update(400);
    EXPECT_EQ(musicom->buttonSprite->getOpacity(), 0);  // not owned
    musicom->owned = true;
    musicom->idleFrames = 0;
    update(300);
    EXPECT_FALSE(musicom->buttonShown);
    update();
    EXPECT_TRUE(musicom->buttonShown);
    EXPECT_EQ(musicom->buttonSprite->getOpacity(), 0);
    update(30);
    EXPECT_EQ(musicom->buttonSprite->getOpacity(), 127);
    update(30);
    EXPECT_EQ(musicom->buttonSprite->getOpacity(), 255);
    musicom->touchBegan({10, 200});
    update();
    EXPECT_FALSE(musicom->buttonShown);
    EXPECT_EQ(musicom->buttonSprite->getOpacity(), 255);
    update(60);
    EXPECT_EQ(musicom->buttonSprite->getOpacity(), 0);
    // Out, the staff keeps the button hidden and the calm count at 0.
    openStaff();
    update(400);
    EXPECT_EQ(musicom->buttonSprite->getOpacity(), 0);
    EXPECT_EQ(musicom->idleFrames, 1);
}

TEST_F(MusicomTest, TeachingSorryFromAHiddenStaff) {
    ASSERT_TRUE(musicom->playWord("sorry"));
    EXPECT_TRUE(musicom->playingWord);
    EXPECT_TRUE(musicom->shown);
    EXPECT_EQ(played(sound_files::effectPath(SFX::SFX_MUSICOM_OK)), 0);  // no sound while teaching
    Musicom::LetterSprite& s = musicom->notes['s' - 'a'];
    update(60);
    EXPECT_FALSE(s.active);
    update();  // the staff has slid 60 frames: the first pulse
    EXPECT_TRUE(s.active);
    EXPECT_TRUE(musicom->isLocked('s'));
    update(29);
    EXPECT_TRUE(musicom->isLocked('s'));
    EXPECT_EQ(s.sprite->getContentSize().width, 10.f);
    update();  // half a second in
    EXPECT_FALSE(musicom->isLocked('s'));
    EXPECT_EQ(s.sprite->getContentSize().width, 16.f);
    EXPECT_TRUE(inLayer(s.sprite));
    EXPECT_EQ(played(letterSound('s')), 1);
    update(30 + 60 * 3);
    EXPECT_TRUE(musicom->playingWord);
    EXPECT_TRUE(musicom->notes['y' - 'a'].active);
    update(58);
    EXPECT_TRUE(musicom->playingWord);
    update();  // the 300th frame from the first pulse's
    EXPECT_FALSE(musicom->playingWord);
    EXPECT_FALSE(musicom->shown);
    EXPECT_EQ(musicom->unlockedCount(), 4);
    EXPECT_EQ(played(letterSound('r')), 2);
    EXPECT_FALSE(musicom->checkValidity("sorry"));  // teaching is not tapping

    // Nothing left to teach: the staff hides and no teaching starts.
    musicom->show();
    EXPECT_FALSE(musicom->playWord("rosy"));
    EXPECT_FALSE(musicom->shown);
    EXPECT_FALSE(musicom->playingWord);
}

TEST_F(MusicomTest, TeachingWorksWithoutOwnershipAndIgnoresCharactersThatAreNoNotes) {
    EXPECT_FALSE(musicom->playWord("{ !"));
    EXPECT_FALSE(musicom->shown);
    ASSERT_TRUE(musicom->playWord("x!"));
    update(61 + 120);
    EXPECT_FALSE(musicom->playingWord);
    EXPECT_FALSE(musicom->isLocked('x'));
    EXPECT_EQ(musicom->unlockedCount(), 1);
    EXPECT_EQ(musicom->buttonSprite->getOpacity(), 0);
    EXPECT_FALSE(tap({160, 20}));

    musicom->unlockLetter(-1);
    musicom->unlockLetter(26);
    EXPECT_EQ(musicom->unlockedCount(), 1);
    musicom->unlockLetter(0);
    EXPECT_FALSE(musicom->isLocked('a'));
    EXPECT_FALSE(musicom->isLocked('{'));
    EXPECT_EQ(musicom->notes[0].sprite->getContentSize().width, 16.f);
    EXPECT_FALSE(musicom->notes[0].active);
}

TEST_F(MusicomTest, ANewWordStartsItsFirstLetterAtOnce) {
    ASSERT_TRUE(musicom->playWord("ab"));
    update(61 + 20);  // 20 frames into 'a'
    ASSERT_TRUE(musicom->playWord("cd"));
    update();
    EXPECT_TRUE(musicom->notes['c' - 'a'].active);
    update(29);
    EXPECT_TRUE(musicom->isLocked('c'));
    update();
    EXPECT_FALSE(musicom->isLocked('c'));
    EXPECT_TRUE(musicom->isLocked('b'));
    update(90);
    EXPECT_FALSE(musicom->playingWord);
    EXPECT_FALSE(musicom->isLocked('d'));
}

}  // namespace
