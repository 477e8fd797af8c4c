#pragma once
// What the two race-board screens (ludo, snakes and ladders) share: the four seat badges with their rank
// labels and miss-a-turn markers, the four dice with their "again" markers, the large miss-a-turn effect, the
// top buttons, the board area, the seat colours and skin groups; the window's own turn manager; the turn
// steps both games take (skip, missed turn, whose die, the computer's agent), the end of a move (rank, extra
// roll or next turn, the end of the game), the winner window, leaving and the idle hint. The game supplies
// its rules, its roll and its pieces. Multi-touch is off while open. Destroyed when hidden.

#include <any>
#include <array>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "games/board/common/TurnGameMgr.h"
#include "hub/driver/OtherGameDriver.h"
#include "hub/records/ChessPlayerSet.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class ChessPlayerRankUIComponent;
class ChessSkins;
class ColorList;
class DiceComponent;
class GuideShowTimeOG;
class PlayerIcon;
class ZinTweenAlpha;
class ZinTweenPos;
struct ChessSkinGroupData;

class RaceBoardWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(RaceBoardWindow)

public:
    static constexpr int kSeats = 4;
    static constexpr float kFirstTurnSeconds = 1.0f;
    static constexpr float kNextTurnSeconds = 1.0f;
    static constexpr float kOverSeconds = 3.0f;
    static constexpr std::string_view kAgainSe = "se/reward_gift";
    // A participant's phase while it may roll, in both games.
    static constexpr int kRollState = 1;

    engine::Ref<engine::GameObject> top;
    engine::Ref<ZinClickComponentOG> btnGuide;
    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<ZinClickComponentOG> btnSkin;
    // The board area.
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> diceLayout;
    engine::Ref<ColorList> colors;
    engine::Ref<ChessSkins> skins;
    engine::Ref<engine::GameObject> stopEff;
    engine::Ref<ZinTweenAlpha> stopEffTw;
    engine::Ref<GuideShowTimeOG> guideTimer;
    std::array<engine::Ref<PlayerIcon>, kSeats> players;
    std::array<engine::Ref<ChessPlayerRankUIComponent>, kSeats> rankComs;
    std::array<engine::Ref<engine::GameObject>, kSeats> stopEffs;
    std::array<engine::Ref<DiceComponent>, kSeats> dices;
    std::array<engine::Ref<ZinTweenPos>, kSeats> diceAgains;

    OtherGameDriver driver;
    TurnGameMgr turnMgr;
    ChessPlayerSets playerSet;
    int roadId = 0;
    // The result index of the last roll (face - 1).
    int diceIdx = 0;
    bool canClickDice = false;
    // The last finish has been decided.
    bool isEnding = false;
    // The winner window has been up for 3 s.
    bool isOver = false;
    bool originTouch = true;

    void OnReplay(const ChessPlayerSets& seats) { OpenGame(seats, roadId); }
    void close();
    void SetLvl(int) {}
    void OnChangeLanguage() { FreshNames(); }
    // Over: slides out; ending: nothing; otherwise the quit question (the game goes on under it).
    void toHide();
    // Seat codes: 0 not playing, 1 a person, 2 a computer.
    static std::vector<int> SeatCodes(const ChessPlayerSets& seats);
    engine::Color SeatColor(int seat) const;

    void DoPauseKey() override { toHide(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

    // The game's own parts.
    virtual void OpenGame(const ChessPlayerSets& seats, int map) = 0;
    virtual TurnGamePlayerPtr& CurPlayer() = 0;
    virtual const std::vector<TurnGamePlayerPtr>& Participants() const = 0;
    virtual int FinishedState() const = 0;
    virtual int StopingState() const = 0;
    virtual std::string_view SkinKey() const = 0;
    virtual void ApplySkin(const ChessSkinGroupData& group) = 0;
    // Rolls for the participant (the idle hint and its badge marker are already off).
    virtual void RollFor(const TurnGamePlayerPtr& p) = 0;
    virtual void OnDiceEnd(int result) = 0;
    virtual const std::vector<int>& WinPlayers() const = 0;

    // The first steps of an opening: the map kept, its board (boardPath followed by the map number) loaded
    // under the board area in place of the last one, the badges at their rotation, the dice hidden, the seats
    // kept. The board, or null (logged) when missing.
    engine::GameObject* LoadBoard(const ChessPlayerSets& seats, int map, std::string_view boardPath);
    // The loaded board at the road's offset in the board area, beneath the pieces.
    void PlaceBoard(engine::Vector3 parentOffset);
    // The common steps of a game start (the first turn 1 s later).
    void StartCommon();
    void OnPlayerTurn(const TurnGamePlayerPtr& p);
    // The roll of the participant, from a click or its agent.
    void RollDice(const TurnGamePlayerPtr& p);
    // The miss-a-turn effects of the seat.
    void ShowStop(int seat);
    // A move has come to rest: a finish ranks and maybe ends the game; otherwise another roll or the next turn.
    void EndOfMove(const TurnGamePlayerPtr& p, bool finished, bool again);
    void ShowOnlyDie(int seat);
    void FreshNames();
    void FreshSkin();
    const std::vector<ChessSkinGroupData>& SkinGroups() const;
    // The badges with a participant show; the others hide.
    void LinkBadges();

    // The winner window with the finishing list, 3 s later isOver.
    virtual void OnGameOver(const std::vector<int>& winners);

    engine::Ref<engine::GameObject> board;

private:
    void ClickDice(int seat);
    void ShowIdleHint();
    void OpenSkins();
    void OnLanguageChange(const std::any&) { OnChangeLanguage(); }

    bool touchKept_ = false;
};
