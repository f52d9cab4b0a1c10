#pragma once

#include <cstddef>
#include <memory>

#include "platform/Texture.h"
#include "platform/null/NullBackend.h"

// What a drawing backend holds decoded, on the null backend: each texture drawn in the last frame
// gets the pixels of its size, four bytes a pixel, when it has none yet, and keeps them until it is
// unloaded or goes. The texture cache's decoded byte count then follows as with real drawing.
namespace decode_on_draw {

struct Pixels : platform::Texture::Handle {
    explicit Pixels(std::size_t size) : size(size) {}
    std::size_t bytes() const override { return size; }
    std::size_t size;
};

inline std::size_t bytesOf(int w, int h) {
    return std::size_t(w) * std::size_t(h) * 4;
}

// Decodes what the last frame drew and was not decoded; calls seen(texture) for each.
template <class Seen>
void lastFrame(Seen seen) {
    for (const platform::Quad& quad : platform::null::currentRenderer()->lastFrame()) {
        platform::Texture* texture = quad.texture;
        if (!texture || texture->handle()) continue;
        seen(*texture);
        texture->setHandle(std::make_unique<Pixels>(bytesOf(texture->pixelsWide(), texture->pixelsHigh())));
    }
}

inline void lastFrame() {
    lastFrame([](const platform::Texture&) {});
}

}  // namespace decode_on_draw
