#pragma once
// Colour and alpha modulation of ARGB pixels, worked as SDL's software blits work it (each channel times
// its modulation, over 255, rounded down), for copies that carry their tint baked in.

#include <cstdint>

#include "engine/base/Color.h"

namespace engine {

inline constexpr std::uint32_t kNoTint = 0xFFFFFFFFu;

inline constexpr std::uint32_t PackArgb(Color32 c) {
    return std::uint32_t(c.a) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}

inline std::uint32_t ModulateArgb(std::uint32_t pixel, std::uint32_t tint) {
    auto channel = [&](int shift) { return ((pixel >> shift) & 0xFF) * ((tint >> shift) & 0xFF) / 255 << shift; };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

}  // namespace engine
