// Carries out the screen's orientation requests at the start of each frame, before the frame's window
// events are read (so the resize is seen in the same frame).

#include "engine/render/Screen.h"
#include "engine/runtime/LoopHookModule.h"

namespace engine {
namespace {

// A request left by an earlier engine (a test's) is not this one's, hence the reset at start.
const bool kRegistered = RegisterLoopHookModule({.name = "screen",
                                                 .order = 11,
                                                 .phase = LoopPhase::Input,
                                                 .hookOrder = -200,
                                                 .hook = [] { Screen::ApplyPendingOrientation(); },
                                                 .onStart = [] { Screen::ResetOrientation(); }});

}  // namespace
}  // namespace engine
