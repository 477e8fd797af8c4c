#pragma once
// Picture match: slots of two pictures side by side; the child drags a picture onto another place of its
// own side, which swaps the two, until every slot shows a matching pair. No slot starts matched.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "games/puzzle/common/PuzzleCountdown.h"
#include "hub/driver/OtherGameDriver.h"
#include "ui/window/Window.h"

class MatchListItem;
class PicData;
class ZinDragComponent;
class ZinListView;

class KidMatchWindow : public Window {
    ENGINE_COMPONENT(KidMatchWindow)

public:
    static constexpr int kDropDistance = 150;
    static constexpr float kWinDelay = 0.5f;

    static KidMatchWindow* inst() { return Window::Inst<KidMatchWindow>(); }

    OtherGameDriver driver;
    engine::Ref<ZinListView> curDragList;
    engine::Ref<ZinListView> curDropList;
    bool isShowingWin = false;
    // The drop distance of the drag-and-drop manager while the window is open; -1 none saved.
    int checkDistance = -1;

    void SetDataAndShow(int lvl);
    void SetLvl(int lvl);
    // A drop: the card the position held before (or null) and the card dropped on it.
    void CheckIsWin(ZinDragComponent* held, ZinDragComponent* dropped);
    void close();
    void DoPauseKey() override { close(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void HideBlockerAfter(MatchListItem* card);
    std::vector<engine::Ref<ZinListView>> drags_;
    std::vector<engine::Ref<ZinListView>> drops_;
    PuzzleCountdown countdown_;
    engine::Ref<engine::GameObject> blocker_;
    std::vector<std::shared_ptr<PicData>> cards_;
};
