#pragma once
// The snakes-and-ladders screen ("snakechesswindow"): the map's board, one token a seat on the shared-cell
// layout, the race-board badges, dice and buttons. A person taps the die, a computer rolls 1 s into its turn;
// the token walks the face, jumps on, misses a turn on a stop cell, rolls again on a six or an again cell;
// tokens on one cell stand side by side. The game ends when at most one seat is still on the way.

#include <vector>

#include "games/board/path/RaceGameWindow.h"
#include "games/board/snake/SnakeChessMgr.h"
#include "games/board/snake/SnakeChessTurnGameDataMgr.h"

class ChessComponent;
class ChessPosLayout;
class ChessRoad;

using SnakeChessWindowBase = RaceGameWindow<SnakeChessMgr, SnakeChessTurnGameDataMgr, OtherGameType::SnakeChess>;

class SnakeChessWindow : public SnakeChessWindowBase {
    ENGINE_COMPONENT(SnakeChessWindow)

public:
    static constexpr std::string_view SKIN_KEY = "Chess_Skin_Default";
    static constexpr std::string_view kBoardPath = "SnakeRoad/road";

    static SnakeChessWindow* inst() { return Window::Inst<SnakeChessWindow>(); }

    engine::Ref<ChessPosLayout> chesses;
    std::vector<engine::Ref<ChessComponent>> playerChesses;
    engine::Ref<ChessRoad> chessRoad;

    void SetDataAndShow(const ChessPlayerSets& seats, int _roadId);
    ChessComponent* TokenOf(int seat) const;
    void ReLoad() override;

protected:
    void DoInit() override;
    void OpenGame(const ChessPlayerSets& seats, int map) override { SetDataAndShow(seats, map); }
    int FinishedState() const override { return SnakeChessMgr::StateOf(SnakeChessMgr::PlayerState::Finished); }
    int StopingState() const override { return SnakeChessMgr::StateOf(SnakeChessMgr::PlayerState::Stoping); }
    std::string_view SkinKey() const override { return SKIN_KEY; }
    void ApplySkin(const ChessSkinGroupData& group) override;
    void RollFor(const TurnGamePlayerPtr& p) override;
    void OnDiceEnd(int result) override;

private:
    void OnGameStart() override;
    void OnMove(const ChessDataPtr& token, const std::vector<int>& cells);
    void OnJump(const ChessDataPtr& token, int cell);
    void OnStop(const ChessDataPtr& token);
    void OnPosNeedChange(const std::vector<engine::Ref<ChessComponent>>& cell, ChessComponent* arriving);
    // The token has come to rest.
    void PhaseCheck(int seat);
};
