/*
 * Builds WAV files in memory and checks what WavDecoder accepts, refuses and converts, then how
 * EffectCache evicts. The helper wav lays out a fixed 44-byte header followed by the samples, and
 * the tests depend on that layout: they patch fields at fixed offsets with set16 and set32, or cut
 * the file at chunk boundaries (12, 36) and reassemble it with join. A test that moves or adds
 * bytes must also keep the RIFF size at offset 4 in step, or the file would be wrong in more than
 * the way intended.
 */
#include "platform/mixer/WavDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/mixer/EffectCache.h"

namespace platform::mixer {
namespace {

// Writes the low bytes of v, least significant first, as WAV fields are stored: 22050 (0x5622) in
// two bytes becomes 0x22, 0x56. At most 4 bytes, since a longer shift would exceed the width of v.
void put(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
// Takes exactly four characters and no terminator, so "fmt " needs its trailing space.
void put(std::vector<unsigned char>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

// A PCM WAV file: `samples` are raw sample values (unsigned for 8 bits), interleaved.
std::vector<unsigned char> wav(int channels, int rate, int bits, const std::vector<int>& samples) {
    std::vector<unsigned char> data;
    // A negative sample wraps to its two's complement and keeps its low bytes: -1000 in 16 bits is
    // 0xFC18.
    for (int s : samples) put(data, std::uint32_t(s), bits / 8);
    std::vector<unsigned char> out;
    put(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    put(out, std::uint32_t(36 + data.size()), 4);
    put(out, "WAVE");
    put(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, std::uint32_t(channels), 2);
    put(out, std::uint32_t(rate), 4);
    put(out, std::uint32_t(rate * channels * bits / 8), 4);
    put(out, std::uint32_t(channels * bits / 8), 2);
    put(out, std::uint32_t(bits), 2);
    put(out, "data");
    put(out, std::uint32_t(data.size()), 4);
    // No padding byte follows data of odd size, as with the three 8-bit mono samples decoded
    // below.
    for (unsigned char c : data) out.push_back(c);
    return out;
}

// Bytes [from, to) of each piece in turn (copied one by one: GCC 12 misreads range inserts here).
std::vector<unsigned char> join(
    std::initializer_list<std::tuple<const std::vector<unsigned char>*, std::size_t, std::size_t>> pieces) {
    // Ranges are not checked, so an end must not pass its piece's size. A piece may be given more
    // than once.
    std::vector<unsigned char> out;
    for (const auto& [bytes, from, to] : pieces)
        for (std::size_t i = from; i < to; ++i) out.push_back((*bytes)[i]);
    return out;
}

// Overwrites in place without growing the buffer: both bytes must already exist.
void set16(std::vector<unsigned char>& b, std::size_t at, int v) {
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}
void set32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

bool decode(const std::vector<unsigned char>& bytes, PcmClip& clip, std::string& error,
            std::size_t maxBytes = std::size_t(1) << 20) {
    WavFormat format;
    return WavDecoder::decode(bytes, maxBytes, format, clip, error);
}

TEST(WavDecoder, RefusesEveryMalformedField) {
    const std::vector<unsigned char> good = wav(1, 22050, 16, {100, 200, 300, 400});
    struct Case {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> spoil;
    };
    // Each edit is applied to a fresh copy of the good file. Offsets: 16 format chunk size, 20
    // format tag, 22 channels, 24 rate, 28 byte rate, 32 block size, 34 bits, 40 data size.
    const Case cases[] = {
        {"not RIFF", [](auto& b) { b[0] = 'X'; }},
        {"not WAVE", [](auto& b) { b[8] = 'X'; }},
        {"shorter than a header", [](auto& b) { b.resize(10); }},
        {"data chunk past the end", [](auto& b) { b.resize(b.size() - 1); }},
        {"format chunk too short", [](auto& b) { set32(b, 16, 12); }},
        {"floating point", [](auto& b) { set16(b, 20, 3); }},
        {"ADPCM", [](auto& b) { set16(b, 20, 2); }},
        {"three channels", [](auto& b) { set16(b, 22, 3); }},
        {"no channel", [](auto& b) { set16(b, 22, 0); }},
        {"24 bits", [](auto& b) { set16(b, 34, 24); }},
        {"rate 0", [](auto& b) { set32(b, 24, 0); }},
        {"rate above 192000", [](auto& b) { set32(b, 24, 400000); }},
        {"byte rate wrong", [](auto& b) { set32(b, 28, 22050); }},
        {"block size wrong", [](auto& b) { set16(b, 32, 4); }},
        {"data not whole frames",
         [](auto& b) {
             // Frames are 2 bytes, so 7 bytes end in half a frame. The RIFF size and the file
             // length follow, leaving the partial frame as the only fault.
             set32(b, 40, 7);
             set32(b, 4, 36 + 7);
             b.resize(44 + 7);
         }},
        {"no format chunk", [](auto& b) { b[12] = 'X'; }},
        {"no data chunk", [](auto& b) { b[36] = 'X'; }},
        {"chunk size huge", [](auto& b) { set32(b, 16, 0xFFFFFFF0u); }},
        {"RIFF size too small", [](auto& b) { set32(b, 4, 2); }},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes = good;
        c.spoil(bytes);
        PcmClip clip;
        std::string error;
        EXPECT_FALSE(decode(bytes, clip, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // The unspoiled file must decode, or the refusals above would prove nothing.
    PcmClip clip;
    std::string error;
    EXPECT_TRUE(decode(good, clip, error)) << error;
}

TEST(WavDecoder, RefusesDataBeforeFormatATwiceGivenFormatAndAClipTooLong) {
    std::vector<unsigned char> b = wav(1, 44100, 16, {1, 2});
    // The data chunk moved before the format chunk.
    const std::vector<unsigned char> swapped = join({{&b, 0, 12}, {&b, 36, b.size()}, {&b, 12, 36}});
    // Bytes 12 to 36, the format chunk, come twice; the RIFF size then grows from 40 to 64 to
    // cover both.
    std::vector<unsigned char> twice = join({{&b, 0, 36}, {&b, 12, b.size()}});
    set32(twice, 4, std::uint32_t(twice.size() - 8));
    PcmClip clip;
    std::string error;
    EXPECT_FALSE(decode(swapped, clip, error));
    EXPECT_FALSE(decode(twice, clip, error));
    const std::vector<unsigned char> second = wav(2, 44100, 16, std::vector<int>(2 * 44100, 5));
    // The bound applies to decoded bytes: 44100 frames of two 16-bit samples take 176400, one more
    // than allowed here.
    EXPECT_FALSE(decode(second, clip, error, 44100 * 4 - 1)) << "a second of stereo over its bound";
    EXPECT_TRUE(decode(second, clip, error, 44100 * 4 + 64)) << error;
}

TEST(WavDecoder, ReadsEightAndSixteenBitsMonoAndStereoAtTheOutputRate) {
    PcmClip clip;
    std::string error;
    // 16-bit stereo at 44 100 Hz: the samples as they are (signed).
    ASSERT_TRUE(decode(wav(2, 44100, 16, {1000, 0xFFFF & -2000, 32767, 0x8000}), clip, error)) << error;
    // 0xFFFF & -2000 is 63536, which reads back as -2000 in 16 bits.
    EXPECT_EQ(clip.samples, (std::vector<std::int16_t>{1000, -2000, 32767, -32768}));
    // 8-bit mono: unsigned around 128, scaled to 16 bits, on both sides.
    ASSERT_TRUE(decode(wav(1, 44100, 8, {128, 255, 0}), clip, error)) << error;
    // Mono is doubled into left and right. Scaling is (s - 128) * 256, so 255 gives 32512, not
    // 32767.
    EXPECT_EQ(clip.samples, (std::vector<std::int16_t>{0, 0, 32512, 32512, -32768, -32768}));
    // 22 050 Hz: twice the frames, every other one halfway between its neighbours.
    ASSERT_TRUE(decode(wav(1, 22050, 16, {0, 1000, -1000}), clip, error)) << error;
    // The last frame has no right neighbour and is repeated, so 3 frames still make 6.
    EXPECT_EQ(clip.samples,
              (std::vector<std::int16_t>{0, 0, 500, 500, 1000, 1000, 0, 0, -1000, -1000, -1000, -1000}));
    // 88 200 Hz: every other frame.
    ASSERT_TRUE(decode(wav(1, 88200, 16, {10, 20, 30, 40, 50, 60}), clip, error)) << error;
    EXPECT_EQ(clip.samples, (std::vector<std::int16_t>{10, 10, 30, 30, 50, 50}));
}

TEST(WavDecoder, SkipsOtherChunksWithTheirPaddingAndTakesTheExtensibleFormat) {
    const std::vector<unsigned char> plain = wav(1, 44100, 16, {7, 8});
    // A LIST chunk of odd size (padded by one byte) between the format and the data.
    const std::vector<unsigned char> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    std::vector<unsigned char> b =
        join({{&plain, 0, 36}, {&list, 0, list.size()}, {&plain, 36, plain.size()}});
    // The LIST size says 3 but the chunk's body takes 4 bytes; a reader ignoring the padding would
    // look for "data" one byte early.
    set32(b, 4, std::uint32_t(b.size() - 8));
    PcmClip clip;
    std::string error;
    ASSERT_TRUE(decode(b, clip, error)) << error;
    EXPECT_EQ(clip.samples, (std::vector<std::int16_t>{7, 7, 8, 8}));

    // The extensible format naming PCM, then naming something else.
    std::vector<unsigned char> ext;
    // 22 bytes follow this field: 2 for the valid bits, 4 for the speaker mask and 16 for the
    // identifier.
    put(ext, 22, 2);
    put(ext, 16, 2);
    put(ext, 4, 4);
    const unsigned char guid[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    for (unsigned char g : guid) ext.push_back(g);
    std::vector<unsigned char> x = join({{&plain, 0, 36}, {&ext, 0, ext.size()}, {&plain, 36, plain.size()}});
    // The 16 plain bytes plus the 24 of ext.
    set32(x, 16, 40);
    set16(x, 20, 0xFFFE);
    set32(x, 4, std::uint32_t(x.size() - 8));
    ASSERT_TRUE(decode(x, clip, error)) << error;
    EXPECT_EQ(clip.frames(), 2u);
    // The extension starts at 36, and the identifier, whose first byte names the sample format, 8
    // bytes into it.
    x[36 + 8] = 3;  // float samples
    EXPECT_FALSE(decode(x, clip, error));
}

TEST(EffectCache, DropsTheLeastRecentlyPlayedPastItsBoundAndRemembersBrokenFiles) {
    auto clip = [](std::size_t frames) {
        auto c = std::make_shared<PcmClip>();
        c->samples.assign(frames * 2, 0);
        return std::shared_ptr<const PcmClip>(c);
    };
    // Room for two clips of 400 bytes but not three: putting "c" would make 1200, so one must go.
    EffectCache cache(1000);
    cache.put("a", clip(100));  // 400 bytes
    cache.put("b", clip(100));
    cache.put("broken", nullptr);
    std::shared_ptr<const PcmClip> found;
    EXPECT_TRUE(cache.find("a", found));  // "a" is now the most recent: "b" goes first
    cache.put("c", clip(100));
    EXPECT_EQ(cache.bytes(), 800u);
    EXPECT_FALSE(cache.find("b", found));
    EXPECT_TRUE(cache.find("a", found) && found);
    // The result tells whether the name is known, the pointer whether it can be played. A broken
    // file is remembered as null, adds nothing to bytes(), and find clears the clip left in found
    // by the call before.
    EXPECT_TRUE(cache.find("broken", found));
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace platform::mixer
