#pragma once
// The claw-head skins ("dollheadselectwindow", portrait, over the claw window): the skins of group 101 with
// the chosen one marked. A tap on an open skin chooses it (saved, the claw's head changes at once); a tap on a
// locked one hands its row to OnNeedUnlockSkin (the hub's unlock question), and a skin unlocked meanwhile is
// chosen. The panel scales in; closing scales it out once and hides, and the window destroys itself.

#include <functional>
#include <memory>
#include <string>

#include "core/table/OtherGameSkins.h"
#include "games/clawmachine/heads/DollHeadSelectWindowAutoProduce.h"

class DollHeadListItem;
class ZinListItem;

class DollHeadSelectWindow : public DollHeadSelectWindowAutoProduce {
    ENGINE_COMPONENT(DollHeadSelectWindow)

public:
    // Set by the hub to its skin-unlock question.
    static inline std::function<void(std::shared_ptr<OtherGameSkins>)> OnNeedUnlockSkin;

    static DollHeadSelectWindow* inst() { return Window::Inst<DollHeadSelectWindow>(); }

    // The head skin chosen when the window opened.
    int curId = 0;
    bool isHiding = false;

    void DoPauseKey() override { Close(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;

private:
    void Close();
    void ClickItem(ZinListItem* item);
    // Marks and chooses that skin; refreshes every lock.
    void Select(int skinId);
    void OnUnlockSkin(const std::string& key);
};
