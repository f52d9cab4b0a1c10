/*
 * Moves a firefly by a random walk with two independent timers, one for velocity and one for glow.
 * startDrift sets both up, and each stepDrift advances them, renews whichever has run out, then
 * moves and returns the opacity.
 */
#include "actors/FireflyDrift.h"

#include <cstdlib>

#include "shared/Placement.h"

float FireflyDrift::steer(float c, float lo, float hi) {
    // Outside the range the speed is 0 to 0.495 inwards; a coordinate exactly on lo or hi counts
    // as inside.
    if (c < lo) return static_cast<float>(lrand48() % 100) / 200.f;
    if (c > hi) return -(static_cast<float>(lrand48() % 100) / 200.f);
    return static_cast<float>(lrand48() % 100) / 100.f - 0.5f;
}

int FireflyDrift::randomDriftLimit() {
    return static_cast<int>(lrand48() % 180);
}

int FireflyDrift::randomGlowHalf() {
    return 60 + static_cast<int>(lrand48() % 180);
}

std::uint8_t FireflyDrift::glowOpacity(int n, int h) {
    const float half = static_cast<float>(h);
    float glow = 0.f;
    // With h = 60, frames 30 and 90 both give half glow, 127 after truncation. h must not be 0;
    // randomGlowHalf gives at least 60.
    if (n <= h)
        glow = 255.f * placement::smoothStepLinear(0.f, 1.f, static_cast<float>(n) / half);
    else
        glow = 255.f * (1.f - placement::smoothStepLinear(0.f, 1.f, static_cast<float>(n - h) / half));
    return static_cast<std::uint8_t>(static_cast<int>(glow));
}

void FireflyDrift::startDrift(platform::Vec2 start) {
    position = start;
    driftFrames = 0;
    glowFrames = 0;
    driftLimit = randomDriftLimit();
    glowHalf = randomGlowHalf();
    vx = steer(position.x, MIN_X, MAX_X);
    vy = steer(position.y, MIN_Y, MAX_Y);
}

std::uint8_t FireflyDrift::stepDrift() {
    driftFrames += 1;
    glowFrames += 1;
    if (glowFrames > 2 * glowHalf) {
        // The cycle restarts where the glow is dark, so a new length causes no jump in brightness.
        glowFrames = 0;
        glowHalf = randomGlowHalf();
    }
    // Steering happens only here, so between changes a firefly can drift outside the area: 180
    // frames at 0.5 is 90 points.
    if (driftFrames > driftLimit) {
        driftFrames = 0;
        driftLimit = randomDriftLimit();
        vx = steer(position.x, MIN_X, MAX_X);
        vy = steer(position.y, MIN_Y, MAX_Y);
    }
    position.x += vx;
    position.y += vy;
    return glowOpacity(glowFrames, glowHalf);
}
