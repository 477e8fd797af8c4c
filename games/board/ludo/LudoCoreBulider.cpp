/*
 * Tracks which piece rests in which slot of a base. A slot is an index into poses, and it is free
 * when it has no entry or its reference is empty.
 */
#include "games/board/ludo/LudoCoreBulider.h"

#include "engine/scene/ComponentRegistry.h"
#include "games/board/ludo/LudoChessComponent.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LudoCoreBulider>(
    [](engine::TypeBuilder<LudoCoreBulider>& type) { type.Field("poses", &LudoCoreBulider::poses); });
}  // namespace

// With slots 0 and 2 of four taken, the piece gets 1. Slots it already holds are not looked for.
int LudoCoreBulider::FillChess(LudoChessComponent* piece) {
    for (int slot = 0; static_cast<std::size_t>(slot) < poses.size(); ++slot) {
        auto it = chess.find(slot);
        if (it != chess.end() && it->second) continue;
        chess[slot] = engine::Ref<LudoChessComponent>(piece);
        return slot;
    }
    return -1;
}

engine::Transform* LudoCoreBulider::GetPos(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= poses.size()) return nullptr;
    return poses[static_cast<std::size_t>(slot)].Get();
}

void LudoCoreBulider::SetOut(int slot) {
    chess.erase(slot);
}
