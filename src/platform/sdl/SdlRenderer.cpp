#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/FileUtils.h"
#include "platform/Texture.h"
#include "platform/draw/FrameCorners.h"
#include "platform/draw/TexelSpan.h"
#include "platform/sdl/ImageLoader.h"
#include "platform/sdl/PixelMemory.h"
#include "platform/sdl/PixelScaler.h"

namespace platform::sdl {

struct RendererCore {
    std::shared_ptr<SDL_Window> window;  // window mode only; outlives the renderer made on it
    SDL_Surface* surface = nullptr;      // offscreen mode only
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;  // window mode: the frame, shown scaled in the window
    std::shared_ptr<ImageLoader> loader;
    int width = 0;
    int height = 0;
    float pixelsPerPoint = 1.f;
    float flipHeight = 0.f;
    // Frame pixels a picture pixel that pictures are resampled to when decoded: those of the pictures
    // that fill the frame's height (the screens' backgrounds), else those of a sprite at scale 1.
    PictureScale pictureScale;
    PictureScale frameFillerScale{0.0, 0.0};  // none until such a picture is drawn
    unsigned long decodes = 0;
    unsigned long decodesBeforeFrame = 0;
    std::vector<CopyRecord>* copyLog = nullptr;
    SdlRenderer::OverlayPainter overlay;
    // The quads of the frame being visited, drawn at its end.
    std::vector<Quad> pending;
    std::vector<std::pair<std::int64_t, std::int64_t>> opaqueSpans;  // reused by each frame
    // Textures let go of, freed a few at a time after the frames that follow: freeing the pixels of
    // a whole screen at once (the intro room's 166 frames) would take a frame's time by itself.
    struct Retired {
        SDL_Texture* texture;
        std::size_t bytes;
        unsigned long made;  // decode count when it was made
    };
    std::vector<Retired> retired;
    std::size_t retiredBytes = 0;

    void retire(SDL_Texture* texture, std::size_t bytes, unsigned long made) {
        retired.push_back({texture, bytes, made});
        retiredBytes += bytes;
    }
    // Frees retired textures for about `budgetMs` (at least one), the latest made first: their
    // pixels lie at the top of the heap, so the memory goes back to the system a little at a time;
    // freed in another order, a screen's worth would come back in one trim (15 ms).
    void freeRetired(double budgetMs) {
        if (retired.empty()) return;
        std::sort(retired.begin(), retired.end(),
                  [](const Retired& a, const Retired& b) { return a.made < b.made; });
        const Uint64 start = SDL_GetPerformanceCounter();
        const double ticks = budgetMs * double(SDL_GetPerformanceFrequency()) / 1000.0;
        bool first = true;
        while (!retired.empty() && (first || double(SDL_GetPerformanceCounter() - start) < ticks)) {
            SDL_DestroyTexture(retired.back().texture);
            retiredBytes -= retired.back().bytes;
            retired.pop_back();
            first = false;
        }
    }

