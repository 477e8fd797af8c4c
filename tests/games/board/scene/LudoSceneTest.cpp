// Ludo in the running app, headless at the screen main() opens: the real entry started as main() starts it,
// the hub window, the board group, the ludo row, the seat set-up (a child and two computers of four seats),
// the map window on a short extra map (see SmallBoards.h) and the skin window as a child opens them, then a
// seeded game to the winner window with the child's die and pieces tapped by path, its replay, and leaving
// that through the quit question. The finished game counts one ludo task, the left one none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/board/ludo/LudoChessComponent.h"
#include "games/board/ludo/LudoChessWindow.h"
#include "hub/launchers/FlyChessWrap.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "tests/games/board/SmallBoards.h"
#include "tests/games/board/scene/BoardSceneFixture.h"

namespace {

constexpr const char* kGame = "ludochesswindow";
const int kPerson = LudoChessMgr::StateOf(LudoChessMgr::PlayerState::Chromophore);
const int kChoosing = LudoChessMgr::StateOf(LudoChessMgr::PlayerState::SelectChess);

class LudoSceneTest : public BoardSceneFixture {
protected:
    LudoSceneTest() { Start(1); }

    static std::string PiecePath(const LudoChessComponent* piece) {
        return std::string(kGame) + "/center/chess/mask/Content/content/chessesPar/" + piece->gameObject()->name();
    }
    LudoChessWindow* Game() const { return Window<LudoChessWindow>(kGame); }

    // Plays the child's turns until the winner window shows: its die when it may roll, then the first piece
    // that may move with the face. Shoots the board once while the child's pieces flash.
    bool PlayLudo(const std::string& flashShot = {}, int maxSeconds = 900) {
        bool shot = flashShot.empty();
        for (int frame = 0; frame < maxSeconds * 60; ++frame) {
            if (Shown(kWin)) return true;
            LudoChessWindow* w = Game();
            if (!w) return false;
            const TurnGamePlayerPtr p = w->dataMgr.curPlayer;
            if (p && !p->isComputer && !w->isEnding) {
                if (p->state == kPerson && w->canClickDice) {
                    if (!Tap(std::string(kGame) + "/center/chess/diceLayout/dice" + std::to_string(p->index + 1)))
                        return false;
                } else if (p->state == kChoosing) {
                    const int face = w->diceIdx + 1;
                    const auto candidates = w->chessMgr.GetCanMoveChess(p->index, face);
                    if (candidates.empty()) return false;
                    if (!shot) {
                        Seconds(0.3);
                        Shot(flashShot);
                        shot = true;
                    }
                    LudoChessComponent* piece = w->PieceOf(p->index, candidates.front()->groupInnerIdx);
                    if (!piece || !Tap(PiecePath(piece))) return false;
                }
            }
            Step();
        }
        return false;
    }
    static std::string Badge(int seat) {
        static const char* paths[] = {"/player/top/p1", "/player/top/p2", "/player/bottom/p3", "/player/bottom/p4"};
        return kGame + std::string(paths[seat]);
    }
    std::string Winner() const { return TextAt(std::string(kWin) + "/content/eff/Image/txtName"); }
};

TEST_F(LudoSceneTest, AWholeGameToTheWinnerAReplayAndLeavingThatCountsNothing) {
    AddShortMap(FlyChessWrap::kMapGroup, OtherGameMapMgr::LUDO_MAP_KEY, "LudoRoad/road", small_boards::Ludo());
    OpenSeats(OtherGameType::FlyChess);
    Shot("ludo_scene_setup.png");
    StartOnTheShownMap(3, kGame, "ludo_scene_maps.png");
    LudoChessWindow* w = Game();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->roadId, 2);
    // A child and two computers: seat 2 stays empty.
    EXPECT_EQ(TextAt(Badge(0) + "/txtName"), "Player 1");
    EXPECT_FALSE(Shown(Badge(1)));
    EXPECT_EQ(TextAt(Badge(2) + "/txtName"), "AI Robot");
    EXPECT_EQ(TextAt(Badge(3) + "/txtName"), "AI Robot");

    // The skin window: a step to the next group and back, then the free one confirmed.
    ASSERT_TRUE(Tap(std::string(kGame) + "/topMenu/top/btnSkin"));
    Seconds(0.6);
    ASSERT_TRUE(Shown("chessskinselectwindow"));
    ASSERT_TRUE(Tap("chessskinselectwindow/skinSelectCom/btn_right"));
    Seconds(0.8);
    Shot("ludo_scene_skins.png");
    ASSERT_TRUE(Tap("chessskinselectwindow/skinSelectCom/btn_left"));
    Seconds(0.8);
    ASSERT_TRUE(Tap("chessskinselectwindow/skinSelectCom/btnConfirm"));
    Seconds(0.6);
    EXPECT_FALSE(Shown("chessskinselectwindow"));
    EXPECT_EQ(OtherGameSkinMgr::inst().GetSkin(OtherGameSkinMgr::Chess_Skin_LuDo), 0);

    ASSERT_TRUE(PlayLudo("ludo_scene_flashing.png"));
    w = Game();
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->chessMgr.winPlayers.empty());
    const int first = w->chessMgr.winPlayers.front();
    // The game ends when one of the three is left: two seats ranked, the first named in the winner window.
    EXPECT_EQ(w->chessMgr.winPlayers.size(), 2u);
    EXPECT_EQ(Winner(), first == 0 ? "Player 1" : "AI Robot");
    EXPECT_EQ(TextAt(Badge(first) + "/rank/txt"), "1st");
    EXPECT_EQ(TextAt(Badge(w->chessMgr.winPlayers.back()) + "/rank/txt"), "2nd");
    EXPECT_EQ(WinnerColor(), w->SeatColor(first));
    EXPECT_EQ(Counted(OtherGameType::FlyChess), 1);
    Seconds(0.5);
    Shot("ludo_scene_winner.png");

    // The replay starts afresh on the same map: every piece back in its base, the counters and ranks gone.
    ASSERT_TRUE(Tap(std::string(kWin) + "/btnStart"));
    Seconds(0.6);
    w = Game();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->roadId, 2);
    EXPECT_TRUE(w->chessMgr.winPlayers.empty());
    for (int seat : {0, 2, 3})
        for (int inner = 0; inner < 4; ++inner) {
            EXPECT_EQ(w->chessMgr.GetChess(seat, inner)->pos.y, 0);
            EXPECT_TRUE(w->PieceOf(seat, inner)->IsInCoreBase());
        }
    for (int seat : {0, 2, 3}) EXPECT_FALSE(Shown(Badge(seat) + "/rank"));
    Seconds(1.0);
    QuitThroughTheQuestion();
    EXPECT_FALSE(Shown(kGame));
    EXPECT_EQ(Counted(OtherGameType::FlyChess), 1);
}

}  // namespace
