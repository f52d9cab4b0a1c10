#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace platform {

class Texture;

struct ImageSize {
    int width = 0;
    int height = 0;
};

// Where pictures come from: the size of a path without decoding it, and its pixels when drawn.
class ImageSource {
  public:
    virtual ~ImageSource() = default;
    // Pixel size of the picture at a path relative to the asset root; nothing when it is missing,
    // unreadable or not a sane PNG or JPEG.
    virtual std::optional<ImageSize> probe(const std::string& path) = 0;
    // The pictures likely to be drawn next, most wanted first: a drawing backend may decode them
    // ahead, off the frame. The list replaces the one given before; addPrefetch adds to it.
    // What is drawn, and whether a picture exists, never depends on it. By default nothing happens.
    virtual void prefetch(const std::vector<std::string>& paths) { (void)paths; }
    virtual void addPrefetch(const std::string& path) { (void)path; }
    // The pictures that failed to decode since the last call (a sane header, pixels the decoder
    // refused), as paths relative to the asset root, each once. Asked on the game's thread; a drawing
    // backend records them on whichever thread decoded. None by default.
    virtual std::vector<std::string> takeDecodeFailures() { return {}; }
};

// One textured quad: the texture's sub-rectangle in pixels (origin top-left of the image) mapped
// onto the parallelogram given by the transform of the unit square, in window design points.
struct Quad {
    Texture* texture = nullptr;
    Rect sourcePixels;
    Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left in window design points
    std::uint8_t opacity = 255;
};

// Draws a visited scene into a window or a memory surface.
class Renderer {
  public:
    virtual ~Renderer() = default;
    // Called by the director around each frame's visit.
    virtual void beginFrame(Size windowPoints, float pixelsPerPoint) {
        (void)windowPoints;
        (void)pixelsPerPoint;
    }
    virtual void drawQuad(const Quad& quad) = 0;
    virtual void endFrame() {}
    // Writes what the last frame showed as PNG; false when this renderer keeps no pixels.
    virtual bool saveScreenshot(const std::string& file) {
        (void)file;
        return false;
    }
};

// The two audio channels: one music stream and fire-and-forget effects.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float getMusicVolume() = 0;
    virtual void playEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void shutdown() = 0;
};

// What a main() hands to the director.
struct Backend {
    std::unique_ptr<ImageSource> images;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioDevice> audio;
};

}  // namespace platform
