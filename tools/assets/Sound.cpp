/*
 * Synthesises short mono tunes and effects as float samples and saves them as 16-bit WAV or Ogg
 * Vorbis files. The three generators size a zero-filled buffer, write into it and finish with
 * normalise, since mixed tones can exceed full scale until then. Note sounds and music go through
 * addTone; effects run one oscillator through frequency sweeps. Nothing depends on a clock or
 * outside random source, so the same argument gives the same samples. The writers share writeAll
 * and return false when opening, writing or closing the file fails.
 */
#include "Sound.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace sound {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Note 69 is 440 Hz and each 12 notes double the frequency, so 57 gives 220 Hz.
double midiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// A fixed-seed generator of our own, so the tunes never depend on the C library.
class Random {
  public:
    // Xorshift can never leave an all-zero state; the + 1 keeps seed 0 from starting there.
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return std::uint32_t(state_ >> 32);
    }
    // Gives 0 to n - 1; n must be positive, as it is the divisor.
    int below(int n) { return int(next() % std::uint32_t(n)); }

  private:
    std::uint64_t state_;
};

// Adds a plucked or bell-like tone into `out` from sample `start`, wrapping around the end when
// `wrap` is set (so a looping track has no seam).
void addTone(Samples& out, std::size_t start, double seconds, double hz, double gain, double decay,
             double brightness, bool wrap) {
    const std::size_t length = std::size_t(seconds * kSampleRate);
    // Short ramps at both ends bring the tone up from and down towards zero, which avoids clicks.
    const std::size_t attack = std::size_t(0.004 * kSampleRate);
    const std::size_t release = std::size_t(0.02 * kSampleRate);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = double(i) / kSampleRate;
        double env = std::exp(-t / decay);
        if (i < attack) env *= double(i) / double(attack);
        // Written as a sum because length - release would wrap around, being unsigned, for a tone
        // shorter than the release. The factor falls to 1 / release on the last sample.
        if (i + release > length) env *= double(length - i) / double(release);
        const double phase = 2.0 * kPi * hz * t;
        // The second and third harmonics fade faster than the fundamental, so a tone starts bright
        // and ends nearly pure.
        const double v = std::sin(phase) +
                         brightness * 0.5 * std::sin(2 * phase) * std::exp(-t / (decay * 0.5)) +
                         brightness * 0.25 * std::sin(3 * phase) * std::exp(-t / (decay * 0.3));
        std::size_t at = start + i;
        if (at >= out.size()) {
            if (!wrap) break;
            at %= out.size();
        }
        // Adds rather than assigns, so overlapping notes mix.
        out[at] += float(gain * env * v);
    }
}

void normalise(Samples& s, float peak) {
    float top = 0.f;
    for (float v : s) top = std::max(top, std::fabs(v));
    // A silent or empty buffer stays as it is; otherwise the scale below would divide by zero.
    if (top <= 0.f) return;
    const float k = peak / top;
    for (float& v : s) v *= k;
}

struct Sweep {
    double fromHz;
    double toHz;
    double seconds;
};

}  // namespace

Samples letterNote(int letter) {
    static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    // Seven letters fill one octave of the major scale. Letter 8 gives 12 + 2 = 14, hence note 69,
    // or 440 Hz. The letter must not be negative, since the remainder indexes the table.
    const int semitone = 12 * (letter / 7) + kMajor[letter % 7];
    Samples s(std::size_t(0.6 * kSampleRate), 0.f);
    addTone(s, 0, 0.6, midiToHz(55 + semitone), 1.0, 0.22, 0.8, false);  // from G3 upwards
    normalise(s, 0.8f);
    return s;
}

