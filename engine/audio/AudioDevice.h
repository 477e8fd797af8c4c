#pragma once
// The process's one audio output, on SDL_mixer. Open() tries the sound card and falls back to SDL's dummy
// driver (logged once); a headless run always uses the dummy driver and never touches a real device. When
// nothing opens at all, every play call quietly does nothing.

#include <string>

namespace engine {

class AudioDevice {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kInitialChannels = 16;

    // True when a device (possibly the dummy one) is open. Calling it again while open does nothing.
    static bool Open(bool headless);
    // Stops everything and closes the device.
    static void Close();

    static bool isOpen();
    static bool isDummy();
    static const std::string& driverName();

    // Delivers the effect channels' finished signals on the calling (main) thread. Called once a frame.
    static void Poll();
};

}  // namespace engine
