/*
 * Collects a frame's quads between beginFrame and endFrame, then turns them into one vertex buffer
 * and a draw call for each run of neighbours with the same texture and blending. GL names and
 * frame state sit in one shared core; texture handles refer to it weakly and carry a generation
 * number that tells whether their name still exists. GL objects are made on demand, so a lost
 * context or a new frame size only drops them and the next endFrame makes them again. With
 * throughFrameTexture the scene goes into a texture first and is then scaled into the output
 * framebuffer.
 */
#include "platform/gles/GlesRenderer.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "platform/FileUtils.h"
#include "platform/Texture.h"
#include "platform/draw/FrameCorners.h"
#include "platform/gles/PictureLoader.h"

namespace platform::gles {

namespace {

// One vertex: frame pixel position, texture coordinate, opacity 0..1.
struct Vertex {
    // Five packed floats, 20 bytes: bindVertices counts on the offsets 0, 8 and 16, so a change of
    // order or type here must be made there too.
    float x, y, u, v, alpha;
};

// Turns frame pixels, y down, into clip space, y up: in an 800 x 600 frame x 0 becomes -1 and 800
// becomes 1, while y 0 becomes 1 and 600 becomes -1.
const char* const kVertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUv;
attribute float aAlpha;
uniform vec2 uFrame;
varying vec2 vUv;
varying float vAlpha;
void main() {
    vUv = aUv;
    vAlpha = aAlpha;
    gl_Position = vec4(aPos.x * 2.0 / uFrame.x - 1.0, 1.0 - aPos.y * 2.0 / uFrame.y, 0.0, 1.0);
}
)";

// High precision where the fragment shader has it: texture coordinates of a 4096-texel picture
// need more than mediump's 10 bits.
const char* const kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec2 vUv;
varying float vAlpha;
void main() {
    vec4 c = texture2D(uTexture, vUv);
    gl_FragColor = vec4(c.rgb, c.a * vAlpha);
}
)";

// Gives 0 on failure, with the start of the compiler's log in *error. The failed shader is already
// deleted then, so the caller owns only a nonzero result.
GLuint compile(GLenum kind, const char* source, std::string* error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[512] = {0};
    glGetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
    if (error) *error = std::string("shader: ") + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

// State of one renderer, which holds it by shared_ptr while texture handles only watch it. Its
// destructor calls GL, so the context must still be current when the renderer goes.
struct GlesCore {
    std::shared_ptr<PictureLoader> loader;
    GlesRenderer::Output output;
    int width = 0;
    int height = 0;
    float pixelsPerPoint = 1.f;
    // Window height in frame pixels, handed to draw::frameCorners for the turn from y up to y
    // down.
    float flipHeight = 0.f;
    // Bumped by each new context: objects of an older one are gone with it.
    unsigned generation = 0;
    bool ready = false;  // the objects below are made on the current context
    GLuint program = 0;
    GLint frameUniform = -1;
    GLint posAttrib = -1, uvAttrib = -1, alphaAttrib = -1;
    GLuint buffer = 0;
    GLuint frameTexture = 0, frameBuffer = 0;  // throughFrameTexture only
    GLuint overlayTexture = 0;                 // made when an overlay is first drawn
    GLint outputFramebuffer = 0;               // bound when the renderer was made
    GLint maxTextureSide = 0;
    // Names of the picture textures alive on this context. A handle takes its own name out when it
    // dies; deleteObjects frees those that remain.
    std::unordered_set<GLuint> textures;
    unsigned long uploads = 0;
    unsigned long drawCalls = 0;
    std::vector<Quad> pending;
    // Scratch of one frame, filled again by showFrameTexture once the scene is drawn.
    std::vector<Vertex> vertices;
    GlesRenderer::OverlayPainter overlay;
    std::vector<std::uint8_t> overlayPixels;    // what the painter drew this frame
    std::vector<std::uint8_t> overlayUploaded;  // what overlayTexture holds (empty: unknown)

    bool makeObjects(std::string* error);
    // Makes no GL call, so it also serves a context that is already gone. The new generation turns
    // every existing handle stale: none of them will delete a name that the next context may have
    // given to another object.
    void forgetObjects() {
        ready = false;
        program = buffer = frameTexture = frameBuffer = overlayTexture = 0;
        overlayUploaded.clear();
        textures.clear();
        ++generation;
    }
    // Needs the context of these objects to be current. Handles still held by Texture objects
    // become stale through forgetObjects, and uploaded() makes their textures again when they are
    // next needed.
    void deleteObjects() {
        if (!ready) return;
        for (GLuint name : textures) glDeleteTextures(1, &name);
        glDeleteProgram(program);
        glDeleteBuffers(1, &buffer);
        if (frameBuffer) glDeleteFramebuffers(1, &frameBuffer);
        if (frameTexture) glDeleteTextures(1, &frameTexture);
        if (overlayTexture) glDeleteTextures(1, &overlayTexture);
        forgetObjects();
    }
    ~GlesCore() { deleteObjects(); }
};

// Goes from no objects to all of them, except the overlay's texture. On failure what was made is
// deleted and ready stays false, so endFrame tries again at the next frame.
bool GlesCore::makeObjects(std::string* error) {
    if (!glGetString(GL_VERSION)) {
        if (error) *error = "no OpenGL ES context is current";
        return false;
    }
    // Whatever framebuffer is bound at this moment becomes the output until the objects are next
    // made, so the shell's own target must be bound here.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outputFramebuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide);
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, error);
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked by this call and lives on until the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        if (error) *error = "the shaders do not link";
        glDeleteProgram(program);
        program = 0;
        return false;
    }
    posAttrib = glGetAttribLocation(program, "aPos");
    uvAttrib = glGetAttribLocation(program, "aUv");
    alphaAttrib = glGetAttribLocation(program, "aAlpha");
    frameUniform = glGetUniformLocation(program, "uFrame");
    glUseProgram(program);
    // Unit 0 is the one endFrame makes active. The value belongs to the program, so setting it
    // once is enough.
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    glGenBuffers(1, &buffer);
    if (output.throughFrameTexture) {
        glGenTextures(1, &frameTexture);
        glBindTexture(GL_TEXTURE_2D, frameTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Linear, because showFrameTexture scales this texture to the window. Clamped edges and a
        // filter without mipmaps are also what ES 2 asks of a texture whose sides are not powers
        // of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture, 0);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(outputFramebuffer));
        if (!complete) {
            if (error) *error = "cannot draw into a texture of the frame's size";
            // deleteObjects does nothing unless ready is set, so it is set just long enough to
            // free the program, buffer, texture and framebuffer made above.
            ready = true;
            deleteObjects();
            return false;
        }
    }
    ready = true;
    return true;
}

