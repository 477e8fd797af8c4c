#pragma once
// The maker's other apps ("morewindow"): the list of the main-page place, or the "noApps" note while there
// is none (the list has not arrived, failed, or filters every app out). Close button and back key hide it.

#include "ui/window/Window.h"

class ListView;
class ZinClickComponentOG;

class MoreGameWindow : public Window {
    ENGINE_COMPONENT(MoreGameWindow)

public:
    static MoreGameWindow* inst() { return Window::Inst<MoreGameWindow>(); }

    engine::Ref<ZinClickComponentOG> btnClose;
    engine::Ref<ListView> sv;
    engine::Ref<engine::GameObject> noApps;

protected:
    void DoInit() override;
    void DoShow() override;
};
