#pragma once

// A plain SDL2 program, as one would write it by hand without our engine: every picture loaded with
// IMG_Load and made a texture by SDL_CreateTextureFromSurface with SDL's own defaults (blending for
// pictures with an alpha channel, none for the others), then drawn with SDL_RenderCopy(Ex) in a
// given order into a memory surface of SDL's software renderer, frame after frame as recorded. The one thing
// it adds to SDL's defaults is what correctness needs: a picture without alpha drawn translucent is blended.
// The benchmarks measure our frames against it, drawing the same copies.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <map>
#include <string>
#include <vector>

class RawSdlProgram {
  public:
    struct Copy {
        std::string file;  // full path of the picture
        SDL_Rect from;
        SDL_Rect to;
        int flip = 0;
        Uint8 alpha = 255;
    };

    // Frames are added with addFrame.
    RawSdlProgram(int w, int h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    ~RawSdlProgram() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    RawSdlProgram(const RawSdlProgram&) = delete;
    RawSdlProgram& operator=(const RawSdlProgram&) = delete;

    bool ok() const { return renderer_ != nullptr; }

    // Keeps a frame's copies, loading the pictures no frame before it copied; its index.
    std::size_t addFrame(std::vector<Copy> copies) {
        if (renderer_)
            for (const Copy& c : copies) {
                if (textures_.count(c.file)) continue;
                SDL_Surface* s = IMG_Load(c.file.c_str());
                SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
                if (s) SDL_FreeSurface(s);
                if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
                textures_[c.file] = t;
            }
        frames_.push_back(std::move(copies));
        return frames_.size() - 1;
    }

    // Draws the frame of that index (the first by default).
    void drawFrame(std::size_t frame = 0) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (frame >= frames_.size()) return;
        for (const Copy& c : frames_[frame]) {
            SDL_Texture* t = textures_[c.file];
            if (!t) continue;
            SDL_BlendMode mode = SDL_BLENDMODE_NONE;
            SDL_GetTextureBlendMode(t, &mode);
            const bool lift = mode == SDL_BLENDMODE_NONE && c.alpha < 255;
            if (lift) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(t, c.alpha);
            if (c.flip)
                SDL_RenderCopyEx(renderer_, t, &c.from, &c.to, 0.0, nullptr, SDL_RendererFlip(c.flip));
            else
                SDL_RenderCopy(renderer_, t, &c.from, &c.to);
            if (lift) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        }
        SDL_RenderFlush(renderer_);
    }

    bool save(const std::string& png) { return IMG_SavePNG(surface_, png.c_str()) == 0; }

  private:
    std::vector<std::vector<Copy>> frames_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SDL_Texture*> textures_;
};