namespace {

// Decoded pixels of one texture on one context of one renderer. When the renderer is gone, or the
// context the texture was made on, the handle only forgets the name.
struct GlesTextureHandle final : Texture::Handle {
    std::weak_ptr<GlesCore> owner;
    unsigned generation = 0;
    GLuint name = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::size_t size = 0;

    ~GlesTextureHandle() override {
        const auto core = owner.lock();
        if (!core || core->generation != generation || !core->ready) return;
        // Taken out of the set along with its deletion, or deleteObjects would later delete the
        // name again, when GL may have reused it for another texture.
        core->textures.erase(name);
        glDeleteTextures(1, &name);
    }
    std::size_t bytes() const override { return size; }
};

// Moves a picture from the loader into a new GL texture and gives `texture` the handle. Null when
// there are no pixels, a side exceeds the context's limit, or GL reports an error; uploaded() then
// marks the picture as failed.
GlesTextureHandle* upload(const std::shared_ptr<GlesCore>& core, Texture& texture) {
    const Pixels pixels = core->loader->take(FileUtils::getInstance().fullPathForAsset(texture.path()));
    if (!pixels || pixels.width > core->maxTextureSide || pixels.height > core->maxTextureSide)
        return nullptr;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Nearest sampling: animation strips sit frame against frame, and filtering would bleed the
    // neighbouring frame into the edges. Any size of picture: no mipmaps, edges clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // An RGBA row is a multiple of 4 bytes at any width, so this alignment never implies padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return nullptr;
    }
    core->textures.insert(name);
    auto handle = std::make_unique<GlesTextureHandle>();
    handle->owner = core;
    handle->generation = core->generation;
    handle->name = name;
    handle->width = pixels.width;
    handle->height = pixels.height;
    handle->opaque = pixels.opaque;
    handle->size = pixels.bytes();
    // Kept before the move: `texture` owns the handle from here on, and the pointer is good only
    // while it keeps it.
    GlesTextureHandle* raw = handle.get();
    texture.setHandle(std::move(handle));
    ++core->uploads;
    return raw;
}

