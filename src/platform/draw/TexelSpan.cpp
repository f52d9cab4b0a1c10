#include "platform/draw/TexelSpan.h"

#include <algorithm>
#include <numeric>

namespace platform::draw {

bool TexelSpan::keepWideTexels(std::int64_t first, std::int64_t last, std::int64_t shownFrom,
                               std::int64_t shownTo, std::int64_t limit, bool overhang) {
    // Each texel is wider than the frame, so one or two of them show: a single texel fills any
    // rectangle, and two fill one split in the middle at the pixel where the second starts.
    const std::int64_t n = texels;
    const std::int64_t pad = overhang ? 1 : 0;
    std::int64_t from = start + shownFrom - (start < 0 ? pad : 0);
    std::int64_t to = start + shownTo + (start + length > limit ? pad : 0);
    if (last - first > 1) {
        const std::int64_t edge = start + ((first + 1) * length + n - 1) / n;
        const std::int64_t half = std::max(edge - from, to - edge);
        from = edge - half;
        to = edge + half;
    }
    const int kept = int(last - first);
    texel = mirrored ? texel + texels - int(first) - kept : texel + int(first);
    texels = kept;
    start = from;
    length = to - from;
    return kept > 0 && length > 0;
}

bool TexelSpan::clipTo(std::int64_t limit, bool overhang) {
    if (length <= 0 || texels <= 0 || limit <= 0) return false;
    const std::int64_t end = start + length;
    if (end <= 0 || start >= limit) return false;
    if (start >= 0 && end <= limit) return true;

    // Pixel offsets within the span of what shows, and the texels (in drawing order) covering them.
    const std::int64_t n = texels;
    const std::int64_t shownFrom = std::max<std::int64_t>(start, 0) - start;
    const std::int64_t shownTo = std::min(end, limit) - start;
    const std::int64_t first = shownFrom * n / length;
    const std::int64_t last = (shownTo * n + length - 1) / length;
    if (length > n * limit) return keepWideTexels(first, last, shownFrom, shownTo, limit, overhang);
    // Texel edge k lies on pixel k * length / texels, a whole pixel for every multiple of `unit`.
    std::int64_t unit = n / std::gcd(n, length);
    std::int64_t from = first / unit * unit;
    std::int64_t to = std::min(n, (last + unit - 1) / unit * unit);
    bool exact = true;
    if ((to - from) * length / n > 2 * limit + 2 * (length / n + 1)) {
        // Whole-pixel edges too sparse to bring the span near the frame (a picture scaled by an odd
        // factor far past it): cut at the nearest pixel edge of any texel edge instead.
        unit = 1;
        from = first;
        to = last;
        exact = false;
    }
    auto pixelOf = [&](std::int64_t k) { return exact ? k * length / n : (k * length + n / 2) / n; };
    if (overhang) {
        if (start < 0 && start + pixelOf(from) >= 0) from = std::max<std::int64_t>(0, from - unit);
        if (end > limit && start + pixelOf(to) <= limit) to = std::min(n, to + unit);
    }
    const std::int64_t pixelFrom = pixelOf(from);
    const std::int64_t pixelTo = pixelOf(to);
    if (to <= from || pixelTo <= pixelFrom) return false;
    texel = mirrored ? texel + texels - int(to) : texel + int(from);
    texels = int(to - from);
    start += pixelFrom;
    length = pixelTo - pixelFrom;
    return true;
}

}  // namespace platform::draw
