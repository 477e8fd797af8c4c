#include "games/board/snake/SnakeChessTurnGameDataMgr.h"

#include <memory>

#include "games/board/snake/SnakeChessAi.h"
#include "games/board/snake/SnakeChessMgr.h"

void SnakeChessTurnGameDataMgr::ResetChessMgr(const ChessPlayerSets& seats,
                                              const AiAgent::Later& later) {
    DropAgents();
    players.clear();
    curPlayer = nullptr;
    for (int i = 0; i < static_cast<int>(seats.size()); ++i) {
        TurnGamePlayerPtr p = TurnGamePlayer::FromSeat(seats[static_cast<std::size_t>(i)], i);
        if (p && p->isComputer) {
            auto ai = std::make_shared<SnakeChessAi>();
            ai->player = p;
            ai->later = later;
            std::weak_ptr<TurnGamePlayer> weak = p;
            ai->RollDice = [this, weak] {
                if (auto alive = weak.lock()) OnRollDiceAI.Invoke(alive);
            };
            ai->ExcuteFail = [this, weak] { OnExcuteFailAI.Invoke(weak.lock()); };
            p->aiagent = std::move(ai);
        }
        players.push_back(std::move(p));
    }
}

bool SnakeChessTurnGameDataMgr::IsCanCtrl(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(players.size()) || !players[static_cast<std::size_t>(idx)]) return false;
    return !SnakeChessMgr::IsFinish(*players[static_cast<std::size_t>(idx)]);
}

void SnakeChessTurnGameDataMgr::DropAgents() {
    for (const auto& p : players) {
        auto ai = p ? std::dynamic_pointer_cast<SnakeChessAi>(p->aiagent) : nullptr;
        if (!ai) continue;
        ai->RollDice = nullptr;
        ai->ExcuteFail = nullptr;
    }
}