// The texture's pixels made for this renderer's current context: uploaded now unless they are
// already; null when the picture cannot be decoded.
GlesTextureHandle* uploaded(const std::shared_ptr<GlesCore>& core, Texture& texture) {
    // A handle of another backend casts to null and is treated as if there were none.
    auto* handle = dynamic_cast<GlesTextureHandle*>(texture.handle());
    if (handle && (handle->owner.lock() != core || handle->generation != core->generation)) {
        // Made by another renderer or on a lost context: made again here.
        texture.unload();
        handle = nullptr;
    }
    // One exit for two cases: a valid handle is returned as it is, and a picture that failed
    // before gives the null held here without being decoded again.
    if (handle || texture.decodeFailed()) return handle;
    handle = upload(core, texture);
    if (!handle) texture.setDecodeFailed(true);
    return handle;
}

// The same validity test as in uploaded(), but without side effects: a missing or stale handle
// gives null and nothing is uploaded.
const GlesTextureHandle* current(const GlesCore& core, const Texture& texture) {
    const auto* handle = dynamic_cast<const GlesTextureHandle*>(texture.handle());
    if (!handle || handle->owner.lock().get() != &core || handle->generation != core.generation)
        return nullptr;
    return handle;
}

// Six vertices, two triangles, with (u0, v0) at the top left corner. For a mirrored picture the
// caller swaps u0 with u1 or v0 with v1 and leaves the positions alone.
void addRect(std::vector<Vertex>& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
             float v1, float alpha) {
    const Vertex tl{x0, y0, u0, v0, alpha}, tr{x1, y0, u1, v0, alpha}, bl{x0, y1, u0, v1, alpha},
        br{x1, y1, u1, v1, alpha};
    out.insert(out.end(), {tl, tr, bl, tr, br, bl});
}

// The vertices of a quad: an upright one clipped on texel boundaries, anything else as two
// triangles unless wholly outside the frame. False when nothing shows.
bool quadVertices(const GlesCore& core, const Quad& quad, const GlesTextureHandle& handle,
                  std::vector<Vertex>& out) {
    const draw::FrameCorners corners = draw::frameCorners(quad, core.pixelsPerPoint, core.flipHeight);
    const Rect& src = quad.sourcePixels;
    const float alpha = float(quad.opacity) / 255.f;
    const float w = float(handle.width), h = float(handle.height);
    if (corners.upright()) {
        draw::UprightCopy copy = draw::uprightCopy(corners, src);
        if (!copy.clipTo(core.width, core.height)) return false;
        const draw::TexelSpan& a = copy.across;
        const draw::TexelSpan& d = copy.down;
        // Whole texels over the picture's side: texels 32 to 64 of a picture 128 wide give 0.25 to
        // 0.5.
        float u0 = float(a.texel) / w, u1 = float(a.texel + a.texels) / w;
        float v0 = float(d.texel) / h, v1 = float(d.texel + d.texels) / h;
        if (a.mirrored) std::swap(u0, u1);
        if (d.mirrored) std::swap(v0, v1);
        addRect(out, float(a.start), float(d.start), float(a.start + a.length), float(d.start + d.length), u0,
                v0, u1, v1, alpha);
        return true;
    }
    const Vec2* px = corners.px;
    float minX = px[0].x, maxX = px[0].x, minY = px[0].y, maxY = px[0].y;
    for (const Vec2& p : corners.px) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Tests the bounding box, so a tilted quad near a frame corner may pass without showing, and
    // GL clips it. A box that only touches an edge is dropped. Because the test is negated, a NaN
    // in the first corner, which min and max carry through, is dropped too.
    if (!(maxX > 0.f && maxY > 0.f && minX < float(core.width) && minY < float(core.height))) return false;
    const float u0 = src.origin.x / w, v0 = src.origin.y / h;
    const float u1 = (src.origin.x + src.size.width) / w, v1 = (src.origin.y + src.size.height) / h;
    // Corners come as bottom left, bottom right, top right, top left. Picture rows run from the
    // top, so the bottom corners take the larger v1.
    const Vertex bl{px[0].x, px[0].y, u0, v1, alpha}, br{px[1].x, px[1].y, u1, v1, alpha},
        tr{px[2].x, px[2].y, u1, v0, alpha}, tl{px[3].x, px[3].y, u0, v0, alpha};
    out.insert(out.end(), {bl, br, tl, br, tr, tl});
    return true;
}

