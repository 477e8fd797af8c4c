#pragma once
// The winner window of ludo, snakes and ladders, tic-tac-toe and the party game ("chesscommonwinwindow"): the
// first winner's head and name with stars, fireworks and "se/win". Start hides it and hands the seats to the
// replay callback; close hides it and runs the close callback; the back key does nothing. Without a winner
// it only hides. Destroyed when hidden.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "hub/records/ChessPlayerSet.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AutoIconSizeComponentOG;
class FireFlowerEffOG;
class GameStarsShowOG;

class ChessCommonWinWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(ChessCommonWinWindow)

public:
    static ChessCommonWinWindow* inst() { return Window::Inst<ChessCommonWinWindow>(); }

    engine::Ref<GameStarsShowOG> gameStarShow;
    engine::Ref<engine::Text> txtName;
    engine::Ref<AutoIconSizeComponentOG> head;
    engine::Ref<engine::Image> headBg;
    engine::Ref<FireFlowerEffOG> fire;
    engine::Ref<engine::GameObject> top;
    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<ZinClickComponentOG> btnStart;

    std::function<void(const ChessPlayerSets&)> ReplayFunc;
    std::function<void()> CloseFunc;
    ChessPlayerSets playerChesses;

    // winner: seat indices, the first is shown. An empty list, or a first index outside the seats (logged),
    // only hides the window.
    void SetDataAndShow(const std::vector<int>& winner, const ChessPlayerSets& _playerChesses,
                        std::function<void(const ChessPlayerSets&)> replayFunc, std::function<void()> closeFunc,
                        engine::Color color);
    // The same for seats of a record derived from the seat: plain copies go in, and to the replay callback.
    template <typename T>
    void SetDataAndShowEx(const std::vector<int>& winner, const std::vector<std::shared_ptr<T>>& seats,
                          std::function<void(const ChessPlayerSets&)> replayFunc, std::function<void()> closeFunc,
                          engine::Color color) {
        static_assert(std::is_base_of_v<ChessPlayerSet, T>, "SetDataAndShowEx needs seats");
        ChessPlayerSets plain;
        for (const auto& seat : seats)
            plain.push_back(seat ? std::make_shared<ChessPlayerSet>(static_cast<const ChessPlayerSet&>(*seat))
                                 : nullptr);
        SetDataAndShow(winner, plain, std::move(replayFunc), std::move(closeFunc), color);
    }

    void DoPauseKey() override {}

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;

private:
    void ClickStart();
    void ClickClose();
};
