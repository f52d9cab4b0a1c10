#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/FileUtils.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "sdl/SdlTestSupport.h"

using platform::FileUtils;
using platform::sdl::SdlAudioDevice;

namespace {

// Sound files in a temporary asset folder: a good tone, a broken file of each kind, and a missing one.
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = sdltest::makeTempDir();
        FileUtils::getInstance().setAssetRoot(dir_.string());
        sdltest::writeBytes(dir_ / "Sounds/MISC/tone.wav", sdltest::wavTone(2000));
        sdltest::writeBytes(dir_ / "Sounds/MISC/broken.wav", "RIFF\x10\0\0\0WAVEfmt garbage");
        sdltest::writeBytes(dir_ / "Sounds/BGM/broken.ogg", "OggS\0\x02 this is not a vorbis stream");
    }
    void TearDown() override {
        FileUtils::getInstance().setAssetRoot("");
        std::filesystem::remove_all(dir_);
        unsetenv("SDL_AUDIODRIVER");
    }
    // SDL's dummy driver mixes like a sound card without one, so what plays can be observed anywhere.
    static void useDummyOutput() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    std::filesystem::path dir_;
};

TEST_F(SdlAudioTest, BrokenOrMissingSoundFilesPlayNothingWhileGoodOnesPlay) {
    useDummyOutput();
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.hasOutput()) << audio.outputError();

    for (const char* path : {"Sounds/MISC/broken.wav", "Sounds/MISC/missing.wav"}) {
        audio.playEffect(path);
        EXPECT_EQ(audio.effectsSounding(), 0) << path;
    }
    audio.playEffect("Sounds/MISC/tone.wav");
    EXPECT_EQ(audio.effectsSounding(), 1);

    for (const char* path : {"Sounds/BGM/broken.ogg", "Sounds/BGM/missing.ogg", "Sounds/MISC/broken.wav"}) {
        audio.preloadMusic(path);
        audio.playMusic(path, true);
        EXPECT_FALSE(audio.isMusicPlaying()) << path;
        audio.resumeMusic();
        EXPECT_FALSE(audio.isMusicPlaying()) << path;
    }
}

// A FIFO, a directory or a link loop in place of a sound file is a missing sound: nothing waits for a
// writer that never comes.
TEST_F(SdlAudioTest, SoundPathsThatAreNotFilesPlayNothingAndNeverBlock) {
    useDummyOutput();
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.hasOutput()) << audio.outputError();
    ASSERT_EQ(mkfifo((dir_ / "Sounds/BGM/fifo.ogg").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((dir_ / "Sounds/MISC/fifo.wav").c_str(), 0600), 0);
    std::filesystem::create_directories(dir_ / "Sounds/BGM/folder.ogg");
    std::filesystem::create_symlink(dir_ / "Sounds/MISC/loop.wav", dir_ / "Sounds/MISC/loop.wav");
    for (const char* path : {"Sounds/BGM/fifo.ogg", "Sounds/BGM/folder.ogg", "Sounds/MISC/loop.wav"}) {
        audio.playMusic(path, true);
        EXPECT_FALSE(audio.isMusicPlaying()) << path;
    }
    for (const char* path : {"Sounds/MISC/fifo.wav", "Sounds/MISC/loop.wav"}) {
        audio.playEffect(path);
        EXPECT_EQ(audio.effectsSounding(), 0) << path;
    }
    audio.playEffect("Sounds/MISC/tone.wav");
    EXPECT_EQ(audio.effectsSounding(), 1);
}

TEST_F(SdlAudioTest, MusicLoopsPausesResumesAndStopsKeepingItsVolumeExactly) {
    useDummyOutput();
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.hasOutput()) << audio.outputError();

    audio.setMusicVolume(0.37f);
    audio.playMusic("Sounds/MISC/tone.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    // The game compares the volume it reads back with its own limits: no rounding to mixer steps.
    EXPECT_EQ(audio.getMusicVolume(), 0.37f);
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("Sounds/MISC/tone.wav", true);  // the kept data plays again
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.shutdown();
    EXPECT_FALSE(audio.hasOutput());
    audio.playMusic("Sounds/MISC/tone.wav", true);  // harmless after the end
    audio.shutdown();
}

TEST_F(SdlAudioTest, WithoutAnAudioOutputTheDeviceIsSilentButKeepsTheChannelState) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudioDevice unavailable;
    EXPECT_FALSE(unavailable.hasOutput());
    EXPECT_FALSE(unavailable.outputError().empty());

    SdlAudioDevice notAsked(false);
    EXPECT_TRUE(notAsked.outputError().empty());

    for (SdlAudioDevice* audio : {&unavailable, &notAsked}) {
        audio->playEffect("Sounds/MISC/tone.wav");
        EXPECT_EQ(audio->effectsSounding(), 0);
        audio->playMusic("Sounds/MISC/tone.wav", true);
        EXPECT_TRUE(audio->isMusicPlaying());
        audio->pauseMusic();
        EXPECT_FALSE(audio->isMusicPlaying());
        audio->resumeMusic();
        EXPECT_TRUE(audio->isMusicPlaying());
        audio->setMusicVolume(0.25f);
        EXPECT_EQ(audio->getMusicVolume(), 0.25f);
        audio->stopMusic();
        EXPECT_FALSE(audio->isMusicPlaying());
    }
}

TEST_F(SdlAudioTest, OnlyOneDeviceDrivesTheMixerAndItIsFreedForTheNext) {
    useDummyOutput();
    {
        SdlAudioDevice first;
        ASSERT_TRUE(first.hasOutput()) << first.outputError();
        SdlAudioDevice second;
        EXPECT_FALSE(second.hasOutput());
        second.stopMusic();  // a silent second device leaves the first one's music alone
        first.playMusic("Sounds/MISC/tone.wav", true);
        second.shutdown();
        EXPECT_TRUE(first.isMusicPlaying());
    }
    SdlAudioDevice next;
    EXPECT_TRUE(next.hasOutput()) << next.outputError();
}

}  // namespace
