#pragma once
// fork() for kill tests. Only the calling thread lives on in the child, so a lock another thread holds at
// that instant (the audio thread inside the allocator, say) is held for ever there and the child hangs.
// The audio device, the one thread a harness runs, is closed across the fork and opened again on both sides.

#include <sys/types.h>

namespace engine::testing {

pid_t QuietFork();

}  // namespace engine::testing
