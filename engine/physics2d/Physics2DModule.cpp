// Steps the 2D physics once per fixed step, after the scene's FixedUpdate and before routines waiting for
// the fixed step, so trigger callbacks of a step are heard before those routines resume.

#include "engine/physics2d/Physics2D.h"
#include "engine/runtime/LoopHookModule.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

const bool kRegistered = RegisterLoopHookModule({.name = "physics2d",
                                                 .order = 40,
                                                 .phase = LoopPhase::FixedUpdate,
                                                 .hookOrder = 100,
                                                 .hook =
                                                     [] {
                                                         if (Physics2D::autoSimulation())
                                                             Physics2D::Simulate(Time::fixedDeltaTime());
                                                     },
                                                 .onStop = [] { Physics2D::Reset(); }});

}  // namespace
}  // namespace engine
