#pragma once
// Decodes PNG bytes straight into a texture's pixel layout (RGBA, bottom row first), without an
// intermediate surface: start-up decodes every picture the first screen shows, so each copy counts.
// Any PNG (palette, grey, 16-bit, interlaced, with or without alpha) comes out as 8-bit RGBA.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

class PngDecoder {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;  // rows bottom first
    };

    // Sides beyond this are refused before anything is allocated (no renderer takes them anyway).
    static constexpr int kMaxSide = 16384;

    static bool IsPng(std::span<const std::uint8_t> bytes);
    // Nothing when the bytes are not a whole, valid PNG (the reason in *error).
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace engine