    ~RendererCore() {
        // Destroying the renderer frees every texture made on it, the target included.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

namespace {

// Decoded pixels of one texture, tied to the renderer that made them. When that renderer is gone its
// textures were freed with it, so the handle only forgets the pointer.
struct SdlTextureHandle final : Texture::Handle {
    std::weak_ptr<RendererCore> owner;
    SDL_Texture* texture = nullptr;
    int width = 0;  // the texture's pixels: the picture's, resampled to the frame's scale
    int height = 0;
    int pictureWidth = 0;  // the picture's own pixels, which quads' source rectangles count
    int pictureHeight = 0;
    bool opaque = false;
    std::size_t size = 0;
    unsigned long made = 0;

    ~SdlTextureHandle() override {
        if (const auto core = owner.lock()) core->retire(texture, size, made);
    }
    std::size_t bytes() const override { return size; }
};

// Whether the handle's pixels were made by `core`: the same owner, compared without taking a
// reference (every quad asks, several times a frame).
bool madeBy(const SdlTextureHandle& handle, const std::shared_ptr<RendererCore>& core) {
    return !handle.owner.owner_before(core) && !core.owner_before(handle.owner);
}

void setError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}

// Frame pixels a picture pixel of a sprite at scale 1.
double unitScale(const RendererCore& core, const Texture& texture) {
    if (texture.pixelsWide() <= 0) return 0.0;
    return double(core.pixelsPerPoint) * double(texture.getContentSize().width) /
           double(texture.pixelsWide());
}

// Within 2 % of the scale of a sprite at scale 1: a layer fitted to the frame's width (a wide frame
// whose design area is not a whole number of points) scales its pictures by a little more.
bool nearUnitScale(double scale, double unit) {
    return unit > 0.0 && std::abs(scale / unit - 1.0) < 0.02;
}

// Pictures are resampled to the size they show at in the frame, so that most copies are not scaled:
// a frame then costs what its pixels cost, whatever the frame's size. Tells the loader that scale.
void followPictureScale(RendererCore& core, const Texture& texture) {
    const double unit = unitScale(core, texture);
    if (!(unit > 0.0)) return;
    PictureScale scale{unit, unit};
    if (nearUnitScale(core.frameFillerScale.x, unit) && nearUnitScale(core.frameFillerScale.y, unit))
        scale = core.frameFillerScale;
    if (scale == core.pictureScale) return;
    core.pictureScale = scale;
    core.loader->setScale(scale);
}

SdlTextureHandle* decode(const std::shared_ptr<RendererCore>& core, Texture& texture) {
    followPictureScale(*core, texture);
    const DecodedImage pixels = core->loader->take(FileUtils::getInstance().fullPathForAsset(texture.path()));
    if (!pixels) return nullptr;
    SDL_Texture* made = nullptr;
    {
        const PixelMemory::Scope ownMemory;
        made = SDL_CreateTextureFromSurface(core->renderer, pixels.surface.get());
    }
    if (!made) return nullptr;
    // Nearest sampling: animation strips sit frame against frame, and filtering would bleed the
    // neighbouring frame into the edges.
    SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
    auto handle = std::make_unique<SdlTextureHandle>();
    handle->owner = core;
    handle->texture = made;
    handle->width = pixels.width();
    handle->height = pixels.height();
    handle->pictureWidth = pixels.pictureWidth;
    handle->pictureHeight = pixels.pictureHeight;
    handle->opaque = pixels.opaque;
    handle->size = pixels.bytes();
    handle->made = core->decodes;
    SdlTextureHandle* raw = handle.get();
    texture.setHandle(std::move(handle));
    ++core->decodes;
    return raw;
}

// Time a frame spends freeing textures let go of.
constexpr double kFreeBudgetMs = 1.5;

using draw::FrameCorners;
using draw::snap;
using draw::texelOf;
using draw::TexelSpan;

// A source rectangle's side in picture pixels [from, from + size) as texels of the texture made of it:
// first texel and count.
std::pair<int, int> texelsOf(float from, float size, int picture, int texture) {
    const int first = texelOf(from);
    const int count = texelOf(size);
    if (picture == texture || picture <= 0) return {first, count};
    const int start = PixelScaler::edge(first, picture, texture);
    return {start, PixelScaler::edge(std::int64_t(first) + count, picture, texture) - start};
}

// Texels of the texture back to the picture's own pixels (for the copy log).
std::pair<int, int> pictureOf(int texel, int texels, int picture, int texture) {
    if (picture == texture || picture <= 0 || texels <= 0) return {texel, texels};
    const int first = PixelScaler::sourceOf(texel, picture, texture);
    return {first, PixelScaler::sourceOf(std::int64_t(texel) + texels - 1, picture, texture) + 1 - first};
}

}  // namespace

Viewport letterbox(int frameW, int frameH, int outW, int outH) {
    if (frameW <= 0 || frameH <= 0 || outW <= 0 || outH <= 0) return {0, 0, frameW, frameH};
    const double scale = std::min(double(outW) / frameW, double(outH) / frameH);
    const int w = std::max(1, int(std::lround(frameW * scale)));
    const int h = std::max(1, int(std::lround(frameH * scale)));
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int wPx, int hPx, std::string* error,
                                                          std::shared_ptr<ImageLoader> loader) {
    if (wPx <= 0 || hPx <= 0) {
        if (error) *error = "frame size must be positive";
        return nullptr;
    }
    auto core = std::make_shared<RendererCore>();
    core->surface = SDL_CreateRGBSurfaceWithFormat(0, wPx, hPx, 32, SDL_PIXELFORMAT_RGB888);
    if (!core->surface) {
        setError(error, "cannot make a memory surface");
        return nullptr;
    }
    core->renderer = SDL_CreateSoftwareRenderer(core->surface);
    if (!core->renderer) {
        setError(error, "cannot make the software renderer");
        return nullptr;
    }
    core->width = wPx;
    core->height = hPx;
    core->loader = loader ? std::move(loader) : std::make_shared<ImageLoader>();
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(core)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(std::shared_ptr<SDL_Window> window, int wPx,
                                                          int hPx, std::string* error,
                                                          std::shared_ptr<ImageLoader> loader,
                                                          const std::string& driver) {
    if (!window || wPx <= 0 || hPx <= 0) {
        if (error) *error = "no window or an empty frame";
        return nullptr;
    }
    auto core = std::make_shared<RendererCore>();
    core->window = std::move(window);
    if (!driver.empty()) {
        int index = -1;
        for (int i = 0; i < SDL_GetNumRenderDrivers() && index < 0; ++i) {
            SDL_RendererInfo info{};
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && driver == info.name) index = i;
        }
        if (index < 0) {
            if (error) *error = "SDL has no " + driver + " renderer";
            return nullptr;
        }
        // The software renderer draws into the window's surface; without this SDL would show that
        // surface through OpenGL, loading a GL driver the frame never needs.
        if (driver == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        core->renderer = SDL_CreateRenderer(core->window.get(), index, SDL_RENDERER_TARGETTEXTURE);
        if (!core->renderer) {
            setError(error, "cannot make the " + driver + " renderer for the window");
            return nullptr;
        }
    } else {
        core->renderer =
            SDL_CreateRenderer(core->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!core->renderer)
            core->renderer = SDL_CreateRenderer(core->window.get(), -1,
                                                SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!core->renderer) {
        setError(error, "cannot make a renderer for the window");
        return nullptr;
    }
    core->target =
        SDL_CreateTexture(core->renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, wPx, hPx);
    if (!core->target) {
        setError(error, "cannot make the frame texture");
        return nullptr;
    }
    // The frame is scaled to the window when it goes full screen: smooth that one.
    SDL_SetTextureScaleMode(core->target, SDL_ScaleModeLinear);
    core->width = wPx;
    core->height = hPx;
    core->loader = loader ? std::move(loader) : std::make_shared<ImageLoader>();
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(core)));
}

SdlRenderer::SdlRenderer(std::shared_ptr<RendererCore> core) : core_(std::move(core)) {
    PixelMemory::install();
}

SdlRenderer::~SdlRenderer() = default;

int SdlRenderer::frameWidth() const {
    return core_->width;
}
int SdlRenderer::frameHeight() const {
    return core_->height;
}
unsigned long SdlRenderer::decodes() const {
    return core_->decodes;
}
std::size_t SdlRenderer::retiredBytes() const {
    return core_->retiredBytes;
}
ImageLoader& SdlRenderer::loader() const {
    return *core_->loader;
}
std::string SdlRenderer::driverName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(core_->renderer, &info) != 0 || !info.name) return "";
    return info.name;
}
void SdlRenderer::setCopyLog(std::vector<CopyRecord>* log) {
    core_->copyLog = log;
}

