#pragma once

#include <memory>
#include <string>

#include "platform/Backend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform::sdl {

struct RendererCore;

// Where a frame is shown in a larger output: the centred rectangle that keeps its aspect ratio.
struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
};
Viewport letterbox(int frameW, int frameH, int outW, int outH);

// Draws quads with SDL_RenderGeometry into a frame buffer of fixed pixel size: either a memory
// surface (SDL's software renderer, no display needed) or a render target that is shown in a window,
// scaled to fit it. Quad corners arrive in window design points, origin bottom-left, y up; they are
// mapped to pixels with the pixels-per-point of beginFrame and flipped so that y grows downward.
// Pictures are decoded with SDL_image the first time they are drawn and kept in the texture's handle.
// A picture that cannot be decoded draws nothing and is not tried again until the texture is unloaded.
class SdlRenderer : public Renderer {
  public:
    // A memory surface of wPx x hPx pixels drawn by the software renderer; null when SDL cannot make
    // one (sizes below 1 pixel, out of memory).
    static std::unique_ptr<SdlRenderer> createOffscreen(int wPx, int hPx, std::string* error = nullptr);
    // Draws into a frame of wPx x hPx pixels and presents it in the window at the end of each frame.
    // The window must outlive the renderer's use; it is kept alive by the shared pointer.
    static std::unique_ptr<SdlRenderer> createForWindow(std::shared_ptr<SDL_Window> window, int wPx, int hPx,
                                                        std::string* error = nullptr);
    ~SdlRenderer() override;

    void beginFrame(Size windowPoints, float pixelsPerPoint) override;
    void drawQuad(const Quad& quad) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& file) override;

    int frameWidth() const;
    int frameHeight() const;
    // Pictures decoded since creation (each texture once until it is unloaded).
    unsigned long decodes() const;
    // Where the frame is shown in the window's drawable area; offscreen renderers answer the frame.
    Viewport viewport() const;

  private:
    explicit SdlRenderer(std::shared_ptr<RendererCore> core);
    std::shared_ptr<RendererCore> core_;
};

}  // namespace platform::sdl
