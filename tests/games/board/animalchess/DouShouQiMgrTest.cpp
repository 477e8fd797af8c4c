/*
 * Checks the rules manager of the 4x4 animal board, mostly on boards drawn as four rows of text:
 * the letter gives the side, a capital means face up, a small letter face down, the digit is num
 * and ".." is an empty cell. FromText turns the rows into a manager, Piece picks a piece by side
 * and num, and the tests call the rules on it and compare the answers. Capture, escape, approach
 * and outcome rules run from case tables. The dealing test builds its own manager and seeds the
 * random generator before it deals, so its boards can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/testing/LogCapture.h"
#include "games/board/animalchess/DouShouQiMgr.h"
#include "tests/games/board/BoardText.h"

namespace {

using board_text::FromText;
using board_text::Piece;
using board_text::ToText;

// Draws the eater at (0,0) and the other piece at (1,0) with nothing else on the board, so
// CanMoveTo hangs on the capture rule alone and has to agree with CanEat. Ranks compare by num, 8
// over 7 but not 3 over 4, except between 1 and 8, where the order is turned round.
TEST(DouShouQiMgrTest, FoodChainCaptures) {
    struct Case {
        const char* a;  // the eater, drawn as on a board ("A1": a face-up rat of side 0)
        const char* b;
        bool eats;
    };
    const Case cases[] = {
        {"A1", "B8", true},   // the rat takes the elephant
        {"B8", "A1", false},  // the elephant never takes the rat
        {"A2", "B1", true},   // cat over rat
        {"B1", "A2", false},  // the rat takes nothing but elephant and rat
        {"A1", "B1", true},   // equal animals take each other
        {"A7", "B7", true},  {"B7", "A7", true},  {"A8", "B7", true}, {"A3", "B4", false},  // lower rank
        {"B6", "A3", true},  {"a7", "B2", false},                                           // face down eats nothing
        {"A7", "b2", false},                                                                // and is never eaten
        {"A5", "A2", false},                                                                // same side
    };
    for (const Case& c : cases) {
        auto mgr = FromText({std::string(c.a) + " " + c.b + " .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."});
        ChessDataPtr a = mgr->GetChessByPos({0, 0});
        ChessDataPtr b = mgr->GetChessByPos({1, 0});
        // Stops the test if a piece was not found, since b->pos below would read through a null
        // pointer.
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(mgr->CanEat(a, b), c.eats) << c.a << " on " << c.b;
        EXPECT_EQ(mgr->CanMoveTo(a, b->pos), c.eats) << c.a << " onto " << c.b;
    }
}

TEST(DouShouQiMgrTest, DealPutsEveryPieceOnItsOwnCellFaceDown) {
    auto mgr = std::make_shared<DouShouQiMgr>();
    mgr->Init(4, 4, DouShouQiMgr::CreateChesses());
    std::vector<std::string> deals;
    // Seed 11 comes twice with 12 between, so the third deal can match the first only if the seed
    // alone decides it and nothing is left over from the rounds before.
    for (std::uint32_t seed : {11u, 12u, 11u}) {
        engine::Random::InitState(seed);
        mgr->Restart();
        // Compares the lists in order too: a deal changes where the pieces stand, not their order
        // in chessAlive.
        EXPECT_EQ(mgr->chessAlive, mgr->chessesOrigin);
        EXPECT_TRUE(mgr->chessDead.empty());
        std::set<int> cells;
        for (const auto& c : mgr->chessAlive) {
            // Numbers the cells row by row, so (3,2) becomes 3 + 4 * 2 = 11. Sixteen different
            // numbers with 0 the lowest and 15 the highest can only be the full board.
            cells.insert(c->pos.x + 4 * c->pos.y);
            EXPECT_FALSE(c->isDead);
            EXPECT_TRUE(DouShouQiMgr::IsHide(c));
        }
        EXPECT_EQ(cells.size(), 16u);
        EXPECT_EQ(*cells.begin(), 0);
        EXPECT_EQ(*cells.rbegin(), 15);
        deals.push_back(ToText(*mgr));

        // A replay after a capture brings every piece back.
        mgr->OpenChess(mgr->chessAlive[2]);
        // The victim is still face down, which CanEat would refuse; Eat carries out the capture
        // without asking. The next round then starts with one piece taken and one face up, and
        // Restart has to undo both.
        mgr->Eat(mgr->chessAlive[2], mgr->chessAlive[1]);
        EXPECT_EQ(mgr->chessAlive.size(), 15u);
    }
    EXPECT_EQ(deals[0], deals[2]);  // seeded: the same deal
    EXPECT_NE(deals[0], deals[1]);

    // SetType concerns this manager: its next deal lies face up, while the shared gameType_world
    // must still read Normal.
    mgr->SetType(DouShouQiMgr::GameType::ShowCard);
    mgr->Restart();
    EXPECT_TRUE(std::none_of(mgr->chessAlive.begin(), mgr->chessAlive.end(), DouShouQiMgr::IsHide));
    EXPECT_EQ(DouShouQiMgr::gameType_world, DouShouQiMgr::GameType::Normal);

    engine::testing::LogCapture log;  // more pieces than cells: the extra ones are not dealt
    auto pieces = DouShouQiMgr::CreateChesses();
    // Makes 17 pieces for 16 cells. The one added at the end of the list is the one left out: it
    // is marked dead and a single error is logged.
    pieces.push_back(std::make_shared<DouShouQiData>());
    mgr->Init(4, 4, pieces);
    mgr->Restart();
    EXPECT_EQ(mgr->chessAlive.size(), 16u);
    EXPECT_TRUE(pieces.back()->isDead);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(DouShouQiMgrTest, FlipsAndTheListsOfPieces) {
    auto mgr = FromText({"a8 A3 .. b1",  //
                         ".. A1 B2 ..",  //
                         ".. .. .. ..",  //
                         "b5 .. .. A6"});
    std::vector<DouShouQiDataPtr> opened;
    mgr->OnOpenChess.Add([&](const DouShouQiDataPtr& p) { opened.push_back(p); });

    // Writes a piece as side * 10 + num, so b5 reads 15 and a8 reads 8.
    auto nums = [](const auto& list) {
        std::vector<int> out;
        for (const auto& p : list) out.push_back(p->group * 10 + p->num);
        return out;
    };
    // The face-down pieces b1, b5 and a8 come out by num, 1, 5, 8, and not in the order they are
    // drawn.
    EXPECT_EQ(nums(mgr->GetUnOpenChesses()), (std::vector<int>{11, 15, 8}));
    EXPECT_EQ(nums(mgr->GetGroupChessesAliveNoHide(0)), (std::vector<int>{1, 3, 6}));  // rank order
    EXPECT_EQ(nums(mgr->GetGroupChessesAlive(0)), (std::vector<int>{1, 3, 6, 8}));
    EXPECT_FALSE(mgr->IsCanUse(Piece(*mgr, 0, 8)));
    EXPECT_TRUE(mgr->IsCanUse(Piece(*mgr, 0, 3)));
    EXPECT_FALSE(mgr->IsCanUse(Piece(*mgr, 1, 7)));  // taken
    EXPECT_FALSE(mgr->IsCanUse(nullptr));
    EXPECT_FALSE(mgr->CanMoveToNoCareBeEat(Piece(*mgr, 0, 3), {3, 0}));  // a face-down piece is in the way

    mgr->OpenChess(Piece(*mgr, 0, 8));
    mgr->OpenChess(Piece(*mgr, 0, 8));  // already face up
    mgr->OpenChess(nullptr);
    // Three calls, one event: flipping a piece that is already face up, or null, must not notify,
    // because listeners may pass the turn on this event.
    EXPECT_EQ(opened, std::vector<DouShouQiDataPtr>{Piece(*mgr, 0, 8)});
    EXPECT_EQ(nums(mgr->GetUnOpenChesses()), (std::vector<int>{11, 15}));
    EXPECT_EQ(nums(mgr->GetGroupChessesAliveNoHide(0)), (std::vector<int>{1, 3, 6, 8}));

    // The reverse of x + 4 * y: 13 is 1 + 4 * 3, so column 1 of row 3.
    EXPECT_TRUE(mgr->getPosByPosInt(13).IsSamePos({1, 3}));
    EXPECT_EQ(DouShouQiMgr::animals[1], "鼠");
    EXPECT_EQ(DouShouQiMgr::animals[8], "象");
}

// The wanted answer of a search; cell stays empty when the search finds no step.
struct Expect {
    int retType;
    std::optional<ChessPosition> cell;
};

void ExpectReturn(const ChessMoveReturn& got, const Expect& want, const std::string& what) {
    EXPECT_EQ(got.retType, want.retType) << what;
    // Leaves this helper before an empty movePos could be read. ASSERT returns only from the
    // helper, so the caller's loop still goes on to its other cases.
    ASSERT_EQ(got.movePos.has_value(), want.cell.has_value()) << what;
    if (want.cell) {
        EXPECT_TRUE(got.movePos->IsSamePos(*want.cell)) << what;
    }
}

// The escape of the rat of side 0 (A1) at (1,1); the cells are tried up, down, left, right.
TEST(DouShouQiMgrTest, EscapeSearch) {
    struct Case {
        const char* what;
        board_text::Rows rows;
        Expect want;
    };
    // A cell counts as watched when a face-up opponent able to take the rat stands next to it. In
    // the fifth board B2 watches up and left, B4 down and B3 right, so the search falls back to
    // the first cell tried, (1,0), and marks it DANGER. NO_WAY is kept for a rat that cannot step
    // anywhere.
    const Case cases[] = {
        {"up is free and safe",
         {".. .. .. ..", ".. A1 B2 ..", ".. .. .. ..", ".. .. .. .."},
         {ChessMoveReturn::SAFE, ChessPosition{1, 0}}},
        {"up is watched by a cat, down is safe",
         {".. .. B2 ..", ".. A1 .. ..", ".. .. .. ..", ".. .. .. .."},
         {ChessMoveReturn::SAFE, ChessPosition{1, 2}}},
        {"face-down pieces never threaten",
         {"b5 .. b6 ..", "b3 A1 b2 ..", ".. b4 .. ..", ".. .. .. .."},
         {ChessMoveReturn::SAFE, ChessPosition{1, 0}}},
        {"taking the elephant is a way out",
         {"B2 b3 .. ..", ".. A1 B8 ..", ".. b4 .. ..", ".. .. .. .."},
         {ChessMoveReturn::SAFE, ChessPosition{2, 1}}},
        {"every way out is watched: the first of them",
         {"B2 .. .. ..", ".. A1 .. B3", ".. .. .. ..", ".. B4 .. .."},
         {ChessMoveReturn::DANGER, ChessPosition{1, 0}}},
        {"boxed in by own and face-down pieces",
         {".. A5 .. ..", "a3 A1 B2 ..", ".. b4 .. ..", ".. .. .. .."},
         {ChessMoveReturn::NO_WAY, std::nullopt}},
    };
    for (const Case& c : cases) {
        auto mgr = FromText(c.rows);
        ChessDataPtr rat = Piece(*mgr, 0, 1);
        ExpectReturn(mgr->CanRunNoCareSafe(rat), c.want, c.what);
        // Gives CanRun the rat's own neighbours as candidates and (3,3), which is empty and out of
        // the rat's reach in these boards; its answer must then match the shorter call.
        ExpectReturn(mgr->CanRun(rat, {3, 3}, mgr->GetNearbyOneStep(rat->pos)), c.want, c.what);
    }
}

// A step of the dog of side 0 (A3) at (1,1) towards a target: left, up, right, down, each only towards it.
TEST(DouShouQiMgrTest, ApproachStepsTowardsTheTarget) {
    struct Case {
        const char* what;
        board_text::Rows rows;
        int targetSide, targetNum;
        Expect want;
    };
    // A weaker neighbour does not make a step unsafe: in the first board (0,1) touches B2, but a 2
    // cannot take a 3. In the last board B7 watches right and B6 watches down, and the answer is
    // NO_WAY: unlike the escape, the approach offers no DANGER step as a fallback.
    const Case cases[] = {
        {"up-left target: left first",
         {"B2 .. .. ..", ".. A3 .. ..", ".. .. .. ..", ".. .. .. .."},
         1,
         2,
         {ChessMoveReturn::SAFE, ChessPosition{0, 1}}},
        {"left is watched: up",
         {"B2 .. .. ..", ".. A3 .. ..", "B5 .. .. ..", ".. .. .. .."},
         1,
         2,
         {ChessMoveReturn::SAFE, ChessPosition{1, 0}}},
        {"down-right target: right first",
         {".. .. .. ..", ".. A3 .. ..", ".. .. .. ..", ".. .. .. B1"},
         1,
         1,
         {ChessMoveReturn::SAFE, ChessPosition{2, 1}}},
        {"a step onto the target itself",
         {".. .. .. ..", ".. A3 B1 ..", ".. .. .. ..", ".. .. .. .."},
         1,
         1,
         {ChessMoveReturn::SAFE, ChessPosition{2, 1}}},
        {"both steps watched",
         {".. .. .. ..", ".. A3 .. B7", ".. .. .. ..", ".. B6 B1 .."},
         1,
         1,
         {ChessMoveReturn::NO_WAY, std::nullopt}},
    };
    for (const Case& c : cases) {
        auto mgr = FromText(c.rows);
        ChessDataPtr dog = Piece(*mgr, 0, 3);
        ExpectReturn(mgr->CanNear(dog, Piece(*mgr, c.targetSide, c.targetNum)), c.want, c.what);
    }
}

// What a capture decides. The eater already stands on the victim's cell; both are given as side * 10 + num.
TEST(DouShouQiMgrTest, CaptureOutcomes) {
    struct Case {
        const char* what;
        board_text::Rows rows;
        int eater, victim;
        bool isSame, isOver;
        std::vector<int> lost;  // empty: the game goes on
        std::size_t alive;
    };
    // Once each side is down to one piece the game is decided at once by rank, even if a piece is
    // still face down: A5 takes B3, b8 remains, and side 0 loses. The order in lost is compared as
    // well; in both draws the eater's side comes first.
    const Case cases[] = {
        {"goes on", {"A7 B7 A2 B3", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."}, 7, 13, false, false, {}, 3},
        {"the last piece of a side, more left",
         {"A3 B3 A4 A5", "A6 .. .. ..", ".. .. .. ..", ".. .. .. .."},
         6,
         13,
         false,
         true,
         {1},
         4},
        {"equal pieces, more left",
         {"A7 B7 A2 B3", "b8 .. .. ..", ".. .. .. ..", ".. .. .. .."},
         7,
         17,
         true,
         false,
         {},
         3},
        {"equal pair leaving one each: the stronger wins",
         {"A7 B7 A3 B2", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."},
         17,
         7,
         true,
         true,
         {1},
         2},
        {"face-down elephant against face-up rat",
         {"A4 B4 a8 B1", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."},
         14,
         4,
         true,
         true,
         {0},
         2},
        {"face-up rat against face-down elephant",
         {"A1 B3 A3 b8", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."},
         3,
         13,
         true,
         true,
         {1},
         2},
        {"the eater left facing a stronger face-down piece",
         {"A5 B3 b8 ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."},
         5,
         13,
         false,
         true,
         {0},
         2},
        {"equal last two draw",
         {"A6 B2 B6 ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."},
         6,
         12,
         false,
         true,
         {0, 1},
         2},
        {"equal pair emptying both sides: a draw",
         {"A5 B5 .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."},
         15,
         5,
         true,
         true,
         {1, 0},
         0},
        {"equal pair emptying the eater's side",
         {"A5 B5 B2 ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."},
         5,
         15,
         true,
         true,
         {0},
         1},
    };
    for (const Case& c : cases) {
        auto mgr = FromText(c.rows);
        // Splits the code again: 17 gives side 1, num 7, and 7 gives side 0, num 7.
        DouShouQiDataPtr eater = Piece(*mgr, c.eater / 10, c.eater % 10);
        DouShouQiDataPtr victim = Piece(*mgr, c.victim / 10, c.victim % 10);
        std::vector<std::string> events;
        mgr->OnEat.Add([&](const ChessDataPtr& e, const ChessDataPtr& v, bool same, bool over) {
            EXPECT_EQ(e, eater);
            EXPECT_EQ(v, victim);
            events.push_back(std::string("eat") + (same ? " same" : "") + (over ? " over" : ""));
        });
        std::vector<int> lost;
        mgr->OnChessAllBeDead.Add([&](const std::vector<int>& sides) {
            lost = sides;
            events.push_back("decided");
        });
        // Relies on MoveTo checking no distance: in the second case A6 goes from (0,1) to (1,0),
        // which is no legal step.
        mgr->MoveTo(eater, victim->pos);
        mgr->Eat(eater, victim);

        std::string eat = std::string("eat") + (c.isSame ? " same" : "") + (c.isOver ? " over" : "");
        // OnEat has to come before the decision, so a deciding capture of equals reads "eat same
        // over", then "decided".
        std::vector<std::string> want{eat};
        if (c.isOver) want.push_back("decided");
        EXPECT_EQ(events, want) << c.what;
        EXPECT_EQ(lost, c.lost) << c.what;
        EXPECT_EQ(mgr->chessAlive.size(), c.alive) << c.what;
        EXPECT_TRUE(victim->isDead) << c.what;
        EXPECT_EQ(eater->isDead, c.isSame) << c.what;
        // Pieces that are not drawn count as taken: the first case ends with 3 alive and 13 dead.
        // A piece lost from both lists or held twice would break the sum.
        EXPECT_EQ(mgr->chessAlive.size() + mgr->chessDead.size(), 16u) << c.what;
    }
}

TEST(DouShouQiMgrTest, ATakenPieceIsListedOnce) {
    auto mgr = FromText({"A7 B7 A2 B3", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."});
    mgr->Eat(Piece(*mgr, 0, 7), Piece(*mgr, 1, 3));
    // Repeats the capture on a victim that is already dead; a second entry in chessDead would
    // spoil the count of 16 pieces.
    mgr->Eat(Piece(*mgr, 0, 7), Piece(*mgr, 1, 3));
    EXPECT_EQ(std::count(mgr->chessDead.begin(), mgr->chessDead.end(), Piece(*mgr, 1, 3)), 1);
}

}  // namespace
