#pragma once
// SVG to pixels through SDL_image's SVG loader, plus trimming of the transparent margin.

#include <cstdint>
#include <filesystem>
#include <string>

#include "Image.h"

namespace sheetpack {

struct PixelRect {
    int x = 0;
    int y = 0;  // from the top, as in the image buffer
    int w = 0;
    int h = 0;
};

class Rasterizer {
public:
    // Renders the SVG fitted into width x height (aspect kept, centred in that box).
    // False with a reason when the file cannot be read or parsed.
    static bool Render(const std::filesystem::path& file, int width, int height, Image& out, std::string& error);

    // Draws text in a font at `pixelSize`, filled, with an optional outline around it.
    static bool RenderText(const std::string& fontFile, const std::string& text, int pixelSize, std::uint32_t fill,
                           int outline, std::uint32_t outlineColor, Image& out, std::string& error);

    // The smallest rect holding every pixel with alpha above zero; empty (w == 0) for a blank image.
    static PixelRect OpaqueBounds(const Image& image);

    static Image Crop(const Image& image, const PixelRect& rect);

    // Blends top over base (straight alpha, "over"), top's corner at (x, y); parts outside base are dropped.
    static void DrawOver(Image& base, const Image& top, int x, int y);
};

}  // namespace sheetpack
