/*
 * Drives the rules pager. SetDataAndShow switches on the requested page objects, fits the dots and
 * the grid to their number and calls Show. DoShow plays the scale tween forwards and moves the
 * pager to the first page; toHide plays the same tween backwards and hides when it finishes.
 * Because both directions share one tween, each sets the finish handler and the direction before
 * Play.
 */
#include "hub/rules/PlayRuleOgOgWindow.h"

#include "core/assets/AssetsManager.h"
#include "engine/base/Log.h"
#include "engine/gui/GridLayoutGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/selection/ZinGridCenterOnChildOG.h"
#include "ui/tween/UtilsTween.h"
#include "ui/tween/ZinTweenScale.h"
#include "ui/widgets/PointBar.h"

namespace {
const bool kRegistered = engine::RegisterComponent<PlayRuleOgOgWindow, PlayRuleOGWindowAutoProduce>();
}  // namespace

void PlayRuleOgOgWindow::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>(WindowManager::LayoutPathOf(kClassName), false);
}

void PlayRuleOgOgWindow::DoInit() {
    PlayRuleOGWindowAutoProduce::DoInit();
    SetOnClick(btnClose.Get(), [this] { toHide(); });
    if (ZinGridCenterOnChildOG* pager = listCenter.Get()) {
        pager->OnGridCeneterEvent = [this](int page) {
            if (PointBar* dots = points.Get()) dots->SetValue(page);
        };
    }
    if (engine::GridLayoutGroup* grid = ContentLayer.Get()) {
        tfContent = grid->transform();
        // The page count is taken once, at set-up; SetDataAndShow accepts page numbers from 0 to
        // cc - 1.
        cc = grid->transform()->childCount();
    }
}

void PlayRuleOgOgWindow::SetDataAndShow(const std::vector<int>& pages,
                                        std::function<void(const std::vector<engine::Transform*>&)> onShow) {
    engine::Transform* content = tfContent.Get();
    std::vector<engine::Transform*> shown;
    if (content) {
        // The pages are switched off first, or those of the game shown before would stay beside
        // the new ones.
        for (int i = 0; i < cc && i < content->childCount(); ++i) content->GetChild(i)->gameObject()->SetActive(false);
        for (int page : pages) {
            if (page < 0 || page >= cc || page >= content->childCount()) {
                engine::LogError(engine::Concat("PlayRuleOgOgWindow: no page ", page, " in the layout; skipped"));
                continue;
            }
            engine::Transform* t = content->GetChild(page);
            t->gameObject()->SetActive(true);
            shown.push_back(t);
        }
    }
    if (onShow) onShow(shown);
    const int count = static_cast<int>(shown.size());
    if (PointBar* dots = points.Get()) {
        dots->max = count;
        dots->SetValue(0);
    }
    // The column or row count never drops below 1, even when no page was valid. Pages {2, 99} in a
    // five-page layout leave one page shown, so the count is 1.
    if (engine::GridLayoutGroup* grid = ContentLayer.Get()) grid->SetConstraintCount(count > 0 ? count : 1);
    Show();
}

void PlayRuleOgOgWindow::DoShow() {
    StopAllRoutines();
    if (ZinTweenScale* pop = tw.Get()) {
        // Drops the handler of a pop-out that was still running, which would otherwise hide the
        // window when this pop-in ends.
        UtilsTween::SetTweenFinishEvent(pop, {});
        pop->isRever = false;
        pop->SetEnabled(true);
        pop->Play();
    }
    if (ZinGridCenterOnChildOG* pager = listCenter.Get()) pager->MoveTo(0);
}

void PlayRuleOgOgWindow::toHide() {
    ZinTweenScale* pop = tw.Get();
    if (!pop) {
        Hide();
        return;
    }
    // The tween finishes later, when the window may be gone, so the handler keeps a Ref and tests
    // it before hiding.
    engine::Ref<PlayRuleOgOgWindow> self(this);
    UtilsTween::SetTweenFinishEvent(pop, [self](ZinTweenBase* tween) {
        UtilsTween::SetTweenFinishEvent(tween, {});
        if (PlayRuleOgOgWindow* w = self.Get()) w->Hide();
    });
    pop->isRever = true;
    pop->SetEnabled(true);
    pop->Play();
}
