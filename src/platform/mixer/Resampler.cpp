/*
 * Changes the sample rate by drawing a straight line between two source frames, a_ and b_. Frames
 * are pushed until have_ is 2; next then gives output until the position passes b_, which drops
 * have_ to 1 and calls for another push.
 */
#include "platform/mixer/Resampler.h"

namespace platform::mixer {

namespace {
constexpr std::uint64_t ONE = std::uint64_t(1) << 32;
constexpr int MAX_SOURCE_RATE = OUTPUT_RATE * 8;
}  // namespace

void Resampler::reset(int sourceRate) {
    setRate(sourceRate);
    fraction_ = 0;
    have_ = 0;
}

void Resampler::setRate(int sourceRate) {
    if (sourceRate <= 0 || sourceRate > MAX_SOURCE_RATE) sourceRate = OUTPUT_RATE;
    // Source frames per output frame in 32.32 fixed point: 22050 Hz gives half of ONE, 88200 Hz
    // twice ONE.
    step_ = (std::uint64_t(sourceRate) << 32) / OUTPUT_RATE;
}

void Resampler::push(Frame frame) {
    if (have_ == 0) {
        a_ = frame;
        have_ = 1;
        return;
    }
    b_ = frame;
    have_ = 2;
    // A source faster than the output skips the frames the position has already passed.
    if (fraction_ >= ONE) {
        // At twice the output rate, next leaves one whole frame over; this push uses it up, so one
        // more is needed.
        fraction_ -= ONE;
        a_ = b_;
        have_ = 1;
    }
}

Frame Resampler::next() {
    const float t = float(double(fraction_) / double(ONE));
    const Frame out{a_.left + (b_.left - a_.left) * t, a_.right + (b_.right - a_.right) * t};
    fraction_ += step_;
    if (fraction_ >= ONE) {
        fraction_ -= ONE;
        a_ = b_;
        have_ = 1;
    }
    return out;
}

}  // namespace platform::mixer