// True when nothing beneath this quad can show. It asks current(), not uploaded(), so a picture
// without a texture yet is no cover: in its first frame the quads under it are drawn as well, and
// from the next one they can be skipped.
bool coversFrame(const GlesCore& core, const Quad& quad) {
    if (quad.opacity != 255) return false;
    const GlesTextureHandle* handle = current(core, *quad.texture);
    if (!handle || !handle->opaque) return false;
    return draw::fillsFrame(draw::frameCorners(quad, core.pixelsPerPoint, core.flipHeight), quad.sourcePixels,
                            core.width, core.height);
}

// The pointers record the buffer's name and offsets, not its contents. That is why endFrame may
// fill the buffer after this call, and showFrameTexture may refill it without calling this again.
void bindVertices(const GlesCore& core) {
    glBindBuffer(GL_ARRAY_BUFFER, core.buffer);
    // While a buffer is bound GL reads the pointer argument as a byte offset into it.
    const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glVertexAttribPointer(GLuint(core.posAttrib), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(0));
    glVertexAttribPointer(GLuint(core.uvAttrib), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          offset(2 * sizeof(float)));
    glVertexAttribPointer(GLuint(core.alphaAttrib), 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          offset(4 * sizeof(float)));
    glEnableVertexAttribArray(GLuint(core.posAttrib));
    glEnableVertexAttribArray(GLuint(core.uvAttrib));
    glEnableVertexAttribArray(GLuint(core.alphaAttrib));
}

// The overlay's pixels painted and put in its texture, made the first time at the frame's size:
// false when the overlay is not drawn this frame.
bool paintOverlay(GlesCore& core) {
    if (!core.overlay || !core.overlay(core.overlayPixels, core.width, core.height)) return false;
    // GL would read width x height x 4 bytes whatever the vector's size, 1,228,800 for 640 x 480,
    // so a buffer of another size is not drawn.
    if (core.overlayPixels.size() != std::size_t(core.width) * std::size_t(core.height) * 4) return false;
    if (!core.overlayTexture) {
        glGenTextures(1, &core.overlayTexture);
        glBindTexture(GL_TEXTURE_2D, core.overlayTexture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, core.width, core.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    // A frame like the last one drawn keeps its texture as it is.
    if (core.overlayPixels == core.overlayUploaded) return true;
    glBindTexture(GL_TEXTURE_2D, core.overlayTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, core.width, core.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    core.overlayPixels.data());
    if (glGetError() != GL_NO_ERROR) {
        // What the texture holds is uncertain now. An empty copy equals no painted frame, so the
        // next one is uploaded in full.
        core.overlayUploaded.clear();
        return false;
    }
    // Copied and not swapped, since the painter is promised its own last pixels in overlayPixels.
    core.overlayUploaded = core.overlayPixels;
    return true;
}

// The frame's texture shown in the window's framebuffer, letterboxed to keep its aspect ratio.
void showFrameTexture(GlesCore& core) {
    // Runs on the state endFrame leaves: program, frame uniform, texture unit, vertex buffer and
    // attribute pointers are all still set.
    int outW = core.width, outH = core.height;
    if (core.output.drawableSize) core.output.drawableSize(outW, outH);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(core.outputFramebuffer));
    glViewport(0, 0, outW, outH);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The smaller ratio fits both sides. An 800 x 600 frame in a 1920 x 1080 window has ratios 2.4
    // and 1.8, so it is shown at 1440 x 1080 with bars of 240 pixels left and right. Sizes are
    // rounded and kept to at least one pixel.
    const double scale = std::min(double(outW) / core.width, double(outH) / core.height);
    const int w = std::max(1, int(core.width * scale + 0.5)), h = std::max(1, int(core.height * scale + 0.5));
    glViewport((outW - w) / 2, (outH - h) / 2, w, h);
    // The frame texture's row 0 is the frame's bottom row.
    core.vertices.clear();
    // So v is 1 at the top and 0 at the bottom. The uniform still holds the frame's size, which
    // makes this rectangle fill the viewport just set.
    addRect(core.vertices, 0.f, 0.f, float(core.width), float(core.height), 0.f, 1.f, 1.f, 0.f, 1.f);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(core.vertices.size() * sizeof(Vertex)), core.vertices.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, core.frameTexture);
    // This copy is not counted in drawCalls.
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

}  // namespace

