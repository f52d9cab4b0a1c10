#pragma once

#include <cstddef>

namespace platform::sdl {

// Memory of the textures' pixels, mapped from the system one block per texture, so that freeing a
// texture gives its memory back at once, a little at a time as textures go. Out of the heap they
// would otherwise share with everything else, a screen's worth of pictures comes back in one trim
// of the heap, long after, when the block above them is freed: 14 ms within one frame after the
// intro room. Only SDL's allocations made inside a Scope on the main thread are mapped so; the rest
// goes to SDL's usual allocator.
class PixelMemory {
  public:
    // Routes SDL's allocations through here (once, before the first texture is made).
    static void install();

    class Scope {
      public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Blocks mapped and not freed yet (for tests).
    static std::size_t mappedBlocks();
};

}  // namespace platform::sdl
