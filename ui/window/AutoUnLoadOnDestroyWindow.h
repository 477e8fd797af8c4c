#pragma once
// A window that frees the packaged assets no longer in use when its object is destroyed (the windows that
// destroy themselves on close).

#include "ui/window/Window.h"

class AutoUnLoadOnDestroyWindow : public Window {
    ENGINE_COMPONENT(AutoUnLoadOnDestroyWindow)

protected:
    void DoDestroy() override;
};