std::unique_ptr<GlesRenderer> GlesRenderer::create(int wPx, int hPx, std::shared_ptr<PictureLoader> loader,
                                                   std::string* error, Output output) {
    if (wPx <= 0 || hPx <= 0 || !loader) {
        if (error) *error = "an empty frame or no picture loader";
        return nullptr;
    }
    auto core = std::make_shared<GlesCore>();
    core->loader = std::move(loader);
    core->output = std::move(output);
    core->width = wPx;
    core->height = hPx;
    // Without a current context yet (a shell that starts before its surface), the objects are made
    // at the first frame drawn with one.
    if (glGetString(GL_VERSION) && !core->makeObjects(error)) return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<GlesRenderer>(new GlesRenderer(std::move(core)));
}

GlesRenderer::GlesRenderer(std::shared_ptr<GlesCore> core) : core_(std::move(core)) {}

GlesRenderer::~GlesRenderer() = default;

void GlesRenderer::setFrameSize(int wPx, int hPx) {
    // An unchanged size must return early: going on would drop every picture's texture, not just
    // the objects that depend on the size.
    if (wPx <= 0 || hPx <= 0 || (wPx == core_->width && hPx == core_->height)) return;
    // The frame's own objects are sized for the old frame: all are made again.
    core_->deleteObjects();
    core_->width = wPx;
    core_->height = hPx;
}

void GlesRenderer::contextRecreated(int wPx, int hPx) {
    core_->forgetObjects();
    // A size that is not positive keeps the old one; the objects are forgotten either way.
    if (wPx > 0 && hPx > 0) {
        core_->width = wPx;
        core_->height = hPx;
    }
}

int GlesRenderer::frameWidth() const {
    return core_->width;
}
int GlesRenderer::frameHeight() const {
    return core_->height;
}
unsigned long GlesRenderer::uploads() const {
    return core_->uploads;
}
std::size_t GlesRenderer::liveTextures() const {
    return core_->textures.size();
}
unsigned long GlesRenderer::drawCalls() const {
    return core_->drawCalls;
}
PictureLoader& GlesRenderer::loader() const {
    return *core_->loader;
}

void GlesRenderer::setOverlayPainter(OverlayPainter painter) {
    core_->overlay = std::move(painter);
    if (core_->overlay) return;
    // A painter set later starts from an empty buffer, and its first frame is uploaded. When one
    // painter directly replaces another, the new one finds the old one's pixels instead.
    core_->overlayPixels = {};
    core_->overlayUploaded = {};
}

void GlesRenderer::beginFrame(Size windowPoints, float pixelsPerPoint) {
    core_->pixelsPerPoint = pixelsPerPoint;
    core_->flipHeight = windowPoints.height * pixelsPerPoint;
    core_->pending.clear();
}

void GlesRenderer::drawQuad(const Quad& quad) {
    // Only recorded here; clipping, uploads and drawing wait for endFrame, which has to see the
    // whole frame to find its cover.
    if (quad.texture && quad.opacity != 0) core_->pending.push_back(quad);
}

