/*
 * Drives the sound code against the engine's null audio back end and checks what it asked for,
 * from that back end's state and its log of calls. A fade is started by volumeUp or volumeDown and
 * then moved on by one updateVolume call a frame, which the cases make themselves. The sound code
 * keeps its state in static members, so the fixture resets it around each case. The last case
 * needs no engine and checks the list of sound paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "audio/SFX.h"
#include "audio/SoundFiles.h"
#include "shared/Placement.h"
#include "support/EngineFixture.h"

namespace {

using platform::null::AudioCall;

class SFXTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The engine is set up first and torn down last, so both resets run while it exists.
        SFX::resetState();
    }
    void TearDown() override {
        SFX::resetState();
        EngineTest::TearDown();
    }
    static float volume() { return audio()->getMusicVolume(); }
    // Counts the logged calls of one name since the log was last cleared, not since the last
    // check.
    static int count(const std::string& op) {
        const auto& log = audio()->log();
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const AudioCall& c) { return c.op == op; }));
    }
    // The effects played since the log was cleared, each with the effect volume in force.
    static std::vector<std::pair<std::string, float>> effects() {
        std::vector<std::pair<std::string, float>> played;
        // An effect logged before any volume call would carry -1, which matches no expected
        // volume.
        float current = -1.f;
        for (const AudioCall& call : audio()->log()) {
            if (call.op == "effectsVolume") current = call.value;
            if (call.op == "effect") played.emplace_back(call.path, current);
        }
        return played;
    }
};

TEST_F(SFXTest, FadesFollowTheEasedCurveOver90FramesAndHoldTheirEnd) {
    SFX::playBGM(SFX::BGM_CITY);
    SFX::volumeUp();
    // Frame 0 is the start of the curve, so the end is reached on the 91st update; the min holds
    // the expected value there for the other 30.
    for (int frame = 0; frame <= 120; ++frame) {
        SFX::updateVolume();
        const float expected = placement::smoothStepEased(0.f, 1.f, std::min(frame, 90) / 90.f);
        ASSERT_FLOAT_EQ(volume(), expected) << frame;
    }
    // The counter runs on past the end of the curve, and the fade stays in force instead of being
    // switched off.
    EXPECT_EQ(SFX::frameVolume, 121);
    EXPECT_TRUE(SFX::upVolume);

    SFX::volumeDown();
    SFX::updateVolume();
    EXPECT_FLOAT_EQ(volume(), 1.f);
    // The update before this was frame 0, so these lead to frame 45, halfway through the 90, where
    // the curve is at 0.5.
    for (int i = 0; i < 45; ++i) SFX::updateVolume();
    EXPECT_FLOAT_EQ(volume(), 0.5f);
    for (int i = 0; i < 100; ++i) SFX::updateVolume();
    EXPECT_FLOAT_EQ(volume(), 0.f);

    SFX::playBGM(SFX::BGM_ROOM);  // a new track alone is not made audible
    for (int i = 0; i < 10; ++i) SFX::updateVolume();
    EXPECT_FLOAT_EQ(volume(), 0.f);
}

TEST_F(SFXTest, TheCapStopsAFadeInAndHoldsAFadeOutUntilItsCurveFallsBelow) {
    SFX::maxVolume = 0.6f;
    SFX::volumeUp();
    for (int i = 0; i < 90; ++i) {
        SFX::updateVolume();
        EXPECT_LE(volume(), 0.6f);
    }
    EXPECT_FLOAT_EQ(volume(), 0.6f);

    SFX::volumeDown();
    int capped = 0;
    for (int frame = 0; frame < 90; ++frame) {
        SFX::updateVolume();
        // The fade out runs the same curve backwards, from 1 at frame 0 towards 0.
        const float curve = placement::smoothStepEased(0.f, 1.f, 1.f - frame / 90.f);
        if (curve >= 0.6f) {
            ++capped;
            EXPECT_FLOAT_EQ(volume(), 0.6f) << frame;
        } else {
            EXPECT_FLOAT_EQ(volume(), curve) << frame;
        }
    }
    // Makes sure that the capped branch was really tested, for more than a third of the fade.
    EXPECT_GT(capped, 30);
}

TEST_F(SFXTest, MusicOffSilencesAFadeWhichGoesOnFromItsFrameCountWhenTurnedBackOn) {
    SFX::playBGM(SFX::BGM_CITY);
    SFX::volumeUp();
    SFX::setBGM(false);
    EXPECT_TRUE(audio()->isPaused());
    // The volume stays at 0, but the 30 updates still count as frames 0 to 29. After music is
    // turned on again the next update is therefore frame 30, at 30/90 of the curve, and not a new
    // start.
    for (int i = 0; i < 30; ++i) {
        SFX::updateVolume();
        EXPECT_FLOAT_EQ(volume(), 0.f);
    }
    SFX::setBGM(true);
    EXPECT_FALSE(audio()->isPaused());
    SFX::updateVolume();
    EXPECT_FLOAT_EQ(volume(), placement::smoothStepEased(0.f, 1.f, 30 / 90.f));

    // With no fade in force the switch still cuts a volume at the cap to 0.
    SFX::upVolume = SFX::downVolume = false;
    platform::Director::getInstance()->getAudioEngine().setBackgroundMusicVolume(1.f);
    SFX::setBGM(false);
    SFX::updateVolume();
    EXPECT_FLOAT_EQ(volume(), 0.f);
}

TEST_F(SFXTest, PlayingTheCurrentTrackNeitherRestartsNorResumesIt) {
    SFX::playBGM(SFX::BGM_CITY);
    EXPECT_EQ(audio()->currentMusic(), "Sounds/BGM/07city.ogg");
    EXPECT_EQ(count("preload"), 1);
    SFX::playBGM(SFX::BGM_CITY);
    EXPECT_EQ(count("play"), 1);

    SFX::setBGM(false);
    SFX::playBGM(SFX::BGM_CITY);
    EXPECT_TRUE(audio()->isPaused());

    // While off, a new track becomes current but stays paused until music is turned on.
    SFX::playBGM(SFX::BGM_RAIN);
    EXPECT_EQ(SFX::bgmPlaying, SFX::BGM_RAIN);
    EXPECT_EQ(audio()->currentMusic(), "Sounds/BGM/08rain.ogg");
    EXPECT_TRUE(audio()->isPaused());
    SFX::setBGM(true);
    EXPECT_TRUE(audio()->isMusicPlaying());
    EXPECT_EQ(audio()->currentMusic(), "Sounds/BGM/08rain.ogg");
}

TEST_F(SFXTest, ChangingTrackStopsThePlayingOneFirst) {
    SFX::playBGM(SFX::BGM_CITY);
    // Leaves just the calls of the change of track in the log, so they can be checked by position.
    audio()->clearLog();
    SFX::playBGM(SFX::BGM_ROOM);
    ASSERT_EQ(audio()->log().size(), 3u);
    EXPECT_EQ(audio()->log()[0].op, "stop");
    EXPECT_EQ(audio()->log()[1].op, "preload");
    EXPECT_EQ(audio()->log()[2].op, "play");
    EXPECT_EQ(audio()->log()[2].path, "Sounds/BGM/00room.ogg");
    EXPECT_EQ(audio()->log()[2].value, 1.f);  // looping
}

TEST_F(SFXTest, ComingBackFromTheBackgroundRestartsOnlyADroppedTrack) {
    SFX::onExitBackground();  // nothing was ever started: nothing to restart
    EXPECT_EQ(count("play"), 0);

    SFX::playBGM(SFX::BGM_LAC);
    // A track that is merely paused is resumed, so the number of plays stays at 1. The stopped one
    // further down has to be played again, which makes it 2.
    audio()->pauseMusic();
    SFX::onExitBackground();
    EXPECT_TRUE(audio()->isMusicPlaying());
    EXPECT_EQ(count("play"), 1);

    audio()->stopMusic();
    SFX::onExitBackground();
    EXPECT_EQ(count("play"), 2);
    EXPECT_EQ(audio()->currentMusic(), "Sounds/BGM/06lac.ogg");

    // Set directly, without setBGM, so the paused state expected below has to come from
    // onExitBackground itself.
    SFX::bgmOn = false;
    audio()->stopMusic();
    SFX::onExitBackground();
    EXPECT_TRUE(audio()->isPaused());
}

TEST_F(SFXTest, EffectsAndLettersSetTheirVolumeJustBeforePlaying) {
    // Relies on these effects having consecutive enum values, in the order of the expected list.
    for (int sound = SFX::SFX_NEW_GAME; sound <= SFX::SFX_ENIGMA; ++sound)
        SFX::playSFX(static_cast<SFX::Sounds>(sound));
    SFX::playLetter('a');
    SFX::playSFX(SFX::SFX_INDICE);  // keeps the volume in force: the letter's
    SFX::playLetter('{');
    // The space, the capital and the bar add nothing to the expected list: they have no sound and
    // are skipped without an error.
    SFX::playLetter(' ');
    SFX::playLetter('A');
    SFX::playLetter('|');
    const std::vector<std::pair<std::string, float>> expected = {
        {"Sounds/MISC/newgame.wav", 0.5f},   {"Sounds/MISC/openitem.wav", 0.5f},
        {"Sounds/MISC/closeitem.wav", 0.5f}, {"Sounds/MISC/musicomok.wav", 0.5f},
        {"Sounds/MISC/getitem.wav", 0.65f},  {"Sounds/MISC/enigma.wav", 0.5f},
        {"Sounds/MISC/lettres/a.wav", 0.4f}, {"Sounds/MISC/indice.wav", 0.4f},
        {"Sounds/MISC/lettres/{.wav", 0.4f},
    };
    EXPECT_EQ(effects(), expected);
}

TEST_F(SFXTest, EffectsOffSilencesTheChannelAndStartsNothingUntilTurnedOn) {
    SFX::setSFX(false);
    EXPECT_FLOAT_EQ(platform::Director::getInstance()->getAudioEngine().getEffectsVolume(), 0.f);
    SFX::playSFX(SFX::SFX_ENIGMA);
    SFX::playLetter('b');
    EXPECT_EQ(count("effect"), 0);
    SFX::setSFX(true);
    EXPECT_FLOAT_EQ(platform::Director::getInstance()->getAudioEngine().getEffectsVolume(), 0.5f);
    // The effects asked for while off were dropped and not queued, so the count is 1 and not 3.
    SFX::playLetter('b');
    EXPECT_EQ(count("effect"), 1);
}

TEST(SoundFiles, EverySoundPathIsListedOnce) {
    const std::vector<std::string> paths = sound_files::allPaths();
    // 10 music tracks, 7 effects and 27 letters: a to z plus the brace, which follows z in ASCII.
    EXPECT_EQ(paths.size(), 10u + 7u + 27u);
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
    EXPECT_EQ(paths.front(), "Sounds/BGM/00room.ogg");
    EXPECT_EQ(paths[9], "Sounds/BGM/09grey.ogg");
    EXPECT_EQ(paths[10], "Sounds/MISC/newgame.wav");
    EXPECT_EQ(paths.back(), "Sounds/MISC/lettres/{.wav");
    // Both arguments lie just outside their range: the last track is 9, and the backquote comes
    // right before a in ASCII. Each gives an empty path.
    EXPECT_EQ(sound_files::musicPath(10), "");
    EXPECT_EQ(sound_files::letterPath('`'), "");
}

}  // namespace
