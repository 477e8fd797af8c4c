// The ludo window on the first shipped board with seeded rolls and pieces set where a case needs them: replays
// that must not pile up boards or pieces, a stop cell reached with a six and without, and games of two and
// three seats played to their end.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "games/board/ludo/LudoChessComponent.h"
#include "games/board/ludo/LudoChessRoad.h"
#include "games/board/ludo/LudoChessWindow.h"
#include "games/board/ludo/LudoCommonRoad.h"
#include "games/board/ludo/LudoCoreBulider.h"
#include "games/board/ludo/LudoFinalPoint.h"
#include "hub/launchers/LauncherKit.h"
#include "tests/games/board/BoardFixture.h"

namespace {

constexpr const char* kGame = "ludochesswindow";
constexpr const char* kPieces = "ludochesswindow/center/chess/mask/Content/content/chessesPar/";
constexpr int kN = 57;
const int kRoll = LudoChessMgr::StateOf(LudoChessMgr::PlayerState::Chromophore);
const int kChoose = LudoChessMgr::StateOf(LudoChessMgr::PlayerState::SelectChess);
// Seat codes: 0 empty, 1 a child, 2 a computer.
using Codes = std::vector<int>;

class LudoWindowTest : public BoardFixture {
protected:
    static LudoChessWindow* Game() { return LudoChessWindow::inst(); }

