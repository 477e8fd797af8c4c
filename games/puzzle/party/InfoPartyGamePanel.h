#pragma once
// The turn-length and order panel of the party game ("infopartygamepanel"): the teams, the turn length
// (a picker of the offered lengths) and ordered or random turns; start hands (ordered, seconds) back. Every
// opening starts from ordered play and the caller's preselected length; destroyed when hidden.

#include <functional>
#include <vector>

#include "hub/records/GuestGamePlayerData.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class ListView;

class InfoPartyGamePanel : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(InfoPartyGamePanel)

public:
    static constexpr float kTipSeconds = 1.5f;
    // The picker's grid stands this far above the chosen entry.
    static constexpr float kPickerOffset = 100.0f;

    static InfoPartyGamePanel* inst() { return Window::Inst<InfoPartyGamePanel>(); }

    std::function<void(bool, int)> OnStartEvent;
    GuestGamePlayerDatas data;
    std::vector<int> seconds;
    int curIdx = 0;
    int sec = 0;
    bool isOrder = true;
    bool isRandom = false;
    bool hasTime = false;
    bool hasOrderType = false;
    bool isHiding = false;

    void SetDataAndShow(std::function<void(bool, int)> onStart, const GuestGamePlayerDatas& spd,
                        const std::vector<int>& secs, int idx, bool _hasTime, bool _hasOrderType);
    void SetOrder(bool ordered);
    void OpenTime();
    void CloseTime();
    void ChooseTime(int index);
    void ClickStart();
    void ClickBack();
    void DoPauseKey() override;

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;

private:
    void FreshMarks();
    void FreshTime();

    engine::Ref<ListView> teams_;
    engine::Ref<ListView> times_;
    engine::Ref<engine::GameObject> timeRow_;
    engine::Ref<engine::GameObject> btns_;
    engine::Ref<engine::GameObject> timeLayout_;
    engine::Ref<engine::Text> txtTime_;
};
