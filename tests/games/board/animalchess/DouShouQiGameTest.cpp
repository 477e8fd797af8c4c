// Whole games on the rules alone, wired the way the window wires them: the process-wide turn manager, the two
// participants, the computer's waits through a recording later, and a person played by seeded random moves.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "games/board/animalchess/DouShouQiAI.h"
#include "games/board/animalchess/DouShouQiMgr.h"
#include "games/board/animalchess/DouShouQiTurnGameDataMgr.h"
#include "games/board/common/TurnGameMgr.h"
#include "tests/games/board/BoardText.h"

namespace {

using PlayType = DouShouQiTurnGameDataMgr::PlayType;

class Game {
public:
    explicit Game(PlayType playType) {
        chess->Init(4, 4, DouShouQiMgr::CreateChesses());
        data.laterAi = [this](float seconds, std::function<void()> action) {
            waits.push_back(seconds);
            Queue(std::move(action));
        };
        data.OnGetNextCtrlAi = [this](const DouShouQiCtrl& c) {
            CheckLegal(c);
            Apply(c);
        };
        data.OnDefeatAi = [this] {
            over = true;
            resigned = true;
        };
        data.SetPlayType(playType, chess);

        turns.OnGameStart = [this] { Queue([this] { turns.ToNextPlayer(); }); };  // the deal's wait
        turns.OnPlayerTurn = [this](const TurnGamePlayerPtr& p) {
            data.SetCurPlayer(p);
            turnsOf.push_back(p->index);
            if (p->isComputer) {
                p->aiagent->ExcuteLater(1);
            } else {
                Queue([this] { PersonMoves(); });
            }
        };
        turns.OnGameOver = [this](const std::vector<int>& win) {
            over = true;
            winners = win;
        };
        chess->OnOpenChess.Add([this](const DouShouQiDataPtr&) { NextTurn(); });
        chess->OnEat.Add([this](const ChessDataPtr&, const ChessDataPtr&, bool, bool isOver) {
            if (!isOver) NextTurn();
        });
        chess->OnChessAllBeDead.Add([this](const std::vector<int>& lost) {
            turns.Over(lost.size() == 2 ? std::vector<int>{} : std::vector<int>{1 - lost.front()});
        });
    }

    void Start() {
        chess->Restart();
        turns.StarGame(data.players, false, TurnGameMgr::RestartType::Order);
    }
    void Replay() {
        pending.clear();  // a new game cancels what was pending on the host
        over = resigned = stuck = false;
        winners.clear();
        data.ReSet();
        chess->Restart();
        turns.Restart(TurnGameMgr::RestartType::Order);
    }

    // Runs queued steps until the game ends, a person cannot move, or the cap.
    int Run(int cap) {
        int steps = 0;
        while (!over && !stuck && !pending.empty() && steps < cap) {
            auto action = std::move(pending.front());
            pending.pop_front();
            action();
            ++steps;
            CheckBoard();
        }
        return steps;
    }

    std::shared_ptr<DouShouQiMgr> chess = std::make_shared<DouShouQiMgr>();
    DouShouQiTurnGameDataMgr data;
    TurnGameMgr& turns = TurnGameMgr::inst();
    std::deque<std::function<void()>> pending;
    std::vector<float> waits;
    std::vector<int> turnsOf;
    std::vector<int> winners;
    bool over = false;
    bool resigned = false;
    bool stuck = false;

private:
    void Queue(std::function<void()> action) { pending.push_back(std::move(action)); }
    void NextTurn() {
        Queue([this] { turns.ToNextPlayer(); });
    }

    // The window's part: a flip gives the sides on the first flip, a move takes when it ends.
    void Apply(const DouShouQiCtrl& c) {
        if (c.isOpen) {
            data.CheckIsHasGroupAndSet(c.chess->group);
            chess->OpenChess(c.chess);
            return;
        }
        chess->MoveTo(c.chess, c.nextPos);
        if (c.eatTager) {
            chess->Eat(c.chess, c.eatTager);
        } else {
            NextTurn();
        }
    }

