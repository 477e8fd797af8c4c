#pragma once
// The avatar picker ("chessplayerheadselectwindow") of the seat set-up and the party game's team set-up: the
// child and parent heads in one list and, when computers are allowed, the robot heads in another (a robot
// head's row index is the computer's level). The close button pops the panel out and hands (head, the
// caller's index, computer or not, level) to the caller at once; closing without a tap hands back the head it
// was opened with. Destroyed when hidden.

#include <functional>
#include <string>
#include <vector>

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class ZinListItem;
class ZinListView;
class ZinTweenScale;

class ChessPlayerHeadSelectWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(ChessPlayerHeadSelectWindow)

public:
    // (head name, the caller's index, computer or not, computer level).
    using CloseEvent = std::function<void(const std::string&, int, bool, int)>;

    static ChessPlayerHeadSelectWindow* inst() { return Window::Inst<ChessPlayerHeadSelectWindow>(); }

    engine::Ref<ZinTweenScale> tw;
    engine::Ref<ZinListView> listPlayer;
    engine::Ref<ZinClickComponentOG> btnClose;
    engine::Ref<engine::GameObject> bg2;
    engine::Ref<ZinListView> listRobot;
    engine::Ref<engine::GameObject> hardGo;

    CloseEvent closeEvent;
    std::string spName;
    int idx = 0;
    bool isRobot = false;
    int robotIdx = 0;
    bool hasRobot = false;
    bool hasHardGo = false;

    void SetDataAndShow(CloseEvent _closeEvent, const std::string& _spName, int _idx, bool _hasRobot, bool _hasHardGo);
    void ClickClose();

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;

private:
    void Pick(const std::string& name, bool robot, int level);
    void FreshMarks();

    std::vector<std::string> personNames_;
    std::vector<std::string> robotNames_;
    bool closing_ = false;
};
