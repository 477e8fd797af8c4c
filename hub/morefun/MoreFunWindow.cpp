/*
 * Runs the hub window from binding its children to freeing its memory. DoInit finds the buttons
 * and the tween by their paths, DoShow plays the tween forwards, and toClose plays it backwards
 * and hides the window when it ends. Hiding destroys the object, which leads to DoDestroy and the
 * clean-up there.
 */
#include "hub/morefun/MoreFunWindow.h"

#include "core/assets/AssetsManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "hub/achievements/AchievementWindow.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/UtilsTween.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<MoreFunWindow, AutoUnLoadOnDestroyWindow>();
}  // namespace

void MoreFunWindow::DoInit() {
    btnClose2 = ChildBinder::Get<ZinClickComponentOG>(this, "btnClose2");
    tw = ChildBinder::Get<ZinTweenScale>(this, "tw");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "tw/bg/btnClose");
    btnAchiment = ChildBinder::Get<ZinClickComponentOG>(this, "tw/bg/btnAchiment");
    SetOnClick(btnClose2.Get(), [this] { toClose(); });
    SetOnClick(btnClose.Get(), [this] { toClose(); });
    SetOnClick(btnAchiment.Get(), [] {
        AchievementWindow::inst()->ShowByTransform({}, WindowTransformManager::TransformType::LeftToRight);
    });
}

void MoreFunWindow::SetDataAndShow(const std::string& _onShowEventParam) {
    if (OnShowEvent) OnShowEvent(_onShowEventParam);
    Show();
}

void MoreFunWindow::DoShow() {
    isHiding = false;
    if (ZinTweenScale* pop = tw.Get()) {
        // Clears the finish handler first, so that the end of the opening movement cannot trigger
        // a hide.
        UtilsTween::SetTweenFinishEvent(pop, {});
        pop->isRever = false;
        pop->SetEnabled(true);
        pop->Play();
    }
    HubSlots::AdsWrap::HideBanner();
}

void MoreFunWindow::toClose() {
    // Further presses during the closing tween stop here; DoShow resets the flag.
    if (isHiding) return;
    isHiding = true;
    // Shared by both ways of closing, at once without a tween or at its end. It holds a Ref
    // because the window may be gone by then.
    auto hide = [self = engine::Ref<MoreFunWindow>(this)] {
        MoreFunWindow* w = self.Get();
        if (!w) return;
        w->Hide();
        // Asked after Hide, as the home screen can only be on top once this window has left. The
        // window is not touched from here on, since DoHide destroys its object.
        if (WindowManager::inst().IsTopExactly("MainPanel")) HubSlots::AdsWrap::ShowBanner();
    };
    ZinTweenScale* pop = tw.Get();
    if (!pop) {
        hide();
        return;
    }
    UtilsTween::SetTweenFinishEvent(pop, [hide](ZinTweenBase* tween) {
        UtilsTween::SetTweenFinishEvent(tween, {});
        hide();
    });
    pop->isRever = true;
    pop->SetEnabled(true);
    pop->Play();
}

void MoreFunWindow::DoHide() {
    engine::Destroy(gameObject());
}

void MoreFunWindow::DoDestroy() {
    AutoUnLoadOnDestroyWindow::DoDestroy();
    AssetsManager::inst().GC();
    OtherGameMgr::inst().CheckMemoryAndGC();
}
