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
    // Opens the device on its first use (a play, or the next frame): SDL_mixer is still loading while the
    // app starts up, and nothing sounds before the first frame.
    static void OpenOnFirstUse(bool headless);
    // Opens a device OpenOnFirstUse asked for; true when one is open.
    static bool OpenIfAsked();
    // Stops everything and closes the device (and forgets a pending OpenOnFirstUse).
    static void Close();

    static bool isOpen();
    static bool isDummy();
    static const std::string& driverName();

    // Delivers the effect channels' finished signals on the calling (main) thread. Called once a frame.
    static void Poll();
};

}  // namespace engine
