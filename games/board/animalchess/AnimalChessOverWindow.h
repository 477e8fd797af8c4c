#pragma once
// The result window of animal chess ("animalchessoverwindow"): the picture of the final board and the
// outcome. Two children: the winner's name ("{0}获得胜利") or a draw. Against the computer: victory (with the
// reason, such as the computer's resignation), defeat with "se/lose", or a draw. Again hides it and asks the
// game window to replay ("Animal_REPLAY"); leave hides it and runs the leave action; the back key does
// nothing. Destroyed when hidden.

#include <functional>
#include <memory>
#include <string>

#include "games/board/animalchess/DouShouQiTurnGameDataMgr.h"
#include "hub/records/ChessPlayerSet.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class RawImage;
class Text;
class Texture;
}  // namespace engine
class ZinTweenScale;

class AnimalChessOverWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(AnimalChessOverWindow)

public:
    using PlayType = DouShouQiTurnGameDataMgr::PlayType;

    static AnimalChessOverWindow* inst() { return Window::Inst<AnimalChessOverWindow>(); }

    engine::Ref<engine::GameObject> top;
    engine::Ref<ZinClickComponentOG> btnShare;
    engine::Ref<ZinTweenScale> center;
    engine::Ref<engine::RawImage> img;
    engine::Ref<ZinClickComponentOG> btnLeave;
    engine::Ref<ZinClickComponentOG> btnAgain;
    engine::Ref<engine::GameObject> fail;
    engine::Ref<engine::GameObject> vectory;
    engine::Ref<engine::GameObject> peace;
    engine::Ref<engine::Text> txtReasonWin;
    engine::Ref<engine::Text> txtReasonFail;
    engine::Ref<engine::Text> vectoryPeople;
    std::function<void()> OnLeaveEvent;

    // pid: the winner's seat index, -1 for none.
    void SetDataAndShow(PlayType pt, const ChessPlayerSets& playSet, int pid, std::shared_ptr<engine::Texture> tex,
                        const std::string& winTxt, std::function<void()> _OnLeaveEvent);

    void DoPauseKey() override {}

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;

private:
    void ClickAgain();
    void ClickLeave();
};
