// The recording backend keeps what tests read in constant memory, however long the run.
#include <gtest/gtest.h>

#include <string>

#include "platform/AudioEngine.h"
#include "support/EngineFixture.h"

using platform::null::AudioCall;
using platform::null::NullAudioDevice;

namespace {

class NullBackendTest : public EngineTest {};

TEST_F(NullBackendTest, AMillionFramesOfAudioCallsKeepTheLogBoundedAndTheStateCurrent) {
    platform::AudioEngine& engine = director()->getAudioEngine();
    std::string lastMusic;
    float lastVolume = 0.f;
    for (long frame = 0; frame < 1000000; ++frame) {
        // As the game does: a track now and then, the music volume on every frame, effects often.
        if (frame % 3600 == 0) {
            lastMusic = "Sounds/BGM/" + std::to_string(frame / 3600 % 9) + ".ogg";
            engine.playBackgroundMusic(lastMusic);
        }
        lastVolume = static_cast<float>(frame % 90) / 90.f;
        engine.setBackgroundMusicVolume(lastVolume);
        if (frame % 7 == 3) {
            engine.setEffectsVolume(0.5f);
            engine.playEffect("Sounds/SFX/step.wav");
        }
        ASSERT_LE(audio()->log().size(), NullAudioDevice::LOG_LIMIT) << frame;
    }
    EXPECT_EQ(audio()->currentMusic(), lastMusic);
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), lastVolume);
    EXPECT_TRUE(audio()->isMusicPlaying());
    // The newest calls are the ones kept.
    const auto& log = audio()->log();
    EXPECT_EQ(log.back().op, "volume");
    EXPECT_FLOAT_EQ(log.back().value, lastVolume);
}

TEST_F(NullBackendTest, ARunOfVolumeCallsIsOneEntryHoldingTheLastValue) {
    platform::AudioEngine& engine = director()->getAudioEngine();
    engine.playBackgroundMusic("Sounds/a.ogg");
    for (int i = 1; i <= 100; ++i) engine.setBackgroundMusicVolume(i / 100.f);
    engine.playEffect("Sounds/b.wav");
    engine.setBackgroundMusicVolume(0.25f);
    const auto& log = audio()->log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].op, "play");
    EXPECT_EQ(log[1].op, "volume");
    EXPECT_FLOAT_EQ(log[1].value, 1.f);
    EXPECT_EQ(log[2].op, "effect");
    EXPECT_FLOAT_EQ(log[3].value, 0.25f);
}

}  // namespace
