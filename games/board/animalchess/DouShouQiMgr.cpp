/*
 * Deals the sixteen animals onto shuffled cells, lists them by face and side, and decides which
 * may capture which. A deal rewrites the shared piece records in place, so whoever holds a piece
 * sees its new cell and face. Both the capture rule and the usability test consult IsHide, so a
 * face-down piece blocks its cell until OpenChess turns it.
 */
#include "games/board/animalchess/DouShouQiMgr.h"

#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"

bool DouShouQiMgr::IsHide(const ChessDataPtr& piece) {
    auto* d = dynamic_cast<const DouShouQiData*>(piece.get());
    return d && d->isHide;
}

std::vector<ChessDataPtr> DouShouQiMgr::CreateChesses() {
    std::vector<ChessDataPtr> pieces;
    for (int num = kRat; num <= kElephant; ++num) {
        for (int side = 0; side < 2; ++side) {
            auto d = std::make_shared<DouShouQiData>();
            d->group = side;
            d->num = num;
            pieces.push_back(std::move(d));
        }
    }
    return pieces;
}

void DouShouQiMgr::DoRestart() {
    chessDead.clear();
    // Captures shrink chessAlive but leave chessesOrigin whole, so this copy of the pointers
    // brings back the full set.
    chessAlive = chessesOrigin;
    std::vector<int> cells = UtilsCollections::GetSortIntArray(kSide * kSide);
    UtilsCollections::getRandomFromArray(cells);
    if (chessesOrigin.size() > cells.size())
        engine::LogError(engine::Concat("DouShouQiMgr: ", chessesOrigin.size(), " pieces for ", cells.size(),
                                        " cells; the extra ones stay off the board"));
    for (std::size_t i = 0; i < chessesOrigin.size(); ++i) {
        const ChessDataPtr& c = chessesOrigin[i];
        if (auto* d = dynamic_cast<DouShouQiData*>(c.get())) d->isHide = gameType == GameType::Normal;
        if (i < cells.size()) {
            c->isDead = false;
            // Cell number 6 becomes x = 6 % 4 = 2 and y = 6 / 4 = 1.
            c->pos = getPosByPosInt(cells[i]);
        } else {
            // This erases from chessAlive, which is why the loop walks chessesOrigin instead.
            TakeOff(c);
        }
    }
}

const std::vector<DouShouQiDataPtr>& DouShouQiMgr::GetUnOpenChesses() {
    unOpens.clear();
    for (const auto& c : chessAlive) {
        auto d = std::dynamic_pointer_cast<DouShouQiData>(c);
        if (d && d->isHide) unOpens.push_back(std::move(d));
    }
    return unOpens;
}

const std::vector<ChessDataPtr>& DouShouQiMgr::GetGroupChessesAliveNoHide(int group) {
    auto& list = cs[group];
    list.clear();
    for (const auto& c : chessAlive)
        if (c->group == group && !IsHide(c)) list.push_back(c);
    return list;
}

void DouShouQiMgr::OpenChess(const ChessDataPtr& piece) {
    auto d = std::dynamic_pointer_cast<DouShouQiData>(piece);
    if (!d || !d->isHide) return;
    d->isHide = false;
    OnOpenChess.Invoke(d);
}

bool DouShouQiMgr::IsCanUse(const ChessDataPtr& piece) const {
    return ChessDataMgr::IsCanUse(piece) && !IsHide(piece);
}

bool DouShouQiMgr::CanEat(const ChessDataPtr& a, const ChessDataPtr& b) const {
    if (!a || !b || IsHide(a) || IsHide(b) || a->group == b->group) return false;
    // The rat is settled before the rank test, which would refuse it the elephant because 1 >= 8
    // is false.
    if (a->num == kRat) return b->num == kElephant || b->num == kRat;
    // Here the rank test would err the other way, since 8 >= 1 holds.
    if (a->num == kElephant && b->num == kRat) return false;
    return a->num >= b->num;
}
