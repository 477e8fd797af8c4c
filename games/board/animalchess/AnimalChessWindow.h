#pragma once
// The animal-chess screen ("animalchesswindow"): the 4 x 4 board of face-down animals, the two seat badges,
// the food-chain strip and the top buttons. It deals (1 s after each start), turns taps into flips,
// selections and moves, gives the computer its turns (it acts 1 s into them), animates every change and,
// once the game is decided, takes a picture of the board for the result window. Input is blocked while the
// computer plays and from a person's flip or move until the next turn, so a tap mid-move cannot move twice.
// A replay ("Animal_REPLAY" from the result window) lets the other participant begin. The rules are
// DouShouQiMgr, the turns the process-wide TurnGameMgr, whose handlers this window sets (they hold a Ref, so
// they do nothing once it is gone). Destroyed when hidden.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/board/animalchess/AnimalChessWindowAutoProduce.h"
#include "games/board/animalchess/DouShouQiMgr.h"
#include "games/board/animalchess/DouShouQiTurnGameDataMgr.h"
#include "hub/driver/OtherGameDriver.h"
#include "hub/records/ChessPlayerSet.h"

class ChessItem;
class ChessNoneItem;

class AnimalChessWindow : public AnimalChessWindowAutoProduce {
    ENGINE_COMPONENT(AnimalChessWindow)

public:
    using PlayType = DouShouQiTurnGameDataMgr::PlayType;
    using GameType = DouShouQiMgr::GameType;

    static constexpr std::string_view ReplayEvent = "Animal_REPLAY";
    static constexpr float kDealSeconds = 1.0f;
    static constexpr float kThinkSeconds = 1.0f;
    static constexpr float kTipSeconds = 0.5f;
    static constexpr int kRulePage = 5;
    static constexpr std::string_view kGuidePath = "Scroll View/Viewport/Content/txtGuide";

    static AnimalChessWindow* inst() { return Window::Inst<AnimalChessWindow>(); }

    std::shared_ptr<DouShouQiMgr> chessMgr;
    DouShouQiTurnGameDataMgr dataMgr;
    OtherGameDriver driver;
    ChessPlayerSets playerSet;
    PlayType playerType = PlayType::PeopleComputer;
    GameType gameType = GameType::Normal;
    engine::Ref<ChessItem> curItem;
    // The next replay request is the one the driver sends on show, and is ignored.
    bool isFirst = true;
    bool isOver = false;
    // The reason handed to the result window once.
    std::optional<std::string> txtOverTip;
    std::vector<int> guilds;
    std::vector<int> numPos;
    std::array<engine::Ref<PlayerIcon>, 2> icons;

    void SetDataAndShow(const ChessPlayerSets& _playerSet, PlayType _playType, GameType gt);
    // A new game: participants, deal, first turn after the deal.
    void Play();
    // The next game, the other participant first (ignored once right after SetDataAndShow).
    void RePlay();
    // Over: hides with the slide; otherwise asks the quit question.
    void toHide();
    // The name a seat goes by here: its typed name, "Player" and the seat number, or "AI Robot" for the
    // computer's seat 2.
    static std::string SeatName(const ChessPlayerSets& seats, int index, PlayType playType);

    // Both lists shown for the board as it stands, the pieces on the grid (the deal frees them 1 s later).
    void FillBoard();
    // The row showing a piece; null (logged) when none does.
    ChessItem* ItemOf(const ChessDataPtr& piece) const;
    ChessNoneItem* CellAt(const ChessPosition& cell) const;
    bool IsComputerTurn() const;
    bool IsBlocked() const;

    void DoPauseKey() override { toHide(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void OnGameStart();
    void OnPlayerTurn(const TurnGamePlayerPtr& p);
    void OnGameOver(const std::vector<int>& winners);
    void OnSetPlayerGroup(const TurnGamePlayerPtr& a, int ga, const TurnGamePlayerPtr& b, int gb);
    void OnComputerCtrl(const DouShouQiCtrl& ctrl);
    void OnDefeatAi();
    void OnMove(const ChessDataPtr& piece);
    void OnOpenChess(const DouShouQiDataPtr& piece);
    void OnEat(const ChessDataPtr& eater, const ChessDataPtr& victim, bool isSame, bool over);
    void OnChessAllBeDead(const std::vector<int>& lost);
    void OnReplay(const std::any&);
    void OnLanguageChange(const std::any&);

    void clickList(int index);
    void clickList2(int index);
    void Flip(const ChessDataPtr& piece);
    // Moves the piece on the board; onEnd runs when its row has arrived.
    void MovePiece(const ChessDataPtr& piece, const ChessPosition& cell, std::function<void()> onEnd);
    void NextTurn();
    void Select(ChessItem* item);
    void ClearSelection();
    void Block(bool block);
    void ShowResult(int pid);
    void FreshNames();
    void ShowGuide();
    void ApplyShowCardSides();
    int CurrentSide() const;

    std::function<void()> pendingMoveEnd_;
};
