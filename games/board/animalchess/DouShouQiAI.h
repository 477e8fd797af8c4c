#pragma once
// The animal-chess computer player: a greedy list of rules over the board's queries, the first rule that finds
// a move ends the turn: escape a threat (or take the attacker), take safely, step safely towards the best
// target, flip a random face-down piece, take unsafely, make any move, else resign. Neighbour order and rank
// order decide every tie, so the same board gives the same move; only the flip is drawn.

#include <memory>

#include "engine/base/Event.h"
#include "games/board/animalchess/DouShouQiBoolReturn.h"
#include "games/board/animalchess/DouShouQiCtrl.h"
#include "games/board/animalchess/DouShouQiMgr.h"
#include "games/board/common/AiAgent.h"

class DouShouQiAI : public AiAgent {
public:
    // The board it reads, owned by the window.
    std::weak_ptr<DouShouQiMgr> mgr;
    // -1 until the first flip gives the sides.
    int group = -1;
    int otherGroup = 1;
    // The chosen move; it stays valid until the next Excute.
    engine::Event<const DouShouQiCtrl&> OnGetNextCtrl;

    void SetGroup(int g);
    // Chooses one move and delivers it through OnGetNextCtrl, or resigns through OnDefeat.
    void Excute() override;

private:
    DouShouQiBoolReturn NeedRun(DouShouQiMgr& board, const std::vector<ChessDataPtr>& mine);
    DouShouQiBoolReturn CanEatSafely(DouShouQiMgr& board, const std::vector<ChessDataPtr>& mine);
    DouShouQiBoolReturn CheckCanEat(DouShouQiMgr& board, const std::vector<ChessDataPtr>& mine,
                                    const std::vector<ChessDataPtr>& theirs);
    DouShouQiBoolReturn AnyMove(DouShouQiMgr& board, const std::vector<ChessDataPtr>& mine);
    void Flip(const std::vector<DouShouQiDataPtr>& hidden);
    // A move of piece to cell, taking what stands there for the other side.
    DouShouQiCtrl MoveOf(const DouShouQiMgr& board, const ChessDataPtr& piece, const ChessPosition& cell) const;
    DouShouQiBoolReturn Deliver(DouShouQiCtrl ctrl);

    DouShouQiCtrl ctrl_;
};
