/*
 * Puts the computer player on boards drawn as text and compares its decision, written as a short
 * string, with the expected one. The helper attaches the board and side, listens for both
 * outcomes, runs the player once and turns what it reports into text. Decisions are only reported,
 * not played on the board, so one board can be asked again. The tests cover the order of the
 * rules, the random flip before sides are known, and a board that no longer exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/base/Random.h"
#include "engine/testing/LogCapture.h"
#include "games/board/animalchess/DouShouQiAI.h"
#include "tests/games/board/BoardText.h"

namespace {

// Writes a piece as the board texts do: group 0 is A and any other group B, in lower case while
// face down, so a hidden 4 of group 1 is "b4".
std::string Token(const ChessDataPtr& c) {
    const bool hide = DouShouQiMgr::IsHide(c);
    std::string out(1, static_cast<char>(c->group == 0 ? (hide ? 'a' : 'A') : (hide ? 'b' : 'B')));
    return out + std::to_string(c->num);
}

// The computer's answer on a board: "flip b4", "B3>1,0" (a move), "B3>1,0xA2" (a capture) or "resign".
std::string Answer(const std::shared_ptr<DouShouQiMgr>& board, int side) {
    auto ai = std::make_shared<DouShouQiAI>();
    ai->mgr = board;
    ai->SetGroup(side);
    std::string out;
    int answers = 0;
    // Both listeners must be in place before Excute, because the answer is read straight after
    // that call with no clock to step.
    ai->OnGetNextCtrl.Add([&](const DouShouQiCtrl& c) {
        ++answers;
        if (c.isOpen) {
            out = "flip " + Token(c.chess);
            return;
        }
        out = Token(c.chess) + ">" + std::to_string(c.nextPos.x) + "," + std::to_string(c.nextPos.y);
        if (c.eatTager) out += "x" + Token(c.eatTager);
    });
    ai->OnDefeat.Add([&] {
        ++answers;
        out = "resign";
    });
    ai->Excute();
    // Silence, a second answer, or a move together with a resignation fails here, whatever the
    // text says.
    EXPECT_EQ(answers, 1);
    return out;
}

// The computer plays side B.
TEST(DouShouQiAITest, RulesInOrder) {
    struct Case {
        const char* what;
        board_text::Rows rows;
        const char* answer;
    };
    // Positions are column,row from 0. In the second case B3 stands at 1,1 beside A5 at 2,1; the
    // cells above, left and below are all out of A5's reach, so "B3>1,0" also pins which one is
    // picked. Hidden pieces matter: a6 against A6 alone turns "flip a6" into the unsafe capture.
    const Case cases[] = {
        {"nothing face up yet: flip", {".. .. .. ..", "b4 A5 .. ..", ".. .. .. ..", ".. .. .. .."}, "flip b4"},
        {"a threatened piece runs to a safe cell",
         {".. .. .. ..", ".. B3 A5 ..", ".. .. .. ..", "a1 .. .. .."},
         "B3>1,0"},
        {"unless another piece takes the attacker safely",
         {".. .. .. ..", ".. B3 A5 B6", ".. .. .. ..", "a1 .. .. .."},
         "B6>2,1xA5"},
        {"it would stand next to a piece that takes it back: run",
         {".. .. .. ..", ".. B3 A5 B6", ".. .. A7 ..", "a1 .. .. .."},
         "B3>1,0"},
        {"the higher-ranked threatened piece runs first",
         {"B2 A3 .. ..", ".. .. .. ..", ".. .. B5 A6", "a1 .. .. .."},
         "B5>2,1"},
        {"a safe capture by the highest-ranked eater",
         {"B3 A2 .. ..", ".. .. .. ..", ".. B6 A5 ..", "b1 .. .. .."},
         "B6>2,2xA5"},
        {"the rat takes the elephant", {"B1 A8 .. ..", ".. .. .. ..", ".. .. .. ..", "a2 .. .. .."}, "B1>1,0xA8"},
        {"the best target, by the lowest-ranked piece that can step safely",
         {"B4 .. .. A3", "B8 .. .. ..", "B7 .. .. A6", "b1 .. .. .."},
         "B7>1,2"},
        {"face down left: flip rather than take unsafely",
         {"B3 A2 .. ..", "a6 A4 .. ..", ".. .. .. ..", ".. .. .. .."},
         "flip a6"},
        {"nothing face down: the unsafe capture",
         {"B3 A2 .. ..", "A6 A4 .. ..", ".. .. .. ..", ".. .. .. .."},
         "B3>1,0xA2"},
        {"no capture: the highest-ranked piece with a safe cell",
         {"B2 .. .. ..", ".. .. .. ..", ".. A7 .. ..", "B6 .. .. B5"},
         "B5>3,2"},
        {"only dangerous cells: the highest-ranked piece that can move",
         {".. .. .. ..", ".. .. .. ..", ".. A7 .. ..", "B6 .. .. .."},
         "B6>0,2"},
        {"nothing moves, nothing face down: resign",
         {"B1 A2 .. ..", "A3 .. .. ..", ".. .. .. ..", ".. .. .. .."},
         "resign"},
    };
    for (const Case& c : cases) EXPECT_EQ(Answer(board_text::FromText(c.rows), 1), c.answer) << c.what;
}

TEST(DouShouQiAITest, BeforeTheSidesAreGivenItFlipsAtRandom) {
    auto board = board_text::FromText({"a1 b2 a3 b4", "A5 .. .. ..", ".. .. .. ..", ".. .. .. .."});
    std::set<std::string> flipped;
    std::string first;
    // The set drops repeats, so across the seeds each hidden piece must come up at least once and
    // the face-up A5 never.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        std::string answer = Answer(board, -1);
        if (seed == 1) first = answer;
        flipped.insert(answer);
    }
    EXPECT_EQ(flipped, (std::set<std::string>{"flip a1", "flip b2", "flip a3", "flip b4"}));
    engine::Random::InitState(1);
    EXPECT_EQ(Answer(board, -1), first);  // seeded: the same piece
}

TEST(DouShouQiAITest, WithoutABoardNothingHappens) {
    auto ai = std::make_shared<DouShouQiAI>();
    int answers = 0;
    ai->OnGetNextCtrl.Add([&](const DouShouQiCtrl&) { ++answers; });
    ai->OnDefeat.Add([&] { ++answers; });
    {
        // This position makes side B resign in the table above. The block's end drops the board's
        // last owner, so the player must not keep it alive through mgr.
        auto board = board_text::FromText({"B1 A2 .. ..", "A3 .. .. ..", ".. .. .. ..", ".. .. .. .."});
        ai->mgr = board;
    }
    // Capturing has to begin before Excute, or the logged error would be missed.
    engine::testing::LogCapture log;
    ai->Excute();  // the window and its board are gone
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(log.HasError("no board"));
}

}  // namespace
