#pragma once
// The hub window ("morefunwindow") that the home screen's more-games button opens: group buttons, rotating
// game icons, buttons of free games, the diamond and hint counters, settings and achievements. Its panel pops
// in with the scale tween "tw" and out backwards on close (once, however often close is pressed); it hides
// the banner while it shows and asks for it again when it closes over the home screen. Hidden, the window
// destroys its object and frees what it loaded; the next opening builds it again.

#include <functional>
#include <string>

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class ZinClickComponentOG;
class ZinTweenScale;

class MoreFunWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(MoreFunWindow)

public:
    static MoreFunWindow* inst() { return Window::Inst<MoreFunWindow>(); }

    // Called with the opening's analytics text by SetDataAndShow; the hub's start-up sets it.
    static inline std::function<void(const std::string&)> OnShowEvent;

    engine::Ref<ZinClickComponentOG> btnClose2;
    engine::Ref<ZinTweenScale> tw;
    engine::Ref<ZinClickComponentOG> btnClose;
    engine::Ref<ZinClickComponentOG> btnAchiment;
    // The closing tween is running.
    bool isHiding = false;

    void SetDataAndShow(const std::string& _onShowEventParam);
    // Pops the panel out, then hides.
    void toClose();

    void DoPauseKey() override { toClose(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;
};
