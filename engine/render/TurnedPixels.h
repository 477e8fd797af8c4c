#pragma once
// Turns a picture's ARGB pixels in software: the picture is stretched to w x h, flipped in that rectangle,
// then turned about its centre, and sampled once per pixel of the result (bilinear or nearest), so turning
// costs the pixels it covers and no separate stretch. Positions are pixels of SDL's y-down screen, relative
// to the top-left of the unturned rectangle; angles are degrees clockwise on that screen.

#include <cstdint>
#include <span>

namespace engine {

// A picture's pixels with a one-pixel clear border all round, so filtering reads past its edges as clear.
struct BorderedPixels {
    std::span<const std::uint32_t> pixels;  // (w + 2) x (h + 2), ARGB
    int w = 0, h = 0;                        // the picture's own size
};

struct TurnShape {
    int w = 0, h = 0;  // the size it is stretched to before the turn
    double angle = 0;
    bool flipX = false, flipY = false;
    bool smooth = true;  // bilinear, else nearest
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The pixels a turned picture can touch.
PixelRect TurnedBounds(const TurnShape& shape);

// Writes the turned picture over `region` (clear where it does not reach), each pixel modulated by `tint`
// (ARGB, as SDL modulates); `out` holds region.h rows of `pitch` pixels.
void TurnPixels(const BorderedPixels& source, const TurnShape& shape, std::uint32_t tint, const PixelRect& region,
                std::uint32_t* out, int pitch);

}  // namespace engine