Viewport SdlRenderer::viewport() const {
    if (!core_->window) return {0, 0, core_->width, core_->height};
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(core_->renderer, &outW, &outH);
    return letterbox(core_->width, core_->height, outW, outH);
}

void SdlRenderer::beginFrame(Size windowPoints, float pixelsPerPoint) {
    core_->pixelsPerPoint = pixelsPerPoint;
    core_->flipHeight = windowPoints.height * pixelsPerPoint;
    if (core_->target) SDL_SetRenderTarget(core_->renderer, core_->target);
    if (core_->copyLog) core_->copyLog->clear();
    core_->decodesBeforeFrame = core_->decodes;
    core_->pending.clear();
}

void SdlRenderer::drawQuad(const Quad& quad) {
    if (quad.texture && quad.opacity != 0) core_->pending.push_back(quad);
}

namespace {

FrameCorners frameCorners(const RendererCore& core, const Quad& quad) {
    return draw::frameCorners(quad, core.pixelsPerPoint, core.flipHeight);
}

// A picture filling the frame's height at about the scale of a sprite at scale 1 sets the scale
// pictures are resampled to: the screens' backgrounds, which cost the most, are then plain copies.
// Changes below a thousandth are ignored, so that float noise does not decode pictures again.
void noteFrameFiller(RendererCore& core, const Quad& quad) {
    const FrameCorners corners = frameCorners(core, quad);
    const Vec2* px = corners.px;
    const Rect& src = quad.sourcePixels;
    if (!corners.upright() || src.size.width < 1.f || src.size.height < 1.f) return;
    if (snap(std::min(px[0].y, px[3].y)) > 0 || snap(std::max(px[0].y, px[3].y)) < core.height) return;
    const double unit = unitScale(core, *quad.texture);
    const double x = std::abs(double(px[1].x) - double(px[0].x)) / double(src.size.width);
    const double y = std::abs(double(px[3].y) - double(px[0].y)) / double(src.size.height);
    if (!nearUnitScale(x, unit) || !nearUnitScale(y, unit)) return;
    const PictureScale& known = core.frameFillerScale;
    if (std::abs(x - known.x) < 1e-3 * unit && std::abs(y - known.y) < 1e-3 * unit) return;
    core.frameFillerScale = {x, y};
}

// The texture's pixels made for this renderer: decoded now (or taken from the loader) unless they
// are already; null when the picture cannot be decoded.
SdlTextureHandle* decoded(const std::shared_ptr<RendererCore>& core, Texture& texture,
                          bool* decodedNow = nullptr) {
    auto* handle = dynamic_cast<SdlTextureHandle*>(texture.handle());
    if (handle && !madeBy(*handle, core)) {
        // Decoded by another renderer (a backend replaced since): decode again for this one.
        texture.unload();
        handle = nullptr;
    }
    if (decodedNow) *decodedNow = !handle;
    if (handle || texture.decodeFailed()) return handle;
    handle = decode(core, texture);
    if (!handle) texture.setDecodeFailed(true);
    return handle;
}

}  // namespace

