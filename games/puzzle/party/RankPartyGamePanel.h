#pragma once
// The party game's ranking during a game ("rankpartygamepanel"): a podium of the first three (second and
// third only with that many teams), then a list from place four. Ranked afresh on every show; destroyed when
// hidden.

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class ListView;
class PlayerRankInfoComponentOG;

class RankPartyGamePanel : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(RankPartyGamePanel)

public:
    static constexpr int kPodium = 3;

    static RankPartyGamePanel* inst() { return Window::Inst<RankPartyGamePanel>(); }

    bool isHiding = false;

    void SetDataAndShow();
    void ClickBack();
    void DoPauseKey() override { ClickBack(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;

private:
    engine::Ref<PlayerRankInfoComponentOG> places_[kPodium];
    engine::Ref<ListView> list_;
};