// Textures and vertices are all prepared before anything is drawn: uploads change the bound
// texture, and the single glBufferData needs the complete list, overlay included.
void GlesRenderer::endFrame() {
    GlesCore& core = *core_;
    core.drawCalls = 0;
    // With no usable context the frame is dropped, and present is not called.
    if (!core.ready && !core.makeObjects(nullptr)) {
        core.pending.clear();
        return;
    }
    // Walks back to the last cover. With five quads and a cover at index 2 the loop stops at 3,
    // and the step below makes it 2, where drawing starts. With no cover it reaches 0 and every
    // quad is considered.
    std::size_t first = core.pending.size();
    while (first > 0 && !coversFrame(core, core.pending[first - 1])) --first;
    if (first > 0) --first;
    // What the cover hides is still made ready, as a drawn picture would be: the frame that shows it
    // then only draws.
    for (std::size_t i = 0; i < first; ++i) uploaded(core_, *core.pending[i].texture);

    // Runs of quads of one texture and one blending go in one draw call.
    struct Run {
        GLuint texture;
        bool blend;
        GLint firstVertex;
        GLsizei vertices;
    };
    std::vector<Run> runs;
    core.vertices.clear();
    for (std::size_t i = first; i < core.pending.size(); ++i) {
        const Quad& quad = core.pending[i];
        const GlesTextureHandle* handle = uploaded(core_, *quad.texture);
        if (!handle) continue;
        // A quad that is skipped adds no vertices, so neighbouring quads stay contiguous and a run
        // only has to grow: two quads in the first run give firstVertex 0 and 12 vertices.
        const GLint start = GLint(core.vertices.size());
        if (!quadVertices(core, quad, *handle, core.vertices)) continue;
        const bool blend = !(handle->opaque && quad.opacity == 255);
        const GLsizei count = GLsizei(core.vertices.size()) - start;
        if (!runs.empty() && runs.back().texture == handle->name && runs.back().blend == blend)
            runs.back().vertices += count;
        else
            runs.push_back({handle->name, blend, start, count});
    }
    core.pending.clear();
    // The overlay last, over the whole frame.
    if (paintOverlay(core)) {
        const GLint start = GLint(core.vertices.size());
        // The painter's rows start at the top, so v is 0 there, unlike the frame texture in
        // showFrameTexture.
        addRect(core.vertices, 0.f, 0.f, float(core.width), float(core.height), 0.f, 0.f, 1.f, 1.f, 1.f);
        runs.push_back({core.overlayTexture, true, start, GLsizei(core.vertices.size()) - start});
    }

    glBindFramebuffer(GL_FRAMEBUFFER, core.frameBuffer ? core.frameBuffer : GLuint(core.outputFramebuffer));
    glViewport(0, 0, core.width, core.height);
    // Set in each frame, as other code on the context may have changed them. A scissor left on
    // would also limit the clear below.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(core.program);
    glUniform2f(core.frameUniform, float(core.width), float(core.height));
    glActiveTexture(GL_TEXTURE0);
    bindVertices(core);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(core.vertices.size() * sizeof(Vertex)), core.vertices.data(),
                 GL_STREAM_DRAW);
    // Alpha has its own factors to keep the frame opaque: a source alpha of 0.5 over the cleared 1
    // gives 0.5 + 1 x 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Mirrors GL_BLEND so that it is switched only when a run differs from the one before; it must
    // agree with the glDisable that follows.
    bool blending = false;
    glDisable(GL_BLEND);
    for (const Run& run : runs) {
        if (run.blend != blending) {
            blending = run.blend;
            if (blending)
                glEnable(GL_BLEND);
            else
                glDisable(GL_BLEND);
        }
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, run.firstVertex, run.vertices);
        ++core.drawCalls;
    }
    if (core.frameBuffer) showFrameTexture(core);
    if (core.output.present) core.output.present();
}

bool GlesRenderer::readFrame(std::vector<unsigned char>& rgba) const {
    const GlesCore& core = *core_;
    if (!core.ready) return false;
    // With a frame texture the pixels come from there, at the frame's size and without the
    // window's bars.
    glBindFramebuffer(GL_FRAMEBUFFER, core.frameBuffer ? core.frameBuffer : GLuint(core.outputFramebuffer));
    const std::size_t stride = std::size_t(core.width) * 4;
    std::vector<unsigned char> rows(stride * std::size_t(core.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, core.width, core.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // Bound again because a later makeObjects takes the bound framebuffer as the output.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(core.outputFramebuffer));
    if (glGetError() != GL_NO_ERROR) return false;
    // GL's rows start at the bottom.
    rgba.resize(rows.size());
    // In a frame 600 high, row 0 of the result comes from GL's row 599.
    for (int y = 0; y < core.height; ++y)
        std::memcpy(rgba.data() + std::size_t(y) * stride,
                    rows.data() + std::size_t(core.height - 1 - y) * stride, stride);
    return true;
}

bool GlesRenderer::saveScreenshot(const std::string& file) {
    std::vector<unsigned char> rgba;
    if (!readFrame(rgba)) return false;
    // Drops the alpha: each 4-byte pixel becomes 3 bytes.
    std::vector<unsigned char> rgb(rgba.size() / 4 * 3);
    for (std::size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) std::memcpy(&rgb[j], &rgba[i], 3);
    png_image image;
    // libpng's simplified API expects a zeroed structure with its version filled in.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(core_->width);
    image.height = png_uint_32(core_->height);
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 means rows packed without gaps, which is how rgb is laid out.
    const bool written = png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

}  // namespace platform::gles
