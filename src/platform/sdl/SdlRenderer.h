#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform::sdl {

struct RendererCore;
class ImageLoader;

// Where a frame is shown in a larger output: the centred rectangle that keeps its aspect ratio.
struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
};
Viewport letterbox(int frameW, int frameH, int outW, int outH);

// One copy handed to SDL, as the benchmarks replay it in a plain SDL program.
struct CopyRecord {
    std::string path;  // the picture's asset path
    int from[4];       // source rectangle x, y, w, h in texture pixels, as handed to SDL
    int picture[4];    // the same in the picture's own pixels (its file's)
    int to[4];         // destination rectangle in frame pixels
    int flip;          // SDL_RendererFlip bits
    unsigned char alpha;
    bool blend;    // drawn with SDL_BLENDMODE_BLEND (else SDL_BLENDMODE_NONE)
    bool decoded;  // the picture was decoded for this copy (its first since it was loaded)
};

// A colour drawn over the frame.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
};

// Draws quads into a frame buffer of fixed pixel size: either a memory surface (SDL's software
// renderer, no display needed) or a render target that is shown in a window, scaled to fit it. Quad
// corners arrive in window design points, origin bottom-left, y up; they are mapped to pixels with the
// pixels-per-point of beginFrame and flipped so that y grows downward. Each quad is clipped to the
// frame on texel boundaries before SDL sees it, so a picture scaled far past the frame costs only
// what shows. Opaque pictures drawn at full opacity are copied without blending. The frame is
// cleared to black, unless opaque pictures filling its height cover it side by side. A frame's quads are
// handed to SDL at its end, from the last one that covers the whole frame with an opaque picture
// (the fade's black at its darkest): what lies under it would not change a pixel, and is only
// decoded, as a drawn picture would be.
// Pictures are decoded the first time they are drawn (or ahead, by the image loader, when the game
// said it would draw them) and kept in the texture's handle, resampled (nearest neighbour) to the
// size they show at in the frame at a sprite scale of 1: the frame's pixels a design point over the
// pack's pixels a design point. A picture drawn at that scale is then an unscaled copy, whatever the
// frame's size; one drawn scaled by its sprite is scaled from the resampled texture. A picture that
// cannot be decoded draws nothing and is not tried again. A renderer made for another frame size
// decodes and resamples its own textures.
class SdlRenderer : public Renderer {
  public:
    // A memory surface of wPx x hPx pixels drawn by the software renderer; null when SDL cannot make
    // one (sizes below 1 pixel, out of memory). Pixels come from the loader given, else from its own.
    static std::unique_ptr<SdlRenderer> createOffscreen(int wPx, int hPx, std::string* error = nullptr,
                                                        std::shared_ptr<ImageLoader> loader = nullptr);
    // Draws into a frame of wPx x hPx pixels and presents it in the window at the end of each frame,
    // with SDL's render driver of that name ("software", "opengl", ...), or when the name is empty
    // the first accelerated renderer SDL has for the window, else its software renderer. The
    // software one presents through the window's own surface (X shared memory), not through OpenGL.
    // The window must outlive the renderer's use; it is kept alive by the shared pointer.
    static std::unique_ptr<SdlRenderer> createForWindow(std::shared_ptr<SDL_Window> window, int wPx, int hPx,
                                                        std::string* error = nullptr,
                                                        std::shared_ptr<ImageLoader> loader = nullptr,
                                                        const std::string& driver = "");
    ~SdlRenderer() override;

    void beginFrame(Size windowPoints, float pixelsPerPoint) override;
    void drawQuad(const Quad& quad) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& file) override;

    int frameWidth() const;
    int frameHeight() const;
    // Pictures decoded since creation (each texture once until it is unloaded), ahead or on first draw.
    unsigned long decodes() const;
    // Bytes of the textures let go of and not freed yet: a few are freed after each frame.
    std::size_t retiredBytes() const;
    // Where the pixels come from; pictures decoded ahead wait there until drawn.
    ImageLoader& loader() const;
    // The SDL renderer's name ("software", "opengl", ...).
    std::string driverName() const;
    // Records every copy handed to SDL into *log (cleared at each frame's start); null stops.
    void setCopyLog(std::vector<CopyRecord>* log);
    // Where the frame is shown in the window's drawable area; offscreen renderers answer the frame.
    Viewport viewport() const;

    // Called at the end of every frame, after the scene and before the frame is shown (so what it
    // draws is in the frame's screenshot too), to draw over the frame with the calls below. An empty
    // one draws nothing.
    using OverlayPainter = std::function<void(SdlRenderer&)>;
    void setOverlayPainter(OverlayPainter painter);
    // Drawing over the frame, in frame pixels (origin top-left, y down), clipped to the frame. A
    // rectangle x, y, w, h covers the pixels x .. x + w - 1 and y .. y + h - 1.
    void fillRect(int x, int y, int w, int h, Colour colour, std::uint8_t alpha = 255);

  private:
    void paintQuad(const Quad& quad);
    // The quad fills the frame with an opaque picture already decoded here.
    bool coversFrame(const Quad& quad) const;
    // The opaque pictures already decoded here among the quads from `first` on that fill the frame's
    // height fill its width too, side by side (a background between two bands): no pixel of the
    // frame's black would show.
    bool opaqueSpansCoverFrame(std::size_t first) const;
    void freeRetiredAfterFrame();
    explicit SdlRenderer(std::shared_ptr<RendererCore> core);
    std::shared_ptr<RendererCore> core_;
};

}  // namespace platform::sdl
