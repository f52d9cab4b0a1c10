#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Stand-in sounds, synthesised from fixed parameters (no randomness beyond fixed seeds), so that a
// pack generated twice holds the same bytes.
namespace sound {

constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;  // mono, -1..1

// The note of letter i (0 'a' .. 26 '{'): one step of a major scale per letter, rising.
Samples letterNote(int letter);
// A short chirp, different for every effect number.
Samples effectChirp(int effect);
// A tune that loops without a seam, different for every track number.
Samples musicLoop(int track);

// 16-bit PCM mono WAV; false when the file cannot be written completely.
bool writeWav(const std::string& file, const Samples& samples);
// Ogg Vorbis mono; false when the file cannot be written completely.
bool writeOggVorbis(const std::string& file, const Samples& samples, int serial);

}  // namespace sound
