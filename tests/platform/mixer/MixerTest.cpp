/*
 * Pulls blocks of samples from the mixer by hand, as an audio output would, and checks them
 * against known values or against a second mixer. The fixture writes small constant-valued WAV
 * files and copies one generated track into a folder that serves as the asset root. Since play
 * calls only take effect in a later pull, the tests always pull before they judge sound or errors.
 * The last two tests decode the whole generated pack and pull from two threads while a third
 * changes the channels.
 */
#include "platform/mixer/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/FileUtils.h"
#include "platform/mixer/WavDecoder.h"

namespace platform::mixer {
namespace {

namespace fs = std::filesystem;

// SetUp copies this track into the test's own folder, so a test may delete its copy without
// touching the pack.
const std::string kPackMusic = std::string(MUSICOM_BINARY_DIR) + "/assets/Sounds/BGM/07city.ogg";

// Writes the lowest byte first, as WAV requires: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void put(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// A 16-bit mono WAV at 44 100 Hz holding `frames` frames of one value.
void writeWav(const fs::path& file, int frames, int value) {
    std::vector<unsigned char> out = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus 2 bytes a frame. 1000 frames give 2036.
    put(out, std::uint32_t(36 + 2 * frames), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // In order: format chunk size, PCM, one channel, sample rate, bytes a second (44100 * 2),
    // bytes a frame and bits a sample. The sizes and order must match the WAV layout exactly.
    const std::pair<std::uint32_t, int> fields[] = {{16, 4},    {1, 2}, {1, 2}, {44100, 4},
                                                    {88200, 4}, {2, 2}, {16, 2}};
    for (const auto& [field, bytes] : fields) put(out, field, bytes);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(out, std::uint32_t(2 * frames), 4);
    for (int i = 0; i < frames; ++i) put(out, std::uint32_t(value), 2);
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // the function returns.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), long(out.size()));
}

// A mixer over a folder of its own as the asset root: effects "loud.wav" (30000 for 1000 frames),
// "soft.wav" (1000 for 100 frames), "broken.wav", and the pack's music as "music.ogg".
class MixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        dir_ = fs::temp_directory_path() / ("mixer-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        writeWav(dir_ / "loud.wav", 1000, 30000);
        writeWav(dir_ / "soft.wav", 100, 1000);
        std::ofstream(dir_ / "broken.wav") << "RIFF....WAVEjunk";
        std::error_code ec;
        fs::copy_file(kPackMusic, dir_ / "music.ogg", ec);
        // Without the generated pack there is no music to compare, so the test is skipped rather
        // than failed.
        if (ec) GTEST_SKIP() << "no generated pack at " << kPackMusic;
        // FileUtils is one shared instance, so its root has to be read before it is pointed at the
        // test folder.
        savedRoot_ = FileUtils::getInstance().getAssetRoot();
        FileUtils::getInstance().setAssetRoot(dir_.string());
    }
    void TearDown() override {
        FileUtils::getInstance().setAssetRoot(savedRoot_);
        fs::remove_all(dir_);
    }

    std::vector<std::int16_t> pull(Mixer& m, std::size_t frames) {
        // Two samples a frame, left then right. The buffer starts at 1234 rather than 0, so
        // samples the mixer failed to write cannot pass for silence.
        std::vector<std::int16_t> pcm(2 * frames, 1234);
        EXPECT_EQ(m.pull(pcm.data(), frames), frames);
        return pcm;
    }
    static bool silent(const std::vector<std::int16_t>& pcm) {
        for (std::int16_t s : pcm)
            if (s != 0) return false;
        return true;
    }
    // The offset counts samples, not frames, and must be below the size, or the mean would divide
    // by zero.
    static double rms(const std::vector<std::int16_t>& pcm, std::size_t from = 0) {
        double sum = 0;
        for (std::size_t i = from; i < pcm.size(); ++i) sum += double(pcm[i]) * pcm[i];
        return std::sqrt(sum / double(pcm.size() - from));
    }

    fs::path dir_;
    std::string savedRoot_;
};

TEST_F(MixerTest, MixesEffectsAtTheirVolumeAndClipsInsteadOfWrapping) {
    Mixer m;
    EXPECT_TRUE(silent(pull(m, 512))) << "nothing asked: silence";
    m.setEffectsVolume(0.5f);
    m.playEffect("soft.wav");
    std::vector<std::int16_t> pcm = pull(m, 200);
    // The first pull takes the volume at once (no earlier effect to ramp from matters here).
    EXPECT_NEAR(pcm[2 * 80], 500, 16);
    EXPECT_EQ(pcm[2 * 80], pcm[2 * 80 + 1]) << "mono on both sides";
    EXPECT_EQ(pcm[2 * 150], 0) << "the effect is over after its 100 frames";
    m.setEffectsVolume(1.f);
    m.playEffect("loud.wav");
    m.playEffect("loud.wav");
    pcm = pull(m, 500);
    // The sum is 60000; wrapped to 16 bits it would come out as -5536.
    EXPECT_EQ(pcm[2 * 300], 32767) << "two effects of 30000 clip at the top";
    // Each effect lasts 1000 frames and 500 have been pulled, so both are still running.
    EXPECT_EQ(m.effectsSounding(), 2u);
    // More effects asked for than voices: at most MAX_VOICES sound, and the mixer goes on.
    for (int i = 0; i < 40; ++i) m.playEffect("soft.wav");
    // Ten frames are fewer than the 100 of the effect, so the voices just started are still
    // counted afterwards.
    pull(m, 10);
    EXPECT_LE(m.effectsSounding(), Mixer::MAX_VOICES);
}

TEST_F(MixerTest, MusicFollowsTheVolumeOfEachPullAfterAShortRamp) {
    // Both mixers play the same track and are pulled in step, so their samples can be compared one
    // by one.
    Mixer full, half;
    for (Mixer* m : {&full, &half}) m->playMusic("music.ogg", true);
    // Set before the first pull, this volume applies from the first sample on, which is why the
    // loop below can start at index 0.
    half.setMusicVolume(0.5f);
    EXPECT_TRUE(full.isMusicPlaying());
    for (int block = 0; block < 4; ++block) {
        const std::vector<std::int16_t> a = pull(full, 2000), b = pull(half, 2000);
        EXPECT_GT(rms(a), 1000.0) << "the music sounds";
        // The two outputs are rounded separately, so half of the full sample may be off by up to
        // one step.
        for (std::size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(b[i], a[i] / 2.0, 1.0) << i;
    }
    EXPECT_FLOAT_EQ(half.getMusicVolume(), 0.5f) << "the volume reads back as set";
    half.setMusicVolume(1.f);
    const std::vector<std::int16_t> a = pull(full, 2000), b = pull(half, 2000);
    // RAMP_FRAMES counts frames and the buffer holds two samples for each, so the ramp ends at
    // index 2 * RAMP_FRAMES. From there both mixers must agree exactly.
    for (std::size_t i = 2 * Mixer::RAMP_FRAMES; i < a.size(); ++i) ASSERT_EQ(b[i], a[i]) << i;
    double rampErr = 0;
    for (std::size_t i = 0; i < 2 * Mixer::RAMP_FRAMES; ++i)
        rampErr = std::max(rampErr, std::abs(double(b[i] - a[i])));
    EXPECT_GT(rampErr, 0.0) << "the step is ramped, not jumped";
    // A volume outside 0..1 is kept as given and applied within it.
    half.setMusicVolume(7.f);
    EXPECT_FLOAT_EQ(half.getMusicVolume(), 7.f);
    const std::vector<std::int16_t> c = pull(full, 2000), d = pull(half, 2000);
    // The volume reads back as 7 but must sound like 1, so the output equals that of the mixer at
    // full volume.
    for (std::size_t i = 2 * Mixer::RAMP_FRAMES; i < c.size(); ++i) ASSERT_EQ(c[i], d[i]) << i;
}

TEST_F(MixerTest, PauseSilencesAndResumeGoesOnFromTheSameFrameWhileStopRestartsFromTheStart) {
    Mixer ref, m;
    ref.playMusic("music.ogg", true);
    m.playMusic("music.ogg", true);
    const std::vector<std::int16_t> start = pull(ref, 3000);
    EXPECT_EQ(pull(m, 3000), start);
    m.pauseMusic();
    EXPECT_FALSE(m.isMusicPlaying());
    // These 5000 frames are pulled from m alone. If a pause still used up the track, m would be
    // ahead of ref in the comparison after the resume.
    EXPECT_TRUE(silent(pull(m, 5000))) << "paused: silence";
    m.resumeMusic();
    EXPECT_TRUE(m.isMusicPlaying());
    EXPECT_EQ(pull(m, 3000), pull(ref, 3000)) << "on from where it paused";
    // Stop keeps the stream: with the file gone, playing it again still starts it from its start.
    m.stopMusic();
    EXPECT_FALSE(m.isMusicPlaying());
    EXPECT_TRUE(silent(pull(m, 1000)));
    // With the file deleted, the second play can succeed only from what the mixer already holds,
    // and it must yield the same samples as the first.
    fs::remove(dir_ / "music.ogg");
    m.playMusic("music.ogg", true);
    EXPECT_EQ(pull(m, 3000), start);
    EXPECT_TRUE(m.isMusicPlaying());
}

TEST_F(MixerTest, ALoopingTrackRepeatsSampleForSampleAndAnotherEnds) {
    Mixer once;
    once.playMusic("music.ogg", false);
    std::vector<std::int16_t> all;
    // The size limit is 60 seconds of stereo samples at 44 100 Hz, so a track that never ends
    // fails the assertion below instead of hanging the test.
    while (once.isMusicPlaying() && all.size() < 2 * 44100 * 60) {
        const std::vector<std::int16_t> block = pull(once, 4410);
        all.insert(all.end(), block.begin(), block.end());
    }
    ASSERT_FALSE(once.isMusicPlaying()) << "a track played once ends";
    // The last block is filled up with silence, so trailing zero frames are trimmed. The track
    // itself may end in zeros, which makes this length an estimate.
    std::size_t length = all.size() / 2;
    while (length > 0 && all[2 * length - 1] == 0 && all[2 * length - 2] == 0) --length;
    EXPECT_TRUE(silent(pull(once, 1000))) << "and stays silent";

    // The pack's tracks are at 22 050 Hz: a loop is an even number of output frames, the whole track.
    Mixer looping;
    looping.playMusic("music.ogg", true);
    // Ten frames beyond the estimated length carry the first pull past the end of the track and
    // into its repeat.
    const std::vector<std::int16_t> first = pull(looping, length + 10);
    std::vector<std::int16_t> second = pull(looping, length + 10);
    // The loop's length: the first frame again, then the same frames on.
    const std::size_t loop = length + 10;
    std::vector<std::int16_t> both(first);
    both.insert(both.end(), second.begin(), second.end());
    std::size_t period = 0;
    // The true loop length is sought within 4 frames of the estimate. A candidate counts when the
    // 5000 frames after it equal the first 5000, and the first match ends the search.
    for (std::size_t p = length - 4; p <= length + 4 && !period; ++p)
        if (std::equal(both.begin() + 2 * p, both.begin() + 2 * (p + 5000), both.begin())) period = p;
    ASSERT_NE(period, 0u) << "the track starts again where it ended";
    // Now the whole repeat is compared: loop - 10 is the estimated length again, and the two pulls
    // together hold enough frames even for the largest period.
    EXPECT_TRUE(
        std::equal(both.begin() + 2 * period, both.begin() + 2 * period + 2 * (loop - 10), both.begin()));
    EXPECT_TRUE(looping.isMusicPlaying());
}

TEST_F(MixerTest, ABrokenOrMissingFileIsSilenceSaidOnceAndTheRestSounds) {
    std::ofstream(dir_ / "broken.ogg") << "OggS but not really a stream";
    Mixer m;
    testing::internal::CaptureStderr();
    m.playMusic("missing.ogg", true);
    // Asking for a track does not open it; a bad path shows only when a pull tries to play it.
    EXPECT_TRUE(m.isMusicPlaying()) << "until a pull finds the file";
    m.playEffect("broken.wav");
    m.playEffect("nothing.wav");
    EXPECT_TRUE(silent(pull(m, 1000)));
    EXPECT_FALSE(m.isMusicPlaying()) << "a track that cannot be played does not play";
    m.playMusic("broken.ogg", true);
    EXPECT_TRUE(silent(pull(m, 1000)));
    EXPECT_FALSE(m.isMusicPlaying());
    // The same bad files are asked for again, with a pull each time so that they are really tried,
    // to show that no file is reported twice.
    for (int i = 0; i < 3; ++i) {
        m.playMusic("missing.ogg", true);
        m.playEffect("broken.wav");
        m.playEffect("nothing.wav");
        pull(m, 100);
    }
    m.playEffect("soft.wav");
    const std::vector<std::int16_t> pcm = pull(m, 100);
    // Capture ends only after the last pull, since errors are written while pulling.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(pcm[0], 0) << "a good effect still sounds";
    for (const char* file : {"missing.ogg", "broken.ogg", "broken.wav", "nothing.wav"}) {
        const std::size_t at = said.find(file);
        EXPECT_NE(at, std::string::npos) << file << " is said:\n" << said;
        // The search resumes just past the first hit, so a second mention anywhere in the output
        // fails the test.
        EXPECT_EQ(said.find(file, at + 1), std::string::npos) << file << " is said once:\n" << said;
    }
    // Four bad files give four lines, which also rules out messages that name no file.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 4) << said;
}

TEST_F(MixerTest, APausedOutputIsSilentDropsItsEffectsAndKeepsTheMusicsPlace) {
    Mixer ref, m;
    ref.playMusic("music.ogg", true);
    m.playMusic("music.ogg", true);
    pull(ref, 1000);
    pull(m, 1000);
    m.playEffect("loud.wav");
    pull(m, 10);
    m.setOutputPaused(true);
    // One effect was sounding before the pause and this one is asked for during it; both must be
    // gone afterwards.
    m.playEffect("loud.wav");
    EXPECT_TRUE(silent(pull(m, 3000)));
    EXPECT_EQ(m.effectsSounding(), 0u);
    m.setOutputPaused(false);
    // m pulled 10 frames before its output was paused, so ref catches up by as many. The 3000
    // paused frames must not count.
    pull(ref, 10);
    EXPECT_EQ(pull(m, 2000), pull(ref, 2000)) << "the music where it was, no effect left";
    m.shutdown();
    m.playMusic("music.ogg", true);
    m.playEffect("loud.wav");
    EXPECT_TRUE(silent(pull(m, 1000))) << "shut down: silence";
    EXPECT_FALSE(m.isMusicPlaying());
}

TEST(MixerPack, EverySoundOfTheGeneratedPackDecodes) {
    const fs::path sounds = fs::path(MUSICOM_BINARY_DIR) / "assets" / "Sounds";
    if (!fs::is_directory(sounds)) GTEST_SKIP() << "no generated pack";
    int wavs = 0, oggs = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sounds)) {
        const std::string file = entry.path().string();
        // Reads at most 64 MiB a file; an entry that yields no bytes, such as a directory, is
        // passed over.
        auto bytes = FileUtils::readRegularFile(file, std::size_t(64) << 20);
        if (!bytes) continue;
        std::string error;
        if (entry.path().extension() == ".wav") {
            WavFormat format;
            PcmClip clip;
            EXPECT_TRUE(WavDecoder::decode(*bytes, Mixer::EFFECT_CACHE_BYTES, format, clip, error))
                << file << error;
            EXPECT_GT(clip.frames(), 1000u) << file;
            ++wavs;
        } else if (entry.path().extension() == ".ogg") {
            VorbisStream stream;
            // The stream takes the bytes over, so they must not be used after this call.
            ASSERT_TRUE(stream.open(std::move(*bytes), error)) << file << ": " << error;
            std::vector<Frame> frames(44100);
            EXPECT_EQ(stream.read(frames.data(), frames.size(), false, error), frames.size())
                << file << error;
            float peak = 0;
            for (const Frame& f : frames) peak = std::max(peak, std::abs(f.left));
            // A decoder that reports success but yields near silence would pass the frame count,
            // so the left channel must also reach a tenth of full scale.
            EXPECT_GT(peak, 0.1f) << file;
            ++oggs;
        }
    }
    // Without these two checks an empty folder would pass, as the loop would have tested nothing.
    EXPECT_GT(wavs, 0);
    EXPECT_GT(oggs, 0);
}

TEST_F(MixerTest, PullsOnOtherThreadsWhileTheGameDrivesTheChannels) {
    Mixer m;
    std::atomic<bool> done{false};
    std::atomic<long> loud{0};
    // Run by two threads at once, each with its own buffer but sharing the mixer and both atomics
    // by reference. A short pull aborts the process, and each block with any sound in it counts
    // once.
    auto puller = [&] {
        std::vector<std::int16_t> pcm(2 * 512);
        while (!done) {
            if (m.pull(pcm.data(), 512) != 512) std::abort();
            for (std::int16_t s : pcm)
                if (s != 0) {
                    ++loud;
                    break;
                }
        }
    };
    std::thread a(puller), b(puller);
    const char* musics[] = {"music.ogg", "missing.ogg"};
    testing::internal::CaptureStderr();
    // The steps interleave on different periods: the track changes every 500 steps between a good
    // and a missing file, music pauses from step 150 to 160 of each 300, and the output pauses at
    // step 999 until step 1000.
    for (int i = 0; i < 3000; ++i) {
        if (i % 500 == 0) m.playMusic(musics[(i / 500) % 2], i % 1000 == 0);
        m.setMusicVolume(float(i % 90) / 90.f);
        if (i % 7 == 0) m.playEffect(i % 14 == 0 ? "soft.wav" : "broken.wav");
        if (i % 300 == 150) m.pauseMusic();
        if (i % 300 == 160) m.resumeMusic();
        if (i % 1000 == 999) m.setOutputPaused(true);
        if (i % 1000 == 0) m.setOutputPaused(false);
        (void)m.isMusicPlaying();
        // The short sleep spreads the 3000 steps over at least 150 ms, giving the pulling threads
        // time to run between the changes.
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    done = true;
    // Both threads must end before the capture is closed, as their pulls write the error messages,
    // and before the locals they refer to go out of scope.
    a.join();
    b.join();
    testing::internal::GetCapturedStderr();
    // How the threads interleave varies from run to run, so only the presence of some sound can be
    // checked.
    EXPECT_GT(loud.load(), 0);
}

}  // namespace
}  // namespace platform::mixer