Samples effectChirp(int effect) {
    // Each effect is a few frequency sweeps played one after the other, with its own texture.
    static const std::vector<Sweep> kEffects[] = {
        {{400, 800, 0.10}, {600, 1200, 0.10}, {800, 1600, 0.14}},  // new game: rising arpeggio
        {{500, 1100, 0.12}},                                       // open: quick rise
        {{1100, 500, 0.12}},                                       // close: quick fall
        {{660, 660, 0.09}, {830, 830, 0.16}},                      // shown: two tones a third apart
        {{900, 1800, 0.08}, {1800, 2400, 0.12}},                   // get: sparkle
        {{523, 523, 0.12}, {659, 659, 0.12}, {784, 784, 0.12}, {1047, 1047, 0.3}},  // solved: fanfare
        {{2200, 1500, 0.05}, {1500, 2500, 0.05}, {2500, 1800, 0.08}},               // hint: twinkle
    };
    const int count = int(sizeof kEffects / sizeof kEffects[0]);
    // Wraps any number into the table, negatives included: with seven effects, 7 becomes 0 and -1
    // becomes 6.
    const auto& sweeps = kEffects[((effect % count) + count) % count];
    double total = 0;
    for (const Sweep& w : sweeps) total += w.seconds;
    // The spare sample covers rounding of the total; whatever the sweeps leave unfilled stays
    // silent.
    Samples s(std::size_t(total * kSampleRate) + 1, 0.f);
    const bool square = effect % 2 == 1;  // alternate soft and buzzy timbres
    std::size_t at = 0;
    // Phase accumulates across samples and sweeps, so the wave stays continuous while its
    // frequency changes.
    double phase = 0;
    for (const Sweep& w : sweeps) {
        const std::size_t n = std::size_t(w.seconds * kSampleRate);
        for (std::size_t i = 0; i < n && at < s.size(); ++i, ++at) {
            const double f = w.fromHz + (w.toHz - w.fromHz) * double(i) / double(n);
            phase += 2 * kPi * f / kSampleRate;
            // Fades 60 samples in and out of each sweep, separating neighbouring tones without a
            // click.
            const double edge = std::min({1.0, double(i) / 60.0, double(n - i) / 60.0});
            // The tanh flattens the sine's peaks towards a square wave, which adds the buzz.
            const double v = square ? std::tanh(3.0 * std::sin(phase)) * 0.6 : std::sin(phase);
            s[at] = float(v * edge);
        }
    }
    normalise(s, 0.7f);
    return s;
}

Samples musicLoop(int track) {
    struct Style {
        int bpm;
        int root;  // MIDI note of the key
        int mode[7];
        double decay;
        double brightness;
    };
    static const Style kStyles[] = {
        {84, 60, {0, 2, 4, 5, 7, 9, 11}, 0.35, 0.6},    // room: calm major
        {120, 57, {0, 2, 3, 5, 7, 8, 10}, 0.18, 1.0},   // teaser: quick minor
        {100, 62, {0, 2, 4, 7, 9, 12, 14}, 0.25, 0.7},  // leaves and grass: pentatonic
        {72, 52, {0, 1, 3, 5, 7, 8, 10}, 0.5, 0.4},     // shadows: dark phrygian
        {132, 50, {0, 2, 3, 5, 7, 8, 11}, 0.15, 1.2},   // tarantula: harmonic minor
        {66, 48, {0, 2, 3, 5, 7, 9, 10}, 0.6, 0.3},     // cavern: slow dorian
        {92, 65, {0, 2, 4, 6, 7, 9, 11}, 0.4, 0.5},     // lake: lydian
        {112, 60, {0, 2, 4, 5, 7, 9, 10}, 0.22, 0.9},   // city: mixolydian
        {80, 55, {0, 2, 3, 5, 7, 8, 10}, 0.45, 0.5},    // rain: minor
        {96, 53, {0, 3, 5, 6, 7, 10, 12}, 0.3, 0.6},    // grey: blues
    };
    const int count = int(sizeof kStyles / sizeof kStyles[0]);
    const Style& style = kStyles[((track % count) + count) % count];
    // Tracks 0 and 10 share a style but differ in seed, so their melodies differ.
    Random random(std::uint64_t(track) + 1);

    const double beat = 60.0 / style.bpm;
    const int beats = 16;  // four bars of four
    Samples s(std::size_t(beats * beat * kSampleRate), 0.f);
    // Turns a position in beats into a sample index; at 120 bpm, beat 1.5 falls at 0.75 seconds.
    auto sampleAt = [&](double beats) { return std::size_t(beats * beat * kSampleRate); };

    // Bass: the root, the fourth or the fifth on every beat, one chord per bar.
    static const int kChords[4][2] = {{0, 7}, {5, 12}, {7, 14}, {0, 7}};
    for (int b = 0; b < beats; ++b) {
        const int* chord = kChords[(b / 4 + track) % 4];
        // The remainder applies to the chord offset alone and folds it into one octave. For track
        // 0, beat 5 takes offset 12, folded to 0, giving 60 - 12 = 48.
        const int note = style.root - 12 + chord[b % 2 == 0 ? 0 : 1] % 12;
        addTone(s, sampleAt(b), beat * 0.95, midiToHz(note), 0.5, style.decay * 1.5, 0.3, true);
    }
    // Melody: a walk over the scale in eighths, with rests.
    int degree = 7;
    for (int e = 0; e < beats * 2; ++e) {
        // A rest, about one step in five, leaves the degree unchanged. Adding, removing or
        // reordering draws changes the rest of the melody.
        if (random.below(5) == 0) continue;
        degree += random.below(5) - 2;
        degree = std::clamp(degree, 0, 13);
        // Degrees 0 to 13 span two rounds of the scale. With root 57 and the quick minor, degree 9
        // gives 57 + 12 + 3 = 72.
        const int note = style.root + 12 * (degree / 7) + style.mode[degree % 7];
        // A full-beat note overlaps the next step; on the last eighth, its second half wraps to
        // the loop's start.
        const double length = beat * (random.below(3) == 0 ? 1.0 : 0.5);
        addTone(s, sampleAt(e * 0.5), length, midiToHz(note), 0.35, style.decay, style.brightness, true);
    }
    normalise(s, 0.7f);
    return s;
}

