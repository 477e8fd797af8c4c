/*
 * Constructors save SDL state that destructors put back, so nested scopes on the same renderer or
 * texture must end in reverse order.
 */
#include "engine/render/RenderTargetScope.h"

namespace engine {

RenderTargetScope::RenderTargetScope(SDL_Renderer* renderer, SDL_Texture* target)
    : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)), clipped_(SDL_RenderIsClipEnabled(renderer)) {
    SDL_RenderGetClipRect(renderer_, &clip_);
    // If the switch fails, the clip call is skipped and the old target keeps its clip.
    ok_ = SDL_SetRenderTarget(renderer_, target) == 0 && SDL_RenderSetClipRect(renderer_, nullptr) == 0;
}

RenderTargetScope::~RenderTargetScope() {
    // Target first: SDL applies a clip to the current target.
    SDL_SetRenderTarget(renderer_, previous_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
}

RawTextureScope::RawTextureScope(SDL_Texture* texture) : texture_(texture) {
    SDL_GetTextureBlendMode(texture_, &blend_);
    SDL_GetTextureColorMod(texture_, &r_, &g_, &b_);
    SDL_GetTextureAlphaMod(texture_, &a_);
    // Unblended, a texel of alpha 128 replaces the destination pixel, alpha included.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture_, 255);
}

RawTextureScope::~RawTextureScope() {
    SDL_SetTextureBlendMode(texture_, blend_);
    SDL_SetTextureColorMod(texture_, r_, g_, b_);
    SDL_SetTextureAlphaMod(texture_, a_);
}

}  // namespace engine
