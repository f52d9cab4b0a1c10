#pragma once

#include <cstdint>

#include "platform/Types.h"

// How a firefly moves and glows: it drifts at a velocity chosen anew after a random number of frames
// (steered back inwards when it has strayed near an edge), and its glow rises and falls over a cycle
// of random length. Shared by the collectable and the decorative fireflies.
struct FireflyDrift {
    // The area a firefly is steered back into, in design points.
    static constexpr float MIN_X = 32.f;
    static constexpr float MAX_X = 288.f;
    static constexpr float MIN_Y = 24.f;
    static constexpr float MAX_Y = 216.f;

    // Top-left corner of the firefly's picture (y down).
    platform::Vec2 position;
    int driftFrames = 0;
    int glowFrames = 0;
    int driftLimit = 0;
    int glowHalf = 60;
    float vx = 0.f;
    float vy = 0.f;

    // Starts drifting from `start`: counters at 0, random limits, a velocity steered from there.
    void startDrift(platform::Vec2 start);
    // One frame of drift; returns the glow's opacity for this frame.
    std::uint8_t stepDrift();

    // A velocity component for coordinate c kept between lo and hi: inwards when outside, else
    // anything from -0.5 to 0.49 points a frame.
    static float steer(float c, float lo, float hi);
    // Frames until the next change of velocity: 0..179.
    static int randomDriftLimit();
    // Half a glow cycle: 60..239 frames.
    static int randomGlowHalf();
    // The glow n frames into a cycle of 2h frames: rising over h frames, falling over h.
    static std::uint8_t glowOpacity(int n, int h);
};