bool SdlRenderer::opaqueSpansCoverFrame(std::size_t first) const {
    std::vector<std::pair<std::int64_t, std::int64_t>>& spans = core_->opaqueSpans;
    spans.clear();
    for (std::size_t i = first; i < core_->pending.size(); ++i) {
        const Quad& quad = core_->pending[i];
        if (quad.opacity != 255) continue;
        const auto* handle = dynamic_cast<const SdlTextureHandle*>(quad.texture->handle());
        if (!handle || !handle->opaque || !madeBy(*handle, core_)) continue;
        const FrameCorners corners = frameCorners(*core_, quad);
        const Vec2* px = corners.px;
        const Rect& src = quad.sourcePixels;
        if (!corners.upright() || src.size.width < 1.f || src.size.height < 1.f) continue;
        // The same edges as the copy's.
        if (snap(std::min(px[0].y, px[3].y)) > 0 || snap(std::max(px[0].y, px[3].y)) < core_->height)
            continue;
        spans.emplace_back(snap(std::min(px[0].x, px[1].x)), snap(std::max(px[0].x, px[1].x)));
    }
    std::sort(spans.begin(), spans.end());
    std::int64_t covered = 0;
    for (const auto& [from, to] : spans) {
        if (from > covered) break;
        covered = std::max(covered, to);
    }
    return covered >= core_->width;
}

