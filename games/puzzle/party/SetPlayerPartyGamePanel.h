#pragma once
// The party game's team set-up ("setplayerpartygamepanel"): one row per team of the roster, add and remove
// (never the last team), the start action and the how-to-play pager, which opens by itself 0.5 s after the
// panel the first time ever. The roster is saved when an avatar changes and when the panel hides; the panel
// stays open beneath the next panels and is destroyed when hidden.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hub/records/GuestGamePlayerData.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class ListView;

class SetPlayerPartyGamePanel : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(SetPlayerPartyGamePanel)

public:
    static constexpr float kGuideDelay = 0.5f;
    static constexpr float kTipSeconds = 1.5f;

    static SetPlayerPartyGamePanel* inst() { return Window::Inst<SetPlayerPartyGamePanel>(); }

    std::function<void()> StartEvnet;
    std::string guideKey;
    std::vector<int> guidePage;
    bool isHiding = false;
    engine::Ref<ListView> list;

    void SetDataAndShow(std::function<void()> obj, const std::string& key, const std::vector<int>& pages);
    void ClickClose();
    void DoPauseKey() override { ClickClose(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void OnDelePlayer(const std::any& param);
    void FreshList();
    bool HasGuide() const { return !guidePage.empty() && !guideKey.empty(); }

    engine::Ref<engine::GameObject> btnGuide_;
};
