#include "engine/render/TurnedPixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/PixelModulation.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kOne = 65536.0;  // 16.16 fixed point

// Two 8-bit lanes (bits 0-7 and 16-23) of a and b mixed by f / 256.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    return ((a * (256 - f) + b * f) >> 8) & 0x00FF00FFu;
}

inline std::uint32_t Bilinear(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t fx,
                              std::uint32_t fy) {
    const std::uint32_t p00 = top[0], p10 = top[1], p01 = bottom[0], p11 = bottom[1];
    // Inside a flat area, or wholly outside the picture.
    if (p00 == p10 && p01 == p11 && p00 == p01) return p00;
    const std::uint32_t rb = Mix(Mix(p00 & 0x00FF00FFu, p10 & 0x00FF00FFu, fx),
                                 Mix(p01 & 0x00FF00FFu, p11 & 0x00FF00FFu, fx), fy);
    const std::uint32_t ag = Mix(Mix((p00 >> 8) & 0x00FF00FFu, (p10 >> 8) & 0x00FF00FFu, fx),
                                 Mix((p01 >> 8) & 0x00FF00FFu, (p11 >> 8) & 0x00FF00FFu, fx), fy);
    return rb | ag << 8;
}

// A run of pixels along a row, sampling the bordered source at b (16.16) stepping by step.
struct Row {
    const std::uint32_t* pixels;
    int stride;
    std::uint32_t hiX, hiY;  // the last texel index that can be read
    std::int32_t bx, by, stepX, stepY;
    std::uint32_t tint;
};

template <bool Smooth, bool Tinted>
void SampleRow(const Row& r, std::uint32_t* line, int count) {
    std::int32_t bx = r.bx, by = r.by;
    for (int x = 0; x < count; ++x, bx += r.stepX, by += r.stepY) {
        const std::int32_t ix = bx >> 16, iy = by >> 16;
        std::uint32_t p = 0;
        if (std::uint32_t(ix) <= r.hiX && std::uint32_t(iy) <= r.hiY) {
            const std::uint32_t* at = r.pixels + std::size_t(iy) * std::size_t(r.stride) + std::size_t(ix);
            if constexpr (Smooth)
                p = Bilinear(at, at + r.stride, std::uint32_t(bx & 0xFFFF) >> 8, std::uint32_t(by & 0xFFFF) >> 8);
            else
                p = *at;
            if constexpr (Tinted)
                if (p) p = ModulateArgb(p, r.tint);
        }
        line[x] = p;
    }
}

// Where a pixel centre samples the bordered source: b = base + x * dx + y * dy per axis.
struct Mapping {
    double baseX, dxX, dyX;
    double baseY, dxY, dyY;
};

Mapping MappingOf(const BorderedPixels& source, const TurnShape& shape) {
    const double rad = shape.angle * kPi / 180.0, c = std::cos(rad), s = std::sin(rad);
    const double cx = shape.w * 0.5, cy = shape.h * 0.5;
    // Along the picture's own axes, from the screen: u = (p - centre) . (c, s), v = (p - centre) . (-s, c).
    double ux = c, uy = s, u0 = cx - cx * c - cy * s;
    double vx = -s, vy = c, v0 = cy + cx * s - cy * c;
    if (shape.flipX) ux = -ux, uy = -uy, u0 = shape.w - u0;
    if (shape.flipY) vx = -vx, vy = -vy, v0 = shape.h - v0;
    const double kx = double(source.w) / shape.w, ky = double(source.h) / shape.h;
    // Texel centres sit half a texel in when filtering; the border adds one.
    const double offset = shape.smooth ? 0.5 : 0.0;
    Mapping m{};
    m.dxX = ux * kx, m.dyX = uy * kx, m.baseX = u0 * kx - offset + 1.0;
    m.dxY = vx * ky, m.dyY = vy * ky, m.baseY = v0 * ky - offset + 1.0;
    // Sampled at pixel centres.
    m.baseX += 0.5 * (m.dxX + m.dyX);
    m.baseY += 0.5 * (m.dxY + m.dyY);
    return m;
}

// The x range [from, to) of a row where b = start + x * step stays within [lo, hi]; a pixel of slack.
void Narrow(double start, double step, double lo, double hi, int& from, int& to) {
    if (std::fabs(step) < 1e-12) {
        if (start < lo || start > hi) to = from;
        return;
    }
    double a = (lo - start) / step, b = (hi - start) / step;
    if (a > b) std::swap(a, b);
    from = std::max(from, int(std::floor(a)) - 1);
    to = std::min(to, int(std::ceil(b)) + 1);
}

}  // namespace

PixelRect TurnedBounds(const TurnShape& shape) {
    const double rad = shape.angle * kPi / 180.0, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    const double ex = (c * shape.w + s * shape.h) * 0.5, ey = (s * shape.w + c * shape.h) * 0.5;
    // Filtering reaches half a texel past the edges; a pixel more takes the rounding.
    const int x0 = int(std::floor(shape.w * 0.5 - ex)) - 1, x1 = int(std::ceil(shape.w * 0.5 + ex)) + 1;
    const int y0 = int(std::floor(shape.h * 0.5 - ey)) - 1, y1 = int(std::ceil(shape.h * 0.5 + ey)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

void TurnPixels(const BorderedPixels& source, const TurnShape& shape, std::uint32_t tint, const PixelRect& region,
                std::uint32_t* out, int pitch) {
    if (source.w <= 0 || source.h <= 0 || shape.w <= 0 || shape.h <= 0) return;
    const Mapping m = MappingOf(source, shape);
    const int stride = source.w + 2;
    const std::uint32_t* pixels = source.pixels.data();
    // Last whole texel index that can be read with its right and lower neighbours, or alone.
    const int hiX = shape.smooth ? source.w : source.w + 1, hiY = shape.smooth ? source.h : source.h + 1;
    const auto stepX = std::int32_t(std::lround(m.dxX * kOne)), stepY = std::int32_t(std::lround(m.dxY * kOne));
    const bool tinted = tint != kNoTint;
    auto* sample = shape.smooth ? (tinted ? SampleRow<true, true> : SampleRow<true, false>)
                                : (tinted ? SampleRow<false, true> : SampleRow<false, false>);
    for (int row = 0; row < region.h; ++row) {
        std::uint32_t* line = out + std::size_t(row) * std::size_t(pitch);
        const int y = region.y + row;
        const double rowX = m.baseX + y * m.dyX + region.x * m.dxX;
        const double rowY = m.baseY + y * m.dyY + region.x * m.dxY;
        int from = 0, to = region.w;
        Narrow(rowX, m.dxX, 0.0, hiX + 1.0, from, to);
        Narrow(rowY, m.dxY, 0.0, hiY + 1.0, from, to);
        if (to <= from) {
            std::memset(line, 0, std::size_t(region.w) * 4);
            continue;
        }
        std::memset(line, 0, std::size_t(from) * 4);
        std::memset(line + to, 0, std::size_t(region.w - to) * 4);
        const Row r{pixels,
                    stride,
                    std::uint32_t(hiX),
                    std::uint32_t(hiY),
                    std::int32_t(std::lround((rowX + from * m.dxX) * kOne)),
                    std::int32_t(std::lround((rowY + from * m.dxY) * kOne)),
                    stepX,
                    stepY,
                    tint};
        sample(r, line + from, to - from);
    }
}

}  // namespace engine
