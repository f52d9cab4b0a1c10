#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::mixer {

// A sound decoded whole: interleaved 16-bit stereo frames at the mixer's output rate.
struct PcmClip {
    std::vector<std::int16_t> samples;  // left, right, left, right, ...
    std::size_t frames() const { return samples.size() / 2; }
    std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
};

// What the PCM layout of a WAV file says.
struct WavFormat {
    int channels = 0;       // 1 or 2
    int sampleRate = 0;     // frames a second
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    std::size_t frames = 0;
};

// RIFF/WAVE files of uncompressed PCM (format 1, or the extensible format naming PCM), 8 or 16 bits,
// mono or stereo, any rate from 1000 to 192000 frames a second, resampled to the output rate.
class WavDecoder {
  public:
    // Fills `format` and `clip`, or says in `error` why the bytes are not such a file. A clip that
    // would take more than maxClipBytes once decoded is refused.
    static bool decode(const std::vector<unsigned char>& bytes, std::size_t maxClipBytes, WavFormat& format,
                       PcmClip& clip, std::string& error);
};

}  // namespace platform::mixer
