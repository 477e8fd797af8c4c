/*
 * Counts and logs each vibration, then rumbles when a device is available. The device is opened on
 * first need and kept in one static state until Close.
 */
#include "engine/platform/Vibration.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/StandInRecord.h"

namespace engine {
namespace {

struct State {
    bool tried = false;
    SDL_Haptic* haptic = nullptr;
};

State& S() {
    static State state;
    return state;
}

SDL_Haptic* Haptic() {
    auto& s = S();
    if (s.tried) return s.haptic;
    // Set before the attempt, so a failure is remembered too and later calls return null without
    // probing again until Close.
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    if (SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    if (!haptic) return nullptr;
    if (SDL_HapticRumbleSupported(haptic) != SDL_TRUE || SDL_HapticRumbleInit(haptic) != 0) {
        SDL_HapticClose(haptic);
        return nullptr;
    }
    s.haptic = haptic;
    return haptic;
}

}  // namespace

void Vibration::Vibrate() {
    ++StandInRecord::Get().vibrations;
    Log("Vibration: vibrate");
    if (Application::isHeadless()) return;
    if (SDL_Haptic* haptic = Haptic()) SDL_HapticRumblePlay(haptic, kStrength, kMilliseconds);
}

void Vibration::Close() {
    auto& s = S();
    // The device must be closed before its subsystem shuts down.
    if (s.haptic) SDL_HapticClose(s.haptic);
    if (s.tried) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    // Clearing tried lets the next Vibrate look for a device afresh.
    s = State{};
}

}  // namespace engine