namespace {

// Emits the low byte first whatever the host's byte order: 0x1234 in two bytes becomes 34, 12.
void putLe(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
}

// Discards the result of fclose, so it serves early exits; the success path closes by hand.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

bool writeAll(FILE* f, const void* data, std::size_t size) {
    return size == 0 || std::fwrite(data, 1, size, f) == size;
}

}  // namespace

bool writeWav(const std::string& file, const Samples& samples) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size excludes its own first eight bytes: 44 of header less 8 is 36.
    putLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, kSampleRate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; these must agree with
    // mono 16-bit data.
    putLe(out, kSampleRate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    putLe(out, dataBytes, 4);
    for (float v : samples) {
        // Clamping first keeps the scaled value within -32767 to 32767, so the narrowing below
        // cannot overflow.
        const long q = std::lround(std::clamp(v, -1.f, 1.f) * 32767.f);
        putLe(out, std::uint32_t(std::uint16_t(std::int16_t(q))), 2);
    }
    FILE* raw = std::fopen(file.c_str(), "wb");
    if (!raw) return false;
    const bool ok = writeAll(raw, out.data(), out.size());
    // Closing comes first in the expression so it happens even after a failed write; it also
    // reports errors from flushing buffered data.
    return std::fclose(raw) == 0 && ok;
}

bool writeOggVorbis(const std::string& file, const Samples& samples, int serial) {
    std::unique_ptr<FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) return false;
    bool ok = true;

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, 0.3f) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces the three headers out now, so audio begins on a fresh page, as Ogg Vorbis
    // requires.
    while (ogg_stream_flush(&stream, &page) != 0) {
        ok = ok && writeAll(out.get(), page.header, std::size_t(page.header_len)) &&
             writeAll(out.get(), page.body, std::size_t(page.body_len));
    }

    const std::size_t chunk = 4096;
    std::size_t at = 0;
    bool ended = false;
    bool finished = false;  // the end of the stream has been signalled
    while (!ended && ok) {
        // Reached after the final drain pass; ended is still false, so the function reports
        // failure.
        if (finished) break;  // everything was drained without an end-of-stream page
        if (at < samples.size()) {
            const std::size_t n = std::min(chunk, samples.size() - at);
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            std::copy(samples.begin() + long(at), samples.begin() + long(at + n), buffer[0]);
            vorbis_analysis_wrote(&dsp, int(n));
            at += n;
        } else {
            // Zero samples tells the encoder the input is over, letting it emit the tail and mark
            // the last packet. Empty input comes straight here.
            vorbis_analysis_wrote(&dsp, 0);
            finished = true;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                // Unlike the flush above, this yields a page once enough data has gathered or the
                // stream ends.
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    ok = ok && writeAll(out.get(), page.header, std::size_t(page.header_len)) &&
                         writeAll(out.get(), page.body, std::size_t(page.body_len));
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }

    // The block and encoder state go before the info they were built on.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Takes the file from its guard so that the close result counts and it is not closed twice.
    FILE* f = out.release();
    return std::fclose(f) == 0 && ok && ended;
}

}  // namespace sound
