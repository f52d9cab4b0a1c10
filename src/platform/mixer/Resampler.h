#pragma once

#include <cstdint>

namespace platform::mixer {

// The one output rate of the mixer.
inline constexpr int OUTPUT_RATE = 44100;

// One stereo frame, -1..1 per side for decoded streams (or int16 units for clips).
struct Frame {
    float left = 0.f;
    float right = 0.f;
};

// Linear interpolation from a source rate to OUTPUT_RATE, one output frame at a time, fed by whoever
// owns the source. The position is kept in 32.32 fixed point, so a rate that divides the output rate
// (22 050, 11 025) lands exactly on source frames and a looping source repeats sample for sample.
class Resampler {
  public:
    // Starts over at a source rate (1..OUTPUT_RATE * 8): the next output is the first source frame.
    void reset(int sourceRate);
    // Changes the rate without losing the position (a chained stream whose next link differs).
    void setRate(int sourceRate);
    // Whether the next output needs another source frame first (call push until it does not).
    bool needsInput() const { return have_ < 2; }
    void push(Frame frame);
    // The next output frame; only when needsInput() is false.
    Frame next();

  private:
    std::uint64_t step_ = std::uint64_t(1) << 32;
    std::uint64_t fraction_ = 0;  // position between a_ and b_, 32 fractional bits
    Frame a_;
    Frame b_;
    int have_ = 0;  // source frames held: a_ then b_
};

}  // namespace platform::mixer
