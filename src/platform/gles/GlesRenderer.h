#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace platform::gles {

struct GlesCore;
class PictureLoader;

// Where the frame goes. By default it is drawn straight into the framebuffer bound when the
// renderer is made (a phone's surface, a pbuffer), filling its viewport. A window shows it
// through a texture of the frame's size, scaled to fit the window's drawable size and presented.
struct GlesOutput {
    bool throughFrameTexture = false;
    // The window's drawable size in pixels (throughFrameTexture only).
    std::function<void(int& w, int& h)> drawableSize;
    // Shows the frame (a buffer swap), after it is drawn.
    std::function<void()> present;
};

// Draws quads with OpenGL ES 2.0 into the context current on the calling thread, which every call
// must be made on. Quad corners arrive in window design points, origin bottom-left, y up, and are
// mapped to frame pixels with the pixels-per-point of beginFrame, y growing downward, as the SDL
// renderer maps them, and drawn with the same rules: each upright quad is clipped to the frame on
// texel boundaries first (a picture scaled far past the frame costs only what shows), mirrored
// quads sample their texels mirrored, opaque pictures at full opacity are drawn without blending,
// the rest with SDL's blend (colour: source alpha over one minus source alpha; alpha: one over one
// minus source alpha) and the quad's opacity multiplied into the picture's alpha, with nearest
// sampling. A frame's quads are drawn at its end, from the last one that fills the frame with an
// opaque picture; what lies under it is only made ready. Pictures become textures the first time
// they are drawn (from the loader's pixels, decoded ahead or there and then); one that cannot be
// decoded, or is larger than the context's largest texture, draws nothing and is not tried again.
class GlesRenderer : public Renderer {
  public:
    using Output = GlesOutput;

    // A renderer of a wPx x hPx frame on the current context; null, with *error, when its GLES 2
    // shaders cannot be made there. With no context current yet, they are made at the first frame
    // drawn with one (and nothing is drawn before). Pixels come from `loader`.
    static std::unique_ptr<GlesRenderer> create(int wPx, int hPx, std::shared_ptr<PictureLoader> loader,
                                                std::string* error = nullptr, Output output = {});
    ~GlesRenderer() override;

    // The context was lost and another one is current now, for a wPx x hPx frame: every object of
    // the lost one is forgotten without being deleted (it went with its context), and is made again
    // on the new one as it is needed: shaders and buffers at the next frame, textures from their
    // pictures when next drawn.
    void contextRecreated(int wPx, int hPx);
    // The frame is wPx x hPx pixels from the next frame on, on the same context.
    void setFrameSize(int wPx, int hPx);

    void beginFrame(Size windowPoints, float pixelsPerPoint) override;
    void drawQuad(const Quad& quad) override;
    void endFrame() override;
    // Writes the last frame as an RGB PNG (libpng).
    bool saveScreenshot(const std::string& file) override;
    // The last frame's pixels, RGBA rows from the top; false when they cannot be read.
    bool readFrame(std::vector<unsigned char>& rgba) const;

    // A picture of the frame's size laid over every frame after the scene and before the frame is
    // shown (so it is in the frame's screenshot too), blended as a picture is. The painter answers
    // whether to draw it this frame; when it does, it has filled `rgba` with width x height pixels
    // (the frame's), RGBA rows from the top, colours not premultiplied. `rgba` holds what it left
    // there the frame before. An empty painter draws nothing.
    using OverlayPainter = std::function<bool(std::vector<std::uint8_t>& rgba, int width, int height)>;
    void setOverlayPainter(OverlayPainter painter);

    int frameWidth() const;
    int frameHeight() const;
    // Pictures made into textures since creation.
    unsigned long uploads() const;
    // Textures alive on the current context.
    std::size_t liveTextures() const;
    // Draw calls of the last frame.
    unsigned long drawCalls() const;
    PictureLoader& loader() const;

  private:
    explicit GlesRenderer(std::shared_ptr<GlesCore> core);
    std::shared_ptr<GlesCore> core_;
};

}  // namespace platform::gles
