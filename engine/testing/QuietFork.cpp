/*
 * Reopens audio only if it was open before; parent, child and a failed fork all take that path.
 */
#include "engine/testing/QuietFork.h"

#include <unistd.h>

#include "engine/audio/AudioDevice.h"

namespace engine::testing {

pid_t QuietFork() {
    const bool audio = AudioDevice::isOpen();
    if (audio) AudioDevice::Close();
    const pid_t pid = fork();
    if (audio) AudioDevice::Open(true);
    return pid;
}

}  // namespace engine::testing
