#pragma once
// The ludo screen ("ludochesswindow"): the map's board with its ring, seat roads, bases and final counters,
// four pieces a seat, and the race-board badges, dice and buttons. The seat to play rolls (with the pity rule
// for a seat without a piece on the road); the pieces that may move flash and a tap (or the computer's
// choice) moves one; it walks, jumps, sends opposing pieces on its ring cell home, misses a turn on a stop
// cell, rolls again on a six or an again cell. A replay builds a fresh board and pieces from the template.

#include <map>
#include <vector>

#include "games/board/ludo/LudoChessMgr.h"
#include "games/board/ludo/LudoChessTurnGameDataMgr.h"
#include "games/board/ludo/LudoPityRule.h"
#include "games/board/path/RaceGameWindow.h"

class LudoChessComponent;
class LudoChessRoad;
class LudoCommonRoad;

using LudoChessWindowBase = RaceGameWindow<LudoChessMgr, LudoChessTurnGameDataMgr, OtherGameType::FlyChess>;

class LudoChessWindow : public LudoChessWindowBase {
    ENGINE_COMPONENT(LudoChessWindow)

public:
    static constexpr std::string_view SKIN_KEY = "Chess_Skin_LuDo";
    static constexpr std::string_view kBoardPath = "LudoRoad/road";
    static constexpr float kCompleteSeconds = 1.0f;

    static LudoChessWindow* inst() { return Window::Inst<LudoChessWindow>(); }

    LudoPityRule pity;
    // Seat to its four pieces in inner order.
    std::map<int, std::vector<engine::Ref<LudoChessComponent>>> playerChesses;
    std::vector<engine::Ref<LudoChessComponent>> allChesses;
    std::vector<engine::Ref<LudoChessRoad>> chessRoads;
    engine::Ref<LudoCommonRoad> commonRoad;
    engine::Ref<engine::Transform> chessesPar;
    // Kept hidden beside the pieces' parent since the first build.
    engine::Ref<engine::GameObject> chessTemplate;

    void SetDataAndShow(const ChessPlayerSets& seats, int _roadId);
    LudoChessComponent* PieceOf(int seat, int inner) const;
    void ReLoad() override;

protected:
    void DoInit() override;
    void OpenGame(const ChessPlayerSets& seats, int map) override { SetDataAndShow(seats, map); }
    int FinishedState() const override { return LudoChessMgr::StateOf(LudoChessMgr::PlayerState::Complected); }
    int StopingState() const override { return LudoChessMgr::StateOf(LudoChessMgr::PlayerState::Stoping); }
    std::string_view SkinKey() const override { return SKIN_KEY; }
    void ApplySkin(const ChessSkinGroupData& group) override;
    void RollFor(const TurnGamePlayerPtr& p) override;
    void OnDiceEnd(int result) override;
    void OnGameOver(const std::vector<int>& winners) override;

private:
    void BuildPieces();
    void OnGameStart() override;
    void ClickChess(LudoChessComponent* piece);
    void OnComputerChoice(const TurnGamePlayerPtr& p, const std::vector<ChessDataPtr>& candidates);
    // The chosen piece moves with the face rolled; nothing when it cannot.
    void MoveChosen(LudoChessComponent* piece);
    void OnMove(const ChessDataPtr& piece, const std::vector<int>& cells);
    void OnJump(const ChessDataPtr& piece, int cell);
    void OnStop(const ChessDataPtr& piece);
    void PhaseCheck(const TurnGamePlayerPtr& p, int seat, int inner);
    void FreshDrawOrder();
    LudoChessRoad* RoadOf(int seat) const;
    int FaceOf(const TurnGamePlayerPtr& p) const;
};
