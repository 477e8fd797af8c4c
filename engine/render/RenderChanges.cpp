/*
 * Keeps one process-wide count, raised by one per mark.
 */
#include "engine/render/RenderChanges.h"

namespace engine {

namespace {
std::uint64_t changes = 0;
}

void MarkVisibleChange() { ++changes; }
std::uint64_t VisibleChangeCount() { return changes; }

}  // namespace engine
