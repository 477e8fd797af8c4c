#pragma once
// The how-to-play pager ("playruleogwindow") that the games open from their help buttons. Its layout holds
// every game's page objects; a game asks for its own page numbers, which show in layout order with one dot
// each. It pops in (its scale tween forwards) and pops out (backwards) on close and the back key.

#include <functional>
#include <vector>

#include "hub/rules/PlayRuleOGWindowAutoProduce.h"

class PlayRuleOgOgWindow : public PlayRuleOGWindowAutoProduce {
    ENGINE_COMPONENT(PlayRuleOgOgWindow)

public:
    static PlayRuleOgOgWindow* inst() { return Window::Inst<PlayRuleOgOgWindow>(); }

    // The number of page objects in the layout.
    int cc = 0;
    engine::Ref<engine::Transform> tfContent;

    // Shows only the pages numbered in `pages` (a number outside the layout is logged and skipped); onShow,
    // when given, receives their objects in the order of `pages` before the window shows.
    void SetDataAndShow(const std::vector<int>& pages,
                        std::function<void(const std::vector<engine::Transform*>&)> onShow = {});
    // Pops out, then hides.
    void toHide();

    void DoPauseKey() override { toHide(); }

protected:
    void ReLoad() override;
    void DoInit() override;
    void DoShow() override;
    void DoHide() override {}
};
