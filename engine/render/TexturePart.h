#pragma once
// A part of a texture as the renderer holds it, at one version of its pixels: what kept copies are made from.

#include <compare>
#include <cstdint>

struct SDL_Texture;

namespace engine {

struct TexturePart {
    SDL_Texture* texture = nullptr;
    std::uint64_t content = 0;       // changes whenever the texture's pixels do
    int x = 0, y = 0, w = 0, h = 0;  // SDL's top-left pixels
    auto operator<=>(const TexturePart&) const = default;
};

}  // namespace engine
