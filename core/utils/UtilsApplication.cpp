/*
 * Switches screen sleep off and back on around one saved timeout.
 */
#include "core/utils/UtilsApplication.h"

#include "core/entry/SingletonRegistry.h"
#include "engine/render/Screen.h"

namespace {

int& CurrentSleepTime() {
    // Must equal kNotSaved, which is private to the class and cannot be named here.
    static int currentSleepTime = -10;
    return currentSleepTime;
}

}  // namespace

void UtilsApplication::ScreenNeverSleep() {
    int& saved = CurrentSleepTime();
    // Saving only once keeps a repeated call from storing kNeverSleep as the device's timeout.
    if (saved == kNotSaved) {
        saved = engine::Screen::sleepTimeout();
        SingletonRegistry::Track([] { CurrentSleepTime() = kNotSaved; });
    }
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
}

void UtilsApplication::ResetScreenSleep() {
    int saved = CurrentSleepTime();
    if (saved != kNotSaved) engine::Screen::SetSleepTimeout(saved);
}