bool SdlRenderer::coversFrame(const Quad& quad) const {
    if (quad.opacity != 255) return false;
    const auto* handle = dynamic_cast<const SdlTextureHandle*>(quad.texture->handle());
    if (!handle || !handle->opaque || !madeBy(*handle, core_)) return false;
    return draw::fillsFrame(frameCorners(*core_, quad), quad.sourcePixels, core_->width, core_->height);
}

void SdlRenderer::paintQuad(const Quad& quad) {
    Texture* texture = quad.texture;
    bool decodedNow = false;
    SdlTextureHandle* handle = decoded(core_, *texture, &decodedNow);
    if (!handle) return;

    const FrameCorners corners = frameCorners(*core_, quad);
    const Vec2* px = corners.px;
    const Rect& src = quad.sourcePixels;

    // An upright quad goes as a plain copy, which samples each pixel exactly, where triangles would
    // smear the texel grid.
    if (corners.upright()) {
        // Edges snapped to whole pixels, as a GPU's pixel-centre rule would place them: a float rectangle
        // would be truncated by the software renderer, so an edge a hair above 0 would start at -1.
        const std::int64_t left = snap(std::min(px[0].x, px[1].x));
        const std::int64_t right = snap(std::max(px[0].x, px[1].x));
        const std::int64_t top = snap(std::min(px[0].y, px[3].y));
        const std::int64_t bottom = snap(std::max(px[0].y, px[3].y));
        const auto [texelX, texelsX] =
            texelsOf(src.origin.x, src.size.width, handle->pictureWidth, handle->width);
        const auto [texelY, texelsY] =
            texelsOf(src.origin.y, src.size.height, handle->pictureHeight, handle->height);
        TexelSpan across{left, right - left, texelX, texelsX, px[1].x < px[0].x};
        TexelSpan down{top, bottom - top, texelY, texelsY, px[3].y > px[0].y};
        // An opaque picture at full opacity covers what is under it: a plain copy, many times faster
        // than blending, with the same pixels.
        const bool blend = !(handle->opaque && quad.opacity == 255);
        // SDL's software renderer blends a scaled copy that hangs off its target through a temporary
        // surface, and one inside it directly, rounding differently by one: a blended scaled copy
        // that hung off the frame is clipped so that it still does, and keeps its pixels.
        const bool scaled = across.length != across.texels || down.length != down.texels;
        if (!across.clipTo(core_->width, scaled && blend) || !down.clipTo(core_->height, scaled && blend))
            return;
        const SDL_Rect from{across.texel, down.texel, across.texels, down.texels};
        const SDL_Rect to{int(across.start), int(down.start), int(across.length), int(down.length)};
        const int flip =
            (across.mirrored ? SDL_FLIP_HORIZONTAL : 0) | (down.mirrored ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureBlendMode(handle->texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(handle->texture, quad.opacity);
        if (flip)
            SDL_RenderCopyEx(core_->renderer, handle->texture, &from, &to, 0.0, nullptr,
                             SDL_RendererFlip(flip));
        else
            SDL_RenderCopy(core_->renderer, handle->texture, &from, &to);
        if (core_->copyLog) {
            const auto [pictureX, pictureW] = pictureOf(from.x, from.w, handle->pictureWidth, handle->width);
            const auto [pictureY, pictureH] =
                pictureOf(from.y, from.h, handle->pictureHeight, handle->height);
            core_->copyLog->push_back(CopyRecord{texture->path(),
                                                 {from.x, from.y, from.w, from.h},
                                                 {pictureX, pictureY, pictureW, pictureH},
                                                 {to.x, to.y, to.w, to.h},
                                                 flip,
                                                 quad.opacity,
                                                 blend,
                                                 decodedNow});
        }
        return;
    }

    // Anything else (never made by the engine today) goes as two triangles, unless wholly outside.
    float minX = px[0].x, maxX = px[0].x, minY = px[0].y, maxY = px[0].y;
    for (const Vec2& p : corners.px) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (!(maxX > 0.f && maxY > 0.f && minX < float(core_->width) && minY < float(core_->height))) return;
    const float u0 = src.origin.x / float(handle->pictureWidth);
    const float v0 = src.origin.y / float(handle->pictureHeight);
    const float u1 = (src.origin.x + src.size.width) / float(handle->pictureWidth);
    const float v1 = (src.origin.y + src.size.height) / float(handle->pictureHeight);
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    const SDL_Color colour{255, 255, 255, quad.opacity};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {{px[i].x, px[i].y}, colour, uv[i]};
    SDL_SetTextureBlendMode(handle->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(handle->texture, 255);
    static const int indices[6] = {0, 1, 3, 1, 2, 3};
    SDL_RenderGeometry(core_->renderer, handle->texture, vertices, 4, indices, 6);
}

void SdlRenderer::setOverlayPainter(OverlayPainter painter) {
    core_->overlay = std::move(painter);
}

void SdlRenderer::fillRect(int x, int y, int w, int h, Colour colour, std::uint8_t alpha) {
    // Clipped here, in whole pixels, so that huge rectangles never reach SDL's arithmetic.
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = int(std::min<long long>((long long)x + w, core_->width));
    const int bottom = int(std::min<long long>((long long)y + h, core_->height));
    if (right <= left || bottom <= top || alpha == 0) return;
    SDL_SetRenderDrawBlendMode(core_->renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(core_->renderer, colour.r, colour.g, colour.b, alpha);
    const SDL_Rect r{left, top, right - left, bottom - top};
    SDL_RenderFillRect(core_->renderer, &r);
}

void SdlRenderer::endFrame() {
    std::size_t first = core_->pending.size();
    while (first > 0 && !coversFrame(core_->pending[first - 1])) --first;
    if (first > 0) --first;
    // What the cover hides is still made ready, as a drawn picture would be: the frame that shows it
    // then only draws.
    for (const Quad& quad : core_->pending) noteFrameFiller(*core_, quad);
    for (std::size_t i = 0; i < first; ++i) decoded(core_, *core_->pending[i].texture);
    // The frame starts black, unless opaque pictures drawn over it hide every pixel of it.
    if (!opaqueSpansCoverFrame(first)) {
        SDL_SetRenderDrawBlendMode(core_->renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(core_->renderer, 0, 0, 0, 255);
        SDL_RenderClear(core_->renderer);
    }
    for (std::size_t i = first; i < core_->pending.size(); ++i) paintQuad(core_->pending[i]);
    core_->pending.clear();
    if (core_->overlay) core_->overlay(*this);
    if (!core_->target) {
        SDL_RenderFlush(core_->renderer);
        freeRetiredAfterFrame();
        return;
    }
    SDL_SetRenderTarget(core_->renderer, nullptr);
    SDL_SetRenderDrawColor(core_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(core_->renderer);
    const Viewport vp = viewport();
    const SDL_Rect dest{vp.x, vp.y, vp.w, vp.h};
    SDL_RenderCopy(core_->renderer, core_->target, nullptr, &dest);
    SDL_RenderPresent(core_->renderer);
    freeRetiredAfterFrame();
}

void SdlRenderer::freeRetiredAfterFrame() {
    // A frame that made textures (a screen change) has spent its time already: what was let go of
    // waits for the frames after it.
    if (core_->decodes == core_->decodesBeforeFrame) core_->freeRetired(kFreeBudgetMs);
}

bool SdlRenderer::saveScreenshot(const std::string& file) {
    if (!core_->target) {
        SDL_RenderFlush(core_->renderer);
        return IMG_SavePNG(core_->surface, file.c_str()) == 0;
    }
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, core_->width, core_->height, 32, SDL_PIXELFORMAT_RGB888);
    if (!shot) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(core_->renderer);
    SDL_SetRenderTarget(core_->renderer, core_->target);
    const bool read = SDL_RenderReadPixels(core_->renderer, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels,
                                           shot->pitch) == 0;
    SDL_SetRenderTarget(core_->renderer, previous);
    const bool saved = read && IMG_SavePNG(shot, file.c_str()) == 0;
    SDL_FreeSurface(shot);
    return saved;
}

}  // namespace platform::sdl
