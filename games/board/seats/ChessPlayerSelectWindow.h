#pragma once
// The seat set-up window of the board games ("chessplayerselectwindow"): one row per seat of the game's key
// (the saved seats, else the launcher's defaults), with name, avatar, computer or person, and whether the
// seat plays. Start saves every row under the key and, with at least the fewest selected seats, hands the
// whole list to the launcher; otherwise a tip says how many must play. The seats are saved again when the
// window hides, and the window is then destroyed.

#include <functional>
#include <string>

#include "hub/records/ChessPlayerSet.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class Text;
}
class ChessPlayerSetListItem;
class ColorList;
class ListView;

class ChessPlayerSelectWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(ChessPlayerSelectWindow)

public:
    static constexpr float kTipSeconds = 1.5f;

    static ChessPlayerSelectWindow* inst() { return Window::Inst<ChessPlayerSelectWindow>(); }

    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> btn_se;
    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<ListView> listPlayer;
    engine::Ref<ZinClickComponentOG> btnStart;
    engine::Ref<engine::Text> txtBtn;
    engine::Ref<ColorList> colors;

    std::function<void(const ChessPlayerSets&)> EnterFunc;
    std::function<void()> CloseFunc;
    std::string chessKey;
    ChessPlayerSets defaultPs;
    // The seats shown, the same records the rows read back into.
    ChessPlayerSets playerSets;
    bool hasRobotHard = false;
    int minPlayer = 0;

    // txtBtn is shown as given (already localised).
    void SetDataAndShow(std::function<void(const ChessPlayerSets&)> action, const std::string& _chessKey,
                        const ChessPlayerSets& _defaultPs, const std::string& _txtBtn, std::function<void()> hideEvent,
                        bool _hasRobotHard, int _minPlayer);
    // Every row read back into its seat and the list saved under the key.
    void SaveRows();
    void ClickStart();
    void ClickClose();

    void DoPauseKey() override;

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;

private:
    void OpenHeads(ChessPlayerSetListItem* row);
    void OnHeadChosen(const std::string& spName, int idx, bool isRobot, int robotIdx);
};