    void Open(const Codes& codes, int map = 0) {
        ChessPlayerSets seats;
        for (int code : codes) seats.push_back(LauncherKit::Seat(code != 0, code == 2, 0, "head1_0"));
        Game()->SetDataAndShow(seats, map);
        Step();
    }
    // Steps until done holds; false after seconds.
    bool Until(const std::function<bool()>& done, double seconds = 60) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The seat has the turn and may roll.
    bool MayRoll(int seat) const {
        const TurnGamePlayerPtr p = Game()->dataMgr.curPlayer;
        return p && p->index == seat && p->state == kRoll && Game()->canClickDice;
    }
    // The next two draws of the roll give face (a second one stands in for a re-roll of the pity rule).
    static void NextFaces(int face) {
        for (std::uint32_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            const int a = engine::Random::Range(0, 6);
            const int b = engine::Random::Range(0, 6);
            if (a == face - 1 && b == face - 1) {
                engine::Random::InitState(seed);
                return;
            }
        }
    }
    // The piece at position pos of its seat road, out of its base (hidden at the final cell, counted there).
    static void Place(int seat, int inner, int pos) {
        LudoChessWindow* w = Game();
        w->chessMgr.GetChess(seat, inner)->pos.y = pos;
        LudoChessComponent* piece = w->PieceOf(seat, inner);
        LudoChessRoad* road = w->chessRoads[static_cast<std::size_t>(seat)].Get();
        if (piece->IsInCoreBase()) road->coreBuilder->SetOut(piece->coreBaseIdx);
        piece->SetOutCoreBuilder();
        if (pos == kN) {
            piece->ToFinalPoint();
            ++w->chessMgr.winChesses[seat];
            road->finalPoint->Add();
        } else {
            piece->transform()->SetLocalPosition(piece->TargetOf(road->GetGrid(pos - 1)));
        }
    }
    // Three pieces home and the last one a cell before.
    static void OneStepFromHome(int seat) {
        for (int inner = 0; inner < 3; ++inner) Place(seat, inner, kN);
        Place(seat, 3, kN - 1);
    }
    static int CountUnder(engine::GameObject* go) {
        int n = 1;
        for (const auto& child : go->children()) n += CountUnder(child.get());
        return n;
    }
    static int Boards() {
        int n = 0;
        for (const auto& child : Game()->content->gameObject()->children())
            n += child->GetComponentInChildren<LudoCommonRoad>(true) ? 1 : 0;
        return n;
    }
    static int Pieces() {
        int n = 0;
        for (const auto& child : Game()->chessesPar->gameObject()->children())
            n += child->GetComponent<LudoChessComponent>() ? 1 : 0;
        return n;
    }
    std::string Rank(int badge) const {
        static const char* paths[] = {"player/top/p1", "player/top/p2", "player/bottom/p3", "player/bottom/p4"};
        const std::string label = std::string(kGame) + "/" + paths[badge] + "/rank";
        return Shown(label) ? TextAt(label + "/txt") : "-";
    }
};

TEST_F(LudoWindowTest, ThreeReplaysLeaveOneBoardAndSixteenPiecesAndMultiTouchAsBefore) {
    engine::Input::SetMultiTouchEnabled(true);
    Open({1, 0, 2, 2});
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    Seconds(0.5);
    const int objects = CountUnder(Game()->gameObject());
    for (int replay = 0; replay < 3; ++replay) {
        Game()->OnReplay(Game()->playerSet);
        Seconds(0.5);
        EXPECT_EQ(Boards(), 1) << "replay " << replay;
        EXPECT_EQ(Pieces(), 16) << "replay " << replay;
        EXPECT_EQ(CountUnder(Game()->gameObject()), objects) << "replay " << replay;
        EXPECT_FALSE(engine::Input::multiTouchEnabled());
    }

    // The rebuilt pieces answer once: a six brings exactly the tapped piece onto the start cell, and the
    // child rolls again.
    ASSERT_TRUE(Until([this] { return MayRoll(0); }));
    NextFaces(6);
    ASSERT_TRUE(Tap(std::string(kGame) + "/center/chess/diceLayout/dice1"));
    ASSERT_TRUE(Until([] { return Game()->dataMgr.curPlayer->state == kChoose; }));
    ASSERT_TRUE(Tap(std::string(kPieces) + "chess02"));
    ASSERT_TRUE(Until([this] { return MayRoll(0); }, 10));
    std::vector<int> positions;
    for (int inner = 0; inner < 4; ++inner) positions.push_back(Game()->chessMgr.GetChess(0, inner)->pos.y);
    EXPECT_EQ(positions, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(Game()->chessRoads[0]->coreBuilder->chess.size(), 3u);

    Game()->close();
    Seconds(1.0);
    EXPECT_FALSE(harness->Find(W(kGame)));
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
}

// Seat 1's piece reaches the stop cell at position 24: with a six the extra roll is the turn it misses, so it
// plays the next round; with a four it misses that round.
TEST_F(LudoWindowTest, AStopCellEatsTheExtraRollOfASixAndOtherwiseTheNextTurn) {
    struct Case {
        int from, face;
        std::vector<int> turnsAfter;  // the seats whose turn begins next, a computer's extra rolls not repeated
    };
    for (const Case& c : {Case{18, 6, {2, 3, 0}}, Case{20, 4, {2, 3, 2}}}) {
        SCOPED_TRACE("a " + std::to_string(c.face));
        Open({1, 0, 2, 2});
        Place(0, 0, c.from);
        ASSERT_TRUE(Until([this] { return MayRoll(0); }));
        NextFaces(c.face);
        ASSERT_TRUE(Tap(std::string(kGame) + "/center/chess/diceLayout/dice1"));
        ASSERT_TRUE(Until([] { return Game()->dataMgr.curPlayer->state == kChoose; }));
        ASSERT_TRUE(Tap(std::string(kPieces) + "chess00"));
        ASSERT_TRUE(Until([] { return Game()->dataMgr.curPlayer->index != 0; }, 20));
        EXPECT_EQ(Game()->chessMgr.GetChess(0, 0)->pos.y, 24);
        // The six's missed turn is already spent: the marker is down again.
        EXPECT_EQ(Shown(std::string(kGame) + "/player/top/p1/stopEff"), c.face != 6);

        std::vector<int> turns;
        ASSERT_TRUE(Until(
            [&] {
                const TurnGamePlayerPtr p = Game()->dataMgr.curPlayer;
                if (p && p->state == kRoll && (turns.empty() || turns.back() != p->index)) turns.push_back(p->index);
                return turns.size() == c.turnsAfter.size();
            },
            120));
        EXPECT_EQ(turns, c.turnsAfter);
        EXPECT_FALSE(Shown(std::string(kGame) + "/player/top/p1/stopEff"));
        Game()->Hide();
        Seconds(0.5);
    }
}

// Seats one step from home finish on a one, the others roll twos (nothing to move from the base).
TEST_F(LudoWindowTest, TwoAndThreeSeatGamesEndWithTheirWinnerAndRanks) {
    struct Case {
        const char* what;
        Codes codes;
        std::vector<int> finishing;  // in turn order
        std::vector<std::string> ranks;
        const char* winner;
    };
    const Case cases[] = {
        {"two seats, the computer home first", {1, 0, 2, 0}, {2}, {"-", "-", "1st", "-"}, "AI Robot"},
        {"three seats, the child then a computer", {1, 0, 2, 2}, {0, 2}, {"1st", "-", "2nd", "-"}, "Player 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.codes);
        for (int seat : c.finishing) OneStepFromHome(seat);
        int turnsBegun = 0;
        TurnGamePlayerPtr last;
        ASSERT_TRUE(Until(
            [&] {
                if (Shown("chesscommonwinwindow")) return true;
                LudoChessWindow* w = Game();
                const TurnGamePlayerPtr p = w->dataMgr.curPlayer;
                if (!p || w->isEnding) return false;
                if (p->state == kRoll && p != last) {
                    // Each turn's roll is seeded as it begins, before the die or the computer rolls.
                    last = p;
                    ++turnsBegun;
                    const bool finishes =
                        std::find(c.finishing.begin(), c.finishing.end(), p->index) != c.finishing.end();
                    NextFaces(finishes ? 1 : 2);
                    if (!p->isComputer)
                        Tap(std::string(kGame) + "/center/chess/diceLayout/dice" + std::to_string(p->index + 1));
                } else if (p->state == kChoose && !p->isComputer) {
                    Tap(std::string(kPieces) + "chess" + std::to_string(p->index) + "3");
                }
                if (p->state != kRoll) last = nullptr;
                return false;
            },
            120));
        const LudoChessWindow* w = Game();
        EXPECT_EQ(w->chessMgr.winPlayers, c.finishing);
        EXPECT_TRUE(w->isEnding);
        std::vector<std::string> ranks;
        for (int badge = 0; badge < 4; ++badge) ranks.push_back(Rank(badge));
        EXPECT_EQ(ranks, c.ranks);
        EXPECT_EQ(TextAt("chesscommonwinwindow/content/eff/Image/txtName"), c.winner);
        Tap("chesscommonwinwindow/topMenu/top/btnCloseR");
        Seconds(1.0);
        EXPECT_FALSE(harness->Find(W(kGame)));
    }
}

}  // namespace
