#pragma once
// The tic-tac-toe screen ("sharpchesswindow"): the 3 x 3 board, the two seat badges with the mark each plays,
// the top buttons. A person's tap on an empty cell places the current mark; a computer seat places a random
// empty cell 1 s into its turn. One second after the last move a win opens the winner window, a draw the
// question whether to play again; each replay lets the other player begin. Multi-touch is off while the
// window is open. Destroyed when hidden.

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "games/board/sharp/SharpAIMgr.h"
#include "games/board/sharp/SharpChessGame.h"
#include "games/board/sharp/SharpChessGameController.h"
#include "games/board/sharp/SharpChessWindowAutoProduce.h"
#include "hub/driver/OtherGameDriver.h"
#include "hub/records/ChessPlayerSet.h"

class ChessAndPosRelationComponent;
struct ChessSkinGroupData;

class SharpChessWindow : public SharpChessWindowAutoProduce {
    ENGINE_COMPONENT(SharpChessWindow)

public:
    static constexpr std::string_view SKIN_KEY = "Chess_Skin_SHARP";
    static constexpr std::string_view kDrawText = "双方都很棒哦,这局打成平手,是否重新开始?";
    static constexpr float kEndSeconds = 1.0f;
    static constexpr float kOverSeconds = 3.0f;

    static SharpChessWindow* inst() { return Window::Inst<SharpChessWindow>(); }

    OtherGameDriver driver;
    std::shared_ptr<SharpChessGame> game;
    std::shared_ptr<SharpChessGameController> ctrl;
    SharpAIMgr aiMgr;
    std::vector<engine::Ref<PlayerIcon>> playerIcons;
    ChessPlayerSets playerSet;
    // Cell (x, y) at x * 3 + y.
    std::vector<engine::Ref<ChessAndPosRelationComponent>> posComs;
    bool isAiTurn = false;
    bool isEnding = false;
    bool isOver = false;
    // The multi-touch switch as it was when the window opened.
    bool originTouch = true;

    // Exactly two seats, else the window hides.
    void SetDataAndShow(const ChessPlayerSets& players);
    void Play();
    void OnReplay(const ChessPlayerSets& seats) { SetDataAndShow(seats); }
    void close();
    void SetLvl(int) {}
    void OnChangeLanguage();
    // Over: slides out; ending: nothing; otherwise the quit question.
    void toHide();
    ChessAndPosRelationComponent* CellAt(int x, int y) const;

    void DoPauseKey() override { toHide(); }
    void ReLoad() override;

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void OnPlay();
    void OnDo(const ChessControl& move);
    void OnNextTurn();
    void OnOver(int player);
    void ClickCell(ChessAndPosRelationComponent* cell);
    void FreshTurnMarker();
    void FreshNames();
    void FreshSkins();
    void OpenSkins();
    const std::vector<ChessSkinGroupData>& SkinGroups() const;
    void OnLanguageChange(const std::any&) { OnChangeLanguage(); }

    bool touchKept_ = false;
};
