#pragma once
// Kept copies are drawn into textures in the middle of a frame. A RenderTargetScope points the renderer at
// another target (no clip) and puts the target and clip back when it ends; a RawTextureScope copies a
// texture as its own pixels (blending and modulation off) and puts its blend and modulation back.

#include <SDL.h>

namespace engine {

class RenderTargetScope {
public:
    RenderTargetScope(SDL_Renderer* renderer, SDL_Texture* target);
    ~RenderTargetScope();
    RenderTargetScope(const RenderTargetScope&) = delete;
    RenderTargetScope& operator=(const RenderTargetScope&) = delete;

    // Drawing now goes to the target.
    bool ok() const { return ok_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
    bool clipped_;
    SDL_Rect clip_{};
    bool ok_;
};

class RawTextureScope {
public:
    explicit RawTextureScope(SDL_Texture* texture);
    ~RawTextureScope();
    RawTextureScope(const RawTextureScope&) = delete;
    RawTextureScope& operator=(const RawTextureScope&) = delete;

private:
    SDL_Texture* texture_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    Uint8 r_ = 255, g_ = 255, b_ = 255, a_ = 255;
};

}  // namespace engine
