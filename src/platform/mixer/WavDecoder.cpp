/*
 * Turns a whole RIFF/WAVE file into a 16-bit stereo clip at the mixer's output rate. decode()
 * walks the chunks in file order, lets readFormat() check the format chunk, and needs that result
 * before it can make sense of the data chunk. Samples then go one frame at a time through a
 * Resampler, as floats in int16 units, and are rounded back on the way out. The first data chunk
 * ends the walk, so chunks after it are not looked at.
 */
#include "platform/mixer/WavDecoder.h"

#include <cstring>

#include "platform/mixer/Resampler.h"

namespace platform::mixer {

namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
// A lower bound above zero also keeps decode() from dividing by a zero sample rate.
constexpr int MIN_RATE = 1000;
constexpr int MAX_RATE = 192000;
// The tail of the PCM sub-format GUID of the extensible format (its first two bytes are the format).
constexpr unsigned char PCM_GUID_TAIL[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                             0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Built byte by byte, so neither the host's byte order nor the alignment of p matters: 44 AC 00 00
// gives 0xAC44, 44100. The caller makes sure four bytes are there.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

bool fail(std::string& error, const char* why) {
    error = why;
    return false;
}

// The fmt chunk's fields, every one checked against the others.
bool readFormat(const unsigned char* p, std::uint32_t size, WavFormat& format, int& blockAlign,
                std::string& error) {
    if (size < 16) return fail(error, "its format chunk is shorter than 16 bytes");
    const std::uint16_t tag = le16(p);
    const int channels = le16(p + 2);
    const std::uint32_t rate = le32(p + 4);
    const std::uint32_t byteRate = le32(p + 8);
    const int align = le16(p + 12);
    const int bits = le16(p + 14);
    if (tag == FORMAT_EXTENSIBLE) {
        // The 16 basic bytes, a 2-byte extension size and a 22-byte extension make 40, which
        // covers the reads up to the GUID's end below.
        if (size < 40 || le16(p + 16) < 22) return fail(error, "its extensible format chunk is too short");
        if (le16(p + 18) != bits) return fail(error, "its valid bits differ from its sample size");
        if (le16(p + 24) != FORMAT_PCM || std::memcmp(p + 26, PCM_GUID_TAIL, sizeof PCM_GUID_TAIL) != 0)
            return fail(error, "it is not PCM");
    } else if (tag != FORMAT_PCM) {
        return fail(error, "it is not PCM (compressed or floating-point samples)");
    }
    if (channels != 1 && channels != 2) return fail(error, "it has neither one nor two channels");
    if (bits != 8 && bits != 16) return fail(error, "its samples are neither 8 nor 16 bits");
    if (rate < std::uint32_t(MIN_RATE) || rate > std::uint32_t(MAX_RATE))
        return fail(error, "its sample rate is outside 1000..192000");
    // Stereo 16-bit must give 2 * 16 / 8 = 4. With the checks above, the block size can only be 1,
    // 2 or 4, so decode() may divide by it.
    if (align != channels * bits / 8)
        return fail(error, "its block size does not match its channels and bits");
    // The product cannot overflow: it is at most 192000 * 4 = 768000.
    if (byteRate != rate * std::uint32_t(align)) return fail(error, "its byte rate does not match its rate");
    // Written only once every check has passed, so a refused format chunk leaves `format` blank.
    format.channels = channels;
    format.sampleRate = int(rate);
    format.bitsPerSample = bits;
    blockAlign = align;
    return true;
}

// Both widths come out in int16 units. 8-bit samples are unsigned around 128, so 0 becomes -32768,
// 128 becomes 0 and 255 becomes 32512.
float sampleAt(const unsigned char* p, int bits) {
    if (bits == 8) return float((int(p[0]) - 128) * 256);
    return float(std::int16_t(le16(p)));
}

// Rounds to nearest, halves away from zero: the cast cuts off the fraction, so -2.5 is first moved
// to -3.0. The limits are tested before the cast, which is undefined for values an int16 cannot
// hold.
std::int16_t toSample(float v) {
    const float r = v < 0.f ? v - 0.5f : v + 0.5f;
    if (r >= 32767.f) return 32767;
    if (r <= -32768.f) return -32768;
    return std::int16_t(r);
}

}  // namespace

bool WavDecoder::decode(const std::vector<unsigned char>& bytes, std::size_t maxClipBytes, WavFormat& format,
                        PcmClip& clip, std::string& error) {
    // Both outputs are cleared first. After a failure `clip` is empty, but `format` may already be
    // filled in if the fault lay in a later chunk.
    format = {};
    clip.samples.clear();
    const std::size_t size = bytes.size();
    const unsigned char* data = bytes.data();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return fail(error, "it is not a RIFF/WAVE file");
    // The RIFF size leaves out its own 8-byte header. The sum is made in 64 bits because a size
    // near the 32-bit maximum would wrap round to a tiny one.
    const std::uint64_t riffEnd = std::uint64_t(le32(data + 4)) + 8;
    if (riffEnd < 12) return fail(error, "its RIFF size is too small");
    // Chunks are read within both the RIFF size and the file.
    const std::size_t end = riffEnd < size ? std::size_t(riffEnd) : size;

    bool haveFormat = false;
    int blockAlign = 0;
    std::size_t at = 12;
    // Fewer than 8 bytes at the end cannot hold a chunk header and are ignored.
    while (at + 8 <= end) {
        const unsigned char* header = data + at;
        const std::uint32_t chunkSize = le32(header + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, which cannot wrap as body is at most `end`. The reads of the
        // chunk's body below rely on this check.
        if (chunkSize > end - body) return fail(error, "a chunk runs past the end of the file");
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (haveFormat) return fail(error, "it has two format chunks");
            if (!readFormat(data + body, chunkSize, format, blockAlign, error)) return false;
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat) return fail(error, "its data chunk comes before its format chunk");
            if (chunkSize % std::uint32_t(blockAlign) != 0)
                return fail(error, "its data is not a whole number of frames");
            format.frames = chunkSize / std::uint32_t(blockAlign);
            // The decoded size, stereo 16-bit at the output rate, before any is allocated.
            const double outFrames = double(format.frames) * OUTPUT_RATE / format.sampleRate + 2;
            if (outFrames * 4 > double(maxClipBytes)) return fail(error, "it is too long for a sound effect");
            Resampler resampler;
            resampler.reset(format.sampleRate);
            clip.samples.reserve(std::size_t(outFrames) * 2);
            const unsigned char* p = data + body;
            const int step = format.bitsPerSample / 8;
            Frame last;
            // Empties the resampler after each push. Above the output rate a push may yield
            // nothing; below it, one push may yield several frames.
            auto drain = [&] {
                while (!resampler.needsInput()) {
                    const Frame f = resampler.next();
                    clip.samples.push_back(toSample(f.left));
                    clip.samples.push_back(toSample(f.right));
                }
            };
            for (std::size_t i = 0; i < format.frames; ++i, p += blockAlign) {
                last.left = sampleAt(p, format.bitsPerSample);
                last.right = format.channels == 2 ? sampleAt(p + step, format.bitsPerSample) : last.left;
                resampler.push(last);
                drain();
            }
            // The last frame once more, so that the clip ends on it rather than one step short.
            if (format.frames > 0) {
                // At 22050 Hz, three source frames make four pushes, and the three neighbouring
                // pairs give two outputs each, six in all.
                resampler.push(last);
                drain();
            }
            // A data chunk of zero bytes also ends here, as a success with an empty clip.
            return true;
        }
        // Chunks are padded to an even size; the pad of the last chunk may be missing.
        at = body + chunkSize + (chunkSize & 1);
    }
    return fail(error, haveFormat ? "it has no data chunk" : "it has no format chunk");
}

}  // namespace platform::mixer
