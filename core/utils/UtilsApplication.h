#pragma once
// The screen-sleep switch of the math game panels: the first ScreenNeverSleep saves the device's timeout,
// ResetScreenSleep gives it back (nothing when none was saved).

class UtilsApplication {
public:
    static void ScreenNeverSleep();
    static void ResetScreenSleep();

private:
    // Stands for "nothing saved".
    static constexpr int kNotSaved = -10;
};
