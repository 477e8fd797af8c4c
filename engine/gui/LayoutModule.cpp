// The layout pass of each frame: after the root canvases took the screen's size, before drawing.

#include "engine/gui/LayoutRebuilder.h"
#include "engine/runtime/LoopHookModule.h"

namespace engine {
namespace {

const bool kRegistered = RegisterLoopHookModule({.name = "layout",
                                                 .order = 31,
                                                 .phase = LoopPhase::PreRender,
                                                 .hookOrder = -90,
                                                 .hook = [] { LayoutRebuilder::UpdateLayouts(); }});

}  // namespace
}  // namespace engine