    void PersonMoves() {
        std::vector<DouShouQiCtrl> options;
        for (const auto& h : chess->GetUnOpenChesses()) options.push_back({h, h->pos, nullptr, true});
        const int side = data.curPlayer->group();
        if (side != -1) {
            for (const auto& c : chess->GetGroupChessesAliveNoHide(side)) {
                for (const auto& cell : chess->GetNearbyOneStep(c->pos)) {
                    if (!chess->CanMoveTo(c, cell)) continue;
                    options.push_back({c, cell, chess->GetChessByPos(cell), false});
                }
            }
        }
        if (options.empty()) {
            stuck = true;  // a person with no move and nothing face down cannot go on
            return;
        }
        Apply(options[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(options.size())))]);
    }

    void CheckLegal(const DouShouQiCtrl& c) {
        ASSERT_TRUE(c.chess);
        ASSERT_TRUE(chess->IsCanUse(c.chess) || (c.isOpen && DouShouQiMgr::IsHide(c.chess)))
            << board_text::ToText(*chess);
        if (c.isOpen) return;
        auto ai = std::static_pointer_cast<DouShouQiAI>(data.curPlayer->aiagent);
        EXPECT_EQ(c.chess->group, ai->group);
        EXPECT_TRUE(chess->IsCanWalkOneStep(c.chess->pos, c.nextPos)) << board_text::ToText(*chess);
        EXPECT_TRUE(chess->CanMoveTo(c.chess, c.nextPos)) << board_text::ToText(*chess);
        EXPECT_EQ(c.eatTager, chess->GetChessByPos(c.nextPos)) << board_text::ToText(*chess);
    }

    // One piece a cell, every piece either alive on the board or taken.
    void CheckBoard() {
        std::set<int> cells;
        for (const auto& c : chess->chessAlive) {
            EXPECT_FALSE(c->isDead);
            EXPECT_TRUE(c->pos.x >= 0 && c->pos.x < 4 && c->pos.y >= 0 && c->pos.y < 4);
            EXPECT_TRUE(cells.insert(c->pos.x + 4 * c->pos.y).second) << board_text::ToText(*chess);
        }
        for (const auto& c : chess->chessDead) EXPECT_TRUE(c->isDead);
        EXPECT_EQ(chess->chessAlive.size() + chess->chessDead.size(), 16u);
    }
};

class DouShouQiGameTest : public ::testing::Test {
protected:
    DouShouQiGameTest() { SingletonRegistry::ResetForTests(); }
    ~DouShouQiGameTest() override { SingletonRegistry::ResetForTests(); }
};

TEST_F(DouShouQiGameTest, AReplayLetsTheOtherParticipantOpen) {
    engine::Random::InitState(3);
    Game game(PlayType::PeopleComputer);
    game.Start();
    game.Run(2);  // the person's turn after the deal, the person's flip
    ASSERT_EQ(game.turnsOf, std::vector<int>{0});
    const int personSide = game.data.players[0]->group();
    ASSERT_NE(personSide, -1);
    EXPECT_EQ(game.data.players[1]->group(), 1 - personSide);

    game.Replay();
    EXPECT_EQ(game.data.players[0]->group(), -1);
    game.turnsOf.clear();
    game.waits.clear();
    game.Run(2);  // the computer's turn after the deal, its flip 1 s later
    EXPECT_EQ(game.turnsOf, std::vector<int>{1});
    EXPECT_EQ(game.waits, std::vector<float>{1});
    auto ai = std::static_pointer_cast<DouShouQiAI>(game.data.players[1]->aiagent);
    EXPECT_NE(ai->group, -1);  // its first flip gave it the flipped piece's side
    EXPECT_EQ(game.data.players[1]->group(), ai->group);
    EXPECT_EQ(game.data.players[0]->group(), 1 - ai->group);
}

// Seeded games against a random player: every move of the computer is legal, the board stays sound, and a game
// ends (or reaches the cap, or the person has no move).
TEST_F(DouShouQiGameTest, SoakAgainstARandomPlayer) {
    int decided = 0;
    int computerWins = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SingletonRegistry::ResetForTests();
        engine::Random::InitState(seed);
        Game game(PlayType::PeopleComputer);
        game.Start();
        game.Run(600);
        EXPECT_TRUE(game.over || game.stuck || game.pending.size() > 0) << "seed " << seed;
        if (!game.over) continue;
        ++decided;
        if (game.resigned) continue;
        if (game.winners.size() == 1) {
            auto ai = std::static_pointer_cast<DouShouQiAI>(game.data.players[1]->aiagent);
            if (game.winners.front() == ai->group) ++computerWins;
        }
    }
    EXPECT_GT(decided, 20);
    EXPECT_GT(computerWins, decided / 2);  // greedy rules beat random moves most of the time
}

TEST_F(DouShouQiGameTest, TwoPeopleTakeTurns) {
    engine::Random::InitState(5);
    Game game(PlayType::Peoples);
    game.Start();
    game.Run(600);
    ASSERT_GE(game.turnsOf.size(), 4u);
    for (std::size_t i = 0; i < game.turnsOf.size(); ++i) EXPECT_EQ(game.turnsOf[i], static_cast<int>(i % 2));
    EXPECT_TRUE(game.waits.empty());
}

}  // namespace
