#include "games/board/path/ChessPosLayout.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "games/board/path/ChessComponent.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessPosLayout>([](engine::TypeBuilder<ChessPosLayout>& type) {
    type.Field("chessW", &ChessPosLayout::chessW);
    type.Field("chessH", &ChessPosLayout::chessH);
});

bool Holds(const ChessPosLayout::Pieces& list, const ChessComponent* piece) {
    return std::any_of(list.begin(), list.end(), [piece](const auto& r) { return r.Get() == piece; });
}
}  // namespace

void ChessPosLayout::ResetAllComponent(int key, const Pieces& pieces) {
    chesses.clear();
    chesses[key] = pieces;
}

bool ChessPosLayout::AddChessComponet(int key, ChessComponent* piece) {
    auto it = chesses.find(key);
    if (it == chesses.end()) {
        chesses[key] = {engine::Ref<ChessComponent>(piece)};
        return false;
    }
    if (Holds(it->second, piece)) return false;
    it->second.emplace_back(piece);
    OnPosNeedChange.Invoke(it->second, piece);
    return true;
}

void ChessPosLayout::RemoveChessComponent(ChessComponent* piece) {
    for (auto it = chesses.begin(); it != chesses.end(); ++it) {
        Pieces& list = it->second;
        auto at = std::find_if(list.begin(), list.end(), [piece](const auto& r) { return r.Get() == piece; });
        if (at == list.end()) continue;
        list.erase(at);
        if (list.empty()) {
            chesses.erase(it);
        } else {
            const Pieces remaining = list;
            OnPosNeedChange.Invoke(remaining, nullptr);
        }
        return;
    }
}

std::vector<engine::Vector3> ChessPosLayout::GetChessLocalPos(std::size_t count) const {
    const float w = chessW / 2.0f;
    const float h = chessH / 2.0f;
    switch (count) {
        case 1:
            return {{0, 0, 0}};
        case 2:
            return {{-w, 0, 0}, {w, 0, 0}};
        case 3:
            return {{-w, h, 0}, {w, h, 0}, {0, -h, 0}};
        default:
            return {{-w, h, 0}, {w, h, 0}, {-w, -h, 0}, {w, -h, 0}};
    }
}
