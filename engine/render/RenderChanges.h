#pragma once
// A counter of changes that alter the picture without passing through the scene (texture uploads, a texture's
// filter, display resizes). The frame loop compares it between frames to decide whether to draw again.

#include <cstdint>

namespace engine {

void MarkVisibleChange();
std::uint64_t VisibleChangeCount();

}  // namespace engine
