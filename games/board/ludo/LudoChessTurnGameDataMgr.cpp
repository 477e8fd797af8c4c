#include "games/board/ludo/LudoChessTurnGameDataMgr.h"

#include <memory>

#include "games/board/ludo/LudoChessAi.h"
#include "games/board/ludo/LudoChessMgr.h"

void LudoChessTurnGameDataMgr::ResetChessMgr(const ChessPlayerSets& seats,
                                             const AiAgent::Later& later) {
    DropAgents();
    players.clear();
    curPlayer = nullptr;
    for (int i = 0; i < static_cast<int>(seats.size()); ++i) {
        TurnGamePlayerPtr p = TurnGamePlayer::FromSeat(seats[static_cast<std::size_t>(i)], i);
        if (p && p->isComputer) {
            auto ai = std::make_shared<LudoChessAi>();
            ai->player = p;
            ai->later = later;
            std::weak_ptr<TurnGamePlayer> weak = p;
            ai->RollDice = [this, weak] {
                if (auto alive = weak.lock()) OnRollDiceAI.Invoke(alive);
            };
            ai->ExcuteFail = [this, weak] { OnExcuteFailAI.Invoke(weak.lock()); };
            ai->ExcuteSelectChess = [this, weak](const std::vector<ChessDataPtr>& candidates) {
                if (auto alive = weak.lock()) OnExcuteSelectChess.Invoke(alive, candidates);
            };
            p->aiagent = std::move(ai);
        }
        players.push_back(std::move(p));
    }
}

bool LudoChessTurnGameDataMgr::IsCanCtrl(int i) const {
    if (i < 0 || i >= static_cast<int>(players.size()) || !players[static_cast<std::size_t>(i)]) return false;
    return !LudoChessMgr::IsFinish(*players[static_cast<std::size_t>(i)]);
}

void LudoChessTurnGameDataMgr::DropAgents() {
    for (const auto& p : players) {
        auto ai = p ? std::dynamic_pointer_cast<LudoChessAi>(p->aiagent) : nullptr;
        if (!ai) continue;
        ai->RollDice = nullptr;
        ai->ExcuteFail = nullptr;
        ai->ExcuteSelectChess = nullptr;
    }
}
