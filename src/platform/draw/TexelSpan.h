#pragma once

#include <cstdint>

namespace platform::draw {

// One axis of a copy: the frame pixels [start, start + length) show the source texels
// [texel, texel + texels), right to left when mirrored, each texel length / texels pixels wide.
struct TexelSpan {
    std::int64_t start = 0;
    std::int64_t length = 0;
    int texel = 0;
    int texels = 0;
    bool mirrored = false;

    // Keeps the part that shows in the pixels [0, limit), cut between whole texels. The cuts go where
    // a texel edge falls on a pixel edge, so that the pixels kept show what they showed before the
    // cut; when those edges are too far apart to bring the span near the frame, the cuts go to the
    // nearest pixel edge instead. With overhang, the part kept still reaches at least one pixel past
    // each edge of the frame the span crossed. When texels are wider than the frame, the part kept
    // is no wider than twice the frame. False when nothing shows.
    bool clipTo(std::int64_t limit, bool overhang = false);

  private:
    bool keepWideTexels(std::int64_t first, std::int64_t last, std::int64_t shownFrom, std::int64_t shownTo,
                        std::int64_t limit, bool overhang);
};

}  // namespace platform::draw
